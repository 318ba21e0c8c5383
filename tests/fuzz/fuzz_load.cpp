// Feeds any bytes to the file reader. Properties:
// - a refused file leaves the board exactly as it was;
// - an accepted file saves to a file that loads back to the same board, and
//   saving that again gives the same bytes;
// - taking back every recorded move stays inside the board and leaves a board
//   that still saves to a file the reader accepts.
#include "fuzz_board.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string stored = fuzz::AsStored(data, size);
    const BoardState& start = fuzz::StartingBoard();
    board = start;
    try {
        DecodePuzzle(stored, board);
    } catch (const PuzzleFileError&) {
        if (std::memcmp(&board, &start, sizeof board) != 0)
            fuzz::Fail("a refused file changed the board");
        return 0;
    }

    static BoardState loaded;
    loaded = board;
    const std::string saved = EncodePuzzle(loaded);
    static BoardState reloaded;
    reloaded = start;
    try {
        DecodePuzzle(saved, reloaded);
    } catch (const PuzzleFileError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        fuzz::Fail("the saved form of an accepted file is refused");
    }
    if (!fuzz::SameStoredFields(loaded, reloaded))
        fuzz::Fail("the saved form loads back to a different board");
    if (EncodePuzzle(reloaded) != saved)
        fuzz::Fail("saving the reloaded board gives other bytes");

    // 1つ戻る until the history is empty, as the button would.
    while (board.editMode == MODE_SOLVE_EDITED && board.historyCount > 0)
        PressActionButton(nullptr);
    try {
        DecodePuzzle(EncodePuzzle(board), reloaded);
    } catch (const PuzzleFileError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        fuzz::Fail("the board after taking back every move saves to a refused file");
    }
    return 0;
}
