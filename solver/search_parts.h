// The board split into parts that share no dot: the unsettled cells whose
// dots are linked through unsettled cells, each with its dots. Every block
// lies within one part, so each part has to be divided on its own.
//
// A part can be ruled out at once by counting: a block whose dot sits on a
// cell centre has an odd number of cells (the centre and pairs of mirror
// cells), any other block an even one. So a part whose dots' blocks must
// cover a number of cells of the wrong parity has no division.
#pragma once

#include <array>

#include "solver/search_domains.h"

namespace division_search {

class SearchParts {
public:
    // Whether every part can cover its cells as far as parity goes.
    bool ParitiesAgree(const SearchDomains& domains);

private:
    std::array<int, MAX_DOTS> partOfDot;
    std::array<int, MAX_DOTS> cellsOwed;  // per part: cells its blocks take, minus centre dots

    int FindPart(int dot)
    {
        while (partOfDot[dot] != dot)
            dot = partOfDot[dot] = partOfDot[partOfDot[dot]];
        return dot;
    }
};

} // namespace division_search
