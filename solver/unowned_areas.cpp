#include "solver/unowned_areas.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

#include "solver/branch_flood.h"
#include "solver/passes.h"

UnownedAreaIndex reachAreas;
UnownedAreaIndex::Saved UnownedAreaIndex::saved_;

namespace {

// One past the index of the board's last cell.
int BoardIndexEnd() { return CellIndexOf(2 * board.boardWidth, 2 * board.boardHeight) + 1; }

// Only the cells of the board are ever labelled; a whole run of a column,
// edges between the cells included, copies faster than cell by cell.
void CopyCells(const VisitGrid& from, VisitGrid& to)
{
    const size_t run = sizeof(int32_t) * static_cast<size_t>(2 * board.boardHeight - 1);
    for (int x = 2; x <= 2 * board.boardWidth; x += 2)
        std::memcpy(&to[x][2], &from[x][2], run);
}

} // namespace

void UnownedAreaIndex::Forget()
{
    ++epoch_;
    areaCount_ = 0;
    poolUsed_ = 0;
    cellPoolUsed_ = 0;
    mirrorPoolUsed_ = 0;
    std::fill_n(mirrorHead_.begin(), BoardIndexEnd(), NO_ENTRY);
    // A cell without a label has no area whose change would put it back.
    CheckAllCells();
}

void UnownedAreaIndex::Save()
{
    // Labelling every area afresh keeps the copy as small as the board's
    // areas; the cells to check stay as they were, since nothing changed.
    // A cell left out of the set needs its witnesses found again, so that a
    // claim on a mirror puts it back.
    std::array<uint64_t, CHECK_WORDS> toCheck = toCheck_;
    Forget();
    for (int x = 2; x <= 2 * board.boardWidth; x += 2) {
        for (int y = 2; y <= 2 * board.boardHeight; y += 2) {
            if (board.lattice[x][y].state != NODE_EMPTY)
                continue;
            const int index = CellIndexOf(x, y);
            if ((toCheck[index / 64] >> (index % 64)) & 1)
                AreaOf(x, y);
            else if (!Count(x, y, 2, unownedVisited, reacherList).watched)
                toCheck[index / 64] |= uint64_t{1} << (index % 64);
        }
    }
    toCheck_ = toCheck;
    CopyLabels(true);
}

void UnownedAreaIndex::Restore() { CopyLabels(false); }

void UnownedAreaIndex::CopyLabels(bool saving)
{
    auto copy = [saving](auto& live, auto& saved, int count) {
        if (saving)
            std::copy_n(live.begin(), count, saved.begin());
        else
            std::copy_n(saved.begin(), count, live.begin());
    };
    auto copyValue = [saving](auto& live, auto& saved) {
        if (saving)
            saved = live;
        else
            live = saved;
    };
    auto copyCells = [saving](VisitGrid& live, VisitGrid& saved) {
        if (saving)
            CopyCells(live, saved);
        else
            CopyCells(saved, live);
    };
    // The counts first: they size the copies below.
    copyValue(epoch_, saved_.epoch);
    copyValue(areaCount_, saved_.areaCount);
    copyValue(poolUsed_, saved_.poolUsed);
    copyValue(cellPoolUsed_, saved_.cellPoolUsed);
    copyValue(mirrorPoolUsed_, saved_.mirrorPoolUsed);
    copyValue(toCheck_, saved_.toCheck);
    copy(areaSize_, saved_.areaSize, areaCount_);
    copy(borderStart_, saved_.borderStart, areaCount_);
    copy(borderCount_, saved_.borderCount, areaCount_);
    copy(stale_, saved_.stale, areaCount_);
    copy(areaLabel_, saved_.areaLabel, areaCount_);
    copy(cellsStart_, saved_.cellsStart, areaCount_);
    copy(pool_, saved_.pool, poolUsed_);
    copy(cellPool_, saved_.cellPool, cellPoolUsed_);
    copy(mirrorHead_, saved_.mirrorHead, BoardIndexEnd());
    copy(mirrorPool_, saved_.mirrorPool, mirrorPoolUsed_);
    copyCells(areaOf_, saved_.areaOf);
    copyCells(labelEpoch_, saved_.labelEpoch);
}

// Only the board's cells, so that the pass walks no index off the board.
void UnownedAreaIndex::CheckAllCells()
{
    toCheck_.fill(0);
    for (int x = 2; x <= 2 * board.boardWidth; x += 2)
        for (int y = 2; y <= 2 * board.boardHeight; y += 2)
            CheckCell(x, y);
}

void UnownedAreaIndex::CheckCell(int x, int y)
{
    const int index = CellIndexOf(x, y);
    toCheck_[index / 64] |= uint64_t{1} << (index % 64);
}


void UnownedAreaIndex::MarkStale(int x, int y)
{
    if (!IsInsideFrame(x, y) || labelEpoch_[x][y] != epoch_)
        return;
    const int area = areaOf_[x][y];
    if (stale_[area])
        return;
    stale_[area] = true;
    const int first = cellsStart_[area];
    for (int i = first; i < first + areaSize_[area]; ++i)
        CheckCell(cellPool_[i].x, cellPool_[i].y);
}

