#include <algorithm>
#include <cstring>

#include "solver/solve_index.h"
#include "solver/passes.h"
#include "solver/solver.h"

namespace {

// Only the interior can change during a solve, so only the interior is
// copied; the rings and the unused rest of the lattice stay as they are.
void CopyInterior(const BoardState& board, const Lattice& from, Lattice& to)
{
    const int lastX = std::min(2 * board.boardWidth, LATTICE_DIM - 1);
    const int lastY = std::min(2 * board.boardHeight, LATTICE_DIM - 1);
    if (lastY < 2)
        return;
    for (int x = 2; x <= lastX; ++x)
        std::memcpy(&to[x][2], &from[x][2], sizeof(LatticeNode) * static_cast<size_t>(lastY - 1));
}

void SolveSeededBoard(SolveContext& solve)
{
    for (SolveStep step = SolveStep::ROUND; step != SolveStep::DONE; step = TakeSolveStep(solve, step)) {
        if (step == SolveStep::TRIAL)
            ++solve.trialSteps;
    }
}

// Whether giving the cell to the reacher and propagating ends in a
// contradiction.
bool TrialFails(SolveContext& solve, int x, int y, const ReacherEntry& owner)
{
    ClaimMirrored(solve, x, y, owner.colour, owner.region);
    RunPropagation(solve);
    return solve.board->statusCode == STATUS_INVALID;
}

void Decide(SolveContext& solve, int x, int y, const ReacherEntry& owner)
{
    SnapshotLattice(solve, SNAPSHOT_RESTORE);
    SetClaimRule(solve.record, Deduction::TRIAL);
    ClaimMirrored(solve, x, y, owner.colour, owner.region);
    solve.board->statusCode = STATUS_NONE;
}

} // namespace

void SnapshotLattice(SolveContext& solve, int mode)
{
    BoardState& board = *solve.board;
    if (mode == SNAPSHOT_SAVE) {
        CopyInterior(board, board.lattice, board.latticeSnapshot);
        board.openCellCountSnapshot = board.openCellCount;
        SaveSolveIndex(solve);
        // Outside a solve the lattice may change by other hands.
        if (solve.index.inStep)
            solve.written.Start();
        else
            solve.written.Stop();
    } else if (mode == SNAPSHOT_RESTORE) {
        if (!solve.index.inStep || !solve.written.CopyBack(board.latticeSnapshot, board.lattice))
            CopyInterior(board, board.latticeSnapshot, board.lattice);
        board.openCellCount = board.openCellCountSnapshot;
        RestoreSolveIndex(solve);
    }
}

SolveStep TakeSolveStep(SolveContext& solve, SolveStep step)
{
    const BoardState& board = *solve.board;
    switch (step) {
    case SolveStep::ROUND:
        solve.work.changedFlag = 0;
        PropagateAll(solve);
        UnownedReachPass(solve);
        ForcedExpansionPass(solve);
        if (board.statusCode == STATUS_INVALID)
            return SolveStep::DONE;
        if (board.openCellCount == 0)
            return SolveStep::LAST_LOOK;
        return solve.work.changedFlag == 1 ? SolveStep::ROUND : SolveStep::TRIAL;
    case SolveStep::LAST_LOOK:
        // On a full board the passes can still find a wall opposite an open
        // edge or a block cut in two.
        PropagateAll(solve);
        ForcedExpansionPass(solve);
        return SolveStep::DONE;
    case SolveStep::TRIAL:
        TrialStep(solve);
        return board.statusCode == STATUS_UNSOLVABLE ? SolveStep::DONE : SolveStep::ROUND;
    case SolveStep::DONE: break;
    }
    return SolveStep::DONE;
}

void RunPropagation(SolveContext& solve)
{
    solve.board->statusCode = STATUS_NONE;
    SolveStep step = SolveStep::ROUND;
    while (step == SolveStep::ROUND || step == SolveStep::LAST_LOOK)
        step = TakeSolveStep(solve, step);
    // Inside a trial there is no trial step: where the driver would take
    // one, the propagation gives up.
    if (step == SolveStep::TRIAL)
        solve.board->statusCode = STATUS_UNSOLVABLE;
}

void TrialStep(SolveContext& solve)
{
    BoardState& board = *solve.board;
    SolveWorkAreas& work = solve.work;
    SnapshotLattice(solve, SNAPSHOT_SAVE);
    // Every trial is undone before the walk goes on, so the areas found in
    // the saved lattice hold for the whole walk.
    solve.trialAreas.Forget(board);
    for (int x = 2; x <= 2 * board.boardWidth; x += 2) {
        for (int y = 2; y <= 2 * board.boardHeight; y += 2) {
            if (board.lattice[x][y].state != NODE_EMPTY)
                continue;
            const ReachTally tally = solve.trialAreas.Count(solve, x, y, 3, work.trialVisited, work.trialReacherList);
            if (tally.count != 2)
                continue;
            // The order in which the flood meets the two regions decides
            // which is tried first.
            if (!tally.flooded) {
                ClearInnerGrid(board, work.trialVisited);
                FloodUnowned(solve, x, y, work.trialVisited, work.trialReacherList);
                if (work.trialReacherList.count != 2)
                    continue;
            }
            const ReacherEntry a = work.trialReacherList.entries[0];
            const ReacherEntry b = work.trialReacherList.entries[1];
            const bool aFails = TrialFails(solve, x, y, a);
            SnapshotLattice(solve, SNAPSHOT_RESTORE);
            board.statusCode = STATUS_NONE;
            const bool bFails = TrialFails(solve, x, y, b);
            if (aFails && bFails) {
                board.markX = x;
                board.markY = y;
                board.statusCode = STATUS_INVALID;
                return;
            }
            if (bFails) {
                Decide(solve, x, y, a);
                return;
            }
            if (aFails) {
                Decide(solve, x, y, b);
                return;
            }
            SnapshotLattice(solve, SNAPSHOT_RESTORE);
            board.statusCode = STATUS_NONE;
        }
    }
    board.statusCode = STATUS_UNSOLVABLE;
}

void RunAutoSolve(BoardState& board, SolveContext& solve)
{
    solve.board = &board;
    solve.trialSteps = 0;
    // Some contradictions have no position; a mark left from an earlier
    // solve must not stand in for one.
    board.markX = 0;
    board.markY = 0;
    solve.written.Stop();
    SeedRegions(solve);
    // Two dots that share a cell leave two dot nodes with one region id;
    // no pass can work on such a lattice.
    if (board.statusCode == STATUS_INVALID)
        return;
    solve.index.inStep = true;
    SolveSeededBoard(solve);
    solve.index.inStep = false;
    solve.written.Stop();
}
