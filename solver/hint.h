// A hint for a hand solution: the next wall a player could draw, found the
// way the automatic solver would find it.
#pragma once

#include "board/board_state.h"
#include "solver/analysis.h"

struct SolveContext;

enum class HintKind {
    WALL,        // `at` is a boundary the player has not drawn yet
    WRONG,       // `at` is the first wrong mark; a hint must not build on it
    NONE,        // the solution is complete: nothing is left to hint at
    AMBIGUOUS,   // the puzzle has two divisions or more
    UNSOLVABLE,  // the puzzle has no division
    UNKNOWN,     // the analysis was stopped before it knew
};

struct Hint {
    HintKind kind = HintKind::NONE;
    LatticePos at;  // for WALL and WRONG, else 0, 0
};

// The hint for the marks on the board, given the analysis of its puzzle.
// The wall is the one that deduction from the player's correct walls reaches
// first: the automatic solver's rounds run on the seeded puzzle with those
// walls drawn in, and the first new wall in scan order of the earliest round
// that draws one is taken; where the rounds stall first, the first missing
// boundary in scan order. The deduction runs with `solve` on a copy of the
// board; the board is only read.
Hint FindHint(const BoardState& board, const PuzzleAnalysis& analysis, SolveContext& solve);

// The word korvel-cli prints for a hint kind: wall, wrong, none, ambiguous,
// unsolvable or unknown.
const char* HintKindName(HintKind kind);
