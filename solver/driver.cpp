#include <cstring>

#include "solver/solve_index.h"
#include "solver/passes.h"
#include "solver/solver.h"
#include "solver/unowned_areas.h"
#include "solver/written_nodes.h"

namespace {

// Only the interior can change during a solve, so only the interior is
// copied; the rings and the unused rest of the lattice stay as they are.
void CopyInterior(const Lattice& from, Lattice& to)
{
    const int lastX = std::min(2 * board.boardWidth, LATTICE_DIM - 1);
    const int lastY = std::min(2 * board.boardHeight, LATTICE_DIM - 1);
    if (lastY < 2)
        return;
    for (int x = 2; x <= lastX; ++x)
        std::memcpy(&to[x][2], &from[x][2], sizeof(LatticeNode) * static_cast<size_t>(lastY - 1));
}

UnownedAreaIndex trialAreas;
int trialStepsTaken = 0;

void SolveSeededBoard()
{
    for (SolveStep step = SolveStep::ROUND; step != SolveStep::DONE; step = TakeSolveStep(step)) {
        if (step == SolveStep::TRIAL)
            ++trialStepsTaken;
    }
}

// Whether giving the cell to the reacher and propagating ends in a
// contradiction.
bool TrialFails(int x, int y, const ReacherEntry& owner)
{
    ClaimMirrored(x, y, owner.colour, owner.region);
    RunPropagation();
    return board.statusCode == STATUS_INVALID;
}

void Decide(int x, int y, const ReacherEntry& owner)
{
    SnapshotLattice(SNAPSHOT_RESTORE);
    ClaimMirrored(x, y, owner.colour, owner.region);
    board.statusCode = STATUS_NONE;
}

} // namespace

void SnapshotLattice(int mode)
{
    if (mode == SNAPSHOT_SAVE) {
        CopyInterior(board.lattice, board.latticeSnapshot);
        board.openCellCountSnapshot = board.openCellCount;
        SaveSolveIndex();
        // Outside a solve the lattice may change by other hands.
        if (solveIndexInStep)
            StartNotingWrites();
        else
            StopNotingWrites();
    } else if (mode == SNAPSHOT_RESTORE) {
        if (!solveIndexInStep || !CopyBackWrittenNodes(board.latticeSnapshot, board.lattice))
            CopyInterior(board.latticeSnapshot, board.lattice);
        board.openCellCount = board.openCellCountSnapshot;
        RestoreSolveIndex();
    }
}

SolveStep TakeSolveStep(SolveStep step)
{
    switch (step) {
    case SolveStep::ROUND:
        changedFlag = 0;
        PropagateAll();
        UnownedReachPass();
        ForcedExpansionPass();
        if (board.statusCode == STATUS_INVALID)
            return SolveStep::DONE;
        if (board.openCellCount == 0)
            return SolveStep::LAST_LOOK;
        return changedFlag == 1 ? SolveStep::ROUND : SolveStep::TRIAL;
    case SolveStep::LAST_LOOK:
        // On a full board the passes can still find a wall opposite an open
        // edge or a block cut in two.
        PropagateAll();
        ForcedExpansionPass();
        return SolveStep::DONE;
    case SolveStep::TRIAL:
        TrialStep();
        return board.statusCode == STATUS_UNSOLVABLE ? SolveStep::DONE : SolveStep::ROUND;
    case SolveStep::DONE: break;
    }
    return SolveStep::DONE;
}

void RunPropagation()
{
    board.statusCode = STATUS_NONE;
    SolveStep step = SolveStep::ROUND;
    while (step == SolveStep::ROUND || step == SolveStep::LAST_LOOK)
        step = TakeSolveStep(step);
    // Inside a trial there is no trial step: where the driver would take
    // one, the propagation gives up.
    if (step == SolveStep::TRIAL)
        board.statusCode = STATUS_UNSOLVABLE;
}

void TrialStep()
{
    SnapshotLattice(SNAPSHOT_SAVE);
    // Every trial is undone before the walk goes on, so the areas found in
    // the saved lattice hold for the whole walk.
    trialAreas.Forget();
    for (int x = 2; x <= 2 * board.boardWidth; x += 2) {
        for (int y = 2; y <= 2 * board.boardHeight; y += 2) {
            if (board.lattice[x][y].state != NODE_EMPTY)
                continue;
            const ReachTally tally = trialAreas.Count(x, y, 3, trialVisited, trialReacherList);
            if (tally.count != 2)
                continue;
            // The order in which the flood meets the two regions decides
            // which is tried first.
            if (!tally.flooded) {
                ClearInnerGrid(trialVisited);
                FloodUnowned(x, y, trialVisited, trialReacherList);
                if (trialReacherList.count != 2)
                    continue;
            }
            const ReacherEntry a = trialReacherList.entries[0];
            const ReacherEntry b = trialReacherList.entries[1];
            const bool aFails = TrialFails(x, y, a);
            SnapshotLattice(SNAPSHOT_RESTORE);
            board.statusCode = STATUS_NONE;
            const bool bFails = TrialFails(x, y, b);
            if (aFails && bFails) {
                board.markX = x;
                board.markY = y;
                board.statusCode = STATUS_INVALID;
                return;
            }
            if (bFails) {
                Decide(x, y, a);
                return;
            }
            if (aFails) {
                Decide(x, y, b);
                return;
            }
            SnapshotLattice(SNAPSHOT_RESTORE);
            board.statusCode = STATUS_NONE;
        }
    }
    board.statusCode = STATUS_UNSOLVABLE;
}

void RunAutoSolve()
{
    trialStepsTaken = 0;
    StopNotingWrites();
    SeedRegions();
    // Two dots that share a cell leave two dot nodes with one region id;
    // no pass can work on such a lattice.
    if (board.statusCode == STATUS_INVALID)
        return;
    solveIndexInStep = true;
    SolveSeededBoard();
    solveIndexInStep = false;
    StopNotingWrites();
}

int TrialStepsOfLastSolve()
{
    return trialStepsTaken;
}
