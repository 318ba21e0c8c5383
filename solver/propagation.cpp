#include <array>

#include "solver/solve_index.h"
#include "solver/passes.h"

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
bool PropagateCell(SolveContext& solve, int i, int j, int dx, int dy, int region)
{
    const Lattice& lattice = solve.board->lattice;
    for (const Side& side : CELL_SIDES) {
        // A decided edge stays as it is, so its neighbour need not be read.
        if (lattice[i + side.dx][j + side.dy].state != NODE_EMPTY)
            continue;
        const LatticeNode& neighbour = lattice[i + 2 * side.dx][j + 2 * side.dy];
        if (neighbour.owner > 0)
            SetEdgeIfUndecided(solve, i + side.dx, j + side.dy, neighbour.owner == region ? NODE_OPEN : NODE_WALL);
    }
    bool undecided = false;
    for (const Side& side : CELL_SIDES) {
        const int ex = i + side.dx;
        const int ey = j + side.dy;
        if (lattice[ex][ey].state == NODE_WALL)
            SetMirrorWall(solve, ex, ey, dx, dy);
    }
    for (const Side& side : CELL_SIDES)
        undecided = undecided || lattice[i + side.dx][j + side.dy].state == NODE_EMPTY;
    return undecided;
}

void CloseDot(SolveContext& solve, int dx, int dy)
{
    solve.board->lattice[dx][dy].dot += DOT_CLOSED;
    solve.written.Note(dx, dy);
}

void PropagateChainedRegion(SolveContext& solve, int dx, int dy, int region)
{
    bool undecided = false;
    for (LatticePos cell = FirstRegionCell(solve, region); cell.x != 0; cell = NextRegionCell(solve, cell))
        undecided = PropagateCell(solve, cell.x, cell.y, dx, dy, region) || undecided;
    if (!undecided)
        CloseDot(solve, dx, dy);
}

} // namespace

void SetEdgeIfUndecided(SolveContext& solve, int x, int y, int value)
{
    LatticeNode& edge = solve.board->lattice[x][y];
    if (edge.state != NODE_EMPTY)
        return;
    edge.state = value;
    solve.work.changedFlag = 1;
    MarkEdgeChanged(solve, x, y);
}

void SetMirrorWall(SolveContext& solve, int ex, int ey, int dx, int dy)
{
    LatticeNode& mirror = solve.board->lattice[2 * dx - ex][2 * dy - ey];
    if (mirror.state == NODE_OPEN) {
        solve.board->statusCode = STATUS_INVALID;
    } else if (mirror.state == NODE_EMPTY) {
        mirror.state = NODE_WALL;
        solve.work.changedFlag = 1;
        MarkEdgeChanged(solve, 2 * dx - ex, 2 * dy - ey);
    }
}

void PropagateRegion(SolveContext& solve, int dx, int dy, int region)
{
    const BoardState& board = *solve.board;
    bool undecided = false;
    for (int x = 2; x <= 2 * board.boardWidth; x += 2)
        for (int y = 2; y <= 2 * board.boardHeight; y += 2)
            if (board.lattice[x][y].owner == region)
                undecided = PropagateCell(solve, x, y, dx, dy, region) || undecided;
    if (!undecided)
        CloseDot(solve, dx, dy);
}

void PropagateAll(SolveContext& solve)
{
    const BoardState& board = *solve.board;
    if (!solve.index.inStep) {
        for (int x = 2; x <= 2 * board.boardWidth; ++x)
            for (int y = 2; y <= 2 * board.boardHeight; ++y)
                if (IsOpenDot(board.lattice[x][y].dot))
                    PropagateRegion(solve, x, y, board.lattice[x][y].owner);
        return;
    }
    // A region around which nothing changed since its last propagation
    // would decide nothing and stay as open as it is. A closed dot stays
    // closed until a restore, which brings back the changes as saved.
    for (int region = TakeNextChangedRegion(solve, 1); region != 0;
         region = TakeNextChangedRegion(solve, region + 1)) {
        const LatticePos dot = solve.index.regionDots.dot[region];
        if (IsOpenDot(board.lattice[dot.x][dot.y].dot))
            PropagateChainedRegion(solve, dot.x, dot.y, region);
    }
}
