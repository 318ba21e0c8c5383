#include "solver/solve_index.h"

#include <algorithm>
#include <bit>

#include "solver/unowned_areas.h"
#include "solver/written_nodes.h"

RegionDotTable regionDots;
bool solveIndexInStep = false;

namespace {

constexpr int PIECE_CELLS = CELL_INDEX_STRIDE * CELL_INDEX_STRIDE;

int CellIndex(int x, int y) { return CellIndexOf(x, y); }

// Union-find over cells: link[i] is the index of the cell's parent plus 1, or
// 0 for a root; size[root] is its piece's cell count and first[root] its
// first cell in scan order. The roots of the pieces that hold no cell the
// seeding gave their region stand in dotless[0..dotlessCount-1], each at
// dotlessAt[root] (-1 for the others).
struct Pieces {
    std::array<int32_t, PIECE_CELLS> link{};
    std::array<int32_t, PIECE_CELLS> size{};
    std::array<int32_t, PIECE_CELLS> first{};
    std::array<int32_t, PIECE_CELLS> dotlessAt{};
    std::array<int32_t, PIECE_CELLS> dotless{};
    int32_t dotlessCount = 0;
    // Cells owned per region id, and the most that any region owns.
    std::array<int32_t, MAX_REGIONS + 1> regionCells{};
    int32_t largestRegion = 0;
};

Pieces pieces;
Pieces savedPieces;

bool delayingJoins = false;
std::array<LatticePos, PIECE_CELLS> delayedJoins;
int delayedJoinCount = 0;

// One bit per region id, so that the changed ones are found word by word.
constexpr int REGION_WORDS = MAX_REGIONS / 64 + 1;
std::array<uint64_t, REGION_WORDS> regionChanged{};

int RegionWordsInUse() { return std::min(regionDots.count, MAX_REGIONS) / 64 + 1; }

// Chains of region cells by cell index, which grows in scan order; -1 ends
// a chain. Rebuilt when first needed after a seeding or a restore.
constexpr int CHAIN_END = -1;
bool chainsValid = false;
std::array<int32_t, MAX_REGIONS + 1> chainHead;
std::array<int32_t, PIECE_CELLS> chainNext;

LatticePos CellAt(int index)
{
    static_assert(CHAIN_END < 0);
    return CellOfIndex(index);
}

void BuildChains()
{
    const int regions = std::min(regionDots.count, MAX_REGIONS);
    std::fill(chainHead.begin(), chainHead.begin() + regions + 1, CHAIN_END);
    for (int x = 2 * board.boardWidth; x >= 2; x -= 2) {
        for (int y = 2 * board.boardHeight; y >= 2; y -= 2) {
            const int owner = board.lattice[x][y].owner;
            if (owner <= 0 || owner > regions)
                continue;
            const int index = CellIndex(x, y);
            chainNext[index] = chainHead[owner];
            chainHead[owner] = index;
        }
    }
    chainsValid = true;
}

void ThreadIntoChain(int x, int y)
{
    const int owner = board.lattice[x][y].owner;
    if (!chainsValid || owner <= 0 || owner > regionDots.count)
        return;
    const int index = CellIndex(x, y);
    int32_t* link = &chainHead[owner];
    while (*link != CHAIN_END && *link < index)
        link = &chainNext[*link];
    chainNext[index] = *link;
    *link = index;
}

int FindRoot(int i)
{
    while (pieces.link[i] != 0) {
        const int parent = pieces.link[i] - 1;
        if (pieces.link[parent] != 0)
            pieces.link[i] = pieces.link[parent];  // path halving
        i = parent;
    }
    return i;
}

void DropDotless(int root)
{
    const int at = pieces.dotlessAt[root];
    if (at < 0)
        return;
    const int last = pieces.dotless[--pieces.dotlessCount];
    pieces.dotless[at] = last;
    pieces.dotlessAt[last] = at;
    pieces.dotlessAt[root] = -1;
}

// A claimed cell starts as a piece of its own: without the dot, unless the
// seeding gave it.
void StartPiece(int x, int y)
{
    const int index = CellIndex(x, y);
    pieces.link[index] = 0;
    pieces.size[index] = 1;
    pieces.first[index] = index;
    pieces.dotlessAt[index] = -1;
    const int owner = board.lattice[x][y].owner;
    const bool seeded = owner >= 1 && owner <= regionDots.count && regionDots.seedCell[owner] == LatticePos{x, y};
    if (!seeded) {
        pieces.dotlessAt[index] = pieces.dotlessCount;
        pieces.dotless[pieces.dotlessCount++] = index;
    }
}

void Join(int a, int b)
{
    a = FindRoot(a);
    b = FindRoot(b);
    if (a == b)
        return;
    if (pieces.size[a] < pieces.size[b])
        std::swap(a, b);
    const bool dotless = pieces.dotlessAt[a] >= 0 && pieces.dotlessAt[b] >= 0;
    DropDotless(b);
    if (!dotless)
        DropDotless(a);
    pieces.link[b] = a + 1;
    pieces.size[a] += pieces.size[b];
    pieces.first[a] = std::min(pieces.first[a], pieces.first[b]);
}

void JoinNow(int x, int y)
{
    const int owner = board.lattice[x][y].owner;
    const int self = CellIndex(x, y);
    constexpr std::array<std::array<int, 2>, 4> sides = {{{0, -2}, {-2, 0}, {0, 2}, {2, 0}}};
    for (const auto& side : sides) {
        const int nx = x + side[0];
        const int ny = y + side[1];
        if (IsInsideFrame(nx, ny) && board.lattice[nx][ny].owner == owner)
            Join(self, CellIndex(nx, ny));
    }
}

void CountRegionCell(int owner)
{
    if (owner > 0 && owner <= MAX_REGIONS)
        pieces.largestRegion = std::max(pieces.largestRegion, ++pieces.regionCells[owner]);
}

void MarkOwnerChanged(int x, int y)
{
    const int owner = board.lattice[x][y].owner;
    if (owner > 0 && owner <= MAX_REGIONS)
        regionChanged[owner / 64] |= uint64_t{1} << (owner % 64);
}

} // namespace

