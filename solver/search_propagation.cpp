#include "solver/search_propagation.h"

#include "solver/search_explanations.h"

#include <algorithm>
#include <bit>
#include <climits>

namespace division_search {

namespace {

// The sides of the cell, a bit each in the order of `steps`, whose
// neighbour allows the dot; found without a branch, so that the walk's
// branches are only the ones its path takes.
int SidesAllowing(const uint64_t* allows, int cell, const std::array<int, 4>& steps)
{
    int sides = 0;
    for (int side = 0; side < 4; ++side)
        sides |= static_cast<int>(SearchDomains::Holds(allows, cell + steps[side])) << side;
    return sides;
}

} // namespace

void ReachPropagation::NextStamp()
{
    if (stamp == INT_MAX) {
        for (WalkCell& cell : walkCells)
            cell.visit = 0;
        stamp = 0;
    }
    ++stamp;
}

// Rules the dot out for the cells of its domain that the latest walk from
// its seed did not reach. Those lie beside cells removed since the dot's
// last check, since its domain was in one piece then (it starts in one
// piece). The cells are listed first, and then removed for one reason: the
// cells between them and the seed's side that have lost the dot.
bool ReachPropagation::RemoveUnreached(SearchDomains& domains, SearchClauses& clauses, int dot)
{
    // Locals rather than members in the loops: the compiler cannot tell
    // that the stores into the int arrays leave the members as they were.
    const uint64_t* allows = domains.CellsOf(dot);
    // Cut-off cells are marked with the walk's stamp negated.
    const int walk = stamp;
    WalkCell* cells = walkCells.data();
    WalkFrame* stack = walkStack.data();
    int* found = island.data();
    const std::array<int, 4> steps = domains.steps;
    int size = 0;
    const auto listFrom = [&](int start) {
        if (!SearchDomains::Holds(allows, start) || cells[start].visit == walk || cells[start].visit == -walk)
            return true;
        int depth = 0;
        stack[depth++] = {start, 0};
        cells[start].visit = -walk;
        while (depth > 0) {
            const int cell = stack[--depth].cell;
            found[size++] = cell;
            for (const int step : steps) {
                const int next = cell + step;
                if (cells[next].visit != -walk && SearchDomains::Holds(allows, next)) {
                    cells[next].visit = -walk;
                    stack[depth++] = {next, 0};
                }
            }
        }
        return true;
    };
    for (int entry = domains.newestPending[dot]; entry != NO_ENTRY; entry = domains.earlierPending[entry]) {
        const int removed = domains.trail[entry].Cell();
        for (const int step : steps)
            listFrom(removed + step);
    }
    if (size == 0)
        return true;
    int32_t reason = REASON_ROOT;
    if (domains.level > 0) {
        clauses.BeginReason(REASON_CUT_OFF);
        clauses.AddToReason(dot);
        clauses.AddToReason(static_cast<int32_t>(domains.trail.size()));
        clauses.AddToReason(size);
        for (int i = 0; i < size; ++i)
            clauses.AddToReason(found[i]);
        reason = clauses.EndReason();
    }
    for (int i = 0; i < size; ++i) {
        if (!domains.Remove(found[i], dot, reason))
            return false;
    }
    return true;
}

// Whether every cell that the dot lost since its last check was a leaf of
// its domain, with at most one neighbour in it then. Losing leaves neither
// cuts a domain nor makes a cut cell, so with no cell newly settled on the
// dot its check would find nothing.
bool ReachPropagation::LostOnlyLeaves(const SearchDomains& domains, int dot)
{
    if (domains.newlySettled[dot])
        return false;
    NextStamp();
    const uint64_t* allows = domains.CellsOf(dot);
    const int walk = stamp;
    const int* pending = domains.earlierPending.data();
    const TrailEntry* trail = domains.trail.data();
    for (int entry = domains.newestPending[dot]; entry != NO_ENTRY; entry = pending[entry])
        walkCells[trail[entry].Cell()].visit = walk;
    for (int entry = domains.newestPending[dot]; entry != NO_ENTRY; entry = pending[entry]) {
        int inDomainThen = 0;
        const int removed = trail[entry].Cell();
        for (const int step : domains.steps)
            inDomainThen += SearchDomains::Holds(allows, removed + step) || walkCells[removed + step].visit == walk;
        if (inDomainThen > 1)
            return false;
    }
    return true;
}

// Walks the cells the dot allows, depth first from its seed, noting the cut
// cells that stand between the seed and a settled cell. Then rules the dot
// out wherever the walk did not come, and settles the cut cells on it.
bool ReachPropagation::CheckReach(SearchDomains& domains, SearchClauses& clauses, int dot, SearchStop& stop)
{
    if (LostOnlyLeaves(domains, dot)) {
        domains.ForgetPending(dot);
        return true;
    }
    domains.newlySettled[dot] = false;
    const uint64_t* allows = domains.CellsOf(dot);
    const int root = domains.dots[dot].seeds[0];
    NextStamp();
    // Locals rather than members in the walk: the compiler cannot tell that
    // the stores into the int arrays leave the members as they were.
    const int walk = stamp;
    WalkCell* cells = walkCells.data();
    WalkFrame* stack = walkStack.data();
    const int* sizes = domains.domainSize.data();
    const std::array<int, 4> steps = domains.steps;
    int time = 0;
    int depth = 0;
    int cutCount = 0;
    cells[root].visit = walk;
    cells[root].discovery = cells[root].lowLink = time++;
    cells[root].settledBelow = root;
    stack[depth++] = {root, SidesAllowing(allows, root, steps)};
    while (depth > 0) {
        // The frame's fields in registers while its neighbours are looked
        // at: no store in the loop to hold up the loads.
        WalkFrame& frame = stack[depth - 1];
        const int cell = frame.cell;
        int sides = frame.sidesLeft;
        int lowLink = cells[cell].lowLink;
        int next = NO_CELL;
        while (sides != 0) {
            const int around = cell + steps[std::countr_zero(static_cast<unsigned>(sides))];
            sides &= sides - 1;
            if (cells[around].visit != walk) {
                next = around;
                break;
            }
            lowLink = std::min(lowLink, cells[around].discovery);
        }
        frame.sidesLeft = sides;
        cells[cell].lowLink = lowLink;
        if (next != NO_CELL) {
            cells[next].visit = walk;
            cells[next].discovery = cells[next].lowLink = time++;
            cells[next].settledBelow = sizes[next] == 1 ? next : NO_CELL;
            stack[depth++] = {next, SidesAllowing(allows, next, steps)};
            continue;
        }
        --depth;
        if (depth == 0)
            break;
        const int parent = stack[depth - 1].cell;
        cells[parent].lowLink = std::min(cells[parent].lowLink, cells[cell].lowLink);
        if (cells[cell].settledBelow != NO_CELL) {
            if (cells[parent].settledBelow == NO_CELL)
                cells[parent].settledBelow = cells[cell].settledBelow;
            if (cells[cell].lowLink >= cells[parent].discovery && sizes[parent] > 1)
                cuts[cutCount++] = {parent, cell};
        }
    }
    const int reached = time;
    stop.Spend(reached);

    domains.dotBeingChecked = dot;
    bool consistent = reached == domains.cellsAllowing[dot] || RemoveUnreached(domains, clauses, dot);
    domains.dotBeingChecked = NO_DOT;
    domains.ForgetPending(dot);
    // Beyond a cut cell lies the subtree of its child, with a settled cell.
    const bool explain = domains.level > 0;
    for (int i = 0; consistent && i < cutCount; ++i) {
        const Cut cut = cuts[i];
        if (domains.domainSize[cut.cell] == 1)
            continue;
        int32_t reason = REASON_ROOT;
        if (explain) {
            clauses.BeginReason(REASON_NEEDED);
            clauses.AddToReason(dot);
            clauses.AddToReason(static_cast<int32_t>(domains.trail.size()));
            clauses.AddToReason(cells[cut.child].settledBelow);
            clauses.AddToReason(cut.cell);
            for (int room = 5; room < NEEDED_NOTE_SIZE; ++room)
                clauses.AddToReason(0);
            reason = clauses.EndReason();
        }
        consistent = domains.Settle(cut.cell, dot, reason);
    }
    return consistent;
}

bool ReachPropagation::Propagate(SearchDomains& domains, SearchClauses& clauses, SearchStop& stop, int32_t& conflict)
{
    conflict = NO_ENTRY;
    for (;;) {
        if (!clauses.Propagate(domains, conflict)) {
            domains.ClearQueues();
            return false;
        }
        while (domains.settledCount > 0) {
            const int cell = domains.settledStack[--domains.settledCount];
            if (domains.domainSize[cell] != 1)
                continue;
            const int dot = domains.OnlyDot(cell);
            const int mirror = domains.MirrorCell(cell, dot);
            // A newly settled cell may make cut cells of its dot.
            domains.newlySettled[dot] = true;
            domains.MarkDirty(dot);
            if (domains.domainSize[mirror] > 1 && !domains.Settle(mirror, dot, REASON_SYMMETRY)) {
                domains.ClearQueues();
                return false;
            }
        }
        if (clauses.head < domains.trail.size())
            continue;
        if (domains.dueForCheck.Empty())
            return true;
        if (stop.Stopped()) {
            domains.ClearQueues();
            return false;
        }
        const int dot = domains.dueForCheck.TakeHeaviest();
        if (!CheckReach(domains, clauses, dot, stop)) {
            domains.ClearQueues();
            return false;
        }
    }
}

} // namespace division_search
