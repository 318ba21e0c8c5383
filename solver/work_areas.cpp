#include "solver/work_areas.h"

#include <algorithm>

int32_t changedFlag = 0;
std::array<BranchPoint, BRANCH_QUEUE_SIZE> branchQueue;
VisitGrid regionVisited;
int32_t regionFloodNumber = 0;
bool floodMetEarlierFlood = false;
int32_t floodScore = 0;
std::array<LatticePos, FLOOD_LIST_CAPACITY> candidateList;
int32_t candidateCount = 0;
VisitGrid unownedVisited;
ReacherList reacherList;
VisitGrid trialVisited;
ReacherList trialReacherList;

void ClearInnerGrid(VisitGrid& grid)
{
    const int lastX = std::min(2 * board.boardWidth, LATTICE_DIM - 1);
    const int lastY = std::min(2 * board.boardHeight, LATTICE_DIM - 1);
    if (lastY < 2)
        return;
    for (int x = 2; x <= lastX; ++x)
        std::fill(grid[x].begin() + 2, grid[x].begin() + lastY + 1, 0);
}
