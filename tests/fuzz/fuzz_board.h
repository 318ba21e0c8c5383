// What both fuzz targets share: the board a file is loaded over, and a
// comparison of everything a file stores.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "interaction/interaction.h"
#include "io/puzzle_file.h"
#include "support/solver_fixtures.h"

namespace fuzz {

// The board every input is loaded over: a solved-looking 9 x 7 board with
// values in every field, so that a field a failed load touched shows.
inline const BoardState& StartingBoard()
{
    static const BoardState start = [] {
        BoardState b;
        b.boardWidth = 9;
        b.boardHeight = 7;
        b.editMode = MODE_AUTO_SOLVED;
        b.layoutStage = LAYOUT_STEADY;
        b.statusCode = STATUS_UNSOLVABLE;
        b.markX = 5;
        b.markY = 6;
        b.openCellCount = 11;
        b.historyCount = 3;
        for (int x = 0; x < LATTICE_DIM; ++x)
            for (int y = 0; y < LATTICE_DIM; ++y)
                b.lattice[x][y] = {(x + y) % 4, (x * y) % 3, x + y};
        for (int i = 0; i < HISTORY_CAPACITY; ++i)
            b.histX[i] = b.histY[i] = b.histOld[i] = static_cast<uint8_t>(i);
        return b;
    }();
    return start;
}

// A 7 x 6 puzzle, solved, then in solving mode with three moves: a file
// that uses every field.
inline const std::string& WorkedFile()
{
    static const std::string stored = [] {
        LayGeneratedPuzzle(7, 6, 5);
        SolveBoard();
        board.editMode = MODE_SOLVE;
        SolvingClick(BUTTON_LEFT, 3, 2);
        SolvingClick(BUTTON_RIGHT, 4, 4);
        SolvingClick(BUTTON_LEFT, 5, 8);
        return EncodePuzzle(board);
    }();
    return stored;
}

// The file an input stands for. Random bytes are rarely a file the reader
// accepts, so an input whose first byte is even instead edits the worked
// file: each following three bytes are an offset (two bytes) and the byte to
// put there.
inline std::string AsStored(const uint8_t* data, size_t size)
{
    if (size == 0 || data[0] % 2 != 0)
        return {reinterpret_cast<const char*>(data), size};
    std::string stored = WorkedFile();
    for (size_t i = 1; i + 2 < size; i += 3)
        stored[(data[i] << 8 | data[i + 1]) % stored.size()] = static_cast<char>(data[i + 2]);
    return stored;
}

// Loads the file the input stands for over the starting board; false when
// the reader refuses it.
inline bool LoadInput(const uint8_t* data, size_t size)
{
    const std::string stored = AsStored(data, size);
    board = StartingBoard();
    try {
        DecodePuzzle(stored, board);
    } catch (const PuzzleFileError&) {
        return false;
    }
    return true;
}

[[noreturn]] inline void Fail(const char* what)
{
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

// Every field a file stores, the used part of the lattice only.
inline bool SameStoredFields(const BoardState& a, const BoardState& b)
{
    if (a.editMode != b.editMode || a.layoutStage != b.layoutStage || a.boardWidth != b.boardWidth
        || a.boardHeight != b.boardHeight || a.openCellCount != b.openCellCount || a.historyCount != b.historyCount
        || a.histX != b.histX || a.histY != b.histY || a.histOld != b.histOld)
        return false;
    for (int x = 0; x <= 2 * a.boardWidth + 2; ++x) {
        for (int y = 0; y <= 2 * a.boardHeight + 2; ++y) {
            const LatticeNode& p = a.lattice[x][y];
            const LatticeNode& q = b.lattice[x][y];
            if (p.state != q.state || p.dot != q.dot || p.owner != q.owner)
                return false;
        }
    }
    return true;
}

} // namespace fuzz
