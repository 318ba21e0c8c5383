// The division search's view of the board and its domains: for every cell,
// the set of dots whose block may still take it, with a trail of every
// removal so that a search can back up without copying anything.
//
// Every removal on the trail carries its reason, so that a dead end can be
// traced back to the choices that caused it (see search_conflicts.h): the
// facts "cell c does not take dot k" (a removal) and "cell c takes dot k"
// (c came down to k alone) each have a place on the trail and a level, the
// number of choices made before them. A cell settled on purpose, by a
// choice or a deduction, gets a marker entry that holds the reason for the
// whole settlement; the removals it makes follow the marker.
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
#include "solver/search_check_queue.h"
#include "solver/search_tables.h"

namespace division_search {

inline constexpr int MAX_CELLS = MAX_BOARD_SIDE * MAX_BOARD_SIDE;
// The board with a ring of cells around it that allow no dot.
inline constexpr int MAX_GRID = (MAX_BOARD_SIDE + 2) * (MAX_BOARD_SIDE + 2);
// No two dots of a puzzle with a division share a seed cell, so there are
// never more dots to search with than cells.
inline constexpr int MAX_DOTS = MAX_CELLS;
inline constexpr int MAX_WORDS = (MAX_DOTS + 63) / 64;
inline constexpr int GRID_WORDS = (MAX_GRID + 63) / 64;
inline constexpr int NO_CELL = -1;
inline constexpr int NO_DOT = -1;
inline constexpr int NO_ENTRY = -1;

// A trail entry packs a cell and a dot, each below 4096, and two flags.
static_assert(MAX_GRID <= 4096 && MAX_DOTS <= 4096);
inline constexpr int TRAIL_SHIFT = 12;
inline constexpr uint32_t TRAIL_MASK = (1u << TRAIL_SHIFT) - 1;
// The entry settles its cell on its dot and removes nothing itself.
inline constexpr uint32_t TRAIL_MARKER = 1u << 24;
// The removal left its cell with one dot.
inline constexpr uint32_t TRAIL_SETTLES = 1u << 25;

// Why a removal or a settlement happened. A reason of 0 or more is the
// place of a list of facts in the search's fact store (search_clauses.h);
// the others are these.
inline constexpr int32_t REASON_ROOT = -1;      // at level 0: always so
inline constexpr int32_t REASON_CHOICE = -2;    // a marker: the search chose it
inline constexpr int32_t REASON_PARTNER = -3;   // the mirror of the entry before
inline constexpr int32_t REASON_SETTLED = -4;   // the cell's latest marker took another dot
inline constexpr int32_t REASON_SYMMETRY = -5;  // a marker: the mirror cell took the dot

struct TrailEntry {
    uint32_t packed;  // cell << TRAIL_SHIFT | dot, plus flags
    int32_t reason;
    int32_t level;

    int Cell() const { return static_cast<int>(packed >> TRAIL_SHIFT & TRAIL_MASK); }
    int Dot() const { return static_cast<int>(packed & TRAIL_MASK); }
    bool IsMarker() const { return packed & TRAIL_MARKER; }
    bool Settles() const { return packed & TRAIL_SETTLES; }
};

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
    // Reads the board's size and dots and gives every dot the cells it can
    // reach from its seed through cells whose mirror lies on the board and
    // that are not, and whose mirror is not, another dot's seed cell. False
    // when that leaves no division: no dot, two dots on one seed cell, or a
    // cell no dot allows. Every dot is then noted for a reach check and
    // every single-dot cell as settled.
    bool Load(const BoardState& board);

    // Keeps the domains as they are now, at level 0, as the ones that facts
    // are judged against: a dot missing from them is gone for good.
    void KeepRootDomains();

