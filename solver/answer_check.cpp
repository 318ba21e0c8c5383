/*
 * Judges a board in two independent ways. One compares the player's marks with the division from
 * an analysis and looks for wrong marks before missing boundaries. The other uses only walls and
 * dots: it floods the cells into numbered blocks, assigns each dot to its block, then checks that
 * every cell has its mirror cell in the same block. Neither changes the board, and both strip the
 * closed part of a dot's value before using it.
 */
#include "solver/answer_check.h"

#include <array>
#include <memory>

namespace {

// The shade a cell of the dot at `dot` takes: a dot's value plus 1.
int32_t ShadeOfBlock(const BoardState& board, const LatticePos& dot)
{
    return board.lattice[dot.x][dot.y].dot % DOT_CLOSED + 1;
}

// Empty cells and undecided edges pass, and so does a position that is neither a cell nor an edge.
bool IsWrongMark(const BoardState& board, const Division& division, int x, int y)
{
    const int32_t state = board.lattice[x][y].state;
    if (IsCellPosition(x, y))
        return state != NODE_EMPTY && state != ShadeOfBlock(board, division.DotOfCell(x, y));
    if (!IsEdgePosition(x, y))
        return false;
    const bool boundary = IsBoundary(division, x, y);
    return (state == NODE_WALL && !boundary) || (state == NODE_OPEN && boundary);
}

constexpr int MAX_CELLS = MAX_BOARD_SIDE * MAX_BOARD_SIDE;

// The blocks the walls close off, numbered from 1 in scan order, by lattice
// position of their cells.
struct WalledBlocks {
    // 0 means not reached yet, so the block number doubles as the visited mark.
    std::array<std::array<int, LATTICE_DIM>, LATTICE_DIM> blockOfCell{};
    std::array<LatticePos, MAX_CELLS> cells{};
    // Indexed by block number, which starts at 1, hence one entry more than there are cells.
    std::array<LatticePos, MAX_CELLS + 1> dot{};
    std::array<int, MAX_CELLS + 1> dots{};

    // Floods the cells reached from (x, y) across edges that are not walls.
    void Flood(const BoardState& board, int x, int y, int block)
    {
        // The queue starts again at the front of `cells` for each block. A cell gets its number
        // when it is queued, not when it is taken out, so it never enters twice and MAX_CELLS
        // entries are enough.
        int count = 0;
        int next = 0;
        blockOfCell[x][y] = block;
        cells[count++] = {x, y};
        while (next < count) {
            const LatticePos cell = cells[next++];
            constexpr std::array<std::array<int, 2>, 4> steps = {{{0, -2}, {-2, 0}, {0, 2}, {2, 0}}};
            for (const auto& step : steps) {
                const int nx = cell.x + step[0];
                const int ny = cell.y + step[1];
                // The midpoint of two neighbouring cells is the edge between them: (5, 2) for
                // cells (4, 2) and (6, 2). The wall is tested first, so a neighbour behind the
                // frame is rejected before its block is looked up.
                if (board.lattice[(cell.x + nx) / 2][(cell.y + ny) / 2].state == NODE_WALL
                    || blockOfCell[nx][ny] != 0)
                    continue;
                blockOfCell[nx][ny] = block;
                cells[count++] = {nx, ny};
            }
        }
    }

    // The block holding the dot at (x, y): the block of all the cells around
    // it, or 0 when they lie in different blocks.
    int BlockOfDot(int x, int y) const
    {
        // The remainder is 0 on a cell's centre line and 1 between cells, so one, two or four
        // cells are compared. A dot at (5, 4) checks (4, 4) and (6, 4).
        const int block = blockOfCell[x - x % 2][y - y % 2];
        for (int cx = x - x % 2; cx <= x + x % 2; cx += 2)
            for (int cy = y - y % 2; cy <= y + y % 2; cy += 2)
                if (blockOfCell[cx][cy] != block)
                    return 0;
        return block;
    }
};

} // namespace

