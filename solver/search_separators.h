// The fewest cells that separate a part of the board from another: as many
// paths from the part to the other side through the cells allowed between
// them as can share no cell (unit capacities, one augmenting walk a path),
// and then the cells where the last walk stopped.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "solver/search_domains.h"

namespace division_search {

class SeparatorSearch {
public:
    // Fills `cut` with the fewest cells for which isBetween holds that meet
    // every path of such cells from a part of the board to a cell for which
    // isOtherSide holds. `around` holds the cells beside the part for which
    // isBetween holds, where every path starts; isBetween holds for no cell
    // of the part, and no cell of the part lies beside the other side.
    template <class IsBetween, class IsOtherSide>
    void Find(const std::array<int, 4>& steps, const std::vector<int>& around, IsBetween isBetween,
        IsOtherSide isOtherSide, std::vector<int>& cut);

    // Cells looked at by the walks so far: a measure of the work done.
    int64_t cellsLookedAt = 0;

private:
    // A walk state: a cell entered (IN) or left (OUT). A cell on a path
    // can be entered by any walk but left only backwards along the path.
    enum Side { IN = 0, OUT = 1 };
    static constexpr int FROM_PART = -2;

    int round = 0;  // marks of the current search
    int walk = 0;   // marks of the current augmenting walk
    // For a cell on a path (flowMark of this round), the cell before it, or
    // FROM_PART; NO_CELL for a cell on none.
    std::array<int, MAX_GRID> flowMark{};
    std::array<int, MAX_GRID> pathBefore{};
    std::array<std::array<int, 2>, MAX_GRID> reached{};  // the walk that reached each side
    std::array<std::array<int, 2>, MAX_GRID> cameFrom{};  // state * 2 + side, or FROM_PART
    std::vector<int> queue;

    bool OnPath(int cell) const { return flowMark[cell] == round && pathBefore[cell] != NO_CELL; }
    void Reach(int cell, Side side, int from)
    {
        reached[cell][side] = walk;
        cameFrom[cell][side] = from;
        queue.push_back(cell * 2 + side);
    }
    void Augment(int last);
};

template <class IsBetween, class IsOtherSide>
void SeparatorSearch::Find(const std::array<int, 4>& steps, const std::vector<int>& around, IsBetween isBetween,
    IsOtherSide isOtherSide, std::vector<int>& cut)
{
    ++round;
    for (;;) {
        ++walk;
        queue.clear();
        for (const int cell : around)
            Reach(cell, IN, FROM_PART);
        int last = NO_CELL;
        for (size_t head = 0; head < queue.size() && last == NO_CELL; ++head) {
            const int cell = queue[head] >> 1;
            const int state = queue[head];
            if ((state & 1) == IN) {
                if (!OnPath(cell)) {
                    if (reached[cell][OUT] != walk)
                        Reach(cell, OUT, state);
                } else if (pathBefore[cell] >= 0 && reached[pathBefore[cell]][OUT] != walk) {
                    Reach(pathBefore[cell], OUT, state);
                }
                continue;
            }
            if (OnPath(cell) && reached[cell][IN] != walk)
                Reach(cell, IN, state);
            for (const int step : steps) {
                const int next = cell + step;
                if (isOtherSide(next)) {
                    last = cell;
                    break;
                }
                if (isBetween(next) && reached[next][IN] != walk)
                    Reach(next, IN, state);
            }
        }
        cellsLookedAt += static_cast<int64_t>(queue.size());
        if (last == NO_CELL) {
            // No more paths: the cells entered but not left are the cut.
            cut.clear();
            for (const int state : queue) {
                const int cell = state >> 1;
                if ((state & 1) == IN && reached[cell][OUT] != walk)
                    cut.push_back(cell);
            }
            return;
        }
        Augment(last);
    }
}

} // namespace division_search
