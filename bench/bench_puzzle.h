// A generated puzzle that a benchmark runs on, named by how it is made.
#pragma once

#include <cstdint>

#include "solver/puzzle_generator.h"

struct BenchPuzzle {
    const char* name;
    int width;
    int height;
    BlockSizes sizes;
    uint64_t seed;
    double removedShare = 0;  // of the dots, taken away with the same seed
};

// Puts the puzzle on the board.
inline void LayBenchPuzzle(BoardState& board, const BenchPuzzle& puzzle)
{
    PuzzleGenerator().Generate(board, puzzle.width, puzzle.height, puzzle.seed, puzzle.sizes);
    if (puzzle.removedShare > 0)
        RemoveDots(board, puzzle.removedShare, puzzle.seed);
}
