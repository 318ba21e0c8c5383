// The walk both floods share. It goes from cell to cell while there is an
// unvisited eligible neighbour, saves the cells where it had a choice, and at
// a dead end takes up the oldest saved cell again. Its order decides which
// regions a flood finds first, and so which two owners a trial tries first.
#pragma once

#include <array>

#include "board/korvel_assert.h"

#include "solver/work_areas.h"

// Neighbour cells in the order they are examined: above, left, below, right.
// The walk goes on to the last eligible one, so it prefers right, then
// below, then left, then above.
struct FloodStep {
    int dx;
    int dy;
};
inline constexpr std::array<FloodStep, 4> FLOOD_STEPS = {{{0, -2}, {-2, 0}, {0, 2}, {2, 0}}};

// Rule is the flood's own part:
//   void Visit(int x, int y)                       marks the cell (again)
//   bool Eligible(int x, int y, int nx, int ny)     an unvisited cell to walk to
//   void Counted(int x, int y, int nx, int ny)      an eligible neighbour was counted
//   void SideTest(int x, int y, int nx, int ny)     any other neighbour
// The saved cells go to `branchQueue`. Returns false when the flood gave up
// after more than 1495 saved choices.
template <class Rule>
bool RunBranchFlood(BranchQueue& branchQueue, int startX, int startY, Rule& rule)
{
    branchQueue[0] = {static_cast<uint8_t>(startX), static_cast<uint8_t>(startY)};
    int head = 0;
    int last = 0;
    int x = startX;
    int y = startY;
    for (;;) {
        rule.Visit(x, y);
        int counted = 0;
        int nextX = 0;
        int nextY = 0;
        for (const FloodStep& step : FLOOD_STEPS) {
            const int nx = x + step.dx;
            const int ny = y + step.dy;
            if (rule.Eligible(x, y, nx, ny)) {
                ++counted;
                nextX = nx;
                nextY = ny;
                rule.Counted(x, y, nx, ny);
            } else {
                rule.SideTest(x, y, nx, ny);
            }
        }
        if (counted == 0) {
            ++head;
            if (head > last)
                return true;
            x = branchQueue[head].x;
            y = branchQueue[head].y;
            continue;
        }
        if (counted >= 2) {
            ++last;
            KORVEL_ASSERT(last < BRANCH_QUEUE_SIZE);
            branchQueue[last] = {static_cast<uint8_t>(x), static_cast<uint8_t>(y)};
            if (last > MAX_SAVED_BRANCHES)
                return false;
        }
        x = nextX;
        y = nextY;
    }
}
