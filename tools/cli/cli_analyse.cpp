/*
 * Counts a puzzle's divisions, grades it and prints the result as one line. RunAnalyse reads the
 * whole argument list before it opens a file, then takes one of two paths. A single file goes
 * through AnalyseOne, which loads it into the global board and can also count open cells, draw the
 * divisions and save them. Several files go through AnalyseMany, where each thread has its own
 * board and analyser and the lines come out in argument order.
 */
#include <memory>
#include <ostream>

#include "board/board_document.h"
#include "board/board_picture.h"
#include "cli_batch.h"
#include "cli_commands.h"
#include "cli_options.h"
#include "io/puzzle_file.h"
#include "solver/analysis.h"
#include "solver/division_search.h"

namespace {

// What one analysis prints: "solutions=S difficulty=D".
std::string AnalysisLine(const PuzzleAnalysis& analysis)
{
    // The marker for an unfinished analysis is printed as a word, so that its value cannot be
    // taken for a count.
    const std::string count =
        analysis.divisions == DIVISIONS_UNKNOWN ? "unknown" : std::to_string(analysis.divisions);
    return "solutions=" + count + " difficulty=" + DifficultyName(analysis.difficulty);
}

// The loaded puzzle with a division laid on it.
std::unique_ptr<BoardState> WithDivisionLaid(const Division& division)
{
    // Laid on a copy, so the global board stays as loaded and the second division starts from the
    // same board as the first.
    auto laid = std::make_unique<BoardState>(board);
    LayDivision(*laid, division);
    return laid;
}

// Reports a failed write on `err` itself, so on false the caller has only the exit status left to
// set.
bool SaveDivision(const Division& division, const std::string& path, std::ostream& err)
{
    try {
        SavePuzzleFile(path, *WithDivisionLaid(division));
    } catch (const PuzzleFileError& e) {
        FileError("analyse", e.what(), err);
        return false;
    }
    return true;
}

// Marks the cells where the two divisions differ with *, or, when the open
// cells are known, those with ?.
void ShowDivision(const char* title, const PuzzleAnalysis& analysis, const OpenCells* open, const Division& division,
    std::ostream& out)
{
    const auto laid = WithDivisionLaid(division);
    out << title << '\n'
        << (open ? BoardPicture(*laid, [&](int x, int y) { return open->IsOpen(x, y); }, '?')
                 : BoardPicture(*laid, [&](int x, int y) { return analysis.Differs(x, y); }));
}

struct SingleFileOutputs {
    bool show = false;
    bool settled = false;
    std::string firstPath;
    std::string secondPath;

