// The automatic solver's passes, one operation each: seeding and claiming,
// boundary propagation, the two reachability passes, the trial step and the
// propagation loop a trial runs. The driver in driver.cpp strings them
// together; tests call them one by one. Everything else uses solver/solver.h.
//
// Each works on the board that the context points to (solve.board) and
// keeps its work in the context. No operation returns a verdict: outcomes
// are seen in the board's lattice, openCellCount, statusCode and mark, and
// in the context's changedFlag and work areas (solver/work_areas.h). Nothing
// here allocates.
#pragma once

#include <optional>

#include "solver/solve_context.h"

// ---- Seeding and claiming -------------------------------------------------

// Clears everything inside the frame but the dots, then gives each dot its
// region: the dot's cell, the two cells beside an edge dot, or the four cells
// around a vertex dot. A cell that an earlier dot took leaves STATUS_INVALID
// with that cell in the mark.
void SeedRegions(SolveContext& solve);

// Gives an unowned cell to a region; on an owned cell sets STATUS_INVALID and
// marks the cell instead.
void ClaimCell(SolveContext& solve, int x, int y, int value, int region);

// Claims the cell and its mirror through the region's dot. Callers make sure
// the cell is unowned and its mirror an unowned cell of the board.
void ClaimMirrored(SolveContext& solve, int x, int y, int value, int region);

// The position of the region's dot; with openOnly a closed dot counts as none.
std::optional<LatticePos> FindRegionDot(const SolveContext& solve, int region, bool openOnly);

// ---- Boundary propagation -------------------------------------------------

// Decides an undecided edge; a decided one is left alone.
void SetEdgeIfUndecided(SolveContext& solve, int x, int y, int value);

// Copies a wall to its mirror edge through the dot (dx, dy); an open mirror
// edge is a contradiction.
void SetMirrorWall(SolveContext& solve, int ex, int ey, int dx, int dy);

// Decides the edges around the cells of one region and closes the dot once
// none of them is undecided.
void PropagateRegion(SolveContext& solve, int dx, int dy, int region);

// PropagateRegion for every open dot, in scan order.
void PropagateAll(SolveContext& solve);

// ---- Reachability ---------------------------------------------------------

// Walks the piece of `region` that holds the cell (x, y): leaves floodScore,
// candidateList and floodMetEarlierFlood, and marks regionVisited.
void FloodRegion(SolveContext& solve, int x, int y, int region);

// Side test of FloodRegion: counts the unowned cell (x, y) as a growth
// candidate when its mirror through the region's open dot is free.
void AddCandidate(SolveContext& solve, int x, int y, int region);

// Floods every dot-less piece; a piece with no way to its dot is a
// contradiction, one with exactly one way takes it.
void ForcedExpansionPass(SolveContext& solve);

// Walks the area of unowned cells around (x, y) and lists the regions that
// could take the start cell. `visited` must be cleared by the caller.
void FloodUnowned(SolveContext& solve, int x, int y, VisitGrid& visited, ReacherList& list);

// Side test of FloodUnowned: lists the region when it is open, the start
// cell's mirror through its dot is free, and it is not listed yet.
void AddReacher(const SolveContext& solve, int startX, int startY, int colour, int region, ReacherList& list);

// For every unowned cell: no region can take it is a contradiction, exactly
// one region takes it with its mirror.
void UnownedReachPass(SolveContext& solve);

// ---- Trial step and driver ------------------------------------------------

inline constexpr int SNAPSHOT_SAVE = 1;
inline constexpr int SNAPSHOT_RESTORE = 2;

// Saves (mode 1) or restores (mode 2) the lattice and openCellCount; any
// other mode does nothing.
void SnapshotLattice(SolveContext& solve, int mode);

// The automatic solve after seeding, one step at a time: a round of the
// three passes; once every cell is owned one last look by propagation and
// forced expansion; the trial step when a round decides nothing.
enum class SolveStep { ROUND, LAST_LOOK, TRIAL, DONE };

// Takes the step and names the next: DONE after a contradiction, after the
// last look, or when the trial step could decide nothing.
SolveStep TakeSolveStep(SolveContext& solve, SolveStep step);

// The three passes until a contradiction, a full board or no progress; used
// inside a trial. Leaves STATUS_NONE, STATUS_INVALID or STATUS_UNSOLVABLE.
void RunPropagation(SolveContext& solve);

// Tries both owners of the first cell, in scan order, that exactly two
// regions can take and that one owner's trial rules out. STATUS_NONE when a
// cell was decided, STATUS_INVALID (marked) when both owners fail,
// STATUS_UNSOLVABLE when nothing could be decided.
void TrialStep(SolveContext& solve);
