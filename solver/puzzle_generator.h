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
// Returns the number of blocks; `made`, when given, receives the division
// the puzzle was made from.
int GeneratePuzzle(int width, int height, uint64_t seed, BlockSizes sizes = BlockSizes::MIXED,
    Division* made = nullptr);

// How many random puzzles GenerateUniquePuzzle draws before it gives up.
inline constexpr int UNIQUE_PUZZLE_ATTEMPTS = 5000;

// Replaces the board with a puzzle of width x height cells (1 to 48 each)
// in creation mode that has exactly one division, as the analysis confirms,
// and, unless `difficulty` is NONE, that grade. It draws random puzzles
// until one qualifies. The same arguments always give the same puzzle.
// Returns the number of blocks, or 0 when no puzzle qualified within
// UNIQUE_PUZZLE_ATTEMPTS draws (a tiny board may have no such puzzle); the
// board then holds the last draw.
int GenerateUniquePuzzle(int width, int height, uint64_t seed, Difficulty difficulty = Difficulty::NONE);

// Takes away the given share (0 to 1) of the board's dots, rounded to the
// nearest whole dot, chosen at random; the same seed and share on the same
// board take away the same dots. What is left has large areas that no dot
// accounts for, and may have no solution. Returns the number of dots removed.
int RemoveDots(double share, uint64_t seed);
