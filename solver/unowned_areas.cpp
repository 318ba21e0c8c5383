#include "solver/unowned_areas.h"

#include <algorithm>
#include <cstdlib>

#include "solver/branch_flood.h"
#include "solver/solver.h"

UnownedAreaIndex reachAreas;

void UnownedAreaIndex::Forget()
{
    ++epoch_;
    areaCount_ = 0;
    poolUsed_ = 0;
}

void UnownedAreaIndex::MarkStale(int x, int y)
{
    if (IsInsideFrame(x, y) && labelEpoch_[x][y] == epoch_)
        stale_[areaOf_[x][y]] = true;
}

void UnownedAreaIndex::CellClaimed(int x, int y) { MarkStale(x, y); }

// An edge beside an unowned cell may have cut a region off its area.
void UnownedAreaIndex::EdgeDecided(int ex, int ey)
{
    const bool horizontal = ex % 2 == 0;
    const int ax = horizontal ? ex : ex - 1;
    const int ay = horizontal ? ey - 1 : ey;
    const int bx = horizontal ? ex : ex + 1;
    const int by = horizontal ? ey + 1 : ey;
    if (board.lattice[ax][ay].state == NODE_EMPTY)
        MarkStale(ax, ay);
    if (board.lattice[bx][by].state == NODE_EMPTY)
        MarkStale(bx, by);
}

int UnownedAreaIndex::AreaOf(int x, int y)
{
    if (labelEpoch_[x][y] == epoch_ && !stale_[areaOf_[x][y]])
        return areaOf_[x][y];
    return Label(x, y);
}

void UnownedAreaIndex::AddBorder(int area, const LatticeNode& neighbour)
{
    const int region = neighbour.owner;
    const int first = borderStart_[area];
    if (region >= 0 && region <= MAX_REGIONS) {
        if (regionSeenBy_[region] == labelNumber_)
            return;
        regionSeenBy_[region] = labelNumber_;
    } else {
        for (int i = first; i < first + borderCount_[area]; ++i)
            if (pool_[i].region == region)
                return;
    }
    const std::optional<GridPos> dot = FindRegionDot(region, true);
    if (!dot)
        return;
    const int w = board.boardWidth;
    const int h = board.boardHeight;
    const int offCentre = std::abs(dot->x - (w + 1)) * h + std::abs(dot->y - (h + 1)) * w;
    pool_[poolUsed_++] = {region, neighbour.state, dot->x, dot->y, offCentre};
    ++borderCount_[area];
}

int UnownedAreaIndex::Label(int x, int y)
{
    // Each area lists a region at most once per side of its cells.
    const int cells = board.boardWidth * board.boardHeight;
    if (areaCount_ >= MAX_CELLS || poolUsed_ + 4 * cells > POOL_SIZE)
        Forget();
    const int area = areaCount_++;
    ++labelNumber_;
    areaSize_[area] = 0;
    areaLabel_[area] = labelNumber_;
    borderStart_[area] = poolUsed_;
    borderCount_[area] = 0;
    stale_[area] = false;

    int stackSize = 0;
    auto enter = [&](int cx, int cy) {
        areaOf_[cx][cy] = area;
        labelEpoch_[cx][cy] = epoch_;
        stack_[stackSize++] = {cx, cy};
    };
    enter(x, y);
    while (stackSize > 0) {
        const GridPos cell = stack_[--stackSize];
        ++areaSize_[area];
        for (const FloodStep& step : FLOOD_STEPS) {
            const int nx = cell.x + step.dx;
            const int ny = cell.y + step.dy;
            const LatticeNode& neighbour = board.lattice[nx][ny];
            if (neighbour.state == NODE_EMPTY) {
                if (labelEpoch_[nx][ny] != epoch_ || areaOf_[nx][ny] != area)
                    enter(nx, ny);
            } else if (neighbour.state > NODE_OUTSIDE
                && board.lattice[(cell.x + nx) / 2][(cell.y + ny) / 2].state != NODE_WALL) {
                AddBorder(area, neighbour);
            }
        }
    }
    PutCentralDotsFirst(area);
    return area;
}

// The mirror of a cell through a dot near the middle of the board lies on
// the board for most cells, so such regions settle a count soonest. The
// order of the list changes no count.
void UnownedAreaIndex::PutCentralDotsFirst(int area)
{
    Border* first = &pool_[borderStart_[area]];
    std::sort(first, first + borderCount_[area],
        [](const Border& a, const Border& b) { return a.offCentre < b.offCentre; });
}

bool UnownedAreaIndex::MirrorFree(const Border& border, int x, int y) const
{
    const int mx = 2 * border.dotX - x;
    const int my = 2 * border.dotY - y;
    return IsInsideFrame(mx, my) && board.lattice[mx][my].state == NODE_EMPTY
        && IsOpenDot(board.lattice[border.dotX][border.dotY].dot);
}

bool UnownedAreaIndex::WitnessesHold(int x, int y, int area) const
{
    return witnessLabel_[x][y] == areaLabel_[area] && MirrorFree(pool_[witnessFirst_[x][y]], x, y)
        && MirrorFree(pool_[witnessSecond_[x][y]], x, y);
}

ReachTally UnownedAreaIndex::Count(int x, int y, int stopAt, VisitGrid& visited, ReacherList& list)
{
    ReachTally tally;
    const int area = AreaOf(x, y);
    if (areaSize_[area] > LARGEST_SHORTCUT_AREA) {
        ClearInnerGrid(visited);
        FloodUnowned(x, y, visited, list);
        tally.count = list.count;
        tally.first = list.entries[0];
        tally.second = list.entries[1];
        tally.flooded = true;
        return tally;
    }
    // Only "two or more" can be remembered: a cell with fewer is claimed or
    // ends the pass.
    const bool twoWillDo = stopAt == 2;
    if (twoWillDo && WitnessesHold(x, y, area)) {
        tally.count = 2;
        tally.first = {pool_[witnessFirst_[x][y]].region, pool_[witnessFirst_[x][y]].colour};
        tally.second = {pool_[witnessSecond_[x][y]].region, pool_[witnessSecond_[x][y]].colour};
        return tally;
    }
    const int first = borderStart_[area];
    for (int i = first; i < first + borderCount_[area] && tally.count < stopAt; ++i) {
        const Border& border = pool_[i];
        if (!MirrorFree(border, x, y))
            continue;
        const ReacherEntry entry{border.region, border.colour};
        if (tally.count == 0) {
            tally.first = entry;
            witnessFirst_[x][y] = i;
        } else if (tally.count == 1) {
            tally.second = entry;
            witnessSecond_[x][y] = i;
        }
        ++tally.count;
    }
    if (twoWillDo && tally.count == 2)
        witnessLabel_[x][y] = areaLabel_[area];
    return tally;
}
