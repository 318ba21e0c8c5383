// A second solver, written step by step from the algorithm's description with
// no regard for speed: every pass walks the whole board, every dot look-up
// scans it, every snapshot copies the whole lattice. The real solver is
// checked against it, so any speed-up that changes a result shows.
#pragma once

namespace literal {

void RunAutoSolve();

} // namespace literal
