/*
 * Decodes one puzzle file and prints its header fields, a text picture of its board and the
 * picture's legend.
 */
#include <ostream>

#include "board/board_picture.h"
#include "cli_commands.h"
#include "io/puzzle_file.h"

namespace {

// Words for a mode number; a value outside the four constants reads as unknown, and RunInfo prints
// the number beside it.
const char* ModeName(int mode)
{
    switch (mode) {
    case MODE_CREATE: return "creation";
    case MODE_SOLVE: return "solving";
    case MODE_SOLVE_EDITED: return "solving, moves recorded";
    case MODE_AUTO_SOLVED: return "solved automatically";
    default: return "unknown";
    }
}

} // namespace

int RunInfo(const CliArgs& args, std::ostream& out, std::ostream& err)
{
    if (args.size() != 1)
        return UsageError("info", "expects exactly one FILE", err);
    const std::string& path = args[0];
    // Decoded into a copy, so the header shows the layout stage the file
    // holds rather than the one a load would set.
    static BoardState puzzle;
    try {
        DecodePuzzle(ReadFileBytes(path), puzzle);
    } catch (const PuzzleFileError& e) {
        // The decoder is given bytes and not the path, so the path is put before the reason here.
        return FileError("info", path + ": " + e.what(), err);
    }
    // The int() casts make the fields print as numbers even where their type is character-sized.
    out << "file:        " << path << '\n'
        << "size:        " << int(puzzle.boardWidth) << " x " << int(puzzle.boardHeight) << " cells\n"
        << "mode:        " << int(puzzle.editMode) << " (" << ModeName(puzzle.editMode) << ")\n"
        << "layout:      " << int(puzzle.layoutStage) << '\n'
        << "open cells:  " << puzzle.openCellCount << '\n'
        << "moves:       " << puzzle.historyCount << '\n'
        << '\n'
        << BoardPicture(puzzle) << '\n'
        << BoardPictureLegend();
    return EXIT_OK;
}
