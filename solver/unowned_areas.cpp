#include "solver/unowned_areas.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

#include "solver/branch_flood.h"
#include "solver/passes.h"
#include "solver/solve_context.h"

namespace {

// One past the index of the board's last cell.
int BoardIndexEnd(const BoardState& board) { return CellIndexOf(2 * board.boardWidth, 2 * board.boardHeight) + 1; }

// Only the cells of the board are ever labelled; a whole run of a column,
// edges between the cells included, copies faster than cell by cell.
void CopyCells(const BoardState& board, const VisitGrid& from, VisitGrid& to)
{
    const size_t run = sizeof(int32_t) * static_cast<size_t>(2 * board.boardHeight - 1);
    for (int x = 2; x <= 2 * board.boardWidth; x += 2)
        std::memcpy(&to[x][2], &from[x][2], run);
}

} // namespace

void UnownedAreaIndex::Forget(const BoardState& board)
{
    ++epoch_;
    areaCount_ = 0;
    poolUsed_ = 0;
    cellPoolUsed_ = 0;
    mirrorPoolUsed_ = 0;
    std::fill_n(mirrorHead_.begin(), BoardIndexEnd(board), NO_ENTRY);
    // A cell without a label has no area whose change would put it back.
    CheckAllCells(board);
}

void UnownedAreaIndex::Save(SolveContext& solve, Saved& into)
{
    const BoardState& board = *solve.board;
    // Labelling every area afresh keeps the copy as small as the board's
    // areas; the cells to check stay as they were, since nothing changed.
    // A cell left out of the set needs its witnesses found again, so that a
    // claim on a mirror puts it back.
    std::array<uint64_t, CHECK_WORDS> toCheck = toCheck_;
    Forget(board);
    for (int x = 2; x <= 2 * board.boardWidth; x += 2) {
        for (int y = 2; y <= 2 * board.boardHeight; y += 2) {
            if (board.lattice[x][y].state != NODE_EMPTY)
                continue;
            const int index = CellIndexOf(x, y);
            if ((toCheck[index / 64] >> (index % 64)) & 1)
                AreaOf(solve, x, y);
            else if (!Count(solve, x, y, 2, solve.work.unownedVisited, solve.work.reacherList).watched)
                toCheck[index / 64] |= uint64_t{1} << (index % 64);
        }
    }
    toCheck_ = toCheck;
    CopyLabels(board, into, true);
}

void UnownedAreaIndex::Restore(const BoardState& board, Saved& from) { CopyLabels(board, from, false); }

void UnownedAreaIndex::CopyLabels(const BoardState& board, Saved& saved, bool saving)
{
    auto copy = [saving](auto& live, auto& kept, int count) {
        if (saving)
            std::copy_n(live.begin(), count, kept.begin());
        else
            std::copy_n(kept.begin(), count, live.begin());
    };
    auto copyValue = [saving](auto& live, auto& kept) {
        if (saving)
            kept = live;
        else
            live = kept;
    };
    auto copyCells = [saving, &board](VisitGrid& live, VisitGrid& kept) {
        if (saving)
            CopyCells(board, live, kept);
        else
            CopyCells(board, kept, live);
    };
    // The counts first: they size the copies below.
    copyValue(epoch_, saved.epoch);
    copyValue(areaCount_, saved.areaCount);
    copyValue(poolUsed_, saved.poolUsed);
    copyValue(cellPoolUsed_, saved.cellPoolUsed);
    copyValue(mirrorPoolUsed_, saved.mirrorPoolUsed);
    copyValue(toCheck_, saved.toCheck);
    copy(areaSize_, saved.areaSize, areaCount_);
    copy(borderStart_, saved.borderStart, areaCount_);
    copy(borderCount_, saved.borderCount, areaCount_);
    copy(stale_, saved.stale, areaCount_);
    copy(areaLabel_, saved.areaLabel, areaCount_);
    copy(cellsStart_, saved.cellsStart, areaCount_);
    copy(pool_, saved.pool, poolUsed_);
    copy(cellPool_, saved.cellPool, cellPoolUsed_);
    copy(mirrorHead_, saved.mirrorHead, BoardIndexEnd(board));
    copy(mirrorPool_, saved.mirrorPool, mirrorPoolUsed_);
    copyCells(areaOf_, saved.areaOf);
    copyCells(labelEpoch_, saved.labelEpoch);
}

