#include "solver/division_search.h"

#include <algorithm>
#include <cstdlib>

#include "solver/search_domains.h"
#include "solver/search_propagation.h"
#include "solver/search_stop.h"

namespace division_search {

class Searcher {
public:
    int Count(const BoardState& board, Division& first, Division& second, const StopSignal& signal,
        int64_t quickSearchNodes);

private:
    SearchDomains domains;
    ReachPropagation propagation;
    SearchStop stop;

    // The cells the search settles: scopeCells[scopeBegin, scopeEnd).
    // Either the whole board, or one part of it that shares no dot with the
    // rest.
    std::array<int, MAX_CELLS> scopeCells;
    int scopeBegin = 0;
    int scopeEnd = 0;

    // The divisions found so far, as the dot of every cell; slot 0 is the
    // first.
    std::array<std::array<int, MAX_GRID>, MANY_DIVISIONS> slotDot;

    // Search nodes a first, quick search may visit; -1 for no limit. A
    // search that runs out, or is stopped, sets searchCutShort, and its
    // count means nothing.
    int64_t nodesLeft = -1;
    bool searchCutShort = false;

    // Choices known to stand in this round of probing. A choice that a
    // standing trial settled stands on its own too: propagation from it
    // alone ends in a superset of that trial's domains.
    std::array<uint64_t, MAX_GRID * MAX_WORDS> probeStands;
    std::array<int, MAX_CELLS> probeOrder;

    // Union-find over dots, to split the unsettled cells into parts that
    // share no dot: each part can be settled on its own, and the counts
    // multiply.
    std::array<int, MAX_DOTS> partOfDot;
    std::array<int, MAX_GRID> partOfCell;
    std::array<int, MAX_DOTS> partSize;

