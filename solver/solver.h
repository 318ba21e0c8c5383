// The solver's public face: the automatic solve that the action button runs,
// and the exact analysis of a puzzle (solver/analysis.h).
//
// The automatic solve works in place on the board's lattice and leaves its
// verdict in board.statusCode (and board.markX/markY for a contradiction
// found at a position). It seeds one region per dot, then repeats three
// deduction passes (boundary propagation, unowned reach, forced expansion)
// until they find a contradiction, own every cell or stall, and then tries
// both owners of a cell that exactly two regions can take. Region ids are
// handed out in scan order (x outer, y inner, both ascending); every pass
// walks the board in that order, which fixes which cell a pass acts on
// first. The passes themselves are declared in solver/passes.h.
#pragma once

#include "board/board_state.h"
#include "solver/solve_context.h"

// Solves the puzzle whose dots stand in the board's lattice: STATUS_NONE
// with every cell owned, STATUS_INVALID for a contradiction, STATUS_UNSOLVABLE
// when neither deduction nor trial can go on. The mark starts at 0, 0, so a
// contradiction found at no position leaves it there. Afterwards
// solve.trialSteps tells how often the solve turned to the trial step.
void RunAutoSolve(BoardState& board, SolveContext& solve);