void ResetPieces()
{
    pieces.link.fill(0);
    pieces.size.fill(1);
    pieces.dotlessAt.fill(-1);
    pieces.dotlessCount = 0;
    pieces.regionCells.fill(0);
    pieces.largestRegion = 0;
    delayedJoinCount = 0;
    chainsValid = false;
    reachAreas.Forget();
}

void JoinClaimedCell(int x, int y)
{
    CountRegionCell(board.lattice[x][y].owner);
    ThreadIntoChain(x, y);
    StartPiece(x, y);
    if (delayingJoins)
        delayedJoins[delayedJoinCount++] = {x, y};
    else
        JoinNow(x, y);
}

void BeginPieceJoinDelay() { delayingJoins = true; }

void EndPieceJoinDelay()
{
    delayingJoins = false;
    for (int i = 0; i < delayedJoinCount; ++i)
        JoinNow(delayedJoins[i].x, delayedJoins[i].y);
    delayedJoinCount = 0;
}

LatticePos FirstRegionCell(int region)
{
    if (!chainsValid)
        BuildChains();
    return CellAt(chainHead[region]);
}

LatticePos NextRegionCell(LatticePos cell) { return CellAt(chainNext[CellIndex(cell.x, cell.y)]); }

int PieceOf(int x, int y) { return FindRoot(CellIndex(x, y)); }

int PieceSize(int piece) { return pieces.size[piece]; }

int LargestRegionCells() { return pieces.largestRegion; }

int DotlessPieceStarts(std::array<int32_t, LATTICE_DIM * LATTICE_DIM / 4>& starts)
{
    for (int i = 0; i < pieces.dotlessCount; ++i)
        starts[i] = pieces.first[pieces.dotless[i]];
    std::sort(starts.begin(), starts.begin() + pieces.dotlessCount);
    return pieces.dotlessCount;
}


int NextRegionCellIndex(int index) { return chainNext[index]; }

void EnsureRegionChains()
{
    if (!chainsValid)
        BuildChains();
}

