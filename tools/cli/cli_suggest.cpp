/*
 * Searches for one dot to add to the loaded puzzle and prints its position, or that there is none
 * or no answer. When a dot is found and OUT is given, it then takes the board to creation mode,
 * adds the dot and saves.
 */
#include <memory>
#include <ostream>

#include "board/board_document.h"
#include "cli_commands.h"
#include "cli_options.h"
#include "interaction/interaction.h"
#include "io/puzzle_file.h"
#include "solver/unique_dot.h"

int RunSuggest(const CliArgs& args, std::ostream& out, std::ostream& err)
{
    CliArgs files;
    TimeLimit limit;
    if (const int status = ReadFilesAndTimeLimit("suggest", args, files, limit, err); status != EXIT_OK)
        return status;
    if (files.empty() || files.size() > 2)
        return UsageError("suggest", "expects IN and at most one OUT", err);
    if (!LoadForCli("suggest", files[0], err))
        return EXIT_FILE;

    // The finder lives on the heap and only until this statement ends; the suggestion is kept by
    // value.
    const DotSuggestion suggestion = std::make_unique<UniqueDotFinder>()->Find(board, StartTimeLimit(limit));
    if (suggestion.kind != DotSuggestionKind::FOUND) {
        out << (suggestion.kind == DotSuggestionKind::NONE ? "suggest=none\n" : "suggest=unknown\n");
        return EXIT_OK;
    }
    out << "suggest=" << suggestion.at.x << ',' << suggestion.at.y << '\n';
    if (files.size() == 1)
        return EXIT_OK;
    // Back to creation mode as the mode button goes there: from a solving
    // board with marks, first back to its start, then to creation.
    for (int press = 0; press < 2 && board.editMode != MODE_CREATE; ++press)
        PressModeButton();
    // Set after the mode change, so the dot goes onto the board as it will be saved.
    board.lattice[suggestion.at.x][suggestion.at.y].dot = DOT_WHITE;
    try {
        SavePuzzleFile(files[1], board);
    } catch (const PuzzleFileError& e) {
        return FileError("suggest", e.what(), err);
    }
    return EXIT_OK;
}
