#include "solver/search_propagation.h"

#include <algorithm>
#include <climits>

namespace division_search {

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
// last check, since its domain was in one piece then; on the first check
// there is no such list, and the dot's whole reach is scanned.
bool ReachPropagation::RemoveUnreached(SearchDomains& domains, int dot)
{
    // Locals rather than members in the loops: the compiler cannot tell
    // that the stores into the int arrays leave the members as they were.
    const int words = domains.words;
    const uint64_t* allows = domains.domain.data() + (dot >> 6);
    const uint64_t mask = uint64_t{1} << (dot & 63);
    const int walk = stamp;
    WalkCell* cells = walkCells.data();
    WalkFrame* stack = walkStack.data();
    const std::array<int, 4> steps = domains.steps;
    const auto removeFrom = [&domains, dot, words, allows, mask, walk, cells, stack, steps](int start) {
        if (!(allows[start * words] & mask) || cells[start].visit == walk)
            return true;
        int depth = 0;
        stack[depth++] = {start, 0};
        cells[start].visit = walk;
        while (depth > 0) {
            const int cell = stack[--depth].cell;
            for (const int step : steps) {
                const int next = cell + step;
                if (cells[next].visit != walk && (allows[next * words] & mask)) {
                    cells[next].visit = walk;
                    stack[depth++] = {next, 0};
                }
            }
            if (!domains.Remove(cell, dot))
                return false;
        }
        return true;
    };
    if (!domains.reachChecked[dot]) {
        domains.reachChecked[dot] = true;
        return domains.ForEachCellInReach(domains.dots[dot], removeFrom);
    }
    for (int entry = domains.newestPending[dot]; entry != NO_ENTRY; entry = domains.earlierPending[entry]) {
        const int removed = static_cast<int>(domains.trail[entry] >> TRAIL_SHIFT);
        for (const int step : steps) {
            if (!removeFrom(removed + step))
                return false;
        }
    }
    return true;
}

// Whether every cell that the dot lost since its last check was a leaf of
// its domain, with at most one neighbour in it then. Losing leaves neither
// cuts a domain nor makes a cut cell, so with no cell newly settled on the
// dot its check would find nothing.
bool ReachPropagation::LostOnlyLeaves(const SearchDomains& domains, int dot)
{
    if (!domains.reachChecked[dot] || domains.newlySettled[dot])
        return false;
    NextStamp();
    const int words = domains.words;
    const uint64_t* allows = domains.domain.data() + (dot >> 6);
    const uint64_t mask = uint64_t{1} << (dot & 63);
    const int walk = stamp;
    const int* pending = domains.earlierPending.data();
    const uint32_t* trail = domains.trail.data();
    for (int entry = domains.newestPending[dot]; entry != NO_ENTRY; entry = pending[entry])
        walkCells[trail[entry] >> TRAIL_SHIFT].visit = walk;
    for (int entry = domains.newestPending[dot]; entry != NO_ENTRY; entry = pending[entry]) {
        int inDomainThen = 0;
        const int removed = static_cast<int>(trail[entry] >> TRAIL_SHIFT);
        for (const int step : domains.steps)
            inDomainThen += (allows[(removed + step) * words] & mask) || walkCells[removed + step].visit == walk;
        if (inDomainThen > 1)
            return false;
    }
    return true;
}

// Walks the cells the dot allows, depth first from its seed, noting the cut
// cells that stand between the seed and a settled cell. Then rules the dot
// out wherever the walk did not come, and settles the cut cells on it.
bool ReachPropagation::CheckReach(SearchDomains& domains, int dot, SearchStop& stop)
{
    if (LostOnlyLeaves(domains, dot)) {
        domains.newestPending[dot] = NO_ENTRY;
        return true;
    }
    domains.newlySettled[dot] = false;
    // The dot's bit in every cell's domain: one word column and one mask.
    const int words = domains.words;
    const uint64_t* allows = domains.domain.data() + (dot >> 6);
    const uint64_t mask = uint64_t{1} << (dot & 63);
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
    int reached = 1;
    int cuts = 0;
    cells[root].visit = walk;
    cells[root].discovery = cells[root].lowLink = time++;
    cells[root].holdsSettled = true;
    stack[depth++] = {root, 0};
    while (depth > 0) {
        // The frame's fields in registers while its neighbours are looked
        // at: no store in the loop to hold up the loads.
        WalkFrame& frame = stack[depth - 1];
        const int cell = frame.cell;
        int side = frame.nextNeighbour;
        int lowLink = cells[cell].lowLink;
        int next = NO_CELL;
        while (side < 4) {
            const int around = cell + steps[side++];
            if (!(allows[around * words] & mask))
                continue;
            if (cells[around].visit != walk) {
                next = around;
                break;
            }
            lowLink = std::min(lowLink, cells[around].discovery);
        }
        frame.nextNeighbour = side;
        cells[cell].lowLink = lowLink;
        if (next != NO_CELL) {
            cells[next].visit = walk;
            cells[next].discovery = cells[next].lowLink = time++;
            cells[next].holdsSettled = sizes[next] == 1;
            stack[depth++] = {next, 0};
            ++reached;
            continue;
        }
        --depth;
        if (depth == 0)
            break;
        const int parent = stack[depth - 1].cell;
        cells[parent].lowLink = std::min(cells[parent].lowLink, cells[cell].lowLink);
        if (cells[cell].holdsSettled) {
            cells[parent].holdsSettled = true;
            if (cells[cell].lowLink >= cells[parent].discovery && sizes[parent] > 1)
                cutCells[cuts++] = parent;
        }
    }
    // A first check also scans every cell the dot could ever reach.
    stop.Spend(domains.reachChecked[dot] ? reached : reached + domains.cellCount);

    domains.dotBeingChecked = dot;
    bool consistent
        = (reached == domains.cellsAllowing[dot] && domains.reachChecked[dot]) || RemoveUnreached(domains, dot);
    domains.dotBeingChecked = NO_DOT;
    domains.newestPending[dot] = NO_ENTRY;
    for (int i = 0; consistent && i < cuts; ++i)
        consistent = domains.Settle(cutCells[i], dot);
    return consistent;
}

bool ReachPropagation::Propagate(SearchDomains& domains, SearchStop& stop)
{
    for (;;) {
        while (domains.settledCount > 0) {
            const int cell = domains.settledStack[--domains.settledCount];
            if (domains.domainSize[cell] != 1)
                continue;
            const int dot = domains.OnlyDot(cell);
            const int mirror = domains.MirrorCell(cell, dot);
            // A newly settled cell may make cut cells of its dot.
            domains.newlySettled[dot] = true;
            domains.MarkDirty(dot);
            if (domains.domainSize[mirror] > 1 && !domains.Settle(mirror, dot)) {
                domains.ClearQueues();
                return false;
            }
        }
        if (domains.dirtyCount == 0)
            return true;
        if (stop.Stopped()) {
            domains.ClearQueues();
            return false;
        }
        const int dot = domains.dirtyStack[--domains.dirtyCount];
        domains.isDirty[dot] = false;
        if (!CheckReach(domains, dot, stop)) {
            ++domains.failWeight[dot];
            domains.ClearQueues();
            return false;
        }
    }
}

} // namespace division_search
