#include "solver/search_clauses.h"

#include <algorithm>
#include <utility>

namespace division_search {

namespace {

// Makes the literal true, for the reason given.
bool Assert(SearchDomains& domains, int32_t literal, int32_t reason)
{
    const int cell = LiteralCell(literal);
    const int dot = LiteralDot(literal);
    return LiteralTakes(literal) ? domains.Settle(cell, dot, reason) : domains.Remove(cell, dot, reason);
}

} // namespace

void SearchClauses::Reset(int gridSize, int dotCount)
{
    reasons.clear();
    clauses.clear();
    required.clear();
    head = 0;
    ForgetWatches();
    cells = gridSize;
    // Written only where a watch goes, and put back above.
    const size_t keys = 2 * static_cast<size_t>(gridSize) * static_cast<size_t>(dotCount);
    listOf.Reserve(keys);
    if (hasList.size() < keys / 64 + 1)
        hasList.assign(keys / 64 + 1, 0);
}

void SearchClauses::ForgetWatches()
{
    for (const int32_t key : keysWatched) {
        listOf[static_cast<size_t>(key)] = 0;
        hasList[static_cast<size_t>(key) >> 6] = 0;
    }
    keysWatched.clear();
    listsInUse = 0;
}

std::vector<SearchClauses::Watcher>* SearchClauses::WatchersOf(int32_t literal)
{
    const size_t key = Key(literal);
    if ((hasList[key >> 6] >> (key & 63) & 1) == 0)
        return nullptr;
    return &lists[static_cast<size_t>(listOf[key] - 1)];
}

void SearchClauses::Watch(int32_t literal, int32_t clause)
{
    const size_t key = Key(literal);
    if (listOf[key] == 0) {
        if (listsInUse == lists.size())
            lists.emplace_back();
        lists[listsInUse].clear();
        listOf[key] = static_cast<int32_t>(++listsInUse);
        hasList[key >> 6] |= uint64_t{1} << (key & 63);
        keysWatched.push_back(static_cast<int32_t>(key));
    }
    lists[static_cast<size_t>(listOf[key] - 1)].push_back({clause, literal});
}

int32_t SearchClauses::Learn(const std::vector<int32_t>& literals)
{
    const int32_t offset = static_cast<int32_t>(clauses.size());
    clauses.push_back(static_cast<int32_t>(literals.size()));
    clauses.insert(clauses.end(), literals.begin(), literals.end());
    for (size_t i = 0; i < 2 && i < literals.size(); ++i)
        Watch(literals[i], offset);
    return REASON_CLAUSE + offset;
}

int32_t SearchClauses::Require(const std::vector<int32_t>& literals)
{
    required.push_back(static_cast<int32_t>(clauses.size()));
    return Learn(literals);
}

void SearchClauses::Forget(SearchDomains& domains, size_t words)
{
    const auto isRequired = [this](int32_t offset) {
        return std::binary_search(required.begin(), required.end(), offset);
    };
    // Newest first, the learnt clauses that fit beside the required ones.
    std::vector<int32_t> offsets;
    for (size_t at = 0; at < clauses.size(); at += static_cast<size_t>(clauses[at]) + 1)
        offsets.push_back(static_cast<int32_t>(at));
    std::vector<bool> keep(offsets.size());
    size_t kept = 0;
    for (size_t i = offsets.size(); i-- > 0;) {
        const size_t size = static_cast<size_t>(clauses[static_cast<size_t>(offsets[i])]) + 1;
        if (isRequired(offsets[i])) {
            keep[i] = true;
        } else if (kept + size <= words) {
            keep[i] = true;
            kept += size;
        }
    }
    // Compacted in place, oldest first; the literals not false go first so
    // that the clause watches two of them where it can.
    std::vector<int32_t> stillRequired;
    size_t write = 0;
    for (size_t i = 0; i < offsets.size(); ++i) {
        const size_t from = static_cast<size_t>(offsets[i]);
        const int32_t size = clauses[from];
        int32_t* literals = clauses.data() + from + 1;
        const auto isTrue = [&domains](int32_t literal) { return ValueOf(domains, literal) == Truth::TRUE; };
        if (!keep[i] || std::any_of(literals, literals + size, isTrue))
            continue;
        std::stable_partition(literals, literals + size,
            [&domains](int32_t literal) { return ValueOf(domains, literal) != Truth::FALSE; });
        if (isRequired(offsets[i]))
            stillRequired.push_back(static_cast<int32_t>(write));
        std::copy_n(clauses.data() + from, size + 1, clauses.data() + write);
        write += static_cast<size_t>(size) + 1;
    }
    clauses.resize(write);
    clauses.shrink_to_fit();
    required = std::move(stillRequired);
    // The watch lists go too, so that their room is given back.
    ForgetWatches();
    lists.clear();
    lists.shrink_to_fit();
    for (size_t at = 0; at < clauses.size(); at += static_cast<size_t>(clauses[at]) + 1) {
        for (int32_t i = 0; i < 2 && i < clauses[at]; ++i)
            Watch(clauses[at + 1 + static_cast<size_t>(i)], static_cast<int32_t>(at));
    }
    // The clauses named as reasons may be gone: at level 0 every
    // deduction holds from the start.
    for (TrailEntry& entry : domains.trail) {
        if (entry.reason >= REASON_CLAUSE)
            entry.reason = REASON_ROOT;
    }
    head = 0;
}

bool SearchClauses::Propagate(SearchDomains& domains, int32_t& conflict)
{
    while (head < domains.trail.size()) {
        const TrailEntry entry = domains.trail[head++];
        if (entry.IsMarker() || keysWatched.empty())
            continue;
        const int cell = entry.Cell();
        if (!LiteralFell(domains, Literal(cell, entry.Dot(), true), conflict))
            return false;
        if (entry.Settles() && !LiteralFell(domains, Literal(cell, domains.settledDot[cell], false), conflict))
            return false;
    }
    return true;
}

// Looks at the clauses that watch a literal that has just become false:
// each watches another literal that is not false, or is satisfied, or has
// one open literal left, which is made true, or has none, a dead end.
bool SearchClauses::LiteralFell(SearchDomains& domains, int32_t fallen, int32_t& conflict)
{
    std::vector<Watcher>* watchers = WatchersOf(fallen);
    if (!watchers)
        return true;
    std::vector<Watcher>& list = *watchers;
    size_t kept = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        const Watcher watcher = list[i];
        int32_t* literals = clauses.data() + watcher.clause + 1;
        const int size = clauses[watcher.clause];
        if (literals[0] == fallen)
            std::swap(literals[0], literals[1]);
        if (ValueOf(domains, literals[0]) == Truth::TRUE) {
            list[kept++] = watcher;
            continue;
        }
        bool moved = false;
        for (int k = 2; k < size; ++k) {
            if (ValueOf(domains, literals[k]) != Truth::FALSE) {
                std::swap(literals[1], literals[k]);
                Watch(literals[1], watcher.clause);
                moved = true;
                break;
            }
        }
        if (moved)
            continue;
        list[kept++] = watcher;
        // A dead end is either this clause, all false, or a domain that the
        // last literal's deduction empties (conflict NO_ENTRY).
        if (ValueOf(domains, literals[0]) == Truth::FALSE)
            conflict = REASON_CLAUSE + watcher.clause;
        else if (!Assert(domains, literals[0], REASON_CLAUSE + watcher.clause))
            conflict = NO_ENTRY;
        else
            continue;
        for (++i; i < list.size(); ++i)
            list[kept++] = list[i];
        list.resize(kept);
        return false;
    }
    list.resize(kept);
    return true;
}

} // namespace division_search
