/*
 * Loads IN into the shared board, analyses it within the time limit, derives a hint from that
 * result and prints it. For a wall hint it also plays the wall on the board and saves that to OUT.
 */
#include <memory>
#include <ostream>

#include "board/board_document.h"
#include "cli_commands.h"
#include "cli_options.h"
#include "interaction/puzzle_tools.h"
#include "io/puzzle_file.h"
#include "solver/hint.h"
#include "solver/solve_context.h"

int RunHint(const CliArgs& args, std::ostream& out, std::ostream& err)
{
    CliArgs files;
    TimeLimit limit;
    if (const int status = ReadFilesAndTimeLimit("hint", args, files, limit, err); status != EXIT_OK)
        return status;
    if (files.size() != 2)
        return UsageError("hint", "expects IN and OUT", err);
    if (!LoadForCli("hint", files[0], err))
        return EXIT_FILE;

    PuzzleAnalyser analyser;
    const auto solve = std::make_unique<SolveContext>();
    const Hint hint = FindHint(board, analyser.Analyse(board, StartTimeLimit(limit)), *solve);
    out << "hint=" << HintKindName(hint.kind) << " mark=" << hint.at.x << ',' << hint.at.y
        << " rule=" << HintRuleName(hint.rule) << '\n';
    // The other kinds bring no wall to play, so OUT is not written and the status is still
    // success.
    if (hint.kind != HintKind::WALL && hint.kind != HintKind::COMMON_WALL)
        return EXIT_OK;
    // This changes the shared board, so it comes after the analysis and before the save.
    PlayHintWall(hint.at);
    try {
        SavePuzzleFile(files[1], board);
    } catch (const PuzzleFileError& e) {
        return FileError("hint", e.what(), err);
    }
    return EXIT_OK;
}
