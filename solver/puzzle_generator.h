// Random puzzles: a random division of the board into point-symmetric
// connected blocks, each with a dot of random colour at its centre of
// symmetry (a cell centre, an edge midpoint or a vertex). The division the
// puzzle is made from is one solution; there may be others.
#pragma once

#include <cstdint>

#include "solver/analysis.h"

enum class BlockSizes {
    MIXED,  // mostly small blocks, some middling and a few large ones
    SMALL,  // 1 to 6 cells
    LARGE,  // 6 to 24 cells where room allows
};

// Replaces the board with a new puzzle of width x height cells (1 to 48
// each) in creation mode. The same arguments always give the same puzzle.
// Returns the number of blocks.
int GeneratePuzzle(int width, int height, uint64_t seed, BlockSizes sizes = BlockSizes::MIXED);

// Replaces the board with a puzzle of width x height cells (1 to 48 each)
// in creation mode that has exactly one division, as the analysis confirms,
// and, unless `difficulty` is NONE, that grade. It draws random puzzles
// until one qualifies. The same arguments always give the same puzzle.
// Returns the number of blocks.
int GenerateUniquePuzzle(int width, int height, uint64_t seed, Difficulty difficulty = Difficulty::NONE);
