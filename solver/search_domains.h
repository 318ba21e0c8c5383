// The division search's view of the board and its domains: for every cell,
// the set of dots whose block may still take it, with a trail of every
// removal so that a search can back up without copying anything.
//
// Removals also leave notes for propagation: cells that came down to one
// dot, and for every dot the removals that its reach check has not seen yet
// (a list threaded through the trail). Propagation empties them when it
// comes to rest.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "board/board_state.h"

namespace division_search {

inline constexpr int MAX_CELLS = MAX_BOARD_SIDE * MAX_BOARD_SIDE;
// The board with a ring of cells around it that allow no dot.
inline constexpr int MAX_GRID = (MAX_BOARD_SIDE + 2) * (MAX_BOARD_SIDE + 2);
// No two dots of a puzzle with a division share a seed cell, so there are
// never more dots to search with than cells.
inline constexpr int MAX_DOTS = MAX_CELLS;
inline constexpr int MAX_WORDS = (MAX_DOTS + 63) / 64;
inline constexpr int NO_CELL = -1;
inline constexpr int NO_DOT = -1;
inline constexpr int NO_ENTRY = -1;

// A trail entry packs a cell and a dot, each below 4096.
static_assert(MAX_GRID <= 4096 && MAX_DOTS <= 4096);
inline constexpr int TRAIL_SHIFT = 12;
inline constexpr uint32_t TRAIL_MASK = (1u << TRAIL_SHIFT) - 1;

// Cells are numbered column by column over the board and a ring of cells
// around it, i = (column + 1) * stride + row + 1 with stride = height + 2,
// which keeps the board's scan order. The ring's cells allow no dot, so a
// walk steps to a neighbour by adding an offset and never leaves the grid.
struct SearchDot {
    LatticePos pos;
    // The mirror of cell (column, row) is (mirrorColumn - column,
    // mirrorRow - row), so the mirror of cell i is cell mirrorSum - i.
    int mirrorColumn = 0;
    int mirrorRow = 0;
    int mirrorSum = 0;
    int seedCount = 0;
    std::array<int, 4> seeds{};
};

class SearchDomains {
public:
    // Reads the board's size and dots and gives every dot the cells whose
    // mirror lies on the board, except other dots' seed cells and cells
    // whose mirror is one. False when that leaves no division: no dot, two
    // dots on one seed cell, or a cell no dot allows. Every dot is then
    // noted for a reach check and every single-dot cell as settled.
    bool Load(const BoardState& board);

    int width = 0;
    int height = 0;
    int stride = 0;  // height + 2
    int gridSize = 0;  // cells with the ring
    int cellCount = 0;  // cells of the board
    int dotCount = 0;
    int words = 0;  // 64-bit words in one domain

    // The board's cells in scan order.
    std::array<int, MAX_CELLS> boardCells;
    std::array<SearchDot, MAX_DOTS> dots;
    // What to add to a cell to reach its four neighbours.
    std::array<int, 4> steps{};

    // Domains, cell by cell, `words` words each; empty for the ring.
    std::array<uint64_t, MAX_GRID * MAX_WORDS> domain;
    std::array<int, MAX_GRID> domainSize;
    std::array<int, MAX_DOTS> cellsAllowing;  // cells whose domain holds the dot
    std::vector<uint32_t> trail;

    // Notes for propagation. The removals a dot's reach check has not seen:
    // the newest entry's trail index, and for each entry the one before.
    std::vector<int> earlierPending;
    std::array<int, MAX_DOTS> newestPending;
    // Whether a cell came down to the dot alone since the dot's last check.
    std::array<bool, MAX_DOTS> newlySettled;
    // Whether the dot's reach has been checked since the domains were
    // filled: before that its domain need not be in one piece.
    std::array<bool, MAX_DOTS> reachChecked;
    // Cells that came down to one dot, whose mirrors are still to settle.
    std::array<int, MAX_GRID> settledStack;
    int settledCount = 0;
    // Dots that lost a cell since their reach was last checked.
    std::array<int, MAX_DOTS> dirtyStack;
    std::array<bool, MAX_DOTS> isDirty;
    int dirtyCount = 0;
    // The dot whose reach check is removing cells: its own removals need no
    // note.
    int dotBeingChecked = NO_DOT;

    // How often each dot took part in a dead end. The search turns first to
    // the cells whose dots fail most for their number, where the puzzle is
    // tight.
    std::array<int, MAX_DOTS> failWeight;

    bool Has(int cell, int dot) const { return (domain[cell * words + (dot >> 6)] >> (dot & 63)) & 1; }

