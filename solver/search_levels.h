// The levels of the division search: where each choice begins on the trail
// and on the reason stack, so that backing up to a level takes back all
// that came after it.
#pragma once

#include <algorithm>
#include <vector>

#include "solver/search_clauses.h"
#include "solver/search_domains.h"

namespace division_search {

class SearchLevels {
public:
    // Level 0 only, at the start of a count.
    void Reset()
    {
        trailAt.assign(1, 0);
        reasonsAt.assign(1, 0);
        settledBefore.assign(1, 0);
    }

    // Opens the next level, for a choice.
    void Begin(SearchDomains& domains, const SearchClauses& clauses)
    {
        ++domains.level;
        trailAt.push_back(domains.trail.size());
        reasonsAt.push_back(clauses.ReasonMark());
        settledBefore.push_back(domains.settledCells);
    }

    void BackUpTo(int level, SearchDomains& domains, SearchClauses& clauses)
    {
        const size_t next = static_cast<size_t>(level) + 1;
        domains.UndoTo(trailAt[next]);
        clauses.UndoReasonsTo(reasonsAt[next]);
        trailAt.resize(next);
        reasonsAt.resize(next);
        settledBefore.resize(next);
        domains.level = level;
        clauses.head = std::min(clauses.head, domains.trail.size());
    }

    // Where the latest level begins on the trail, and how many cells were
    // settled before it.
    size_t LatestStart() const { return trailAt.back(); }
    int SettledBeforeLatest() const { return settledBefore.back(); }

private:
    // Level L's entries are at index L.
    std::vector<size_t> trailAt;
    std::vector<size_t> reasonsAt;
    std::vector<int> settledBefore;
};

} // namespace division_search
