#include "solver/branch_flood.h"
#include "solver/passes.h"
#include "solver/unowned_areas.h"

namespace {

// The walk over an area of unowned cells, listing the regions that border it
// across an edge that is not a wall and could take the start cell.
struct UnownedFloodRule {
    const SolveContext& solve;
    const Lattice& lattice;
    VisitGrid& visited;
    ReacherList& list;
    int startX;
    int startY;

    void Visit(int x, int y) { visited[x][y] = 1; }

    bool Eligible(int, int, int nx, int ny) { return lattice[nx][ny].state == NODE_EMPTY && visited[nx][ny] == 0; }

    void Counted(int, int, int, int) {}

    void SideTest(int x, int y, int nx, int ny)
    {
        const LatticeNode& neighbour = lattice[nx][ny];
        if (neighbour.state > NODE_OUTSIDE && lattice[(x + nx) / 2][(y + ny) / 2].state != NODE_WALL)
            AddReacher(solve, startX, startY, neighbour.state, neighbour.owner, list);
    }
};

} // namespace

void FloodUnowned(SolveContext& solve, int x, int y, VisitGrid& visited, ReacherList& list)
{
    list.count = 0;
    UnownedFloodRule rule{solve, solve.board->lattice, visited, list, x, y};
    if (!RunBranchFlood(solve.work.branchQueue, x, y, rule))
        list.count = FLOOD_ABANDONED;
}

void AddReacher(const SolveContext& solve, int startX, int startY, int colour, int region, ReacherList& list)
{
    const std::optional<LatticePos> dot = FindRegionDot(solve, region, true);
    if (!dot)
        return;
    const int mx = 2 * dot->x - startX;
    const int my = 2 * dot->y - startY;
    const BoardState& board = *solve.board;
    if (!IsInsideFrame(board, mx, my) || board.lattice[mx][my].state != NODE_EMPTY)
        return;
    const int stored = std::min(list.count, FLOOD_LIST_CAPACITY);
    for (int i = 0; i < stored; ++i)
        if (list.entries[i].region == region)
            return;
    if (list.count < FLOOD_LIST_CAPACITY)
        list.entries[list.count] = {region, colour};
    ++list.count;
}

void UnownedReachPass(SolveContext& solve)
{
    BoardState& board = *solve.board;
    UnownedAreaIndex& reachAreas = solve.reachAreas;
    if (!solve.index.inStep)
        reachAreas.Forget(board);
    SetClaimRule(solve.record, Deduction::REACH);
    // Cells left out of the walk still have two owners or more, so the walk
    // acts on the same cells in the same order as one over the whole board.
    for (int index = reachAreas.NextCellToCheck(0); index >= 0; index = reachAreas.NextCellToCheck(index + 1)) {
        const LatticePos cell = CellOfIndex(index);
        if (!IsInsideFrame(board, cell.x, cell.y) || board.lattice[cell.x][cell.y].state != NODE_EMPTY) {
            reachAreas.CellChecked(index);
            continue;
        }
        const ReachTally tally =
            reachAreas.Count(solve, cell.x, cell.y, 2, solve.work.unownedVisited, solve.work.reacherList);
        if (tally.count == 0) {
            board.statusCode = STATUS_INVALID;
            return;
        }
        // A cell without kept witnesses (as in a flooded area) is looked at
        // every time.
        if (tally.watched)
            reachAreas.CellChecked(index);
        if (tally.count == 1)
            ClaimMirrored(solve, cell.x, cell.y, tally.first.colour, tally.first.region);
    }
}
