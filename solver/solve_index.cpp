/*
 * Keeps three records in step with the board's lattice: a union-find of owned cells, a sorted
 * chain of cells for each region, and one bit per region that has changed. Claims arrive through
 * JoinClaimedCell and MarkCellClaimed, decided edges through MarkEdgeChanged. The claim calls read
 * the cell's owner from the lattice, so it has to be written there first. Chains are built from
 * the lattice when first needed and then patched claim by claim, while pieces grow from
 * ResetPieces by claims alone. Saving and restoring copy this state out and back; the region count
 * must not change in between, as it decides how much is copied.
 */
#include "solver/solve_index.h"

#include <algorithm>
#include <bit>

#include "solver/solve_context.h"

namespace {

// CellOfIndex turns any negative index into position (0, 0), which is how this value becomes the
// end mark of the position-based walk.
constexpr int CHAIN_END = -1;

// The highest region id needs a bit too, hence the extra word: 63 regions fit in one word, but 64
// need two, as id 64 is bit 0 of the second.
int RegionWordsInUse(const SolveIndex& index) { return std::min(index.regionDots.count, MAX_REGIONS) / 64 + 1; }

// Cells are visited in descending index order and each is pushed at the front, so every chain
// comes out ascending without a sort. Turning either loop round would break the order that
// ThreadIntoChain searches by.
void BuildChains(SolveContext& solve)
{
    const BoardState& board = *solve.board;
    RegionChains& chains = solve.index.chains;
    const int regions = std::min(solve.index.regionDots.count, MAX_REGIONS);
    // Clearing the heads is enough: a cell's next entry is written when the cell is pushed, so no
    // chain leads to a stale one.
    std::fill(chains.head.begin(), chains.head.begin() + regions + 1, CHAIN_END);
    for (int x = 2 * board.boardWidth; x >= 2; x -= 2) {
        for (int y = 2 * board.boardHeight; y >= 2; y -= 2) {
            const int owner = board.lattice[x][y].owner;
            if (owner <= 0 || owner > regions)
                continue;
            const int index = CellIndexOf(x, y);
            chains.next[index] = chains.head[owner];
            chains.head[owner] = index;
        }
    }
    chains.valid = true;
}

// Inserts a claimed cell where its index belongs. With invalid chains there is nothing to do,
// because the rebuild will find the cell in the lattice. The cell must not be in the chain yet: a
// second insertion would link it to itself.
void ThreadIntoChain(SolveContext& solve, int x, int y)
{
    RegionChains& chains = solve.index.chains;
    const int owner = solve.board->lattice[x][y].owner;
    if (!chains.valid || owner <= 0 || owner > solve.index.regionDots.count)
        return;
    const int index = CellIndexOf(x, y);
    // The pointer names the slot to rewrite, either the head or some next entry, so inserting at
    // the front is no special case. For a chain 5, 9 and index 7 it stops at next[5], which gives
    // 5, 7, 9.
    int32_t* link = &chains.head[owner];
    while (*link != CHAIN_END && *link < index)
        link = &chains.next[*link];
    chains.next[index] = *link;
    *link = index;
}

// Repoints each cell on the way at its grandparent, so later walks are shorter. link[parent] can
// be copied as it stands because it already holds the grandparent's index plus 1.
int FindRoot(Pieces& pieces, int i)
{
    while (pieces.link[i] != 0) {
        const int parent = pieces.link[i] - 1;
        if (pieces.link[parent] != 0)
            pieces.link[i] = pieces.link[parent];  // path halving
        i = parent;
    }
    return i;
}

// Takes a root off the dotless list in constant time by moving the last entry into its slot. A
// root that is not listed is left alone.
void DropDotless(Pieces& pieces, int root)
{
    const int at = pieces.dotlessAt[root];
    if (at < 0)
        return;
    const int last = pieces.dotless[--pieces.dotlessCount];
    pieces.dotless[at] = last;
    pieces.dotlessAt[last] = at;
    // This has to come last: when the root is itself the last entry, the line above has just
    // written its slot back.
    pieces.dotlessAt[root] = -1;
}

// A claimed cell starts as a piece of its own: without the dot, unless the
// seeding gave it.
void StartPiece(SolveContext& solve, int x, int y)
{
    Pieces& pieces = solve.index.pieces;
    const RegionDotTable& regionDots = solve.index.regionDots;
    const int index = CellIndexOf(x, y);
    pieces.link[index] = 0;
    pieces.size[index] = 1;
    pieces.first[index] = index;
    pieces.dotlessAt[index] = -1;
    const int owner = solve.board->lattice[x][y].owner;
    const bool seeded = owner >= 1 && owner <= regionDots.count && regionDots.seedCell[owner] == LatticePos{x, y};
    if (!seeded) {
        pieces.dotlessAt[index] = pieces.dotlessCount;
        pieces.dotless[pieces.dotlessCount++] = index;
    }
}

// Hangs the smaller piece under the larger, which keeps the paths short. From then on size and
// first are kept up only at the surviving root.
void Join(Pieces& pieces, int a, int b)
{
    a = FindRoot(pieces, a);
    b = FindRoot(pieces, b);
    if (a == b)
        return;
    if (pieces.size[a] < pieces.size[b])
        std::swap(a, b);
    // Read before either entry is dropped. Two dotless pieces leave one entry, that of the
    // surviving root; if either part holds its seeded cell, neither root stays listed.
    const bool dotless = pieces.dotlessAt[a] >= 0 && pieces.dotlessAt[b] >= 0;
    DropDotless(pieces, b);
    if (!dotless)
        DropDotless(pieces, a);
    pieces.link[b] = a + 1;
    pieces.size[a] += pieces.size[b];
    pieces.first[a] = std::min(pieces.first[a], pieces.first[b]);
}

// Neighbouring cells are two lattice steps apart, with the edge between them. Sharing an owner is
// enough to join; the state of that edge is not consulted.
void JoinNow(SolveContext& solve, int x, int y)
{
    const BoardState& board = *solve.board;
    const int owner = board.lattice[x][y].owner;
    const int self = CellIndexOf(x, y);
    constexpr std::array<std::array<int, 2>, 4> sides = {{{0, -2}, {-2, 0}, {0, 2}, {2, 0}}};
    for (const auto& side : sides) {
        const int nx = x + side[0];
        const int ny = y + side[1];
        if (IsInsideFrame(board, nx, ny) && board.lattice[nx][ny].owner == owner)
            Join(solve.index.pieces, self, CellIndexOf(nx, ny));
    }
}

// The count is raised before it is compared, so the maximum includes the new cell. Claims only
// raise it; it falls again through ResetPieces or a restore.
void CountRegionCell(Pieces& pieces, int owner)
{
    if (owner > 0 && owner <= MAX_REGIONS)
        pieces.largestRegion = std::max(pieces.largestRegion, ++pieces.regionCells[owner]);
}

// Region 70, for example, is bit 6 of word 1. An unowned cell marks nothing.
void MarkOwnerChanged(SolveContext& solve, int x, int y)
{
    const int owner = solve.board->lattice[x][y].owner;
    if (owner > 0 && owner <= MAX_REGIONS)
        solve.index.regionChanged[owner / 64] |= uint64_t{1} << (owner % 64);
}

} // namespace

