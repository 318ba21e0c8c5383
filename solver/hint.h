// A hint for a hand solution: the next wall a player could draw, found the
// way the automatic solver would find it, and the rule that finds it.
#pragma once

#include "board/board_state.h"
#include "solver/analysis.h"

struct SolveContext;

enum class HintKind {
    WALL,         // `at` is a boundary the player has not drawn yet
    COMMON_WALL,  // the puzzle has two divisions or more; `at` is a boundary of every one
    WRONG,        // `at` is the first wrong mark; a hint must not build on it
    NONE,         // the solution is complete: nothing is left to hint at
    AMBIGUOUS,    // the puzzle has two divisions or more, and deduction finds no wall to add
    UNSOLVABLE,   // the puzzle has no division
    UNKNOWN,      // the analysis was stopped before it knew
};

// Why a hinted wall is right: the deduction of the automatic solve that
// draws it, or the analysis where deduction stalls. A wall between two
// claimed cells is told by the claim that came last of the two.
enum class HintRule {
    NONE,            // the hint is no wall
    SEEDING,         // between the cells around two dots
    BETWEEN_BLOCKS,  // between cells that two different blocks already hold
    SYMMETRY,        // the mirror of a wall (or of the frame) through a block's dot
    REACH,           // beside a cell that only one block can still reach
    EXPANSION,       // beside the one cell a piece of a block can grow into
    TRIAL,           // beside a cell whose other owner leads to a contradiction
    ANALYSIS,        // deduction stalls: a boundary of the one division
};

struct Hint {
    HintKind kind = HintKind::NONE;
    LatticePos at;  // for WALL, COMMON_WALL and WRONG, else 0, 0
    HintRule rule = HintRule::NONE;
};

// The hint for the marks on the board, given the analysis of its puzzle.
//
// The wall is one of those that the earliest step of deduction adds beyond
// what the player has drawn: the automatic solver's steps run on the seeded
// puzzle with the player's correct walls drawn in. Of these it takes the one
// nearest the player's last move (the board's centre before any move), then
// the one beside the smallest block, then the first in scan order (x outer,
// y inner). Where deduction stalls first, it takes a missing boundary of the
// one division, chosen the same way.
//
// On a puzzle with two divisions or more, deduction from the dots alone
// draws only walls that every division has, since each of its rules holds
// in every division that agrees with what it found before; the hint takes
// such a wall the same way, or says AMBIGUOUS when deduction finds none.
//
// The deduction runs with `solve` on a copy of the board; the board is only
// read.
Hint FindHint(const BoardState& board, const PuzzleAnalysis& analysis, SolveContext& solve);

// The word korvel-cli prints for a hint kind: wall, common, wrong, none,
// ambiguous, unsolvable or unknown.
const char* HintKindName(HintKind kind);

// The word korvel-cli prints for a hint rule: seeding, between, symmetry,
// reach, expansion, trial or analysis; "-" for NONE.
const char* HintRuleName(HintRule rule);
