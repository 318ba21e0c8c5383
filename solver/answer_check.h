// Judging a hand solution: the player's walls, open marks and shading on the
// board against the one division of a unique puzzle.
//
// A mark is wrong when it is a wall on an edge inside a block, an open mark
// on a boundary between blocks, or a cell shaded in the other colour than its
// block's dot (light blue belongs to white dots, grey to black dots). An
// undecided edge and an unshaded cell are never wrong, only missing.
#pragma once

#include <optional>

#include "board/board_state.h"
#include "solver/analysis.h"

enum class AnswerVerdict {
    CORRECT,     // every boundary is a wall and no mark is wrong
    INCOMPLETE,  // no mark is wrong, but boundaries are missing
    WRONG,       // a mark is wrong
    AMBIGUOUS,   // the puzzle has two divisions or more: nothing to judge against
    UNSOLVABLE,  // the puzzle has no division
    UNKNOWN,     // the analysis was stopped before it knew
};

struct AnswerJudgement {
    AnswerVerdict verdict = AnswerVerdict::INCOMPLETE;
    LatticePos mark;  // the first wrong mark in scan order for WRONG, else 0, 0
};

// Whether the edge at lattice position (x, y), inside the frame, separates
// two blocks of the division.
bool IsBoundary(const Division& division, int x, int y);

// Judges the marks on the board against the analysis of its puzzle. Reads
// the lattice only; scan order is x outer, y inner, both ascending.
AnswerJudgement JudgeAnswer(const BoardState& board, const PuzzleAnalysis& analysis);

// Whether the walls on the board alone divide it into blocks by the rules:
// each block holds exactly one dot, is point-symmetric about it, and no wall
// lies inside a block. Cheap, and needs no analysis: a correct hand
// solution always passes it.
bool WallsFormADivision(const BoardState& board);

// The first boundary of the division in scan order that is not drawn as a
// wall, or none.
std::optional<LatticePos> FirstMissingBoundary(const BoardState& board, const Division& division);

// The position of the first wrong mark in scan order, or none.
std::optional<LatticePos> FirstWrongMark(const BoardState& board, const Division& division);

// The word korvel-cli prints for a verdict: correct, incomplete, wrong,
// ambiguous, unsolvable or unknown.
const char* AnswerVerdictName(AnswerVerdict verdict);
