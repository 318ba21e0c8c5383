#include "solver/division_search.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

constexpr int MAX_CELLS = MAX_BOARD_SIDE * MAX_BOARD_SIDE;
// No two dots of a puzzle with a division share a seed cell, so there are
// never more dots to search with than cells.
constexpr int MAX_DOTS = MAX_CELLS;
constexpr int MAX_WORDS = (MAX_DOTS + 63) / 64;
constexpr int NO_CELL = -1;
constexpr int NO_DOT = -1;

// A trail entry packs a cell and a dot, each below 4096.
constexpr int TRAIL_SHIFT = 12;
constexpr uint32_t TRAIL_MASK = (1u << TRAIL_SHIFT) - 1;

// Cells are numbered column by column, i = column * height + row, which is
// the board's scan order.
struct SearchDot {
    LatticePos pos;
    // The mirror of cell (column, row) is (mirrorColumn - column,
    // mirrorRow - row), so the mirror of cell i is cell mirrorSum - i.
    int mirrorColumn = 0;
    int mirrorRow = 0;
    int mirrorSum = 0;
    int seedCount = 0;
    std::array<int, 4> seeds{};
};

int width = 0;
int height = 0;
int cellCount = 0;
int dotCount = 0;
int words = 0;  // 64-bit words in one domain

std::array<SearchDot, MAX_DOTS> dots;
std::array<int, MAX_CELLS> seedOwner;
// The four neighbours of a cell; beyond the board, `offBoard`, a cell that
// allows no dot.
std::array<std::array<int, 4>, MAX_CELLS> neighbours;
int offBoard = 0;

// Domains, cell by cell, `words` words each. One more row, always empty,
// stands for the cells off the board.
std::array<uint64_t, (MAX_CELLS + 1) * MAX_WORDS> domain;
std::array<int, MAX_CELLS> domainSize;
std::array<int, MAX_DOTS> cellsAllowing;  // cells whose domain holds the dot
std::vector<uint32_t> trail;
// Removals not yet looked at by the reach check of their dot, as a list per
// dot threaded through the trail: the newest entry's index, and for each
// entry the index of the one before it. The lists are emptied whenever
// propagation comes to rest.
constexpr int NO_ENTRY = -1;
std::vector<int> earlierPending;
std::array<int, MAX_DOTS> newestPending;
// Whether a cell came down to the dot alone since the dot's last check.
std::array<bool, MAX_DOTS> newlySettled;
// Whether the dot's reach has been checked since the domains were filled:
// before that its domain need not be in one piece.
std::array<bool, MAX_DOTS> reachChecked;

// Cells that came down to one dot, whose mirrors are still to settle.
std::array<int, MAX_CELLS> settledStack;
int settledCount = 0;
// Dots that lost a cell since their reach was last checked.
std::array<int, MAX_DOTS> dirtyStack;
std::array<bool, MAX_DOTS> isDirty;
int dirtyCount = 0;
int dotBeingChecked = NO_DOT;

// How often each dot took part in a dead end. The search turns first to the
// cells whose dots fail most for their number, where the puzzle is tight.
std::array<int, MAX_DOTS> failWeight;

// The reach check's depth-first walk.
struct WalkFrame {
    int cell;
    int nextNeighbour;
};
std::array<WalkFrame, MAX_CELLS> walkStack;
std::array<int, MAX_CELLS + 1> visitStamp;
std::array<int, MAX_CELLS> discovery;
std::array<int, MAX_CELLS> lowLink;
std::array<bool, MAX_CELLS> holdsSettled;  // the walk's subtree holds a settled cell
std::array<int, MAX_CELLS> cutCells;
int stamp = 0;

bool Has(int cell, int dot)
{
    return (domain[cell * words + (dot >> 6)] >> (dot & 63)) & 1;
}

int OnlyDot(int cell)
{
    for (int w = 0; w < words; ++w) {
        if (const uint64_t bits = domain[cell * words + w])
            return w * 64 + std::countr_zero(bits);
    }
    return NO_DOT;
}