    // An empty path counts as not given, here and in AnalyseOne.
    bool Any() const { return show || settled || !firstPath.empty() || !secondPath.empty(); }
};

// " open=N" for the analyse line, and the open cells when they are known.
// `stop` is the analysis's own, so that the time limit holds for both.
std::string OpenCellsField(const PuzzleAnalysis& analysis, const StopSignal& stop, std::unique_ptr<OpenCells>& open)
{
    // Without a division count the search is not started at all. With one, it can still run out of
    // time; `open` is then reset, so that for the pictures in AnalyseOne a non-null pointer means
    // a finished result.
    if (analysis.divisions != DIVISIONS_UNKNOWN) {
        open = std::make_unique<OpenCells>();
        if (DivisionSearch().FindOpenCells(board, *open, stop) != DIVISIONS_UNKNOWN)
            return " open=" + std::to_string(open->count);
        open.reset();
    }
    return " open=unknown";
}

int AnalyseOne(const std::string& in, const SingleFileOutputs& outputs, const TimeLimit& limit, std::ostream& out,
    std::ostream& err)
{
    if (!LoadForCli("analyse", in, err))
        return EXIT_FILE;
    const StopSignal stop = StartTimeLimit(limit);
    PuzzleAnalyser analyser;
    const PuzzleAnalysis analysis = analyser.Analyse(board, stop);
    std::unique_ptr<OpenCells> open;
    // OpenCellsField fills `open` as the line is put together, so this has to run before the
    // pictures, which choose their titles and marks by it.
    out << AnalysisLine(analysis) << (outputs.settled ? OpenCellsField(analysis, stop, open) : "") << '\n';
    if (outputs.show) {
        // There is no division to compare here, so the mark is all or nothing: on everything when
        // the open cells were worked out, on nothing otherwise.
        if (analysis.divisions == 0)
            out << "No division:\n" << BoardPicture(board, [&](int, int) { return open != nullptr; }, '?');
        if (analysis.divisions >= 1)
            ShowDivision(open ? "First division (? marks the open cells):" : "First division:", analysis,
                open.get(), analysis.first, out);
        if (analysis.divisions == MANY_DIVISIONS)
            ShowDivision(open ? "Second division (? marks the open cells):"
                              : "Second division (* marks the cells where the two differ):",
                analysis, open.get(), analysis.second, out);
    }
    // The result line is already out, so a failed write costs only the file. The first failure
    // returns at once and leaves the second path untried. A path whose division was not found is
    // passed over without a message or a change of status.
    if (!outputs.firstPath.empty() && analysis.divisions >= 1 && !SaveDivision(analysis.first, outputs.firstPath, err))
        return EXIT_FILE;
    if (!outputs.secondPath.empty() && analysis.divisions == MANY_DIVISIONS
        && !SaveDivision(analysis.second, outputs.secondPath, err))
        return EXIT_FILE;
    return EXIT_OK;
}

struct FileVerdict {
    std::string line;  // "FILE: ...", without the line feed
    bool unreadable = false;
};

// Each file is read into the worker's own board, so the window's board is
// left alone.
int AnalyseMany(const CliArgs& files, int jobs, const TimeLimit& limit, std::ostream& out)
{
    // The analyser and board live in the worker itself, behind pointers, so moving the worker
    // copies neither. `files` and `limit` are shared by reference but only read, and RunInOrder
    // joins its threads before they go away.
    const auto makeWorker = [&] {
        return [&files, &limit, analyser = std::make_unique<PuzzleAnalyser>(),
                   puzzle = std::make_unique<BoardState>()](int item) -> FileVerdict {
            const std::string& path = files[item];
            // Caught here because an exception leaving the worker would end the whole batch. A bad
            // second file of three still gives three lines, and EXIT_FILE at the end.
            try {
                DecodePuzzle(ReadFileBytes(path), *puzzle);
            } catch (const PuzzleFileError& e) {
                return {path + ": error: " + e.what(), true};
            }
            // The limit starts anew for each file, so a slow puzzle takes no time from the next.
            return {path + ": " + AnalysisLine(analyser->Analyse(*puzzle, StartTimeLimit(limit)))};
        };
    };
    bool anyUnreadable = false;
    // This callback runs on the calling thread, so neither `out` nor the flag needs a lock.
    RunInOrder(static_cast<int>(files.size()), jobs, makeWorker, [&](int, const FileVerdict& verdict) {
        out << verdict.line << '\n' << std::flush;
        anyUnreadable = anyUnreadable || verdict.unreadable;
    });
    return anyUnreadable ? EXIT_FILE : EXIT_OK;
}

} // namespace

int RunAnalyse(const CliArgs& args, std::ostream& out, std::ostream& err)
{
    SingleFileOutputs outputs;
    CliArgs files;
    int jobs = DefaultJobs();
    TimeLimit limit;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--show") {
            outputs.show = true;
        } else if (args[i] == "--settled") {
            outputs.settled = true;
        } else if (args[i] == "--first" || args[i] == "--second") {
            // The next argument is taken as it stands, even if it looks like an option: `--first
            // --show` names a file "--show".
            if (i + 1 == args.size())
                return UsageError("analyse", args[i] + " needs a file name", err);
            (args[i] == "--first" ? outputs.firstPath : outputs.secondPath) = args[++i];
        } else if (args[i] == "--jobs") {
            if (!TakeValue(args, i, ParseJobs, jobs))
                return UsageError("analyse", JOBS_USAGE, err);
        } else if (args[i] == "--time-limit") {
            if (!TakeValue(args, i, ParseTimeLimit, limit))
                return UsageError("analyse", TIME_LIMIT_USAGE, err);
        } else if (args[i].size() > 1 && args[i][0] == '-') {
            // A lone "-" fails the length test above and is taken as a file name.
            return UsageError("analyse", "unknown option '" + args[i] + "'", err);
        } else {
            files.push_back(args[i]);
        }
    }
    if (files.empty())
        return UsageError("analyse", "expects IN", err);
    if (files.size() == 1)
        return AnalyseOne(files[0], outputs, limit, out, err);
    if (outputs.Any())
        return UsageError("analyse", "--first, --second, --show and --settled take one IN only", err);
    return AnalyseMany(files, jobs, limit, out);
}
