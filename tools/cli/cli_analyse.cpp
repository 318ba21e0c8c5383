#include <memory>
#include <ostream>

#include "board/board_document.h"
#include "board/board_picture.h"
#include "cli_commands.h"
#include "io/puzzle_file.h"
#include "solver/analysis.h"
#include "solver/division_search.h"

namespace {

// The loaded puzzle with a division laid on it.
std::unique_ptr<BoardState> WithDivisionLaid(const Division& division)
{
    auto laid = std::make_unique<BoardState>(board);
    LayDivision(*laid, division);
    return laid;
}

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

} // namespace

int RunAnalyse(const CliArgs& args, std::ostream& out, std::ostream& err)
{
    bool show = false;
    bool settled = false;
    std::string in;
    std::string firstPath;
    std::string secondPath;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--show") {
            show = true;
        } else if (args[i] == "--settled") {
            settled = true;
        } else if (args[i] == "--first" || args[i] == "--second") {
            if (i + 1 == args.size())
                return UsageError("analyse", args[i] + " needs a file name", err);
            (args[i] == "--first" ? firstPath : secondPath) = args[i + 1];
            ++i;
        } else if (args[i].size() > 1 && args[i][0] == '-') {
            return UsageError("analyse", "unknown option '" + args[i] + "'", err);
        } else if (in.empty()) {
            in = args[i];
        } else {
            return UsageError("analyse", "expects one IN", err);
        }
    }
    if (in.empty())
        return UsageError("analyse", "expects IN", err);
    if (!LoadForCli("analyse", in, err))
        return EXIT_FILE;

    PuzzleAnalyser analyser;
    const PuzzleAnalysis analysis = analyser.Analyse(board);
    out << "solutions=" << analysis.divisions << " difficulty=" << DifficultyName(analysis.difficulty);
    const auto open = settled ? std::make_unique<OpenCells>() : nullptr;
    if (open) {
        DivisionSearch().FindOpenCells(board, *open);
        out << " open=" << open->count;
    }
    out << '\n';
    if (show) {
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
    if (!firstPath.empty() && analysis.divisions >= 1 && !SaveDivision(analysis.first, firstPath, err))
        return EXIT_FILE;
    if (!secondPath.empty() && analysis.divisions == MANY_DIVISIONS
        && !SaveDivision(analysis.second, secondPath, err))
        return EXIT_FILE;
    return EXIT_OK;
}