int MirrorCell(int cell, int dot) { return dots[dot].mirrorSum - cell; }

void MarkDirty(int dot)
{
    if (!isDirty[dot]) {
        isDirty[dot] = true;
        dirtyStack[dirtyCount++] = dot;
    }
}

// Notes the removal that the trail's newest entry records.
void NotePending(int dot)
{
    if (dot == dotBeingChecked)
        return;
    earlierPending[trail.size() - 1] = newestPending[dot];
    newestPending[dot] = static_cast<int>(trail.size() - 1);
    MarkDirty(dot);
}

void ClearQueues()
{
    settledCount = 0;
    while (dirtyCount > 0) {
        const int dot = dirtyStack[--dirtyCount];
        isDirty[dot] = false;
        newestPending[dot] = NO_ENTRY;
        newlySettled[dot] = false;
    }
}

void RemoveOne(int cell, int dot)
{
    domain[cell * words + (dot >> 6)] &= ~(uint64_t{1} << (dot & 63));
    --domainSize[cell];
    --cellsAllowing[dot];
    trail.push_back(static_cast<uint32_t>(cell) << TRAIL_SHIFT | static_cast<uint32_t>(dot));
    NotePending(dot);
    if (domainSize[cell] == 1)
        settledStack[settledCount++] = cell;
}

// Rules the dot out for the cell and its mirror; false when a domain runs
// empty. A dot allows a cell exactly when it allows the mirror, so both go
// together.
bool Remove(int cell, int dot)
{
    if (!Has(cell, dot))
        return true;
    RemoveOne(cell, dot);
    const int mirror = MirrorCell(cell, dot);
    if (mirror != cell)
        RemoveOne(mirror, dot);
    if (domainSize[cell] > 0 && domainSize[mirror] > 0)
        return true;
    ++failWeight[dot];
    return false;
}

// Gives the cell to the dot alone.
bool Settle(int cell, int dot)
{
    for (int w = 0; w < words; ++w) {
        uint64_t others = domain[cell * words + w];
        if (w == dot >> 6)
            others &= ~(uint64_t{1} << (dot & 63));
        while (others) {
            const int other = w * 64 + std::countr_zero(others);
            others &= others - 1;
            if (!Remove(cell, other))
                return false;
        }
    }
    return true;
}

void UndoTo(size_t mark)
{
    while (trail.size() > mark) {
        const uint32_t entry = trail.back();
        trail.pop_back();
        const int cell = static_cast<int>(entry >> TRAIL_SHIFT);
        const int dot = static_cast<int>(entry & TRAIL_MASK);
        domain[cell * words + (dot >> 6)] |= uint64_t{1} << (dot & 63);
        ++domainSize[cell];
        ++cellsAllowing[dot];
    }
}

// Calls visit(cell) for every cell whose mirror through the dot lies on the
// board: the only cells the dot can ever allow.
template <class Visit>
bool ForEachCellInReach(const SearchDot& dot, Visit visit)
{
    const int firstColumn = std::max(0, dot.mirrorColumn - (width - 1));
    const int lastColumn = std::min(width - 1, dot.mirrorColumn);
    const int firstRow = std::max(0, dot.mirrorRow - (height - 1));
    const int lastRow = std::min(height - 1, dot.mirrorRow);
    for (int column = firstColumn; column <= lastColumn; ++column) {
        for (int row = firstRow; row <= lastRow; ++row) {
            if (!visit(column * height + row))
                return false;
        }
    }
    return true;
}