    int OnlyDot(int cell) const
    {
        for (int w = 0; w < words; ++w) {
            if (const uint64_t bits = domain[cell * words + w])
                return w * 64 + std::countr_zero(bits);
        }
        return NO_DOT;
    }

    int MirrorCell(int cell, int dot) const { return dots[dot].mirrorSum - cell; }
    int Cell(int column, int row) const { return (column + 1) * stride + row + 1; }
    int ColumnOf(int cell) const { return cell / stride - 1; }
    int RowOf(int cell) const { return cell % stride - 1; }

    template <class Visit>
    void ForEachDotOf(int cell, Visit visit) const
    {
        for (int w = 0; w < words; ++w) {
            for (uint64_t bits = domain[cell * words + w]; bits; bits &= bits - 1)
                visit(w * 64 + std::countr_zero(bits));
        }
    }

    // Calls visit(cell) for every cell whose mirror through the dot lies on
    // the board, the only cells the dot can ever allow, until visit returns
    // false.
    template <class Visit>
    bool ForEachCellInReach(const SearchDot& dot, Visit visit) const
    {
        const int rows = height;
        const int columnStep = stride;
        const int firstColumn = std::max(0, dot.mirrorColumn - (width - 1));
        const int lastColumn = std::min(width - 1, dot.mirrorColumn);
        const int firstRow = std::max(0, dot.mirrorRow - (rows - 1));
        const int lastRow = std::min(rows - 1, dot.mirrorRow);
        for (int column = firstColumn; column <= lastColumn; ++column) {
            for (int row = firstRow; row <= lastRow; ++row) {
                if (!visit((column + 1) * columnStep + row + 1))
                    return false;
            }
        }
        return true;
    }

    void MarkDirty(int dot)
    {
        if (!isDirty[dot]) {
            isDirty[dot] = true;
            dirtyStack[dirtyCount++] = dot;
        }
    }

    // Rules the dot out for the cell and its mirror; false when a domain
    // runs empty. A dot allows a cell exactly when it allows the mirror, so
    // both go together.
    bool Remove(int cell, int dot)
    {
        if (!Has(cell, dot))
            return true;
        RemoveOne(cell, dot);
        const int mirror = MirrorCell(cell, dot);
        if (mirror != cell)
            RemoveOne(mirror, dot);
        if (domainSize[cell] > 0 && domainSize[mirror] > 0)
            return true;
        ++failWeight[dot];
        return false;
    }

    // Gives the cell to the dot alone.
    bool Settle(int cell, int dot)
    {
        for (int w = 0; w < words; ++w) {
            uint64_t others = domain[cell * words + w];
            if (w == dot >> 6)
                others &= ~(uint64_t{1} << (dot & 63));
            while (others) {
                const int other = w * 64 + std::countr_zero(others);
                others &= others - 1;
                if (!Remove(cell, other))
                    return false;
            }
        }
        return true;
    }

    void UndoTo(size_t mark)
    {
        while (trail.size() > mark) {
            const uint32_t entry = trail.back();
            trail.pop_back();
            const int cell = static_cast<int>(entry >> TRAIL_SHIFT);
            const int dot = static_cast<int>(entry & TRAIL_MASK);
            domain[cell * words + (dot >> 6)] |= uint64_t{1} << (dot & 63);
            ++domainSize[cell];
            ++cellsAllowing[dot];
        }
    }

    // Forgets the notes for propagation, after a dead end.
    void ClearQueues()
    {
        settledCount = 0;
        while (dirtyCount > 0) {
            const int dot = dirtyStack[--dirtyCount];
            isDirty[dot] = false;
            newestPending[dot] = NO_ENTRY;
            newlySettled[dot] = false;
        }
    }

private:
    std::array<int, MAX_GRID> seedOwner;

    void ListCells();
    bool ListDots(const BoardState& board);
    bool FillDomains();

    void RemoveOne(int cell, int dot)
    {
        domain[cell * words + (dot >> 6)] &= ~(uint64_t{1} << (dot & 63));
        --domainSize[cell];
        --cellsAllowing[dot];
        trail.push_back(static_cast<uint32_t>(cell) << TRAIL_SHIFT | static_cast<uint32_t>(dot));
        NotePending(dot);
        if (domainSize[cell] == 1)
            settledStack[settledCount++] = cell;
    }

    // Notes the removal that the trail's newest entry records.
    void NotePending(int dot)
    {
        if (dot == dotBeingChecked)
            return;
        earlierPending[trail.size() - 1] = newestPending[dot];
        newestPending[dot] = static_cast<int>(trail.size() - 1);
        MarkDirty(dot);
    }
};

} // namespace division_search
