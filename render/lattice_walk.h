// The walk both painting procedures make over the board.
#pragma once

#include "board/board_state.h"

// Visits every lattice position inside the outside ring of the board, the
// frame included: x = 1 to 2W + 1 in the outer loop, y = 1 to 2H + 1 in the
// inner one, both ascending. The order decides which drawing covers which.
template <typename Visit>
void ForEachBoardPosition(const BoardState& state, Visit&& visit)
{
    const int lastX = 2 * state.boardWidth + 1;
    const int lastY = 2 * state.boardHeight + 1;
    for (int x = 1; x <= lastX; ++x)
        for (int y = 1; y <= lastY; ++y)
            visit(x, y);
}
