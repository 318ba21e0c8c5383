// The complete division search behind the analysis.
//
// Every cell keeps a domain: the set of dots whose block may still take it.
// A dot may take a cell only if the cell's mirror through the dot lies on
// the board and may be taken by the dot too; seed cells (the cells around a
// dot) belong to their dot alone. Propagation keeps the domains consistent
// with three rules until nothing changes:
//   - symmetry: a dot leaves a cell's domain together with the mirror's,
//     and a cell settled on a dot settles its mirror on the same dot;
//   - reach: a dot leaves every cell that its block cannot reach from its
//     seed through cells that still allow it;
//   - cut cells: a cell whose loss would cut a settled cell of a dot off
//     its seed belongs to that dot.
// The search settles a cell with the fewest choices on one dot, propagates
// and recurses; on return it rules that dot out for the cell and goes on.
// The two branches share no division, so every division is met once.
//
// Most puzzles fall to a short search. One that does not first has every
// choice probed (a choice whose propagation fails is ruled out), and is then
// counted part by part: parts of the board that share no dot are settled
// one by one, smallest first.
//
// How state is kept: the domains live in one set of fixed arrays sized for
// the largest board, owned by the DivisionSearch; every removal is written
// to a trail, and backing up puts back the removals made since a trail mark.
// No lattice is copied and nothing is allocated per search node; the trail
// is reserved once per count. The search reads the stop signal after every
// so much work, so a stop takes effect within a fraction of a millisecond.
//
// The files: search_domains.* (the board as the search sees it, the domains
// and the trail), search_propagation.* (the three rules), search_stop.h
// (heeding the stop signal) and division_search.cpp (the search, probing
// and the parts).
#pragma once

#include <cstdint>
#include <memory>

#include "board/board_state.h"
#include "solver/division.h"
#include "solver/stop_signal.h"

// How far a first, plain search may go before every choice is probed.
inline constexpr int64_t QUICK_SEARCH_NODES = 200;

namespace division_search {
class Searcher;
}

// A division search and its work areas, allocated once and reused. One
// search serves one thread at a time; searches on several threads each need
// their own.
class DivisionSearch {
public:
    DivisionSearch();
    ~DivisionSearch();
    DivisionSearch(const DivisionSearch&) = delete;
    DivisionSearch& operator=(const DivisionSearch&) = delete;

    // Counts the divisions of the dots on `board` up to MANY_DIVISIONS and
    // keeps the first two found: returns 0, 1 or MANY_DIVISIONS, or
    // DIVISIONS_UNKNOWN once `stop` asks it to stop. Reads only the board's
    // size and dots. Two dots whose seed cells overlap allow none.
    // `quickSearchNodes` bounds the first search; 0 goes straight to
    // probing.
    int Count(const BoardState& board, Division& first, Division& second, const StopSignal& stop = {},
        int64_t quickSearchNodes = QUICK_SEARCH_NODES);

private:
    std::unique_ptr<division_search::Searcher> searcher;
};
