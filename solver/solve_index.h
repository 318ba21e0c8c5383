// What the solver keeps in step with the lattice so that its passes need not
// walk the whole board to find it again:
//   - where each region's dot stands (FindRegionDot and the dot walk of
//     PropagateAll);
//   - which cells of each region are joined side by side (pieces), so that
//     the forced-expansion pass can tell a piece that holds its dot without
//     flooding it;
//   - the cells of each region, in scan order, for the same walk, and how
//     many the largest region has, which tells when no flood can give up;
//   - which regions changed since their last propagation, so that
//     PropagateAll can pass over the rest, for which it would change nothing.
// Every claim and every decided edge reports here; SnapshotLattice saves and
// restores the part that a restore would otherwise leave behind.
#pragma once

#include <array>

#include "solver/work_areas.h"

struct SolveContext;

inline constexpr int MAX_REGIONS = LATTICE_DIM * LATTICE_DIM;

// An open dot holds DOT_WHITE or DOT_BLACK; a closed one has DOT_CLOSED added.
inline bool IsOpenDot(int32_t dot) { return dot == DOT_WHITE || dot == DOT_BLACK; }

// ---- Pieces ----------------------------------------------------------------

// Every cell stands alone; for a fresh seeding.
void ResetPieces(SolveContext& solve);

// Joins a newly claimed cell to the cells of its region beside it. During a
// forced-expansion pass the joins wait until EndPieceJoinDelay, so that the
// pass sees the pieces as they were when it began.
void JoinClaimedCell(SolveContext& solve, int x, int y);
void BeginPieceJoinDelay(SolveContext& solve);
void EndPieceJoinDelay(SolveContext& solve);

// A number naming the piece that holds the owned cell (x, y), and its size.
int PieceOf(SolveContext& solve, int x, int y);
int PieceSize(const SolveContext& solve, int piece);

// The most cells that any one region owns.
int LargestRegionCells(const SolveContext& solve);

inline constexpr int CELL_INDEX_STRIDE = LATTICE_DIM / 2;
inline constexpr int CELL_INDEX_COUNT = CELL_INDEX_STRIDE * CELL_INDEX_STRIDE;
using CellIndexList = std::array<int32_t, CELL_INDEX_COUNT>;

// The first cells, in scan order, of the pieces that hold no cell the seeding
// gave their region, as cell indices in ascending order; returns how many.
int DotlessPieceStarts(const SolveContext& solve, CellIndexList& starts);

// ---- Cells of each region ---------------------------------------------------

// The cells of a region in scan order, as a chain: FirstRegionCell gives the
// first, NextRegionCell the one after; both give a position with x 0 at the
// end. The chains are rebuilt after a seeding or a restore, and a claim
// threads its cell in where it belongs.
LatticePos FirstRegionCell(SolveContext& solve, int region);
LatticePos NextRegionCell(const SolveContext& solve, LatticePos cell);

// The same chains by cell index, which grows in scan order; -1 ends a chain.
void EnsureRegionChains(SolveContext& solve);
int FirstRegionCellIndex(const SolveContext& solve, int region);
int NextRegionCellIndex(const SolveContext& solve, int index);
// Inline: the passes turn cells into indices and back in their inner loops.
inline int CellIndexOf(int x, int y) { return (x / 2) * CELL_INDEX_STRIDE + y / 2; }
inline LatticePos CellOfIndex(int index)
{
    if (index < 0)
        return {0, 0};
    return {2 * (index / CELL_INDEX_STRIDE), 2 * (index % CELL_INDEX_STRIDE)};
}

// ---- Regions to propagate --------------------------------------------------

// These two also tell the solve context's deduction record, when it has
// one, of the claim or the decided edge.

// The regions owning the cells on both sides of an edge changed.
void MarkEdgeChanged(SolveContext& solve, int ex, int ey);
// A cell was claimed: its region and the regions beside it changed.
void MarkCellClaimed(SolveContext& solve, int x, int y);
void MarkAllRegionsChanged(SolveContext& solve);
// The first region from `from` on that changed since it was last taken, now
// taken; 0 when there is none. Taking them in this order is taking them in
// scan order.
int TakeNextChangedRegion(SolveContext& solve, int from);

// ---- Snapshot --------------------------------------------------------------

void SaveSolveIndex(SolveContext& solve);
void RestoreSolveIndex(SolveContext& solve);

// ---- Storage ---------------------------------------------------------------

// After a seeding in which no claim failed, every region id names exactly one
// dot node and that node's owner never changes during the solve. Region ids
// are given in scan order, so walking the table walks the dots in scan
// order.
struct RegionDotTable {
    // False when the lattice was not seeded cleanly; lookups then search the
    // frame instead.
    bool valid = false;
    int count = 0;  // region ids run from 1 to count
    std::array<LatticePos, MAX_REGIONS + 1> dot{};
    std::array<LatticePos, MAX_REGIONS + 1> seedCell{};  // a cell the seeding gave the region
};

// Union-find over cells: link[i] is the index of the cell's parent plus 1, or
// 0 for a root; size[root] is its piece's cell count and first[root] its
// first cell in scan order. The roots of the pieces that hold no cell the
// seeding gave their region stand in dotless[0..dotlessCount-1], each at
// dotlessAt[root] (-1 for the others).
struct Pieces {
    CellIndexList link{};
    CellIndexList size{};
    CellIndexList first{};
    CellIndexList dotlessAt{};
    CellIndexList dotless{};
    int32_t dotlessCount = 0;
    // Cells owned per region id, and the most that any region owns.
    std::array<int32_t, MAX_REGIONS + 1> regionCells{};
    int32_t largestRegion = 0;
};

// Chains of region cells by cell index, which grows in scan order; -1 ends
// a chain. Rebuilt when first needed after a seeding or a restore.
struct RegionChains {
    bool valid = false;
    std::array<int32_t, MAX_REGIONS + 1> head{};
    CellIndexList next{};
};

// One bit per region id, so that the changed ones are found word by word.
inline constexpr int REGION_WORDS = MAX_REGIONS / 64 + 1;
using RegionBits = std::array<uint64_t, REGION_WORDS>;

struct SolveIndex {
    RegionDotTable regionDots;

    // True while RunAutoSolve works on a cleanly seeded lattice. Only then
    // does every change of the lattice come through the solver's own
    // operations, so only then may the passes trust the pieces, the changed
    // regions and the unowned areas kept here; called on their own, they
    // work without them.
    bool inStep = false;

    Pieces pieces;
    bool delayingJoins = false;
    std::array<LatticePos, CELL_INDEX_COUNT> delayedJoins{};
    int delayedJoinCount = 0;
    RegionBits regionChanged{};
    RegionChains chains;

    // What SaveSolveIndex keeps with the lattice snapshot.
    Pieces savedPieces;
    RegionBits savedRegionChanged{};
    RegionChains savedChains;
};
