/*
 * Makes a run of puzzles with consecutive seeds, saves each in its own file and reports the
 * outcome. Each worker makes and saves the puzzle of one item and hands back a Made value instead
 * of printing. The callback given to RunInOrder turns those values into counts, error lines and
 * progress. The folder must exist before the workers start, and the counts decide the exit status.
 */
#include <cstdio>
#include <filesystem>
#include <memory>
#include <ostream>
#include <system_error>

#include "cli_batch.h"
#include "cli_commands.h"
#include "cli_generate.h"
#include "cli_progress.h"
#include "io/puzzle_file.h"

namespace {

namespace fs = std::filesystem;

enum class Outcome { SAVED, NOT_FOUND, UNWRITABLE };

struct Made {
    Outcome outcome = Outcome::SAVED;
    std::string errorLine;  // for NOT_FOUND and UNWRITABLE, without the line feed
};

// "10x10-trial-000123.kvs": the seed has at least six digits, so that the
// names of a batch sort by seed.
std::string PuzzleFileName(const PuzzleOrder& order, const std::string& grade, uint64_t seed)
{
    // The largest 64-bit seed has 20 digits, so 32 characters leave room. Six is a minimum width:
    // 42 gives 000042, while 12345678 stays whole.
    char seedText[32];
    std::snprintf(seedText, sizeof seedText, "%06llu", static_cast<unsigned long long>(seed));
    return std::to_string(order.width) + 'x' + std::to_string(order.height) + '-' + grade + '-' + seedText + ".kvs";
}

// A save's reason names the path first; the batch's line names it once.
std::string WithoutPath(const std::string& reason, const std::string& path)
{
    // With the path out/a.kvs, the reason "out/a.kvs: disk full" becomes "disk full"; a reason
    // without that prefix is returned unchanged.
    const std::string prefix = path + ": ";
    return reason.starts_with(prefix) ? reason.substr(prefix.size()) : reason;
}

// Creates the folder where missing; false with the reason in `whyNot` when
// it cannot be made or is no folder.
bool MakeFolder(const std::string& folder, std::string& whyNot)
{
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error && !fs::is_directory(folder, error))
        error = std::make_error_code(std::errc::not_a_directory);
    if (error)
        whyNot = error.message();
    return !error;
}

} // namespace

int GenerateBatch(const PuzzleOrder& order, uint64_t firstSeed, int count, int jobs, const std::string& folder,
    std::ostream& out, std::ostream& err)
{
    std::string whyNot;
    if (!MakeFolder(folder, whyNot))
        return FileError("generate", folder + ": " + whyNot, err);

    const auto makeWorker = [&] {
        // The two unique_ptr captures give each worker its own generators and board, reused from
        // seed to seed; order and folder are shared by reference and only read.
        return [&order, &folder, firstSeed, maker = std::make_unique<PuzzleMaker>(),
                   puzzle = std::make_unique<BoardState>()](int item) -> Made {
            const uint64_t seed = firstSeed + static_cast<uint64_t>(item);
            if (maker->Make(order, seed, *puzzle) == 0)
                return {Outcome::NOT_FOUND, "seed=" + std::to_string(seed) + ": error: " + NoPuzzleFound(order)
                                                + " within " + std::to_string(UNIQUE_PUZZLE_ATTEMPTS) + " tries"};
            const std::string path = (fs::path(folder) / PuzzleFileName(order, maker->GradeWord(order, *puzzle), seed))
                                         .string();
            try {
                SavePuzzleFile(path, *puzzle);
            } catch (const PuzzleFileError& e) {
                return {Outcome::UNWRITABLE, path + ": error: " + WithoutPath(e.what(), path)};
            }
            return {};
        };
    };

    ProgressLine progress(err, count);
    int saved = 0;
    bool anyNotFound = false;
    bool anyUnwritable = false;
    progress.Update(0);
    RunInOrder(count, jobs, makeWorker, [&](int item, const Made& made) {
        saved += made.outcome == Outcome::SAVED;
        anyNotFound = anyNotFound || made.outcome == Outcome::NOT_FOUND;
        anyUnwritable = anyUnwritable || made.outcome == Outcome::UNWRITABLE;
        if (!made.errorLine.empty()) {
            // Both streams may show on the same terminal, so the progress line goes first; the
            // flush brings the error out before Update draws again.
            progress.Clear();
            out << made.errorLine << '\n' << std::flush;
        }
        progress.Update(item + 1);
    });
    progress.Clear();
    // The range is the one asked for, not the one saved: three puzzles from seed 123 print
    // seeds=123-125 even when puzzles=2.
    out << "size=" << order.width << 'x' << order.height << " puzzles=" << saved << " seeds=" << firstSeed << '-'
        << firstSeed + static_cast<uint64_t>(count - 1) << '\n';
    // When a batch has both failures, the unwritable file decides the status.
    if (anyUnwritable)
        return EXIT_FILE;
    return anyNotFound ? EXIT_NOT_FOUND : EXIT_OK;
}
