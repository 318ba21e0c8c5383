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
// The search settles one cell at a time (the one with the most recent dead
// ends for its number of dots) on one of its dots (the one it had when the
// most cells stood settled without a dead end, else the one it last had,
// else the nearest) and propagates. It learns from every dead end, as
// conflict-driven satisfiability solvers do: each deduction keeps its reason
// (for reach, the cells that have lost the dot between a cut-off part and
// the seed, the fewest there are), and a dead end is traced back through
// them to a clause over cells and dots that no division can break; where
// level 0 leaves hardly a cell with two dots (a half-finished puzzle), the
// clause drops the literals that follow from its others. It is kept, so
// the same conflict is never met again anywhere; the search backs up to the
// choice the conflict depends on, not just the latest, and now and then
// starts again from the top keeping all it learnt.
// At its first fresh start the search tries both dots of every cell left
// with two, at the top: each that propagation alone shows to be a dead end
// is ruled out for good. On whole puzzles of large blocks these trials
// settle most of what is left, where the search deep down would meet
// thousands of dead ends, each teaching a long clause; such a puzzle (level
// 0 leaves more than a quarter of its cells open, and more than 3 % of
// those with two dots) has them before its first choice instead. Where
// more than a thousand cells are open at the top, the trials take in the
// cells with three and four dots too.
// A division found is kept and ruled out by one more clause, and the search
// goes on for a second one.
//
// The open cells use the same store of clauses: once one division is
// found, each cell's dot in it is the cell's candidate, and the search is
// asked for a division that breaks at least one candidate still standing
// (one clause, stronger each round, so every clause learnt stays true).
// Each division found marks every cell it breaks as open; when none is
// left, the remaining candidates are settled. The search leans away from
// the candidates, so that one division breaks many at once.
//
// Before any choice, the parts of the board that share no dot are counted:
// a block whose dot is on a cell centre has an odd number of cells, any
// other an even one, so a part whose cells have the wrong parity has no
// division.
//
// How state is kept: the domains live in one set of fixed arrays sized for
// the largest board, owned by the DivisionSearch; every removal is written
// to a trail with its reason and level, and backing up puts back the
// removals made since a trail mark. No lattice is copied; the trail is
// reserved once per count. The search reads the stop signal after every so
// much work, so a stop takes effect within a fraction of a millisecond.
//
// The files: search_domains.* (the board as the search sees it, the domains
// and the trail), search_propagation.* (the rules), search_clauses.* (learnt
// clauses and reasons), search_conflicts.* (tracing a dead end),
// search_explanations.* and search_separators.* (the reasons of reach
// deductions), search_parts.* (parts and parity), search_levels.h (backing
// up), search_stop.h (heeding the stop signal), search_tables.h (tables by
// cell and dot), search_check_queue.h (which dot's reach to check next) and
// division_search.cpp (the search and its trials).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "board/board_state.h"
#include "solver/division.h"
#include "solver/stop_signal.h"

// Dead ends between two fresh starts of the search, times the Luby
// sequence (1 1 2 1 1 2 4 ...).
inline constexpr int64_t RESTART_DEAD_ENDS = 64;

// The words (four bytes each) of learnt clauses a search keeps: 128 MB, which
// only counts that run for many minutes reach. Past them a restart keeps the
// newest within half of them, so that a count left running for hours keeps
// to its memory.
inline constexpr size_t CLAUSE_WORDS_KEPT = size_t{1} << 25;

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
    // `restartDeadEnds` (1 or more) sets how often the search starts again
    // from the top, and `clauseWords` how much it learns before it forgets
    // some at a restart; they change the way, never the count.
    int Count(const BoardState& board, Division& first, Division& second, const StopSignal& stop = {},
        int64_t restartDeadEnds = RESTART_DEAD_ENDS, size_t clauseWords = CLAUSE_WORDS_KEPT);

    // Finds the cells of `board` that every division of its dots gives to
    // the same dot, and the open ones that some two divisions give to
    // different dots; returns the division count as Count does, also kept
    // in `open`. Exact: DIVISIONS_UNKNOWN once `stop` asks it to stop, and
    // then `open` says nothing.
    int FindOpenCells(const BoardState& board, OpenCells& open, const StopSignal& stop = {});

private:
    std::unique_ptr<division_search::Searcher> searcher;
};
