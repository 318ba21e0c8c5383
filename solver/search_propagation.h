// Propagation for the division search: keeps the domains consistent with
// the learnt clauses, with symmetry, with each block's reach from its seed
// and with the cells a block cannot do without, until nothing changes (the
// rules are told in solver/division_search.h).
//
// Above level 0 every deduction leaves a note of its reason, worked out when
// needed (search_explanations.h).
#pragma once

#include <array>

#include "solver/search_clauses.h"
#include "solver/search_domains.h"
#include "solver/search_stop.h"

namespace division_search {

class ReachPropagation {
public:
    // Applies the rules to the changes noted in the domains until they come
    // to rest. False on a dead end, or once `stop` asks to stop, with the
    // notes cleared; `conflict` then holds the clause found all false, or
    // NO_ENTRY for the domain that ran empty (SearchDomains::emptiedCell).
    bool Propagate(SearchDomains& domains, SearchClauses& clauses, SearchStop& stop, int32_t& conflict);

private:
    // The reach check's depth-first walk.
    struct WalkFrame {
        int cell;
        int sidesLeft;  // neighbours that allow the dot, not yet looked at
    };
    std::array<WalkFrame, MAX_CELLS> walkStack;
    // What the walks note of a cell, side by side: one cache line and one
    // register serve them all.
    struct WalkCell {
        int visit = 0;  // the stamp of the latest walk that came here
        int discovery;
        int lowLink;
        int settledBelow;  // a settled cell in the walk's subtree, or NO_CELL
    };
    std::array<WalkCell, MAX_GRID> walkCells{};
    int stamp = 0;
    // A cut cell and the child whose subtree lies beyond it.
    struct Cut {
        int cell;
        int child;
    };
    std::array<Cut, MAX_CELLS> cuts;
    // The cells cut off from the seed.
    std::array<int, MAX_CELLS> island;

    void NextStamp();
    bool CheckReach(SearchDomains& domains, SearchClauses& clauses, int dot, SearchStop& stop);
    bool LostOnlyLeaves(const SearchDomains& domains, int dot);
    bool RemoveUnreached(SearchDomains& domains, SearchClauses& clauses, int dot);
};

} // namespace division_search
