/*
 * Rules out a state by parity alone: dots sharing an unsettled cell are merged in a union-find
 * forest, and each cell is counted at its root.
 */
#include "solver/search_parts.h"

namespace division_search {

bool SearchParts::ParitiesAgree(const SearchDomains& domains)
{
    for (int dot = 0; dot < domains.dotCount; ++dot) {
        partOfDot[dot] = dot;
        const LatticePos pos = domains.dots[dot].pos;
        // Taking one off for a centre dot leaves an even number for every block: two such dots
        // with 7 cells owe 5, which fails.
        cellsOwed[dot] = pos.x % 2 == 0 && pos.y % 2 == 0 ? -1 : 0;
    }
    for (int i = 0; i < domains.cellCount; ++i) {
        const int cell = domains.boardCells[i];
        if (domains.domainSize[cell] > 1) {
            const int first = FindPart(domains.OnlyDot(cell));
            domains.ForEachDotOf(cell, [this, first](int dot) {
                const int part = FindPart(dot);
                if (part != first) {
                    partOfDot[part] = first;
                    cellsOwed[first] += cellsOwed[part];
                }
            });
        }
    }
    // All dots of an unsettled cell are joined by now, so any of them leads to the same root.
    for (int i = 0; i < domains.cellCount; ++i)
        ++cellsOwed[FindPart(domains.OnlyDot(domains.boardCells[i]))];
    for (int dot = 0; dot < domains.dotCount; ++dot) {
        if (partOfDot[dot] == dot && cellsOwed[dot] % 2 != 0)
            return false;
    }
    return true;
}

} // namespace division_search