// Rules the dot out for the cells of its domain that the latest walk from
// its seed did not reach. Those lie beside cells removed since the dot's
// last check, since its domain was in one piece then; on the first check
// there is no such list, and the dot's whole reach is scanned.
bool RemoveUnreached(int dot)
{
    const auto removeFrom = [dot](int start) {
        if (!Has(start, dot) || visitStamp[start] == stamp)
            return true;
        int depth = 0;
        walkStack[depth++] = {start, 0};
        visitStamp[start] = stamp;
        while (depth > 0) {
            const int cell = walkStack[--depth].cell;
            for (const int next : neighbours[cell]) {
                if (visitStamp[next] != stamp && Has(next, dot)) {
                    visitStamp[next] = stamp;
                    walkStack[depth++] = {next, 0};
                }
            }
            if (!Remove(cell, dot))
                return false;
        }
        return true;
    };
    if (!reachChecked[dot]) {
        reachChecked[dot] = true;
        return ForEachCellInReach(dots[dot], removeFrom);
    }
    for (int entry = newestPending[dot]; entry != NO_ENTRY; entry = earlierPending[entry]) {
        const int removed = static_cast<int>(trail[entry] >> TRAIL_SHIFT);
        for (const int next : neighbours[removed]) {
            if (!removeFrom(next))
                return false;
        }
    }
    return true;
}

// Whether every cell that the dot lost since its last check was a leaf of
// its domain, with at most one neighbour in it then. Losing leaves neither
// cuts a domain nor makes a cut cell, so with no cell newly settled on the
// dot its check would find nothing.
bool LostOnlyLeaves(int dot)
{
    if (!reachChecked[dot] || newlySettled[dot])
        return false;
    ++stamp;
    for (int entry = newestPending[dot]; entry != NO_ENTRY; entry = earlierPending[entry])
        visitStamp[trail[entry] >> TRAIL_SHIFT] = stamp;
    for (int entry = newestPending[dot]; entry != NO_ENTRY; entry = earlierPending[entry]) {
        int inDomainThen = 0;
        for (const int next : neighbours[trail[entry] >> TRAIL_SHIFT])
            inDomainThen += Has(next, dot) || visitStamp[next] == stamp;
        if (inDomainThen > 1)
            return false;
    }
    return true;
}

// Walks the cells the dot allows, depth first from its seed, noting the cut
// cells that stand between the seed and a settled cell. Then rules the dot
// out wherever the walk did not come, and settles the cut cells on it.
bool CheckReach(int dot)
{
    if (LostOnlyLeaves(dot)) {
        newestPending[dot] = NO_ENTRY;
        return true;
    }
    newlySettled[dot] = false;
    // The dot's bit in every cell's domain: one word column and one mask.
    const uint64_t* allows = domain.data() + (dot >> 6);
    const uint64_t mask = uint64_t{1} << (dot & 63);
    const int root = dots[dot].seeds[0];
    ++stamp;
    int time = 0;
    int depth = 0;
    int reached = 1;
    int cuts = 0;
    visitStamp[root] = stamp;
    discovery[root] = lowLink[root] = time++;
    holdsSettled[root] = true;
    walkStack[depth++] = {root, 0};
    while (depth > 0) {
        WalkFrame& frame = walkStack[depth - 1];
        const int cell = frame.cell;
        int next = NO_CELL;
        while (frame.nextNeighbour < 4) {
            const int around = neighbours[cell][frame.nextNeighbour++];
            if (!(allows[around * words] & mask))
                continue;
            if (visitStamp[around] != stamp) {
                next = around;
                break;
            }
            lowLink[cell] = std::min(lowLink[cell], discovery[around]);
        }
        if (next != NO_CELL) {
            visitStamp[next] = stamp;
            discovery[next] = lowLink[next] = time++;
            holdsSettled[next] = domainSize[next] == 1;
            walkStack[depth++] = {next, 0};
            ++reached;
            continue;
        }
        --depth;
        if (depth == 0)
            break;
        const int parent = walkStack[depth - 1].cell;
        lowLink[parent] = std::min(lowLink[parent], lowLink[cell]);
        if (holdsSettled[cell]) {
            holdsSettled[parent] = true;
            if (lowLink[cell] >= discovery[parent] && domainSize[parent] > 1)
                cutCells[cuts++] = parent;
        }
    }

    dotBeingChecked = dot;
    bool consistent = (reached == cellsAllowing[dot] && reachChecked[dot]) || RemoveUnreached(dot);
    dotBeingChecked = NO_DOT;
    newestPending[dot] = NO_ENTRY;
    for (int i = 0; consistent && i < cuts; ++i)
        consistent = Settle(cutCells[i], dot);
    return consistent;
}