    int width = 0;
    int height = 0;
    int stride = 0;    // height + 2
    int gridSize = 0;  // cells with the ring
    int cellCount = 0; // cells of the board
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
    // The same, dot by dot: the cells that allow each dot, a bit a cell, so
    // that a walk over one dot's cells reads a few hundred bytes.
    std::array<uint64_t, MAX_DOTS * GRID_WORDS> dotCells;
    std::vector<TrailEntry> trail;
    int level = 0;  // choices made and not taken back
    int settledCells = 0;  // cells down to one dot, or none in a dead end

    // The domains at level 0, and for each cell the place on the trail of
    // the removal of each dot (valid while the dot is removed), of the
    // latest settlement and of the latest marker.
    std::array<uint64_t, MAX_GRID * MAX_WORDS> rootDomain;
    // By dot, then cell (RemovalSlot): the tracing of a dead end reads the
    // removals of one dot around a part, which then lie close together.
    ZeroedTable removedAt;
    std::array<int32_t, MAX_GRID> settledAt;
    // The dot of the latest settlement, kept after it is taken back.
    std::array<int32_t, MAX_GRID> settledDot;
    std::array<int32_t, MAX_GRID> markerAt;
    // The cell whose domain ran empty in the latest dead end.
    int emptiedCell = NO_CELL;

    // Notes for propagation. The removals a dot's reach check has not seen:
    // the newest entry's trail index, and for each entry the one before.
    std::vector<int> earlierPending;
    std::array<int, MAX_DOTS> newestPending;
    std::array<int, MAX_DOTS> pendingCount;  // how many there are
    // Whether a cell came down to the dot alone since the dot's last check.
    std::array<bool, MAX_DOTS> newlySettled;
    // Cells that came down to one dot, whose mirrors are still to settle.
    std::array<int, MAX_GRID> settledStack;
    int settledCount = 0;
    // Dots that lost a cell, or had one settled on them, since their reach
    // was last checked (MarkDirty).
    CheckQueue dueForCheck;
    // The dot whose reach check is removing cells: its own removals need no
    // note.
    int dotBeingChecked = NO_DOT;

    bool Has(int cell, int dot) const { return (domain[cell * words + (dot >> 6)] >> (dot & 63)) & 1; }
    const uint64_t* CellsOf(int dot) const { return dotCells.data() + dot * GRID_WORDS; }
    static bool Holds(const uint64_t* cells, int cell) { return (cells[cell >> 6] >> (cell & 63)) & 1; }
    bool HadAtRoot(int cell, int dot) const { return (rootDomain[cell * words + (dot >> 6)] >> (dot & 63)) & 1; }

    int OnlyDot(int cell) const
    {
        for (int w = 0; w < words; ++w) {
            if (const uint64_t bits = domain[cell * words + w])
                return w * 64 + std::countr_zero(bits);
        }
        return NO_DOT;
    }