    bool Propagate() { return propagation.Propagate(domains, stop); }
    int PickCell() const;
    int PickDot(int cell) const;
    int CountWays(int slot);
    void NoteStandingChoices();
    bool ProbeEveryChoice();
    int FindPart(int dot);
    int SplitIntoParts();
    int CountPartByPart();
    int CountFromRoot(int64_t quickSearchNodes);
};

// The unsettled cell with the fewest dots for their failures, the first in
// scan order among equals; NO_CELL when every cell is settled.
int Searcher::PickCell() const
{
    int best = NO_CELL;
    int64_t bestSize = 0;
    int64_t bestWeight = 1;
    for (int i = scopeBegin; i < scopeEnd; ++i) {
        const int cell = scopeCells[i];
        if (domains.domainSize[cell] == 1)
            continue;
        int64_t weight = 0;
        domains.ForEachDotOf(cell, [this, &weight](int dot) { weight += domains.failWeight[dot]; });
        // size / weight below the best's, without division.
        if (best == NO_CELL || domains.domainSize[cell] * bestWeight < bestSize * weight) {
            best = cell;
            bestSize = domains.domainSize[cell];
            bestWeight = weight;
        }
    }
    return best;
}

// The dot nearest to the cell among those it allows: blocks are more often
// small than large, so this finds a division soonest.
int Searcher::PickDot(int cell) const
{
    const int x = 2 * domains.ColumnOf(cell) + 2;
    const int y = 2 * domains.RowOf(cell) + 2;
    int best = NO_DOT;
    int bestDistance = 0;
    domains.ForEachDotOf(cell, [&](int dot) {
        const int distance = std::abs(domains.dots[dot].pos.x - x) + std::abs(domains.dots[dot].pos.y - y);
        if (best == NO_DOT || distance < bestDistance) {
            best = dot;
            bestDistance = distance;
        }
    });
    return best;
}

// Counts, up to what is still wanted from the slot on, the divisions that
// the domains allow, with propagation at rest. The first goes to the slot,
// a second one to the next slot. A cell is given to one dot and the
// divisions below are counted; then that dot is ruled out for the cell and
// the node goes on, so the recursion deepens only with each settled cell.
// Leaves the domains as it found them.
int Searcher::CountWays(int slot)
{
    const int wanted = MANY_DIVISIONS - slot;
    const size_t entryMark = domains.trail.size();
    int ways = 0;
    for (;;) {
        if (nodesLeft == 0 || stop.Stopped()) {
            searchCutShort = true;
            break;
        }
        --nodesLeft;
        stop.Spend(scopeEnd - scopeBegin);
        const int cell = PickCell();
        if (cell == NO_CELL) {
            for (int i = scopeBegin; i < scopeEnd; ++i)
                slotDot[slot + ways][scopeCells[i]] = domains.OnlyDot(scopeCells[i]);
            ++ways;
            break;
        }
        const int dot = PickDot(cell);
        const size_t mark = domains.trail.size();
        if (domains.Settle(cell, dot) && Propagate())
            ways += CountWays(slot + ways);
        else
            domains.ClearQueues();
        domains.UndoTo(mark);
        if (ways >= wanted || searchCutShort)
            break;
        if (!domains.Remove(cell, dot) || !Propagate()) {
            domains.ClearQueues();
            break;
        }
    }
    domains.UndoTo(entryMark);
    return std::min(ways, wanted);
}

void Searcher::NoteStandingChoices()
{
    stop.Spend(domains.cellCount);
    const int words = domains.words;
    for (int i = 0; i < domains.cellCount; ++i) {
        const int cell = domains.boardCells[i];
        if (domains.domainSize[cell] == 1) {
            const int dot = domains.OnlyDot(cell);
            probeStands[cell * words + (dot >> 6)] |= uint64_t{1} << (dot & 63);
        }
    }
}

// Tries every dot left for every unsettled cell, and rules out those that
// propagation alone shows to be dead ends, until no trial rules anything
// out. Expensive, but on puzzles of large blocks it settles nearly every
// cell, where a plain search would lose itself. False when the domains
// turn out to allow no division at all, or the search is stopped.
bool Searcher::ProbeEveryChoice()
{
    const int words = domains.words;
    for (bool changed = true; changed;) {
        changed = false;
        std::fill_n(probeStands.begin(), domains.gridSize * words, uint64_t{0});
        // The cells with the fewest choices first: their dead ends are the
        // likeliest, and every choice ruled out makes later trials sharper.
        int unsettled = 0;
        for (int i = 0; i < domains.cellCount; ++i)
            if (domains.domainSize[domains.boardCells[i]] > 1)
                probeOrder[unsettled++] = domains.boardCells[i];
        std::stable_sort(probeOrder.begin(), probeOrder.begin() + unsettled,
            [this](int a, int b) { return domains.domainSize[a] < domains.domainSize[b]; });
        for (int i = 0; i < unsettled; ++i) {
            const int cell = probeOrder[i];
            if (domains.domainSize[cell] == 1)
                continue;
            for (int w = 0; w < words; ++w) {
                for (uint64_t bits = domains.domain[cell * words + w] & ~probeStands[cell * words + w]; bits;
                     bits &= bits - 1) {
                    const int dot = w * 64 + std::countr_zero(bits);
                    if (!domains.Has(cell, dot) || (probeStands[cell * words + w] >> (dot & 63)) & 1)
                        continue;
                    stop.Spend(1);
                    const size_t mark = domains.trail.size();
                    const bool stands = domains.Settle(cell, dot) && Propagate();
                    if (stands)
                        NoteStandingChoices();
                    else
                        domains.ClearQueues();
                    domains.UndoTo(mark);
                    if (stands)
                        continue;
                    changed = true;
                    if (stop.Stopped() || !domains.Remove(cell, dot) || !Propagate()) {
                        domains.ClearQueues();
                        return false;
                    }
                }
            }
        }
    }
    return true;
}

int Searcher::FindPart(int dot)
{
    while (partOfDot[dot] != dot)
        dot = partOfDot[dot] = partOfDot[partOfDot[dot]];
    return dot;
}

// Writes the settled cells into both slots and lists the unsettled ones in
// scopeCells part by part, smallest part first. Returns how many cells are
// unsettled.
int Searcher::SplitIntoParts()
{
    for (int dot = 0; dot < domains.dotCount; ++dot) {
        partOfDot[dot] = dot;
        partSize[dot] = 0;
    }
    int unsettled = 0;
    for (int i = 0; i < domains.cellCount; ++i) {
        const int cell = domains.boardCells[i];
        if (domains.domainSize[cell] == 1) {
            slotDot[0][cell] = slotDot[1][cell] = domains.OnlyDot(cell);
            continue;
        }
        const int first = FindPart(domains.OnlyDot(cell));
        domains.ForEachDotOf(cell, [this, first](int dot) { partOfDot[FindPart(dot)] = first; });
        scopeCells[unsettled++] = cell;
    }
    for (int i = 0; i < unsettled; ++i) {
        const int cell = scopeCells[i];
        partOfCell[cell] = FindPart(domains.OnlyDot(cell));
        ++partSize[partOfCell[cell]];
    }
    std::sort(scopeCells.begin(), scopeCells.begin() + unsettled, [this](int a, int b) {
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
int Searcher::CountPartByPart()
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
        if (partWays == 0 || searchCutShort)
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
int Searcher::CountFromRoot(int64_t quickSearchNodes)
{
    std::copy_n(domains.boardCells.begin(), domains.cellCount, scopeCells.begin());
    scopeBegin = 0;
    scopeEnd = domains.cellCount;
    nodesLeft = quickSearchNodes;
    searchCutShort = false;
    const int ways = CountWays(0);
    nodesLeft = -1;
    if (!searchCutShort)
        return ways;
    domains.ClearQueues();
    searchCutShort = false;
    return ProbeEveryChoice() ? CountPartByPart() : 0;
}

int Searcher::Count(const BoardState& board, Division& first, Division& second, const StopSignal& signal,
    int64_t quickSearchNodes)
{
    stop.Start(signal);
    const int ways = domains.Load(board) && Propagate() ? CountFromRoot(quickSearchNodes) : 0;
    domains.ClearQueues();
    if (stop.Stopped())
        return DIVISIONS_UNKNOWN;
    for (int slot = 0; slot < ways; ++slot) {
        Division& out = slot == 0 ? first : second;
        for (int i = 0; i < domains.cellCount; ++i) {
            const int cell = domains.boardCells[i];
            out.dotOf[domains.ColumnOf(cell)][domains.RowOf(cell)] = domains.dots[slotDot[slot][cell]].pos;
        }
    }
    return ways;
}

} // namespace division_search

DivisionSearch::DivisionSearch() : searcher(std::make_unique<division_search::Searcher>()) {}

DivisionSearch::~DivisionSearch() = default;

int DivisionSearch::Count(const BoardState& board, Division& first, Division& second, const StopSignal& stop,
    int64_t quickSearchNodes)
{
    return searcher->Count(board, first, second, stop, quickSearchNodes);
}