bool Propagate()
{
    for (;;) {
        while (settledCount > 0) {
            const int cell = settledStack[--settledCount];
            if (domainSize[cell] != 1)
                continue;
            const int dot = OnlyDot(cell);
            const int mirror = MirrorCell(cell, dot);
            // A newly settled cell may make cut cells of its dot.
            newlySettled[dot] = true;
            MarkDirty(dot);
            if (domainSize[mirror] > 1 && !Settle(mirror, dot)) {
                ClearQueues();
                return false;
            }
        }
        if (dirtyCount == 0)
            return true;
        const int dot = dirtyStack[--dirtyCount];
        isDirty[dot] = false;
        if (!CheckReach(dot)) {
            ++failWeight[dot];
            ClearQueues();
            return false;
        }
    }
}

// The cells the search settles: scopeCells[scopeBegin, scopeEnd). Either
// the whole board, or one part of it that shares no dot with the rest.
std::array<int, MAX_CELLS> scopeCells;
int scopeBegin = 0;
int scopeEnd = 0;

// The divisions found so far, as the dot of every cell; slot 0 is the first.
std::array<std::array<int, MAX_CELLS>, MANY_DIVISIONS> slotDot;

template <class Visit>
void ForEachDotOf(int cell, Visit visit)
{
    for (int w = 0; w < words; ++w) {
        for (uint64_t bits = domain[cell * words + w]; bits; bits &= bits - 1)
            visit(w * 64 + std::countr_zero(bits));
    }
}

// The unsettled cell with the fewest dots for their failures, the first in
// scan order among equals; NO_CELL when every cell is settled.
int PickCell()
{
    int best = NO_CELL;
    int64_t bestSize = 0;
    int64_t bestWeight = 1;
    for (int i = scopeBegin; i < scopeEnd; ++i) {
        const int cell = scopeCells[i];
        if (domainSize[cell] == 1)
            continue;
        int64_t weight = 0;
        ForEachDotOf(cell, [&weight](int dot) { weight += failWeight[dot]; });
        // size / weight below the best's, without division.
        if (best == NO_CELL || domainSize[cell] * bestWeight < bestSize * weight) {
            best = cell;
            bestSize = domainSize[cell];
            bestWeight = weight;
        }
    }
    return best;
}

// The dot nearest to the cell among those it allows: blocks are more often
// small than large, so this finds a division soonest.
int PickDot(int cell)
{
    const int x = 2 * (cell / height) + 2;
    const int y = 2 * (cell % height) + 2;
    int best = NO_DOT;
    int bestDistance = 0;
    ForEachDotOf(cell, [&](int dot) {
        const int distance = std::abs(dots[dot].pos.x - x) + std::abs(dots[dot].pos.y - y);
        if (best == NO_DOT || distance < bestDistance) {
            best = dot;
            bestDistance = distance;
        }
    });
    return best;
}

// Search nodes a first, quick search may visit; -1 for no limit. A search
// that runs out sets searchCutShort, and its count means nothing.
int64_t nodesLeft = -1;
bool searchCutShort = false;

// Counts, up to what is still wanted from the slot on, the divisions that
// the domains allow, with propagation at rest. The first goes to the slot,
// a second one to the next slot. A cell is given to one dot and the
// divisions below are counted; then that dot is ruled out for the cell and
// the node goes on, so the recursion deepens only with each settled cell.
// Leaves the domains as it found them.
int CountWays(int slot)
{
    const int wanted = MANY_DIVISIONS - slot;
    const size_t entryMark = trail.size();
    int ways = 0;
    for (;;) {
        if (nodesLeft == 0) {
            searchCutShort = true;
            break;
        }
        --nodesLeft;
        const int cell = PickCell();
        if (cell == NO_CELL) {
            for (int i = scopeBegin; i < scopeEnd; ++i)
                slotDot[slot + ways][scopeCells[i]] = OnlyDot(scopeCells[i]);
            ++ways;
            break;
        }
        const int dot = PickDot(cell);
        const size_t mark = trail.size();
        if (Settle(cell, dot) && Propagate())
            ways += CountWays(slot + ways);
        else
            ClearQueues();
        UndoTo(mark);
        if (ways >= wanted || searchCutShort)
            break;
        if (!Remove(cell, dot) || !Propagate()) {
            ClearQueues();
            break;
        }
    }
    UndoTo(entryMark);
    return std::min(ways, wanted);
}