void UnownedAreaIndex::KeepWitness(int x, int y, const Border& witness)
{
    const int mirror = CellIndexOf(2 * witness.dotX - x, 2 * witness.dotY - y);
    mirrorPool_[mirrorPoolUsed_++] = {CellIndexOf(x, y), mirrorHead_[mirror]};
    mirrorHead_[mirror] = mirrorPoolUsed_ - 1;
}

// The cells whose witness lost its free mirror with this claim.
void UnownedAreaIndex::CheckCellsMirroredAt(int x, int y)
{
    const int mirror = CellIndexOf(x, y);
    for (int entry = mirrorHead_[mirror]; entry != NO_ENTRY; entry = mirrorPool_[entry].next) {
        const int cell = mirrorPool_[entry].cell;
        toCheck_[cell / 64] |= uint64_t{1} << (cell % 64);
    }
    mirrorHead_[mirror] = NO_ENTRY;
}

void UnownedAreaIndex::CellClaimed(int x, int y)
{
    MarkStale(x, y);
    if (IsInsideFrame(x, y))
        CheckCellsMirroredAt(x, y);
}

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
    const std::optional<LatticePos> dot = FindRegionDot(region, true);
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
    if (areaCount_ >= MAX_CELLS || poolUsed_ + 4 * cells > POOL_SIZE || cellPoolUsed_ + cells > POOL_SIZE
        || mirrorPoolUsed_ + 2 * cells > POOL_SIZE)
        Forget();
    const int area = areaCount_++;
    ++labelNumber_;
    areaSize_[area] = 0;
    areaLabel_[area] = labelNumber_;
    borderStart_[area] = poolUsed_;
    borderCount_[area] = 0;
    stale_[area] = false;
    cellsStart_[area] = cellPoolUsed_;

    int stackSize = 0;
    auto enter = [&](int cx, int cy) {
        areaOf_[cx][cy] = area;
        labelEpoch_[cx][cy] = epoch_;
        stack_[stackSize++] = {cx, cy};
        cellPool_[cellPoolUsed_++] = {cx, cy};
    };
    enter(x, y);
    while (stackSize > 0) {
        const LatticePos cell = stack_[--stackSize];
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

// The dot need not be read again: a listed region's dot was open when the
// area was labelled, and it closes only once the edge it borders the area
// by is decided, which makes the label stale.
bool UnownedAreaIndex::MirrorFree(const Border& border, int x, int y) const
{
    const int mx = 2 * border.dotX - x;
    const int my = 2 * border.dotY - y;
    return IsInsideFrame(mx, my) && board.lattice[mx][my].state == NODE_EMPTY;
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
    // Only "two or more" can be remembered: a cell with fewer is claimed or
    // ends the pass.
    const bool twoWillDo = stopAt == 2;
    if (twoWillDo && WitnessesHold(x, y, area)) {
        tally.count = 2;
        tally.first = {pool_[witnessFirst_[x][y]].region, pool_[witnessFirst_[x][y]].colour};
        tally.second = {pool_[witnessSecond_[x][y]].region, pool_[witnessSecond_[x][y]].colour};
        tally.watched = true;
        return tally;
    }
    const int first = borderStart_[area];
    int firstAt = 0;
    int secondAt = 0;
    for (int i = first; i < first + borderCount_[area] && tally.count < stopAt; ++i) {
        const Border& border = pool_[i];
        if (!MirrorFree(border, x, y))
            continue;
        const ReacherEntry entry{border.region, border.colour};
        if (tally.count == 0) {
            tally.first = entry;
            firstAt = i;
        } else if (tally.count == 1) {
            tally.second = entry;
            secondAt = i;
        }
        ++tally.count;
    }
    // A flood of a large area that gives up counts as many regions, which
    // matters only when fewer than `stopAt` could take the cell.
    if (tally.count < stopAt && areaSize_[area] > LARGEST_SHORTCUT_AREA)
        return Flood(x, y, visited, list);
    // The witnesses are kept together with the label they hold for, so that
    // a pair is always two different regions of that area.
    if (twoWillDo && tally.count == 2 && mirrorPoolUsed_ + 2 <= POOL_SIZE) {
        witnessLabel_[x][y] = areaLabel_[area];
        witnessFirst_[x][y] = firstAt;
        witnessSecond_[x][y] = secondAt;
        KeepWitness(x, y, pool_[firstAt]);
        KeepWitness(x, y, pool_[secondAt]);
        tally.watched = true;
    }
    return tally;
}

ReachTally UnownedAreaIndex::Flood(int x, int y, VisitGrid& visited, ReacherList& list)
{
    ClearInnerGrid(visited);
    FloodUnowned(x, y, visited, list);
    ReachTally tally;
    tally.count = list.count;
    tally.first = list.entries[0];
    tally.second = list.entries[1];
    tally.flooded = true;
    return tally;
}