void ResetPieces(SolveContext& solve)
{
    SolveIndex& index = solve.index;
    index.pieces.link.fill(0);
    index.pieces.size.fill(1);
    index.pieces.dotlessAt.fill(-1);
    // Old entries of dotless and first may stay: a count of 0 hides the former, and StartPiece
    // writes the latter when a cell is claimed.
    index.pieces.dotlessCount = 0;
    index.pieces.regionCells.fill(0);
    index.pieces.largestRegion = 0;
    index.delayedJoinCount = 0;
    index.chains.valid = false;
    solve.reachAreas.Forget(*solve.board);
}

// StartPiece must come before any join, since it resets the cell's link and would cut it loose
// from its piece. The region's count and chain are updated at once even during a delay; only the
// joining waits.
void JoinClaimedCell(SolveContext& solve, int x, int y)
{
    SolveIndex& index = solve.index;
    CountRegionCell(index.pieces, solve.board->lattice[x][y].owner);
    ThreadIntoChain(solve, x, y);
    StartPiece(solve, x, y);
    if (index.delayingJoins)
        index.delayedJoins[index.delayedJoinCount++] = {x, y};
    else
        JoinNow(solve, x, y);
}

void BeginPieceJoinDelay(SolveContext& solve) { solve.index.delayingJoins = true; }

