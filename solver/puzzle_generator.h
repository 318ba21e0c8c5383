// Random puzzles: a random division of the board into point-symmetric
// connected blocks, each with a dot of random colour at its centre of
// symmetry (a cell centre, an edge midpoint or a vertex). The division the
// puzzle is made from is one solution; there may be others.
#pragma once

#include <cstdint>
#include <memory>

#include "board/board_state.h"
#include "solver/division.h"

enum class BlockSizes {
    MIXED,  // mostly small blocks, some middling and a few large ones
    SMALL,  // 1 to 6 cells
    LARGE,  // 6 to 24 cells where room allows
};

// A generator and its work areas, allocated once and reused. One generator
// serves one thread at a time.
class PuzzleGenerator {
public:
    PuzzleGenerator();
    ~PuzzleGenerator();
    PuzzleGenerator(const PuzzleGenerator&) = delete;
    PuzzleGenerator& operator=(const PuzzleGenerator&) = delete;

    // Replaces `board` with a new puzzle of width x height cells (1 to 48
    // each) in creation mode. The same arguments always give the same
    // puzzle. Returns the number of blocks; `made`, when given, receives the
    // division the puzzle was made from.
    int Generate(BoardState& board, int width, int height, uint64_t seed, BlockSizes sizes = BlockSizes::MIXED,
        Division* made = nullptr);

private:
    struct Layout;
    std::unique_ptr<Layout> layout_;
};

// Takes away the given share (0 to 1) of the board's dots, rounded to the
// nearest whole dot, chosen at random; the same seed and share on the same
// board take away the same dots. What is left has large areas that no dot
// accounts for, and may have no solution. Returns the number of dots removed.
int RemoveDots(BoardState& board, double share, uint64_t seed);