    size_t RemovalSlot(int cell, int dot) const
    {
        return static_cast<size_t>(dot) * static_cast<size_t>(gridSize) + static_cast<size_t>(cell);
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

    template <class Visit>
    void ForEachRootDotOf(int cell, Visit visit) const
    {
        for (int w = 0; w < words; ++w) {
            for (uint64_t bits = rootDomain[cell * words + w]; bits; bits &= bits - 1)
                visit(w * 64 + std::countr_zero(bits));
        }
    }

    // Puts the dot in line for a reach check. A dot with a cell newly
    // settled on it goes first, since the cut cells its check settles are
    // lost by other dots; then the dots that lost the most cells. The
    // others wait and take in more removals in one check: on large boards
    // this halves the checks.
    void MarkDirty(int dot) { dueForCheck.Raise(dot, newlySettled[dot] ? SETTLED_WEIGHT : pendingCount[dot]); }

    void ForgetPending(int dot)
    {
        newestPending[dot] = NO_ENTRY;
        pendingCount[dot] = 0;
    }

    // Rules the dot out for the cell and its mirror, for the reason given;
    // false when a domain runs empty. A dot allows a cell exactly when it
    // allows the mirror, so both go together.
    bool Remove(int cell, int dot, int32_t reason)
    {
        if (!Has(cell, dot))
            return true;
        RemoveOne(cell, dot, reason);
        const int mirror = MirrorCell(cell, dot);
        if (mirror != cell)
            RemoveOne(mirror, dot, REASON_PARTNER);
        if (domainSize[cell] > 0 && domainSize[mirror] > 0)
            return true;
        emptiedCell = domainSize[cell] == 0 ? cell : mirror;
        return false;
    }

    // Gives the cell to the dot alone, for the reason given, behind a
    // marker. The cell must allow the dot and at least one other.
    bool Settle(int cell, int dot, int32_t reason)
    {
        const int marker = static_cast<int>(trail.size());
        trail.push_back({static_cast<uint32_t>(cell) << TRAIL_SHIFT | static_cast<uint32_t>(dot) | TRAIL_MARKER,
            reason, level});
        markerAt[cell] = marker;
        for (int w = 0; w < words; ++w) {
            uint64_t others = domain[cell * words + w];
            if (w == dot >> 6)
                others &= ~(uint64_t{1} << (dot & 63));
            while (others) {
                const int other = w * 64 + std::countr_zero(others);
                others &= others - 1;
                if (!Remove(cell, other, REASON_SETTLED))
                    return false;
            }
        }
        settledAt[cell] = marker;
        return true;
    }

    void UndoTo(size_t mark)
    {
        while (trail.size() > mark) {
            const TrailEntry entry = trail.back();
            trail.pop_back();
            if (entry.IsMarker())
                continue;
            const int cell = entry.Cell();
            const int dot = entry.Dot();
            domain[cell * words + (dot >> 6)] |= uint64_t{1} << (dot & 63);
            dotCells[dot * GRID_WORDS + (cell >> 6)] |= uint64_t{1} << (cell & 63);
            if (++domainSize[cell] == 2)
                --settledCells;
            ++cellsAllowing[dot];
        }
    }

    // Forgets the notes for propagation, after a dead end.
    void ClearQueues()
    {
        settledCount = 0;
        while (!dueForCheck.Empty()) {
            const int dot = dueForCheck.TakeHeaviest();
            ForgetPending(dot);
            newlySettled[dot] = false;
        }
    }

private:
    // Above any number of cells lost.
    static constexpr int SETTLED_WEIGHT = MAX_GRID;

    std::array<int, MAX_GRID> seedOwner;
    std::array<bool, MAX_GRID> onBoard;
    std::array<int, MAX_GRID> fillMark{};
    int fillRound = 0;
    std::vector<int> fillQueue;

    bool MayEverTake(int cell, int dot) const;

    void ListCells();
    bool ListDots(const BoardState& board);
    bool FillDomains();

    void RemoveOne(int cell, int dot, int32_t reason)
    {
        domain[cell * words + (dot >> 6)] &= ~(uint64_t{1} << (dot & 63));
        dotCells[dot * GRID_WORDS + (cell >> 6)] &= ~(uint64_t{1} << (cell & 63));
        --cellsAllowing[dot];
        const int index = static_cast<int>(trail.size());
        uint32_t packed = static_cast<uint32_t>(cell) << TRAIL_SHIFT | static_cast<uint32_t>(dot);
        if (--domainSize[cell] == 1) {
            ++settledCells;
            packed |= TRAIL_SETTLES;
            settledStack[settledCount++] = cell;
            settledAt[cell] = index;
            settledDot[cell] = OnlyDot(cell);
        }
        trail.push_back({packed, reason, level});
        removedAt[RemovalSlot(cell, dot)] = index;
        NotePending(dot);
    }

    // Notes the removal that the trail's newest entry records.
    void NotePending(int dot)
    {
        if (dot == dotBeingChecked)
            return;
        earlierPending[trail.size() - 1] = newestPending[dot];
        newestPending[dot] = static_cast<int>(trail.size() - 1);
        ++pendingCount[dot];
        MarkDirty(dot);
    }
};

} // namespace division_search