// By now every delayed cell has been started, so two neighbours claimed in the same delay do meet.
// Their second joining finds a common root and changes nothing.
void EndPieceJoinDelay(SolveContext& solve)
{
    SolveIndex& index = solve.index;
    index.delayingJoins = false;
    for (int i = 0; i < index.delayedJoinCount; ++i)
        JoinNow(solve, index.delayedJoins[i].x, index.delayedJoins[i].y);
    index.delayedJoinCount = 0;
}

LatticePos FirstRegionCell(SolveContext& solve, int region)
{
    EnsureRegionChains(solve);
    return CellOfIndex(solve.index.chains.head[region]);
}

LatticePos NextRegionCell(const SolveContext& solve, LatticePos cell)
{
    return CellOfIndex(solve.index.chains.next[CellIndexOf(cell.x, cell.y)]);
}

int PieceOf(SolveContext& solve, int x, int y) { return FindRoot(solve.index.pieces, CellIndexOf(x, y)); }

int PieceSize(const SolveContext& solve, int piece) { return solve.index.pieces.size[piece]; }

int LargestRegionCells(const SolveContext& solve) { return solve.index.pieces.largestRegion; }

// Removals shuffle the dotless list, so the starts have to be sorted here. Entries past the
// returned count are left untouched.
int DotlessPieceStarts(const SolveContext& solve, CellIndexList& starts)
{
    const Pieces& pieces = solve.index.pieces;
    for (int i = 0; i < pieces.dotlessCount; ++i)
        starts[i] = pieces.first[pieces.dotless[i]];
    std::sort(starts.begin(), starts.begin() + pieces.dotlessCount);
    return pieces.dotlessCount;
}

int NextRegionCellIndex(const SolveContext& solve, int index) { return solve.index.chains.next[index]; }

void EnsureRegionChains(SolveContext& solve)
{
    if (!solve.index.chains.valid)
        BuildChains(solve);
}

// Neither this nor NextRegionCellIndex checks that the chains are valid, so EnsureRegionChains has
// to come first.
int FirstRegionCellIndex(const SolveContext& solve, int region) { return solve.index.chains.head[region]; }

void MarkEdgeChanged(SolveContext& solve, int ex, int ey)
{
    solve.written.Note(ex, ey);
    if (solve.record)
        solve.record->NoteEdge(ex, ey);
    solve.reachAreas.EdgeDecided(*solve.board, ex, ey);
    // The cells on either side lie one step away across the edge.
    if (ex % 2 == 0) {
        // Edge (4, 5) lies between cells (4, 4) and (4, 6), and edge (5, 4) between (4, 4) and (6,
        // 4).
        MarkOwnerChanged(solve, ex, ey - 1);
        MarkOwnerChanged(solve, ex, ey + 1);
    } else {
        MarkOwnerChanged(solve, ex - 1, ey);
        MarkOwnerChanged(solve, ex + 1, ey);
    }
}

void MarkCellClaimed(SolveContext& solve, int x, int y)
{
    solve.written.Note(x, y);
    if (solve.record)
        solve.record->NoteClaim(x, y);
    solve.reachAreas.CellClaimed(*solve.board, x, y);
    MarkOwnerChanged(solve, x, y);
    MarkOwnerChanged(solve, x, y - 2);
    MarkOwnerChanged(solve, x, y + 2);
    MarkOwnerChanged(solve, x - 2, y);
    MarkOwnerChanged(solve, x + 2, y);
}

void MarkAllRegionsChanged(SolveContext& solve)
{
    // Filling whole words also sets bit 0 and bits past the highest id. TakeNextChangedRegion
    // turns away the latter, and a search that starts from 1 does not meet bit 0.
    std::fill_n(solve.index.regionChanged.begin(), RegionWordsInUse(solve.index), ~uint64_t{0});
}