// Only the board's cells, so that the pass walks no index off the board.
void UnownedAreaIndex::CheckAllCells(const BoardState& board)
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


void UnownedAreaIndex::MarkStale(const BoardState& board, int x, int y)
{
    if (!IsInsideFrame(board, x, y) || labelEpoch_[x][y] != epoch_)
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

void UnownedAreaIndex::CellClaimed(const BoardState& board, int x, int y)
{
    MarkStale(board, x, y);
    if (IsInsideFrame(board, x, y))
        CheckCellsMirroredAt(x, y);
}

// An edge beside an unowned cell may have cut a region off its area.
void UnownedAreaIndex::EdgeDecided(const BoardState& board, int ex, int ey)
{
    const bool horizontal = ex % 2 == 0;
    const int ax = horizontal ? ex : ex - 1;
    const int ay = horizontal ? ey - 1 : ey;
    const int bx = horizontal ? ex : ex + 1;
    const int by = horizontal ? ey + 1 : ey;
    if (board.lattice[ax][ay].state == NODE_EMPTY)
        MarkStale(board, ax, ay);
    if (board.lattice[bx][by].state == NODE_EMPTY)
        MarkStale(board, bx, by);
}

int UnownedAreaIndex::AreaOf(SolveContext& solve, int x, int y)
{
    if (labelEpoch_[x][y] == epoch_ && !stale_[areaOf_[x][y]])
        return areaOf_[x][y];
    return Label(solve, x, y);
}

void UnownedAreaIndex::AddBorder(SolveContext& solve, int area, const LatticeNode& neighbour)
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
    const std::optional<LatticePos> dot = FindRegionDot(solve, region, true);
    if (!dot)
        return;
    const int w = solve.board->boardWidth;
    const int h = solve.board->boardHeight;
    const int offCentre = std::abs(dot->x - (w + 1)) * h + std::abs(dot->y - (h + 1)) * w;
    pool_[poolUsed_++] = {region, neighbour.state, dot->x, dot->y, offCentre};
    ++borderCount_[area];
}

int UnownedAreaIndex::Label(SolveContext& solve, int x, int y)
{
    const BoardState& board = *solve.board;
    // Each area lists a region at most once per side of its cells.
    const int cells = board.boardWidth * board.boardHeight;
    if (areaCount_ >= MAX_CELLS || poolUsed_ + 4 * cells > POOL_SIZE || cellPoolUsed_ + cells > POOL_SIZE
        || mirrorPoolUsed_ + 2 * cells > POOL_SIZE)
        Forget(board);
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
                AddBorder(solve, area, neighbour);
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
bool UnownedAreaIndex::MirrorFree(const BoardState& board, const Border& border, int x, int y)
{
    const int mx = 2 * border.dotX - x;
    const int my = 2 * border.dotY - y;
    return IsInsideFrame(board, mx, my) && board.lattice[mx][my].state == NODE_EMPTY;
}

bool UnownedAreaIndex::WitnessesHold(const BoardState& board, int x, int y, int area) const
{
    return witnessLabel_[x][y] == areaLabel_[area] && MirrorFree(board, pool_[witnessFirst_[x][y]], x, y)
        && MirrorFree(board, pool_[witnessSecond_[x][y]], x, y);
}

ReachTally UnownedAreaIndex::Count(SolveContext& solve, int x, int y, int stopAt, VisitGrid& visited, ReacherList& list)
{
    const BoardState& board = *solve.board;
    ReachTally tally;
    const int area = AreaOf(solve, x, y);
    // Only "two or more" can be remembered: a cell with fewer is claimed or
    // ends the pass.
    const bool twoWillDo = stopAt == 2;
    if (twoWillDo && WitnessesHold(board, x, y, area)) {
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
        if (!MirrorFree(board, border, x, y))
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
        return Flood(solve, x, y, visited, list);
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

ReachTally UnownedAreaIndex::Flood(SolveContext& solve, int x, int y, VisitGrid& visited, ReacherList& list)
{
    ClearInnerGrid(*solve.board, visited);
    FloodUnowned(solve, x, y, visited, list);
    ReachTally tally;
    tally.count = list.count;
    tally.first = list.entries[0];
    tally.second = list.entries[1];
    tally.flooded = true;
    return tally;
}
