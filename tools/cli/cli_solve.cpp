#include <ostream>

#include "board/board_picture.h"
#include "cli_commands.h"
#include "interaction/interaction.h"
#include "io/puzzle_file.h"

int RunSolve(const CliArgs& args, std::ostream& out, std::ostream& err)
{
    bool show = false;
    std::vector<std::string> paths;
    for (const std::string& arg : args) {
        if (arg == "--show")
            show = true;
        else if (arg.size() > 1 && arg[0] == '-')
            return UsageError("solve", "unknown option '" + arg + "'", err);
        else
            paths.push_back(arg);
    }
    if (paths.empty() || paths.size() > 2)
        return UsageError("solve", "expects IN and at most one OUT", err);
    if (!LoadForCli("solve", paths[0], err))
        return EXIT_FILE;

    // Whatever mode the file was saved in, the solve runs as the action
    // button runs it at the start of solving; there is nothing to paint.
    board.editMode = MODE_SOLVE;
    PressActionButton(nullptr);

    out << "status=" << board.statusCode << " mark=" << board.markX << ',' << board.markY << '\n';
    if (show)
        out << BoardPicture(board);
    if (paths.size() == 2) {
        try {
            SavePuzzleFile(paths[1], board);
        } catch (const PuzzleFileError& e) {
            return FileError("solve", e.what(), err);
        }
    }
    return EXIT_OK;
}