bool WallsFormADivision(const BoardState& board)
{
    // About 90 KB: made for each call, which costs little beside the walk.
    const auto blocks = std::make_unique<WalledBlocks>();
    const int lastX = 2 * board.boardWidth;
    const int lastY = 2 * board.boardHeight;
    // The frame's walls keep every flood on the board.
    int count = 0;
    for (int x = 2; x <= lastX; x += 2) {
        for (int y = 2; y <= lastY; y += 2) {
            if (blocks->blockOfCell[x][y] == 0) {
                ++count;
                blocks->Flood(board, x, y, count);
                blocks->dots[count] = 0;
            }
        }
    }
    // Starts only after all cells are numbered, since both the wall test and the dot test read
    // blocks on either side of a position.
    for (int x = 2; x <= lastX; ++x) {
        for (int y = 2; y <= lastY; ++y) {
            if (IsEdgePosition(x, y) && board.lattice[x][y].state == NODE_WALL) {
                const bool vertical = x % 2 != 0;
                const int before = vertical ? blocks->blockOfCell[x - 1][y] : blocks->blockOfCell[x][y - 1];
                const int after = vertical ? blocks->blockOfCell[x + 1][y] : blocks->blockOfCell[x][y + 1];
                // Equal numbers mean the flood got round the wall, so it separates nothing.
                if (before == after)
                    return false;  // a wall inside a block
            }
            if (board.lattice[x][y].dot % DOT_CLOSED == DOT_NONE)
                continue;
            const int block = blocks->BlockOfDot(x, y);
            // Fails for a dot on the border between blocks and for the second dot of a block.
            if (block == 0 || ++blocks->dots[block] > 1)
                return false;
            blocks->dot[block] = {x, y};
        }
    }
    for (int x = 2; x <= lastX; x += 2) {
        for (int y = 2; y <= lastY; y += 2) {
            const int block = blocks->blockOfCell[x][y];
            // Two dots were ruled out above, so this finds blocks without a dot, whose `dot` entry
            // was never set.
            if (blocks->dots[block] != 1)
                return false;
            // The mirror of x through a dot at d is 2d - x: with the dot at 5, cell 4 maps to 6.
            // The result is even again, so it is a cell position whenever it lies on the board.
            const int mx = 2 * blocks->dot[block].x - x;
            const int my = 2 * blocks->dot[block].y - y;
            // The range tests must come before the lookup, because a mirror can have a negative
            // index: a dot at 2 sends cell 8 to -4.
            if (mx < 2 || mx > lastX || my < 2 || my > lastY || blocks->blockOfCell[mx][my] != block)
                return false;
        }
    }
    return true;
}

bool IsBoundary(const Division& division, int x, int y)
{
    // The parity of x tells which two cells the edge separates. Blocks are compared by the
    // position of their dots, as a division holds no block numbers.
    const bool vertical = x % 2 != 0;
    const LatticePos& before = vertical ? division.DotOfCell(x - 1, y) : division.DotOfCell(x, y - 1);
    const LatticePos& after = vertical ? division.DotOfCell(x + 1, y) : division.DotOfCell(x, y + 1);
    return !(before == after);
}

std::optional<LatticePos> FirstMissingBoundary(const BoardState& board, const Division& division)
{
    // An open mark on a boundary counts as missing here too, but JudgeAnswer has already returned
    // WRONG for it.
    for (int x = 2; x <= 2 * board.boardWidth; ++x)
        for (int y = 2; y <= 2 * board.boardHeight; ++y)
            if (IsEdgePosition(x, y) && board.lattice[x][y].state != NODE_WALL && IsBoundary(division, x, y))
                return LatticePos{x, y};
    return std::nullopt;
}

std::optional<LatticePos> FirstWrongMark(const BoardState& board, const Division& division)
{
    for (int x = 2; x <= 2 * board.boardWidth; ++x)
        for (int y = 2; y <= 2 * board.boardHeight; ++y)
            if (IsWrongMark(board, division, x, y))
                return LatticePos{x, y};
    return std::nullopt;
}

AnswerJudgement JudgeAnswer(const BoardState& board, const PuzzleAnalysis& analysis)
{
    // These three counts return before analysis.first is read, because it is the answer only when
    // the division is unique.
    if (analysis.divisions == DIVISIONS_UNKNOWN)
        return {AnswerVerdict::UNKNOWN, {}};
    if (analysis.divisions == 0)
        return {AnswerVerdict::UNSOLVABLE, {}};
    if (analysis.divisions == MANY_DIVISIONS)
        return {AnswerVerdict::AMBIGUOUS, {}};
    // A board with both wrong marks and missing walls is WRONG, not INCOMPLETE.
    if (const auto wrong = FirstWrongMark(board, analysis.first))
        return {AnswerVerdict::WRONG, *wrong};
    if (FirstMissingBoundary(board, analysis.first))
        return {AnswerVerdict::INCOMPLETE, {}};
    // Unshaded cells and undecided edges inside blocks do not prevent this verdict.
    return {AnswerVerdict::CORRECT, {}};
}

const char* AnswerVerdictName(AnswerVerdict verdict)
{
    switch (verdict) {
    case AnswerVerdict::CORRECT: return "correct";
    case AnswerVerdict::INCOMPLETE: return "incomplete";
    case AnswerVerdict::WRONG: return "wrong";
    case AnswerVerdict::AMBIGUOUS: return "ambiguous";
    case AnswerVerdict::UNSOLVABLE: return "unsolvable";
    case AnswerVerdict::UNKNOWN: return "unknown";
    }
    return "-";
}
