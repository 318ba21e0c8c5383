#include "solver/solve_index.h"

#include <algorithm>

#include "solver/unowned_areas.h"

RegionDotTable regionDots;
bool solveIndexInStep = false;

namespace {

constexpr int PIECE_STRIDE = LATTICE_DIM / 2;
constexpr int PIECE_CELLS = PIECE_STRIDE * PIECE_STRIDE;

int CellIndex(int x, int y) { return (x / 2) * PIECE_STRIDE + y / 2; }

// Union-find over cells: link[i] is the index of the cell's parent plus 1, or
// 0 for a root; size[root] is its piece's cell count.
struct Pieces {
    std::array<int32_t, PIECE_CELLS> link{};
    std::array<int32_t, PIECE_CELLS> size{};
};

Pieces pieces;
Pieces savedPieces;

bool delayingJoins = false;
std::array<GridPos, PIECE_CELLS> delayedJoins;
int delayedJoinCount = 0;

std::array<uint8_t, MAX_REGIONS + 1> regionChanged{};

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

void Join(int a, int b)
{
    a = FindRoot(a);
    b = FindRoot(b);
    if (a == b)
        return;
    if (pieces.size[a] < pieces.size[b])
        std::swap(a, b);
    pieces.link[b] = a + 1;
    pieces.size[a] += pieces.size[b];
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

void MarkOwnerChanged(int x, int y)
{
    const int owner = board.lattice[x][y].owner;
    if (owner > 0 && owner <= MAX_REGIONS)
        regionChanged[owner] = 1;
}

} // namespace

void ResetPieces()
{
    pieces.link.fill(0);
    pieces.size.fill(1);
    delayedJoinCount = 0;
    reachAreas.Forget();
}

void JoinClaimedCell(int x, int y)
{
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

int PieceOf(int x, int y) { return FindRoot(CellIndex(x, y)); }

int PieceSize(int piece) { return pieces.size[piece]; }

void MarkEdgeChanged(int ex, int ey)
{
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
    reachAreas.CellClaimed(x, y);
    MarkOwnerChanged(x, y);
    MarkOwnerChanged(x, y - 2);
    MarkOwnerChanged(x, y + 2);
    MarkOwnerChanged(x - 2, y);
    MarkOwnerChanged(x + 2, y);
}

void MarkAllRegionsChanged() { regionChanged.fill(1); }

bool TakeRegionChange(int region)
{
    const bool changed = regionChanged[region] != 0;
    regionChanged[region] = 0;
    return changed;
}

void SaveSolveIndex() { savedPieces = pieces; }

void RestoreSolveIndex()
{
    pieces = savedPieces;
    MarkAllRegionsChanged();
    reachAreas.Forget();
}
