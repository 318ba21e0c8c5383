#include "solver/search_conflicts.h"

#include <algorithm>

namespace division_search {

int32_t ConflictAnalysis::LiteralOf(const SearchDomains& domains, int64_t fact)
{
    const TrailEntry& entry = domains.trail[static_cast<size_t>(fact >> 1)];
    const int cell = entry.Cell();
    if ((fact & 1) == 0)
        return Literal(cell, entry.Dot(), true);
    return Literal(cell, entry.IsMarker() ? entry.Dot() : domains.settledDot[cell], false);
}

int64_t ConflictAnalysis::FactOf(const SearchDomains& domains, int32_t literal)
{
    const int cell = LiteralCell(literal);
    const int dot = LiteralDot(literal);
    int32_t index = NO_ENTRY;
    if (LiteralTakes(literal)) {
        if (domains.HadAtRoot(cell, dot))
            index = domains.removedAt[domains.RemovalSlot(cell, dot)];
    } else {
        index = domains.settledAt[cell];
    }
    if (index == NO_ENTRY || domains.trail[static_cast<size_t>(index)].level == 0)
        return -1;
    return 2 * int64_t{index} + (LiteralTakes(literal) ? 0 : 1);
}

void ConflictAnalysis::Add(const SearchDomains& domains, int64_t fact, std::vector<int32_t>& learnt)
{
    if (fact < 0 || seen[static_cast<size_t>(fact)] == stamp)
        return;
    seen[static_cast<size_t>(fact)] = stamp;
    if (domains.trail[static_cast<size_t>(fact >> 1)].level == domains.level)
        ++pathCount;
    else
        learnt.push_back(LiteralOf(domains, fact));
}

// Calls `cause` with the fact that made each literal of the list false,
// but for the literal on the cell and dot that the list is the reason of.
template <class Cause>
void ConflictAnalysis::ForEachFalseLiteral(const SearchDomains& domains, int32_t* list, int cell, int dot,
    Cause&& cause)
{
    if (list[0] < 0) {
        for (const int32_t literal : explanations.Explain(domains, list))
            cause(FactOf(domains, literal));
        return;
    }
    for (int i = 1; i <= list[0]; ++i) {
        if (LiteralCell(list[i]) != cell || LiteralDot(list[i]) != dot)
            cause(FactOf(domains, list[i]));
    }
}

// Calls `cause` with every fact that the fact was deduced from (-1 for one
// that holds since level 0). False for a choice, which has no causes.
template <class Cause>
bool ConflictAnalysis::ForEachCause(const SearchDomains& domains, SearchClauses& clauses, int64_t fact, Cause&& cause)
{
    const size_t index = static_cast<size_t>(fact >> 1);
    const TrailEntry& entry = domains.trail[index];
    const int cell = entry.Cell();
    if ((fact & 1) == 0 || entry.IsMarker()) {
        switch (entry.reason) {
        case REASON_PARTNER: cause(2 * static_cast<int64_t>(index - 1)); return true;
        case REASON_SETTLED: cause(2 * int64_t{domains.markerAt[cell]} + 1); return true;
        case REASON_SYMMETRY:
            cause(FactOf(domains, Literal(domains.MirrorCell(cell, entry.Dot()), entry.Dot(), false)));
            return true;
        case REASON_ROOT: return true;
        case REASON_CHOICE: return false;
        default: break;
        }
        ForEachFalseLiteral(domains, clauses.Literals(entry.reason), cell, entry.Dot(), cause);
        return true;
    }
    // The cell came down to one dot: every other one it had was removed.
    const int kept = domains.settledDot[cell];
    domains.ForEachRootDotOf(cell, [&](int dot) {
        if (dot != kept)
            cause(FactOf(domains, Literal(cell, dot, true)));
    });
    return true;
}

void ConflictAnalysis::Expand(const SearchDomains& domains, SearchClauses& clauses, int64_t fact,
    std::vector<int32_t>& learnt)
{
    ForEachCause(domains, clauses, fact, [&](int64_t cause) { Add(domains, cause, learnt); });
}

// Whether the fact follows, through the reasons, from the facts of the
// clause (marked seen): then its literal adds nothing to the clause. A fact
// of a level that has no literal in the clause is taken to come from that
// level's choice, and does not follow. Walked depth first; every fact shown
// to follow is marked seen and every one shown not to is marked failed, so
// that the walks for the other literals stop there.
bool ConflictAnalysis::FollowsFromClause(const SearchDomains& domains, SearchClauses& clauses, int64_t fact,
    uint32_t clauseLevels)
{
    frames.clear();
    causes.clear();
    const auto open = [&](int64_t next) {
        const size_t begin = causes.size();
        if (!ForEachCause(domains, clauses, next, [&](int64_t cause) { causes.push_back(cause); }))
            return false;
        frames.push_back({next, begin, begin});
        return true;
    };
    if (!open(fact))
        return false;
    while (!frames.empty()) {
        Frame& top = frames.back();
        if (top.next == causes.size()) {
            seen[static_cast<size_t>(top.fact)] = stamp;
            causes.resize(top.begin);
            frames.pop_back();
            continue;
        }
        const int64_t cause = causes[top.next++];
        if (cause < 0 || seen[static_cast<size_t>(cause)] == stamp)
            continue;
        const int level = domains.trail[static_cast<size_t>(cause >> 1)].level;
        if (failed[static_cast<size_t>(cause)] == stamp || (clauseLevels >> (level & 31) & 1) == 0
            || !open(cause)) {
            failed[static_cast<size_t>(cause)] = stamp;
            for (const Frame& frame : frames)
                failed[static_cast<size_t>(frame.fact)] = stamp;
            return false;
        }
    }
    return true;
}

// Drops every literal but the first that follows from the others, as
// satisfiability solvers minimise their learnt clauses: on half-finished
// boards a third or more of a clause goes, mostly cells whose removal a reach
// deduction made from cells already in it.
void ConflictAnalysis::DropLiteralsThatFollow(const SearchDomains& domains, SearchClauses& clauses,
    std::vector<int32_t>& learnt)
{
    uint32_t clauseLevels = 0;
    for (size_t i = 1; i < learnt.size(); ++i)
        clauseLevels |= uint32_t{1} << (LevelOf(domains, learnt[i]) & 31);
    size_t kept = 1;
    for (size_t i = 1; i < learnt.size(); ++i) {
        if (!FollowsFromClause(domains, clauses, FactOf(domains, learnt[i]), clauseLevels))
            learnt[kept++] = learnt[i];
    }
    learnt.resize(kept);
}

// "The cell does not take one of these dots" for every dot but the one a
// cell was settled on at an earlier level reads shorter as "the cell does
// not take that dot". Such a clause is a consequence of the longer one, and
// cells are mostly settled when their dots are gone: it holds as often.
void ConflictAnalysis::FoldIntoSettlements(const SearchDomains& domains, std::vector<int32_t>& learnt)
{
    ++cellRound;
    for (size_t i = 1; i < learnt.size(); ++i) {
        const int cell = LiteralCell(learnt[i]);
        if (cellMark[cell] != cellRound) {
            cellMark[cell] = cellRound;
            cellTakes[cell] = 0;
            cellLatest[cell] = 0;
        }
        if (LiteralTakes(learnt[i])) {
            ++cellTakes[cell];
            cellLatest[cell] = std::max(cellLatest[cell], LevelOf(domains, learnt[i]));
        }
    }
    // A cell to fold gets cellTakes -1 until its settlement is written, then
    // -2; its other literals go.
    for (size_t i = 1; i < learnt.size(); ++i) {
        const int cell = LiteralCell(learnt[i]);
        if (cellTakes[cell] < 2 || domains.domainSize[cell] != 1)
            continue;
        const int level = LevelOf(domains, Literal(cell, domains.OnlyDot(cell), false));
        if (level >= 0 && level < domains.level && level <= cellLatest[cell])
            cellTakes[cell] = -1;
    }
    size_t kept = 1;
    for (size_t i = 1; i < learnt.size(); ++i) {
        const int32_t literal = learnt[i];
        const int cell = LiteralCell(literal);
        if (cellTakes[cell] == -1) {
            cellTakes[cell] = -2;
            learnt[kept++] = Literal(cell, domains.OnlyDot(cell), false);
        } else if (cellTakes[cell] != -2) {
            learnt[kept++] = literal;
        }
    }
    learnt.resize(kept);
}

int ConflictAnalysis::LevelOf(const SearchDomains& domains, int32_t literal)
{
    const int64_t fact = FactOf(domains, literal);
    return fact < 0 ? -1 : domains.trail[static_cast<size_t>(fact >> 1)].level;
}

int ConflictAnalysis::Analyse(const SearchDomains& domains, SearchClauses& clauses, int32_t conflict,
    std::vector<int32_t>& learnt)
{
    const size_t facts = 2 * domains.trail.size();
    if (seen.size() < facts) {
        seen.resize(2 * facts, 0);
        failed.resize(2 * facts, 0);
    }
    if (++stamp == 0) {
        std::fill(seen.begin(), seen.end(), 0);
        std::fill(failed.begin(), failed.end(), 0);
        stamp = 1;
    }
    learnt.assign(1, 0);
    pathCount = 0;
    if (conflict != NO_ENTRY) {
        ForEachFalseLiteral(domains, clauses.Literals(conflict), NO_CELL, NO_DOT,
            [&](int64_t cause) { Add(domains, cause, learnt); });
    } else {
        // The cell had come down to one dot, and then a deduction took that
        // one away too: the two facts clash.
        const int cell = domains.emptiedCell;
        const int dot = domains.settledDot[cell];
        Add(domains, FactOf(domains, Literal(cell, dot, false)), learnt);
        const int32_t removal = domains.removedAt[domains.RemovalSlot(cell, dot)];
        Expand(domains, clauses, 2 * int64_t{removal}, learnt);
    }
    // Back along the trail, latest fact first, until one of this level is
    // left.
    int64_t fact = static_cast<int64_t>(facts);
    for (;;) {
        do
            --fact;
        while (seen[static_cast<size_t>(fact)] != stamp
            || domains.trail[static_cast<size_t>(fact >> 1)].level != domains.level);
        if (--pathCount == 0)
            break;
        Expand(domains, clauses, fact, learnt);
    }
    learnt[0] = LiteralOf(domains, fact);
    if (shortenClauses)
        DropLiteralsThatFollow(domains, clauses, learnt);
    FoldIntoSettlements(domains, learnt);
    // The second literal from the highest level of the rest.
    int back = 0;
    for (size_t i = 1; i < learnt.size(); ++i) {
        const int level = domains.trail[static_cast<size_t>(FactOf(domains, learnt[i]) >> 1)].level;
        if (level > back) {
            back = level;
            std::swap(learnt[1], learnt[i]);
        }
    }
    return back;
}

} // namespace division_search
