// The solver's public face: the automatic solve that the action button runs,
// and the exact analysis of a puzzle (solver/analysis.h).
//
// The automatic solve works in place on board.lattice and leaves its verdict
// in board.statusCode (and board.markX/markY for a contradiction). It seeds
// one region per dot, then repeats three deduction passes (boundary
// propagation, unowned reach, forced expansion) until they find a
// contradiction, own every cell or stall, and then tries both owners of a
// cell that exactly two regions can take. Region ids are handed out in scan
// order (x outer, y inner, both ascending); every pass walks the board in
// that order, which fixes which cell a pass acts on first. The passes
// themselves are declared in solver/passes.h.
#pragma once

#include "board/board_state.h"
#include "solver/analysis.h"

// Solves the puzzle whose dots stand in the lattice: STATUS_NONE with every
// cell owned, STATUS_INVALID for a contradiction, STATUS_UNSOLVABLE when
// neither deduction nor trial can go on.
void RunAutoSolve();

// How often the latest RunAutoSolve turned to the trial step.
int TrialStepsOfLastSolve();
