// Learning from a dead end of the division search, as conflict-driven
// satisfiability solvers do: the facts behind the dead end are traced back
// through their reasons until one fact of the latest level is left that
// explains all of that level's part in it. The clause learnt says that this
// fact and the earlier ones cannot hold together, less any earlier fact that
// follows from the others through their reasons; the search backs up to
// the level where all but the first of them were known, and from there the
// clause forces the first literal.
//
// A fact is a place on the trail: 2 * i for the removal at entry i, and
// 2 * i + 1 for the settlement that entry i made (a marker, or the removal
// that left its cell one dot). A domain that runs empty is not a fact but
// the dead end itself: the cell's settlement on its last dot clashes with
// the reason for taking that dot away.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "solver/search_clauses.h"
#include "solver/search_domains.h"
#include "solver/search_explanations.h"

namespace division_search {

class ConflictAnalysis {
public:
    // From a clause found all false, or, for NO_ENTRY, the domain that ran
    // empty: writes the clause to learn, its first literal the one it will
    // force and its second one from the level to back up to, which it
    // returns.
    int Analyse(const SearchDomains& domains, SearchClauses& clauses, int32_t conflict,
        std::vector<int32_t>& learnt);

    // Whether a clause learnt drops the literals that follow from its
    // others (the search tells which boards gain from it).
    bool shortenClauses = true;

    // Works out the reasons of reach deductions.
    ReachExplanations explanations;

    // The literal that the fact made false; and the fact that made a false
    // literal so, or -1 when it has been so since level 0.
    static int32_t LiteralOf(const SearchDomains& domains, int64_t fact);
    static int64_t FactOf(const SearchDomains& domains, int32_t literal);

private:
    std::vector<uint32_t> seen;  // by fact: in the clause, or follows from it
    std::vector<uint32_t> failed;  // by fact: does not follow from the clause
    // The depth-first walk of FollowsFromClause: a fact, and its causes
    // (in `causes`) from `begin`, up to `next` looked at.
    struct Frame {
        int64_t fact;
        size_t begin;
        size_t next;
    };
    std::vector<Frame> frames;
    std::vector<int64_t> causes;
    // For each cell in the clause: how many of its dots are gone in it, and
    // the latest level of those.
    std::array<int, MAX_GRID> cellMark{};
    std::array<int, MAX_GRID> cellTakes;
    std::array<int, MAX_GRID> cellLatest;
    int cellRound = 0;
    uint32_t stamp = 0;
    int pathCount = 0;

    static int LevelOf(const SearchDomains& domains, int32_t literal);
    void FoldIntoSettlements(const SearchDomains& domains, std::vector<int32_t>& learnt);
    void Add(const SearchDomains& domains, int64_t fact, std::vector<int32_t>& learnt);
    template <class Cause>
    void ForEachFalseLiteral(const SearchDomains& domains, int32_t* list, int cell, int dot, Cause&& cause);
    template <class Cause>
    bool ForEachCause(const SearchDomains& domains, SearchClauses& clauses, int64_t fact, Cause&& cause);
    bool FollowsFromClause(const SearchDomains& domains, SearchClauses& clauses, int64_t fact,
        uint32_t clauseLevels);
    void DropLiteralsThatFollow(const SearchDomains& domains, SearchClauses& clauses,
        std::vector<int32_t>& learnt);
    void Expand(const SearchDomains& domains, SearchClauses& clauses, int64_t fact,
        std::vector<int32_t>& learnt);
};

} // namespace division_search