void AddSeed(SearchDot& dot, int column, int row)
{
    dot.seeds[dot.seedCount++] = column * height + row;
}

// Lists the dots in scan order with their seeds. False when two dots claim
// one seed cell.
bool ListDots(const BoardState& board)
{
    dotCount = 0;
    seedOwner.fill(NO_DOT);
    for (int x = 2; x <= 2 * width; ++x) {
        for (int y = 2; y <= 2 * height; ++y) {
            if (board.lattice[x][y].dot % DOT_CLOSED == DOT_NONE)
                continue;
            // Every cell is a seed cell already: this dot's seeds collide.
            if (dotCount == cellCount)
                return false;
            SearchDot& dot = dots[dotCount];
            dot = SearchDot{};
            dot.pos = {x, y};
            dot.mirrorColumn = x - 2;
            dot.mirrorRow = y - 2;
            dot.mirrorSum = dot.mirrorColumn * height + dot.mirrorRow;
            // The columns and rows beside the dot: one for a cell centre,
            // two for an edge or vertex coordinate.
            const int leftColumn = (x - 2 - x % 2) / 2;
            const int rightColumn = (x - 2 + x % 2) / 2;
            const int topRow = (y - 2 - y % 2) / 2;
            const int bottomRow = (y - 2 + y % 2) / 2;
            for (int column = leftColumn; column <= rightColumn; ++column)
                for (int row = topRow; row <= bottomRow; ++row)
                    AddSeed(dot, column, row);
            for (int i = 0; i < dot.seedCount; ++i) {
                if (seedOwner[dot.seeds[i]] != NO_DOT)
                    return false;
                seedOwner[dot.seeds[i]] = dotCount;
            }
            ++dotCount;
        }
    }
    return dotCount > 0;
}

void ListNeighbours()
{
    offBoard = cellCount;
    for (int cell = 0; cell < cellCount; ++cell) {
        const int column = cell / height;
        const int row = cell % height;
        neighbours[cell] = {
            row > 0 ? cell - 1 : offBoard,
            column > 0 ? cell - height : offBoard,
            row < height - 1 ? cell + 1 : offBoard,
            column < width - 1 ? cell + height : offBoard,
        };
    }
}

// Every dot allows the cells whose mirror lies on the board, except the
// seed cells of other dots and the cells whose mirror is one.
bool FillDomains()
{
    words = (dotCount + 63) / 64;
    std::fill_n(domain.begin(), (cellCount + 1) * words, uint64_t{0});
    std::fill_n(domainSize.begin(), cellCount, 0);
    size_t total = 0;
    for (int k = 0; k < dotCount; ++k) {
        cellsAllowing[k] = 0;
        ForEachCellInReach(dots[k], [k, &total](int cell) {
            const int mirror = MirrorCell(cell, k);
            const bool free = (seedOwner[cell] == NO_DOT || seedOwner[cell] == k)
                && (seedOwner[mirror] == NO_DOT || seedOwner[mirror] == k);
            if (free) {
                domain[cell * words + (k >> 6)] |= uint64_t{1} << (k & 63);
                ++domainSize[cell];
                ++cellsAllowing[k];
                ++total;
            }
            return true;
        });
    }
    trail.clear();
    trail.reserve(total);
    earlierPending.assign(total, NO_ENTRY);
    std::fill_n(newestPending.begin(), dotCount, NO_ENTRY);
    std::fill_n(reachChecked.begin(), dotCount, false);
    std::fill_n(newlySettled.begin(), dotCount, false);
    std::fill_n(failWeight.begin(), dotCount, 1);
    settledCount = 0;
    dirtyCount = 0;
    for (int cell = 0; cell < cellCount; ++cell) {
        if (domainSize[cell] == 0)
            return false;
        if (domainSize[cell] == 1)
            settledStack[settledCount++] = cell;
    }
    for (int k = 0; k < dotCount; ++k) {
        isDirty[k] = true;
        dirtyStack[dirtyCount++] = k;
    }
    return true;
}

} // namespace

