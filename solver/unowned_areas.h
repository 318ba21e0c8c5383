// Areas of unowned cells with the open regions that border each.
//
// Which regions could take an unowned cell depends only on its area (the
// regions bordering it across an edge that is not a wall, with an open dot)
// and on the cell itself (its mirror through each such dot must be a free
// cell of the board). Labelling each area once, and again only after a claim
// has cut into it, gives the same count as flooding the whole area from
// every cell, at a fraction of the cost. The flood's order matters only for
// which of several regions comes first, and for a flood that gives up,
// which needs an area of more than 1496 cells. A flood that gives up counts
// as many regions, so such an area is flooded only for a cell that fewer
// regions than the caller's limit could take.
//
// Within a solve the labels of the unowned-reach pass outlive the pass: the
// solver's own operations report every claim and every decided edge, and
// each of these drops the labels it may have made wrong. A region's dot
// closes only after every edge beside its cells is decided, and the edge by
// which it bordered an area is beside a cell of that area, so a listed
// region's dot is open for as long as the area keeps its label. A cell also
// remembers the two regions that last proved it open to more than one
// owner; while its area keeps its label and both mirrors stay free, they
// still do.
//
// The pass also need not look again at a cell it found open to two or more
// owners until something could have cut that down: its area changed (a
// claim in it, or an edge beside it decided; this covers a closing dot) or
// the mirror of the cell through one of its two regions' dots was claimed.
// Such cells are kept in a set that the pass walks in scan order, and the
// set and the labels are saved and restored with the lattice snapshot.
#pragma once

#include <array>
#include <bit>

#include "solver/solve_index.h"

struct SolveContext;

struct ReachTally {
    int count = 0;
    ReacherEntry first;
    ReacherEntry second;
    bool flooded = false;  // the count came from a flood that filled the list
    // Two or more, with witnesses kept that tell when that may change.
    bool watched = false;
};

class UnownedAreaIndex {
public:
    struct Saved;

    // Drops every label; call whenever the lattice may have changed other
    // than through claims reported to Claiming.
    void Forget(const BoardState& board);

    // Keep and bring back the labels with the lattice snapshot, so that a
    // trial starts from areas already labelled and cells already checked.
    void Save(SolveContext& solve, Saved& into);
    void Restore(const BoardState& board, Saved& from);

    // Reports of the solver's operations: a claimed cell, an edge decided.
    void CellClaimed(const BoardState& board, int x, int y);
    void EdgeDecided(const BoardState& board, int ex, int ey);

    // The regions that could take the unowned cell (x, y), counted up to
    // `stopAt`. Below that count an area too large for the shortcut is
    // flooded with `visited` and `list`, since the flood may give up.
    ReachTally Count(SolveContext& solve, int x, int y, int stopAt, VisitGrid& visited, ReacherList& list);

    // The cells that may have fewer than two owners now: the first cell
    // index from `from` on, in scan order, that is in the set, or -1.
    int NextCellToCheck(int from) const
    {
        int word = from / 64;
        if (word >= CHECK_WORDS)
            return -1;
        uint64_t bits = toCheck_[word] & (~uint64_t{0} << (from % 64));
        while (bits == 0) {
            if (++word >= CHECK_WORDS)
                return -1;
            bits = toCheck_[word];
        }
        return word * 64 + std::countr_zero(bits);
    }
    void CellChecked(int index) { toCheck_[index / 64] &= ~(uint64_t{1} << (index % 64)); }

private:
    struct Border {
        int32_t region;
        int32_t colour;
        int32_t dotX;
        int32_t dotY;
        int32_t offCentre;  // how far the dot stands from the middle of the board
    };
    static constexpr int MAX_CELLS = MAX_BOARD_SIDE * MAX_BOARD_SIDE;
    static constexpr int POOL_SIZE = 8 * MAX_CELLS;
    // Up to this size no flood of the area can save more than 1495 choices:
    // every saved choice is followed by a step to a cell not visited before.
    static constexpr int LARGEST_SHORTCUT_AREA = MAX_SAVED_BRANCHES + 1;