int TakeNextChangedRegion(SolveContext& solve, int from)
{
    RegionBits& regionChanged = solve.index.regionChanged;
    const int last = std::min(solve.index.regionDots.count, MAX_REGIONS);
    if (from > last)
        return 0;
    int word = from / 64;
    // With regions 66 and 130 marked and a start at 70, the mask drops bits 0 to 5 of word 1 and
    // with them region 66; word 2 then yields bit 2, region 130.
    uint64_t bits = regionChanged[word] & (~uint64_t{0} << (from % 64));
    while (bits == 0) {
        if (++word > last / 64)
            return 0;
        bits = regionChanged[word];
    }
    const int region = word * 64 + std::countr_zero(bits);
    if (region > last)
        return 0;
    // Cleared before the caller works on the region, so a change made meanwhile marks it again for
    // a later search.
    regionChanged[word] &= ~(uint64_t{1} << (region % 64));
    return region;
}

namespace {

// Only the cells of the board are copied: their indices stay below the one
// past the last cell.
size_t BoardCellIndexEnd(const BoardState& board)
{
    return static_cast<size_t>(CellIndexOf(2 * board.boardWidth, 2 * board.boardHeight) + 1);
}

// dotless and dotlessAt point into each other, so they have to be copied together; list entries
// past the count mean nothing and are skipped.
void CopyPieces(const SolveContext& solve, const Pieces& from, Pieces& to)
{
    const size_t cells = BoardCellIndexEnd(*solve.board);
    for (auto member : {&Pieces::link, &Pieces::size, &Pieces::first, &Pieces::dotlessAt})
        std::copy_n((from.*member).begin(), cells, (to.*member).begin());
    std::copy_n(from.dotless.begin(), from.dotlessCount, to.dotless.begin());
    to.dotlessCount = from.dotlessCount;
    std::copy_n(from.regionCells.begin(), std::min(solve.index.regionDots.count, MAX_REGIONS) + 1,
        to.regionCells.begin());
    to.largestRegion = from.largestRegion;
}

// Within a solve the changed regions and the chains are kept too: a trial
// that starts from them as they were need not walk every region and cell
// again.
void CopyChangesAndChains(SolveContext& solve, bool saving)
{
    SolveIndex& index = solve.index;
    auto copy = [saving](auto& live, auto& saved, size_t count) {
        if (saving)
            std::copy_n(live.begin(), count, saved.begin());
        else
            std::copy_n(saved.begin(), count, live.begin());
    };
    copy(index.regionChanged, index.savedRegionChanged, RegionWordsInUse(index));
    if (saving)
        index.savedChains.valid = index.chains.valid;
    else
        index.chains.valid = index.savedChains.valid;
    // The flag was copied just above, so both sides agree and one test serves either direction.
    // Invalid chains are not worth copying, as they are rebuilt before use.
    if (index.chains.valid) {
        copy(index.chains.head, index.savedChains.head, std::min(index.regionDots.count, MAX_REGIONS) + 1);
        copy(index.chains.next, index.savedChains.next, BoardCellIndexEnd(*solve.board));
    }
}

} // namespace

void SaveSolveIndex(SolveContext& solve)
{
    CopyPieces(solve, solve.index.pieces, solve.index.savedPieces);
    // inStep has to be the same here as at the matching restore, which would otherwise load copies
    // that this call did not make.
    if (!solve.index.inStep)
        return;
    CopyChangesAndChains(solve, true);
    solve.reachAreas.Save(solve, solve.savedReachAreas);
}

void RestoreSolveIndex(SolveContext& solve)
{
    CopyPieces(solve, solve.index.savedPieces, solve.index.pieces);
    // Nothing but the pieces was saved in this case, so every region counts as changed and the
    // chains wait to be rebuilt from the lattice.
    if (!solve.index.inStep) {
        solve.index.chains.valid = false;
        MarkAllRegionsChanged(solve);
        solve.reachAreas.Forget(*solve.board);
        return;
    }
    CopyChangesAndChains(solve, false);
    solve.reachAreas.Restore(*solve.board, solve.savedReachAreas);
}