// Choices known to stand in this round of probing. A choice that a
// standing trial settled stands on its own too: propagation from it alone
// ends in a superset of that trial's domains.
std::array<uint64_t, MAX_CELLS * MAX_WORDS> probeStands;

std::array<int, MAX_CELLS> probeOrder;

void NoteStandingChoices()
{
    for (int cell = 0; cell < cellCount; ++cell) {
        if (domainSize[cell] == 1) {
            const int dot = OnlyDot(cell);
            probeStands[cell * words + (dot >> 6)] |= uint64_t{1} << (dot & 63);
        }
    }
}

// Tries every dot left for every unsettled cell, and rules out those that
// propagation alone shows to be dead ends, until no trial rules anything
// out. Expensive, but on puzzles of large blocks it settles nearly every
// cell, where a plain search would lose itself. False when the domains
// turn out to allow no division at all.
bool ProbeEveryChoice()
{
    for (bool changed = true; changed;) {
        changed = false;
        std::fill_n(probeStands.begin(), cellCount * words, uint64_t{0});
        // The cells with the fewest choices first: their dead ends are the
        // likeliest, and every choice ruled out makes later trials sharper.
        int unsettled = 0;
        for (int cell = 0; cell < cellCount; ++cell)
            if (domainSize[cell] > 1)
                probeOrder[unsettled++] = cell;
        std::stable_sort(probeOrder.begin(), probeOrder.begin() + unsettled,
            [](int a, int b) { return domainSize[a] < domainSize[b]; });
        for (int i = 0; i < unsettled; ++i) {
            const int cell = probeOrder[i];
            if (domainSize[cell] == 1)
                continue;
            for (int w = 0; w < words; ++w) {
                for (uint64_t bits = domain[cell * words + w] & ~probeStands[cell * words + w]; bits;
                     bits &= bits - 1) {
                    const int dot = w * 64 + std::countr_zero(bits);
                    if (!Has(cell, dot) || (probeStands[cell * words + w] >> (dot & 63)) & 1)
                        continue;
                    const size_t mark = trail.size();
                    const bool stands = Settle(cell, dot) && Propagate();
                    if (stands)
                        NoteStandingChoices();
                    else
                        ClearQueues();
                    UndoTo(mark);
                    if (stands)
                        continue;
                    changed = true;
                    if (!Remove(cell, dot) || !Propagate()) {
                        ClearQueues();
                        return false;
                    }
                }
            }
        }
    }
    return true;
}

// Most puzzles fall to a short search. One that does not gets every choice
// probed first, and then a search without limit.
// Union-find over dots, to split the unsettled cells into parts that share
// no dot: each part can be settled on its own, and the counts multiply.
std::array<int, MAX_DOTS> partOfDot;
std::array<int, MAX_CELLS> partOfCell;
std::array<int, MAX_DOTS> partSize;

int FindPart(int dot)
{
    while (partOfDot[dot] != dot)
        dot = partOfDot[dot] = partOfDot[partOfDot[dot]];
    return dot;
}