    static bool MirrorFree(const BoardState& board, const Border& border, int x, int y);
    int AreaOf(SolveContext& solve, int x, int y);
    bool WitnessesHold(const BoardState& board, int x, int y, int area) const;
    int Label(SolveContext& solve, int x, int y);
    void MarkStale(const BoardState& board, int x, int y);
    void AddBorder(SolveContext& solve, int area, const LatticeNode& neighbour);
    void PutCentralDotsFirst(int area);
    void CheckAllCells(const BoardState& board);
    void CopyLabels(const BoardState& board, Saved& saved, bool saving);
    void CheckCell(int x, int y);
    void KeepWitness(int x, int y, const Border& witness);
    void CheckCellsMirroredAt(int x, int y);
    ReachTally Flood(SolveContext& solve, int x, int y, VisitGrid& visited, ReacherList& list);

    VisitGrid areaOf_{};
    VisitGrid labelEpoch_{};
    int32_t epoch_ = 1;
    int areaCount_ = 0;
    std::array<int32_t, MAX_CELLS> areaSize_{};
    std::array<int32_t, MAX_CELLS> borderStart_{};
    std::array<int32_t, MAX_CELLS> borderCount_{};
    std::array<bool, MAX_CELLS> stale_{};
    std::array<int32_t, MAX_CELLS> areaLabel_{};
    std::array<Border, POOL_SIZE> pool_{};
    int poolUsed_ = 0;
    std::array<int32_t, MAX_REGIONS + 1> regionSeenBy_{};
    int32_t labelNumber_ = 0;
    std::array<LatticePos, MAX_CELLS> stack_{};
    // The cells of each area as labelled, so that a change can put them all
    // back in the set.
    std::array<int32_t, MAX_CELLS> cellsStart_{};
    std::array<LatticePos, POOL_SIZE> cellPool_{};
    int cellPoolUsed_ = 0;
    // One bit per cell index (see CellIndexOf), so that index order is scan
    // order.
    static constexpr int CHECK_WORDS = (LATTICE_DIM / 2) * (LATTICE_DIM / 2) / 64 + 1;
    std::array<uint64_t, CHECK_WORDS> toCheck_{};
    // For each cell, by cell index, the cells whose witnesses mirror onto it:
    // a chain of entries from mirrorHead_ (-1 ends it). Entries are only ever
    // added, so a chain may name a cell that has found other witnesses since;
    // checking it once more does no harm.
    static constexpr int CELL_INDICES = CHECK_WORDS * 64;
    static constexpr int NO_ENTRY = -1;
    struct MirrorEntry {
        int32_t cell;
        int32_t next;
    };
    std::array<int32_t, CELL_INDICES> mirrorHead_{};
    std::array<MirrorEntry, POOL_SIZE> mirrorPool_{};
    int mirrorPoolUsed_ = 0;

    // Per cell: the label of its area when its witnesses were found, and the
    // witnesses' places in the pool.
    VisitGrid witnessLabel_{};
    VisitGrid witnessFirst_{};
    VisitGrid witnessSecond_{};
};

// What Save keeps: the labels, the set and the chains, not the witnesses (a
// label number is never given twice, so a witness found after a save no
// longer matches its area once restored).
struct UnownedAreaIndex::Saved {
    int32_t epoch = 0;
    int areaCount = 0;
    int poolUsed = 0;
    int cellPoolUsed = 0;
    std::array<int32_t, MAX_CELLS> areaSize{};
    std::array<int32_t, MAX_CELLS> borderStart{};
    std::array<int32_t, MAX_CELLS> borderCount{};
    std::array<bool, MAX_CELLS> stale{};
    std::array<int32_t, MAX_CELLS> areaLabel{};
    std::array<int32_t, MAX_CELLS> cellsStart{};
    std::array<Border, POOL_SIZE> pool{};
    std::array<LatticePos, POOL_SIZE> cellPool{};
    VisitGrid areaOf{};
    VisitGrid labelEpoch{};
    std::array<uint64_t, CHECK_WORDS> toCheck{};
    std::array<int32_t, CELL_INDICES> mirrorHead{};
    std::array<MirrorEntry, POOL_SIZE> mirrorPool{};
    int mirrorPoolUsed = 0;
};
