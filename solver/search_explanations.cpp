/*
 * Turns the note left by a reach deduction into the literals of its reason. It takes the part of
 * the dot's domain away from the seed, as it stood at the noted trail length, and gathers the
 * bordering cells that had lost the dot. The scratch vectors are reused, so the returned list
 * holds only until the next call.
 */
#include "solver/search_explanations.h"

#include <algorithm>

namespace division_search {

const std::vector<int32_t>& ReachExplanations::Explain(const SearchDomains& domains, int32_t* reason)
{
    const int dot = reason[1];
    const int32_t when = reason[2];
    // The dot's domain when the deduction was made.
    const auto hadThen = [&](int cell) {
        // A removal counts only if its trail index is below `when`: with `when` at 40, a dot
        // removed at entry 40 was still there.
        return domains.HadAtRoot(cell, dot)
            && (domains.Has(cell, dot) || domains.removedAt[domains.RemovalSlot(cell, dot)] >= when);
    };
    const auto lostThen = [&](int cell) { return domains.HadAtRoot(cell, dot) && !hadThen(cell); };
    ++round;
    part.clear();
    literals.clear();
    int cutCell = NO_CELL;
    if (reason[0] == REASON_CUT_OFF) {
        part.assign(reason + 4, reason + 4 + reason[3]);
    } else {
        // The part beyond the cut cell that holds the settled cell.
        const int settled = reason[3];
        cutCell = reason[4];
        literals.push_back(Literal(settled, dot, false));
        mark[settled] = round;
        part.push_back(settled);
        for (size_t i = 0; i < part.size(); ++i) {
            for (const int step : domains.steps) {
                const int next = part[i] + step;
                if (next != cutCell && mark[next] != round && hadThen(next)) {
                    mark[next] = round;
                    part.push_back(next);
                }
            }
        }
    }
    cellsFlooded += static_cast<int64_t>(part.size());
    // The cells around the part that had lost the dot: a separator already,
    // and when there are few of them, not worth a search for fewer.
    around.clear();
    // A new round drops the flood's marks without clearing the array. From here a mark means in
    // the part or already listed, which `otherSide` relies on too.
    ++round;
    for (const int cell : part)
        mark[cell] = round;
    for (const int cell : part) {
        for (const int step : domains.steps) {
            const int next = cell + step;
            if (mark[next] != round && next != cutCell && lostThen(next)) {
                mark[next] = round;
                around.push_back(next);
            }
        }
    }
    if (around.size() > FEW_AROUND) {
        const auto otherSide = [&](int cell) {
            return mark[cell] != round && cell != cutCell && hadThen(cell);
        };
        separators.Find(domains.steps, around, lostThen, otherSide, separator);
    } else {
        separator.swap(around);
    }
    for (const int cell : separator)
        literals.push_back(Literal(cell, dot, true));
    // A plain list is a count and its literals. A cut-off note of 5 cells is 9 words long, so 8
    // literals fit; a longer list is worked out afresh each time.
    const int room = reason[0] == REASON_CUT_OFF ? 3 + reason[3] : NEEDED_NOTE_SIZE - 1;
    if (static_cast<int>(literals.size()) <= room) {
        reason[0] = static_cast<int32_t>(literals.size());
        std::copy(literals.begin(), literals.end(), reason + 1);
    }
    return literals;
}

} // namespace division_search