// Writes the settled cells into both slots and lists the unsettled ones in
// scopeCells part by part, smallest part first. Returns how many cells are
// unsettled.
int SplitIntoParts()
{
    for (int dot = 0; dot < dotCount; ++dot) {
        partOfDot[dot] = dot;
        partSize[dot] = 0;
    }
    int unsettled = 0;
    for (int cell = 0; cell < cellCount; ++cell) {
        if (domainSize[cell] == 1) {
            slotDot[0][cell] = slotDot[1][cell] = OnlyDot(cell);
            continue;
        }
        const int first = FindPart(OnlyDot(cell));
        ForEachDotOf(cell, [first](int dot) { partOfDot[FindPart(dot)] = first; });
        scopeCells[unsettled++] = cell;
    }
    for (int i = 0; i < unsettled; ++i) {
        const int cell = scopeCells[i];
        partOfCell[cell] = FindPart(OnlyDot(cell));
        ++partSize[partOfCell[cell]];
    }
    std::sort(scopeCells.begin(), scopeCells.begin() + unsettled, [](int a, int b) {
        const int pa = partOfCell[a];
        const int pb = partOfCell[b];
        if (pa != pb)
            return partSize[pa] != partSize[pb] ? partSize[pa] < partSize[pb] : pa < pb;
        return a < b;
    });
    return unsettled;
}

// Counts the parts one by one, the smallest first, so that a part with no
// division ends the count early. The second division, when there is one,
// takes the second ways of one part and the first ways of the others.
int CountPartByPart()
{
    const int unsettled = SplitIntoParts();
    int ways = 1;
    int twoBegin = -1;
    int twoEnd = -1;
    for (int begin = 0; begin < unsettled;) {
        int end = begin + 1;
        while (end < unsettled && partOfCell[scopeCells[end]] == partOfCell[scopeCells[begin]])
            ++end;
        scopeBegin = begin;
        scopeEnd = end;
        const int partWays = CountWays(0);
        if (partWays == 0)
            return 0;
        if (partWays == MANY_DIVISIONS && twoBegin < 0) {
            twoBegin = begin;
            twoEnd = end;
        }
        ways = std::min(MANY_DIVISIONS, ways * partWays);
        begin = end;
    }
    if (ways == MANY_DIVISIONS) {
        for (int i = 0; i < unsettled; ++i) {
            if (i < twoBegin || i >= twoEnd)
                slotDot[1][scopeCells[i]] = slotDot[0][scopeCells[i]];
        }
    }
    return ways;
}

// Most puzzles fall to a short search over the whole board. One that does
// not gets every choice probed first, and then a search without limit, part
// by part.
int CountFromRoot(int64_t quickSearchNodes)
{
    for (int cell = 0; cell < cellCount; ++cell)
        scopeCells[cell] = cell;
    scopeBegin = 0;
    scopeEnd = cellCount;
    nodesLeft = quickSearchNodes;
    searchCutShort = false;
    const int ways = CountWays(0);
    nodesLeft = -1;
    if (!searchCutShort)
        return ways;
    ClearQueues();
    searchCutShort = false;
    return ProbeEveryChoice() ? CountPartByPart() : 0;
}

namespace {

int CountDivisions(const BoardState& board, Division& first, Division& second, int64_t quickSearchNodes)
{
    width = board.boardWidth;
    height = board.boardHeight;
    cellCount = width * height;
    if (width < 1 || height < 1 || width > MAX_BOARD_SIDE || height > MAX_BOARD_SIDE)
        return 0;
    if (!ListDots(board))
        return 0;
    ListNeighbours();
    const int ways = FillDomains() && Propagate() ? CountFromRoot(quickSearchNodes) : 0;
    ClearQueues();
    for (int slot = 0; slot < ways; ++slot) {
        Division& out = slot == 0 ? first : second;
        for (int cell = 0; cell < cellCount; ++cell)
            out.dotOf[cell / height][cell % height] = dots[slotDot[slot][cell]].pos;
    }
    return ways;
}

} // namespace

DivisionSearch::DivisionSearch() = default;
DivisionSearch::~DivisionSearch() = default;

int DivisionSearch::Count(const BoardState& board, Division& first, Division& second, const StopSignal&,
    int64_t quickSearchNodes)
{
    return CountDivisions(board, first, second, quickSearchNodes);
}
