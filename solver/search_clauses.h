// What the division search knows beyond the domains: the reasons of its
// deductions, and the clauses it has learnt from dead ends.
//
// A literal says that a cell takes a dot, or that it does not. A clause is a
// list of literals of which at least one holds in every division still
// sought. The reason of a deduction is a list of literals too, all false
// when it was made: "one of these would have to hold otherwise"; reach
// deductions write a note instead, worked out into that list when needed.
//
// Reasons live on a stack that is cut back together with the trail. Learnt
// clauses stay until the count ends or their words pass a budget (a count
// left running for hours would otherwise take the machine's memory); each
// watches two of its literals, and once all but one are false the last one
// is made true (unit propagation).
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "solver/search_domains.h"

namespace division_search {

inline int32_t Literal(int cell, int dot, bool takes)
{
    return cell << 13 | dot << 1 | (takes ? 0 : 1);
}
inline int LiteralCell(int32_t literal) { return literal >> 13; }
inline int LiteralDot(int32_t literal) { return literal >> 1 & 0xfff; }
inline bool LiteralTakes(int32_t literal) { return (literal & 1) == 0; }

enum class Truth { FALSE, TRUE, OPEN };

inline Truth ValueOf(const SearchDomains& domains, int32_t literal)
{
    const int cell = LiteralCell(literal);
    const int dot = LiteralDot(literal);
    if (!domains.Has(cell, dot))
        return LiteralTakes(literal) ? Truth::FALSE : Truth::TRUE;
    if (domains.domainSize[cell] == 1)
        return LiteralTakes(literal) ? Truth::TRUE : Truth::FALSE;
    return Truth::OPEN;
}

// Reasons at or above this are learnt clauses, below it places on the
// reason stack.
inline constexpr int32_t REASON_CLAUSE = 1 << 30;

class SearchClauses {
public:
    // Forgets every reason and clause, for a board of `gridSize` cells and
    // `dotCount` dots.
    void Reset(int gridSize, int dotCount);

    // Writes a reason: a note that starts with `tag`, below 0, and that is
    // worked out into a list of literals when needed (see
    // search_explanations.h). Begin, Add each word, End gives the reason.
    void BeginReason(int32_t tag)
    {
        reasonStart = reasons.size();
        reasons.push_back(tag);
    }
    void AddToReason(int32_t word) { reasons.push_back(word); }
    int32_t EndReason() const { return static_cast<int32_t>(reasonStart); }
    size_t ReasonMark() const { return reasons.size(); }
    void UndoReasonsTo(size_t mark) { reasons.resize(mark); }

    // The literals of a reason list or a clause: a count, then the literals.
    int32_t* Literals(int32_t reason)
    {
        return reason >= REASON_CLAUSE ? clauses.data() + (reason - REASON_CLAUSE) : reasons.data() + reason;
    }

    // Keeps a learnt clause whose first literal is open and whose second is
    // false at the highest level of the rest; returns it as a reason.
    int32_t Learn(const std::vector<int32_t>& literals);
    // The same for a clause that no division need keep but the count asks
    // for (one that rules out a division already found): it is never
    // forgotten, or the count could find that division again.
    int32_t Require(const std::vector<int32_t>& literals);

    // The words the clauses take.
    size_t Words() const { return clauses.size(); }
    // At level 0: keeps the required clauses and the newest learnt ones
    // within `words`, drops those the domains satisfy, and watches each
    // kept clause afresh. Every deduction on the trail then holds since
    // level 0, and Propagate is to look at the whole trail again.
    void Forget(SearchDomains& domains, size_t words);

    // Makes every literal true that a clause leaves as its last chance,
    // looking at the trail from where it last stopped. False on a clause
    // with every literal false, which goes to `conflict`.
    bool Propagate(SearchDomains& domains, int32_t& conflict);
    // Where Propagate goes on; the search sets it back when it backs up.
    size_t head = 0;

private:
    struct Watcher {
        int32_t clause;   // offset in `clauses`
        int32_t literal;  // the watched literal
    };
    std::vector<int32_t> reasons;
    size_t reasonStart = 0;
    std::vector<int32_t> clauses;
    std::vector<int32_t> required;  // offsets of the required clauses, in order
    // The clauses that watch each literal: lists in use, by literal key.
    // A deque, so that adding a list leaves the others where they are.
    std::deque<std::vector<Watcher>> lists;
    size_t listsInUse = 0;
    ZeroedTable listOf;  // by key: the list plus one, or 0 for none
    // A bit by key, set where listOf has a list: most literals that fall
    // are watched by no clause, and this answers for them from a table a
    // thirty-second the size, mostly in the cache.
    std::vector<uint64_t> hasList;
    std::vector<int32_t> keysWatched;
    int cells = 0;

    // By dot, then cell: the trail takes a dot out of many cells close
    // together at once (a part cut off its seed), and their keys then lie
    // close together in the tables too.
    size_t Key(int32_t literal) const
    {
        return (static_cast<size_t>(LiteralDot(literal)) * static_cast<size_t>(cells)
                   + static_cast<size_t>(LiteralCell(literal))) * 2 + (LiteralTakes(literal) ? 0 : 1);
    }
    std::vector<Watcher>* WatchersOf(int32_t literal);
    void Watch(int32_t literal, int32_t clause);
    void ForgetWatches();
    bool LiteralFell(SearchDomains& domains, int32_t literal, int32_t& conflict);
};

} // namespace division_search
