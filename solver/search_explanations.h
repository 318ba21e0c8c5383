// The reasons of reach deductions, worked out only when the tracing of a
// dead end needs them: most deductions never take part in one.
//
// A dot cannot take a cell cut off from its seed unless some cell between
// them that has lost the dot takes it after all; and a cut cell is needed
// by a settled cell beyond it unless some cell around that part that has
// lost the dot takes it after all. Any set of such cells that separates the
// two sides is a true reason; the fewest is the best one to learn from, as
// it holds in the most other states. The deduction notes only what it saw
// and when; the board as it was then is read from the trail (a removal
// made later did not count then).
#pragma once

#include <cstdint>
#include <vector>

#include "solver/search_clauses.h"
#include "solver/search_domains.h"
#include "solver/search_separators.h"

namespace division_search {

// Reason lists that start with one of these instead of a count:
//   REASON_CUT_OFF, dot, when, count, cells...: the cells were cut off from
//       the dot's seed when the trail was `when` long;
//   REASON_NEEDED, dot, when, settled, cut cell, room...: the cut cell
//       stood between the seed and the settled cell of the dot.
inline constexpr int32_t REASON_CUT_OFF = -1;
inline constexpr int32_t REASON_NEEDED = -2;
// Words a REASON_NEEDED note takes, so that a short reason fits in its place.
inline constexpr int NEEDED_NOTE_SIZE = 8;

class ReachExplanations {
public:
    // The literals of such a reason, all false when it was noted. Where they
    // fit, they take the note's place as a plain list, so that the reason is
    // worked out once.
    const std::vector<int32_t>& Explain(const SearchDomains& domains, int32_t* reason);

    // Cells looked at so far, and taken back: a measure of the work done.
    int64_t TakeWork()
    {
        const int64_t work = separators.cellsLookedAt + cellsFlooded;
        separators.cellsLookedAt = cellsFlooded = 0;
        return work;
    }

private:
    // With this many cells around a part or fewer, they are the reason.
    static constexpr size_t FEW_AROUND = 2;
    SeparatorSearch separators;
    std::vector<int> around;
    std::vector<int> separator;
    std::vector<int> part;
    std::vector<int32_t> literals;
    std::array<int, MAX_GRID> mark{};
    int round = 0;
    int64_t cellsFlooded = 0;
};

} // namespace division_search
