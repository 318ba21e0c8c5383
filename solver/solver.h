// The automatic solver. It works in place on board.lattice and leaves its
// verdict in board.statusCode (and board.markX/markY for a contradiction).
#pragma once

// Solves the puzzle whose dots stand in the lattice: STATUS_NONE with every
// cell owned, STATUS_INVALID for a contradiction, STATUS_UNSOLVABLE when
// neither deduction nor trial can go on.
void RunAutoSolve();
