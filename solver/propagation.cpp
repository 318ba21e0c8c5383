#include <array>

#include "solver/solve_index.h"
#include "solver/passes.h"
#include "solver/written_nodes.h"

namespace {

// A cell's four sides in the order every pass looks at them: above, below,
// left, right. The neighbour cell lies twice as far as the edge.
struct Side {
    int dx;
    int dy;
};
constexpr std::array<Side, 4> CELL_SIDES = {{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};

// Decides the sides of one cell of the region and mirrors its walls; true
// when a side is still undecided afterwards.
bool PropagateCell(int i, int j, int dx, int dy, int region)
{
    for (const Side& side : CELL_SIDES) {
        // A decided edge stays as it is, so its neighbour need not be read.
        if (board.lattice[i + side.dx][j + side.dy].state != NODE_EMPTY)
            continue;
        const LatticeNode& neighbour = board.lattice[i + 2 * side.dx][j + 2 * side.dy];
        if (neighbour.owner > 0)
            SetEdgeIfUndecided(i + side.dx, j + side.dy, neighbour.owner == region ? NODE_OPEN : NODE_WALL);
    }
    bool undecided = false;
    for (const Side& side : CELL_SIDES) {
        const int ex = i + side.dx;
        const int ey = j + side.dy;
        if (board.lattice[ex][ey].state == NODE_WALL)
            SetMirrorWall(ex, ey, dx, dy);
    }
    for (const Side& side : CELL_SIDES)
        undecided = undecided || board.lattice[i + side.dx][j + side.dy].state == NODE_EMPTY;
    return undecided;
}

void CloseDot(int dx, int dy)
{
    board.lattice[dx][dy].dot += DOT_CLOSED;
    NoteNodeWritten(dx, dy);
}

void PropagateChainedRegion(int dx, int dy, int region)
{
    bool undecided = false;
    for (LatticePos cell = FirstRegionCell(region); cell.x != 0; cell = NextRegionCell(cell))
        undecided = PropagateCell(cell.x, cell.y, dx, dy, region) || undecided;
    if (!undecided)
        CloseDot(dx, dy);
}

} // namespace

void SetEdgeIfUndecided(int x, int y, int value)
{
    LatticeNode& edge = board.lattice[x][y];
    if (edge.state != NODE_EMPTY)
        return;
    edge.state = value;
    changedFlag = 1;
    MarkEdgeChanged(x, y);
}

void SetMirrorWall(int ex, int ey, int dx, int dy)
{
    LatticeNode& mirror = board.lattice[2 * dx - ex][2 * dy - ey];
    if (mirror.state == NODE_OPEN) {
        board.statusCode = STATUS_INVALID;
    } else if (mirror.state == NODE_EMPTY) {
        mirror.state = NODE_WALL;
        changedFlag = 1;
        MarkEdgeChanged(2 * dx - ex, 2 * dy - ey);
    }
}

void PropagateRegion(int dx, int dy, int region)
{
    bool undecided = false;
    for (int x = 2; x <= 2 * board.boardWidth; x += 2)
        for (int y = 2; y <= 2 * board.boardHeight; y += 2)
            if (board.lattice[x][y].owner == region)
                undecided = PropagateCell(x, y, dx, dy, region) || undecided;
    if (!undecided)
        CloseDot(dx, dy);
}

void PropagateAll()
{
    if (!solveIndexInStep) {
        for (int x = 2; x <= 2 * board.boardWidth; ++x)
            for (int y = 2; y <= 2 * board.boardHeight; ++y)
                if (IsOpenDot(board.lattice[x][y].dot))
                    PropagateRegion(x, y, board.lattice[x][y].owner);
        return;
    }
    // A region around which nothing changed since its last propagation
    // would decide nothing and stay as open as it is. A closed dot stays
    // closed until a restore, which brings back the changes as saved.
    for (int region = TakeNextChangedRegion(1); region != 0; region = TakeNextChangedRegion(region + 1)) {
        const LatticePos dot = regionDots.dot[region];
        if (IsOpenDot(board.lattice[dot.x][dot.y].dot))
            PropagateChainedRegion(dot.x, dot.y, region);
    }
}
