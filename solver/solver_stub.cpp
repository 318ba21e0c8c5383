#include "solver/solver.h"

#include "board/board_state.h"

// Placeholder until the solver lands.
void RunAutoSolve() { board.statusCode = STATUS_UNSOLVABLE; }
