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

void SearchDomains::ListCells()
{
    stride = height + 2;
    gridSize = (width + 2) * stride;
    cellCount = 0;
    for (int column = 0; column < width; ++column)
        for (int row = 0; row < height; ++row)
            boardCells[cellCount++] = Cell(column, row);
    // Up, left, down, right: the order the walks take.
    steps = {-1, -stride, 1, stride};
}

bool SearchDomains::FillDomains()
{
    words = (dotCount + 63) / 64;
    std::fill_n(domain.begin(), gridSize * words, uint64_t{0});
    std::fill_n(domainSize.begin(), gridSize, 0);
    size_t total = 0;
    for (int k = 0; k < dotCount; ++k) {
        // Locals in the loop: the compiler cannot tell that the stores into
        // the int arrays leave the members as they were.
        const int stride = words;
        const int mirrorSum = dots[k].mirrorSum;
        uint64_t* allows = domain.data() + (k >> 6);
        const uint64_t mask = uint64_t{1} << (k & 63);
        int allowing = 0;
        ForEachCellInReach(dots[k], [&](int cell) {
            const int mirror = mirrorSum - cell;
            const bool free = (seedOwner[cell] == NO_DOT || seedOwner[cell] == k)
                && (seedOwner[mirror] == NO_DOT || seedOwner[mirror] == k);
            if (free) {
                allows[cell * stride] |= mask;
                ++domainSize[cell];
                ++allowing;
            }
            return true;
        });
        cellsAllowing[k] = allowing;
        total += static_cast<size_t>(allowing);
    }
    trail.clear();
    trail.reserve(total);
    earlierPending.assign(total, NO_ENTRY);
    std::fill_n(newestPending.begin(), dotCount, NO_ENTRY);
    std::fill_n(reachChecked.begin(), dotCount, false);
    std::fill_n(newlySettled.begin(), dotCount, false);
    std::fill_n(failWeight.begin(), dotCount, 1);
    settledCount = 0;
    dirtyCount = 0;
    std::fill_n(isDirty.begin(), dotCount, false);
    dotBeingChecked = NO_DOT;
    for (int i = 0; i < cellCount; ++i) {
        const int cell = boardCells[i];
        if (domainSize[cell] == 0)
            return false;
        if (domainSize[cell] == 1)
            settledStack[settledCount++] = cell;
    }
    for (int k = 0; k < dotCount; ++k) {
        isDirty[k] = true;
        dirtyStack[dirtyCount++] = k;
    }
    return true;
}

} // namespace division_search
