#include "solver/search_domains.h"

namespace division_search {

bool SearchDomains::Load(const BoardState& board)
{
    width = board.boardWidth;
    height = board.boardHeight;
    if (width < 1 || height < 1 || width > MAX_BOARD_SIDE || height > MAX_BOARD_SIDE)
        return false;
    ListCells();
    return ListDots(board) && FillDomains();
}

// Lists the dots in scan order with their seeds. False when there is none
// or two dots claim one seed cell.
bool SearchDomains::ListDots(const BoardState& board)
{
    dotCount = 0;
    std::fill_n(seedOwner.begin(), gridSize, NO_DOT);
    for (int x = 2; x <= 2 * width; ++x) {
        for (int y = 2; y <= 2 * height; ++y) {
            if (board.lattice[x][y].dot % DOT_CLOSED == DOT_NONE)
                continue;
            // Every cell is a seed cell already: this dot's seeds collide.
            if (dotCount == cellCount)
                return false;
            SearchDot& dot = dots[dotCount];
            dot = SearchDot{};
            dot.pos = {x, y};
            dot.mirrorColumn = x - 2;
            dot.mirrorRow = y - 2;
            // Cell(c, r) + Cell(mc - c, mr - r) = Cell(mc + 1, mr + 1).
            dot.mirrorSum = Cell(dot.mirrorColumn + 1, dot.mirrorRow + 1);
            // The columns and rows beside the dot: one for a cell centre,
            // two for an edge or vertex coordinate.
            const int leftColumn = (x - 2 - x % 2) / 2;
            const int rightColumn = (x - 2 + x % 2) / 2;
            const int topRow = (y - 2 - y % 2) / 2;
            const int bottomRow = (y - 2 + y % 2) / 2;
            for (int column = leftColumn; column <= rightColumn; ++column)
                for (int row = topRow; row <= bottomRow; ++row)
                    dot.seeds[dot.seedCount++] = Cell(column, row);
            for (int i = 0; i < dot.seedCount; ++i) {
                if (seedOwner[dot.seeds[i]] != NO_DOT)
                    return false;
                seedOwner[dot.seeds[i]] = dotCount;
            }
            ++dotCount;
        }
    }
    return dotCount > 0;
}

// A board cell whose mirror through the dot is one too, and neither of
// them another dot's seed cell.
bool SearchDomains::MayEverTake(int cell, int dot) const
{
    if (!onBoard[cell])
        return false;
    const int column = dots[dot].mirrorColumn - ColumnOf(cell);
    const int row = dots[dot].mirrorRow - RowOf(cell);
    if (column < 0 || column >= width || row < 0 || row >= height)
        return false;
    const int mirror = MirrorCell(cell, dot);
    return (seedOwner[cell] == NO_DOT || seedOwner[cell] == dot)
        && (seedOwner[mirror] == NO_DOT || seedOwner[mirror] == dot);
}

void SearchDomains::ListCells()
{
    stride = height + 2;
    gridSize = (width + 2) * stride;
    cellCount = 0;
    std::fill_n(onBoard.begin(), gridSize, false);
    for (int column = 0; column < width; ++column) {
        for (int row = 0; row < height; ++row) {
            boardCells[cellCount] = Cell(column, row);
            onBoard[boardCells[cellCount++]] = true;
        }
    }
    // Up, left, down, right: the order the walks take.
    steps = {-1, -stride, 1, stride};
}

bool SearchDomains::FillDomains()
{
    words = (dotCount + 63) / 64;
    std::fill_n(domain.begin(), gridSize * words, uint64_t{0});
    std::fill_n(domainSize.begin(), gridSize, 0);
    std::fill_n(settledDot.begin(), gridSize, NO_DOT);
    size_t total = 0;
    for (int k = 0; k < dotCount; ++k) {
        // Locals in the loop: the compiler cannot tell that the stores into
        // the int arrays leave the members as they were.
        const int stride = words;
        uint64_t* allows = domain.data() + (k >> 6);
        const uint64_t mask = uint64_t{1} << (k & 63);
        uint64_t* cellsOfDot = dotCells.data() + k * GRID_WORDS;
        std::fill_n(cellsOfDot, (gridSize + 63) / 64, uint64_t{0});
        if (++fillRound == 0) {
            fillMark.fill(0);
            fillRound = 1;
        }
        const int round = fillRound;
        fillQueue.assign(1, dots[k].seeds[0]);
        fillMark[dots[k].seeds[0]] = round;
        for (size_t head = 0; head < fillQueue.size(); ++head) {
            const int cell = fillQueue[head];
            allows[cell * stride] |= mask;
            cellsOfDot[cell >> 6] |= uint64_t{1} << (cell & 63);
            ++domainSize[cell];
            for (const int step : steps) {
                const int next = cell + step;
                if (fillMark[next] != round && MayEverTake(next, k)) {
                    fillMark[next] = round;
                    fillQueue.push_back(next);
                }
            }
        }
        cellsAllowing[k] = static_cast<int>(fillQueue.size());
        total += fillQueue.size();
    }
    // Every removal is made once on a path of the search, and every cell
    // is settled behind a marker at most once.
    const size_t capacity = total + static_cast<size_t>(gridSize);
    trail.clear();
    trail.reserve(capacity);
    earlierPending.assign(capacity, NO_ENTRY);
    // Read only where a removal wrote it: no need to clear.
    const size_t pairs = static_cast<size_t>(gridSize) * static_cast<size_t>(dotCount);
    removedAt.Reserve(pairs);
    level = 0;
    settledCells = 0;
    emptiedCell = NO_CELL;
    for (int dot = 0; dot < dotCount; ++dot)
        ForgetPending(dot);
    // The first check of every dot looks for its cut cells.
    std::fill_n(newlySettled.begin(), dotCount, true);
    settledCount = 0;
    dueForCheck.Reset(dotCount, SETTLED_WEIGHT);
    dotBeingChecked = NO_DOT;
    for (int i = 0; i < cellCount; ++i) {
        const int cell = boardCells[i];
        if (domainSize[cell] == 0)
            return false;
        if (domainSize[cell] == 1) {
            ++settledCells;
            settledStack[settledCount++] = cell;
            settledAt[cell] = NO_ENTRY;  // from the start: no place on the trail
            settledDot[cell] = OnlyDot(cell);
        }
    }
    for (int k = 0; k < dotCount; ++k)
        MarkDirty(k);
    return true;
}

void SearchDomains::KeepRootDomains()
{
    std::copy_n(domain.begin(), gridSize * words, rootDomain.begin());
}

} // namespace division_search