int FirstRegionCellIndex(int region) { return chainHead[region]; }

void MarkEdgeChanged(int ex, int ey)
{
    NoteNodeWritten(ex, ey);
    reachAreas.EdgeDecided(ex, ey);
    // The cells on either side lie one step away across the edge.
    if (ex % 2 == 0) {
        MarkOwnerChanged(ex, ey - 1);
        MarkOwnerChanged(ex, ey + 1);
    } else {
        MarkOwnerChanged(ex - 1, ey);
        MarkOwnerChanged(ex + 1, ey);
    }
}

void MarkCellClaimed(int x, int y)
{
    NoteNodeWritten(x, y);
    reachAreas.CellClaimed(x, y);
    MarkOwnerChanged(x, y);
    MarkOwnerChanged(x, y - 2);
    MarkOwnerChanged(x, y + 2);
    MarkOwnerChanged(x - 2, y);
    MarkOwnerChanged(x + 2, y);
}

void MarkAllRegionsChanged() { std::fill_n(regionChanged.begin(), RegionWordsInUse(), ~uint64_t{0}); }

int TakeNextChangedRegion(int from)
{
    const int last = std::min(regionDots.count, MAX_REGIONS);
    if (from > last)
        return 0;
    int word = from / 64;
    uint64_t bits = regionChanged[word] & (~uint64_t{0} << (from % 64));
    while (bits == 0) {
        if (++word > last / 64)
            return 0;
        bits = regionChanged[word];
    }
    const int region = word * 64 + std::countr_zero(bits);
    if (region > last)
        return 0;
    regionChanged[word] &= ~(uint64_t{1} << (region % 64));
    return region;
}

namespace {

std::array<uint64_t, REGION_WORDS> savedRegionChanged{};
bool savedChainsValid = false;
std::array<int32_t, MAX_REGIONS + 1> savedChainHead;
std::array<int32_t, PIECE_CELLS> savedChainNext;

// Only the cells of the board are copied: their indices stay below the one
// past the last cell.
size_t BoardCellIndexEnd() { return static_cast<size_t>(CellIndex(2 * board.boardWidth, 2 * board.boardHeight) + 1); }

void CopyPieces(const Pieces& from, Pieces& to)
{
    const size_t cells = BoardCellIndexEnd();
    for (auto member : {&Pieces::link, &Pieces::size, &Pieces::first, &Pieces::dotlessAt})
        std::copy_n((from.*member).begin(), cells, (to.*member).begin());
    std::copy_n(from.dotless.begin(), from.dotlessCount, to.dotless.begin());
    to.dotlessCount = from.dotlessCount;
    std::copy_n(from.regionCells.begin(), std::min(regionDots.count, MAX_REGIONS) + 1, to.regionCells.begin());
    to.largestRegion = from.largestRegion;
}

// Within a solve the changed regions and the chains are kept too: a trial
// that starts from them as they were need not walk every region and cell
// again.
void CopyChangesAndChains(bool saving)
{
    auto copy = [saving](auto& live, auto& saved, size_t count) {
        if (saving)
            std::copy_n(live.begin(), count, saved.begin());
        else
            std::copy_n(saved.begin(), count, live.begin());
    };
    copy(regionChanged, savedRegionChanged, RegionWordsInUse());
    if (saving)
        savedChainsValid = chainsValid;
    else
        chainsValid = savedChainsValid;
    if (chainsValid) {
        copy(chainHead, savedChainHead, std::min(regionDots.count, MAX_REGIONS) + 1);
        copy(chainNext, savedChainNext, BoardCellIndexEnd());
    }
}

} // namespace

void SaveSolveIndex()
{
    CopyPieces(pieces, savedPieces);
    if (!solveIndexInStep)
        return;
    CopyChangesAndChains(true);
    reachAreas.Save();
}

void RestoreSolveIndex()
{
    CopyPieces(savedPieces, pieces);
    if (!solveIndexInStep) {
        chainsValid = false;
        MarkAllRegionsChanged();
        reachAreas.Forget();
        return;
    }
    CopyChangesAndChains(false);
    reachAreas.Restore();
}
