/*
 * Resets a visit grid over the board's span only.
 */
#include "solver/work_areas.h"

#include <algorithm>

void ClearInnerGrid(const BoardState& board, VisitGrid& grid)
{
    const int lastX = std::min(2 * board.boardWidth, LATTICE_DIM - 1);
    const int lastY = std::min(2 * board.boardHeight, LATTICE_DIM - 1);
    // At height 0 the fill would end before it starts.
    if (lastY < 2)
        return;
    for (int x = 2; x <= lastX; ++x)
        std::fill(grid[x].begin() + 2, grid[x].begin() + lastY + 1, 0);
}
