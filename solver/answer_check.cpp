#include "solver/answer_check.h"

#include <array>

namespace {

// The shade a cell of the dot at `dot` takes: a dot's value plus 1.
int32_t ShadeOfBlock(const LatticePos& dot)
{
    return board.lattice[dot.x][dot.y].dot % DOT_CLOSED + 1;
}

bool IsWrongMark(const Division& division, int x, int y)
{
    const int32_t state = board.lattice[x][y].state;
    if (IsCellPosition(x, y))
        return state != NODE_EMPTY && state != ShadeOfBlock(division.DotOfCell(x, y));
    if (!IsEdgePosition(x, y))
        return false;
    const bool boundary = IsBoundary(division, x, y);
    return (state == NODE_WALL && !boundary) || (state == NODE_OPEN && boundary);
}

constexpr int MAX_CELLS = MAX_BOARD_SIDE * MAX_BOARD_SIDE;

// The blocks the walls close off, numbered from 1 in scan order, by lattice
// position of their cells.
std::array<std::array<int, LATTICE_DIM>, LATTICE_DIM> blockOfCell;
std::array<LatticePos, MAX_CELLS> blockCells;
std::array<LatticePos, MAX_CELLS + 1> blockDot;
std::array<int, MAX_CELLS + 1> blockDots;

// Floods the cells reached from (x, y) across edges that are not walls;
// returns how many.
int FloodBlock(int x, int y, int block)
{
    int count = 0;
    int next = 0;
    blockOfCell[x][y] = block;
    blockCells[count++] = {x, y};
    while (next < count) {
        const LatticePos cell = blockCells[next++];
        constexpr std::array<std::array<int, 2>, 4> steps = {{{0, -2}, {-2, 0}, {0, 2}, {2, 0}}};
        for (const auto& step : steps) {
            const int nx = cell.x + step[0];
            const int ny = cell.y + step[1];
            if (board.lattice[(cell.x + nx) / 2][(cell.y + ny) / 2].state == NODE_WALL || blockOfCell[nx][ny] != 0)
                continue;
            blockOfCell[nx][ny] = block;
            blockCells[count++] = {nx, ny};
        }
    }
    return count;
}

// The block holding the dot at (x, y): the block of all the cells around it,
// or 0 when they lie in different blocks.
int BlockOfDot(int x, int y)
{
    const int block = blockOfCell[x - x % 2][y - y % 2];
    for (int cx = x - x % 2; cx <= x + x % 2; cx += 2)
        for (int cy = y - y % 2; cy <= y + y % 2; cy += 2)
            if (blockOfCell[cx][cy] != block)
                return 0;
    return block;
}

} // namespace

bool WallsFormADivision()
{
    const int lastX = 2 * board.boardWidth;
    const int lastY = 2 * board.boardHeight;
    for (int x = 2; x <= lastX; x += 2)
        for (int y = 2; y <= lastY; y += 2)
            blockOfCell[x][y] = 0;
    // The frame's walls keep every flood on the board.
    int blocks = 0;
    for (int x = 2; x <= lastX; x += 2) {
        for (int y = 2; y <= lastY; y += 2) {
            if (blockOfCell[x][y] == 0) {
                ++blocks;
                FloodBlock(x, y, blocks);
                blockDots[blocks] = 0;
            }
        }
    }
    for (int x = 2; x <= lastX; ++x) {
        for (int y = 2; y <= lastY; ++y) {
            if (IsEdgePosition(x, y) && board.lattice[x][y].state == NODE_WALL) {
                const bool vertical = x % 2 != 0;
                const int before = vertical ? blockOfCell[x - 1][y] : blockOfCell[x][y - 1];
                const int after = vertical ? blockOfCell[x + 1][y] : blockOfCell[x][y + 1];
                if (before == after)
                    return false;  // a wall inside a block
            }
            if (board.lattice[x][y].dot % DOT_CLOSED == DOT_NONE)
                continue;
            const int block = BlockOfDot(x, y);
            if (block == 0 || ++blockDots[block] > 1)
                return false;
            blockDot[block] = {x, y};
        }
    }
    for (int x = 2; x <= lastX; x += 2) {
        for (int y = 2; y <= lastY; y += 2) {
            const int block = blockOfCell[x][y];
            if (blockDots[block] != 1)
                return false;
            const int mx = 2 * blockDot[block].x - x;
            const int my = 2 * blockDot[block].y - y;
            if (mx < 2 || mx > lastX || my < 2 || my > lastY || blockOfCell[mx][my] != block)
                return false;
        }
    }
    return true;
}

bool IsBoundary(const Division& division, int x, int y)
{
    const bool vertical = x % 2 != 0;
    const LatticePos& before = vertical ? division.DotOfCell(x - 1, y) : division.DotOfCell(x, y - 1);
    const LatticePos& after = vertical ? division.DotOfCell(x + 1, y) : division.DotOfCell(x, y + 1);
    return !(before == after);
}

std::optional<LatticePos> FirstMissingBoundary(const Division& division)
{
    for (int x = 2; x <= 2 * board.boardWidth; ++x)
        for (int y = 2; y <= 2 * board.boardHeight; ++y)
            if (IsEdgePosition(x, y) && board.lattice[x][y].state != NODE_WALL && IsBoundary(division, x, y))
                return LatticePos{x, y};
    return std::nullopt;
}

std::optional<LatticePos> FirstWrongMark(const Division& division)
{
    for (int x = 2; x <= 2 * board.boardWidth; ++x)
        for (int y = 2; y <= 2 * board.boardHeight; ++y)
            if (IsWrongMark(division, x, y))
                return LatticePos{x, y};
    return std::nullopt;
}

AnswerJudgement JudgeAnswer(const PuzzleAnalysis& analysis)
{
    if (analysis.divisions == 0)
        return {AnswerVerdict::UNSOLVABLE, {}};
    if (analysis.divisions == MANY_DIVISIONS)
        return {AnswerVerdict::AMBIGUOUS, {}};
    if (const auto wrong = FirstWrongMark(analysis.first))
        return {AnswerVerdict::WRONG, *wrong};
    if (FirstMissingBoundary(analysis.first))
        return {AnswerVerdict::INCOMPLETE, {}};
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
    }
    return "-";
}
