// Propagation for the division search: keeps the domains consistent with
// symmetry, with each block's reach from its seed and with the cells a
// block cannot do without, until nothing changes (the rules are told in
// solver/division_search.h).
#pragma once

#include <array>

#include "solver/search_domains.h"
#include "solver/search_stop.h"

namespace division_search {

class ReachPropagation {
public:
    // Applies the rules to the changes noted in the domains until they come
    // to rest. False on a dead end, or once `stop` asks to stop, with the
    // notes cleared.
    bool Propagate(SearchDomains& domains, SearchStop& stop);

private:
    // The reach check's depth-first walk.
    struct WalkFrame {
        int cell;
        int nextNeighbour;
    };
    std::array<WalkFrame, MAX_CELLS> walkStack;
    // What the walks note of a cell, side by side: one cache line and one
    // register serve them all.
    struct WalkCell {
        int visit = 0;  // the stamp of the latest walk that came here
        int discovery;
        int lowLink;
        bool holdsSettled;  // the walk's subtree holds a settled cell
    };
    std::array<WalkCell, MAX_GRID> walkCells{};
    std::array<int, MAX_CELLS> cutCells;
    int stamp = 0;

    void NextStamp();

    bool CheckReach(SearchDomains& domains, int dot, SearchStop& stop);
    bool LostOnlyLeaves(const SearchDomains& domains, int dot);
    bool RemoveUnreached(SearchDomains& domains, int dot);
};

} // namespace division_search
