// A second solver, a plain step-by-step rewrite of the program's own solver
// in solver/ (seeding, boundary propagation, the reachability floods, the
// trial step; solver/solver.h and solver/passes.h describe them) with no
// regard for speed: every pass walks the whole board, every dot look-up scans
// it, every snapshot copies the whole lattice. The real solver is checked
// against it, so any speed-up that changes a result shows.
#pragma once

namespace literal {

void RunAutoSolve();

} // namespace literal
