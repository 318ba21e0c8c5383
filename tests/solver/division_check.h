// Checks that the lattice holds a valid division of the board: the rules of
// the puzzle, independent of how the solver got there.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "board/board_document.h"

namespace division_check {

inline std::string At(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

struct BlockDot {
    int x = 0;
    int y = 0;
    int count = 0;
};

// The block a dot lies in, or -1 when it lies on a boundary between blocks.
inline int BlockOfDot(int x, int y)
{
    const auto owner = [](int cx, int cy) { return board.lattice[cx][cy].owner; };
    if (x % 2 == 0 && y % 2 == 0)
        return owner(x, y);
    if (x % 2 == 0)
        return owner(x, y - 1) == owner(x, y + 1) ? owner(x, y - 1) : -1;
    if (y % 2 == 0)
        return owner(x - 1, y) == owner(x + 1, y) ? owner(x - 1, y) : -1;
    const int first = owner(x - 1, y - 1);
    const bool same = owner(x + 1, y - 1) == first && owner(x - 1, y + 1) == first && owner(x + 1, y + 1) == first;
    return same ? first : -1;
}

// Cells of one block reachable side by side from (x, y).
inline int CountConnected(int x, int y)
{
    const int block = board.lattice[x][y].owner;
    std::vector<std::array<int, 2>> stack{{x, y}};
    std::vector<std::vector<bool>> seen(LATTICE_DIM, std::vector<bool>(LATTICE_DIM, false));
    seen[x][y] = true;
    int count = 0;
    while (!stack.empty()) {
        const auto [cx, cy] = stack.back();
        stack.pop_back();
        ++count;
        for (const auto [dx, dy] : {std::array<int, 2>{0, -2}, {0, 2}, {-2, 0}, {2, 0}}) {
            const int nx = cx + dx;
            const int ny = cy + dy;
            if (nx < 2 || nx > 2 * board.boardWidth || ny < 2 || ny > 2 * board.boardHeight)
                continue;
            if (!seen[nx][ny] && board.lattice[nx][ny].owner == block) {
                seen[nx][ny] = true;
                stack.push_back({nx, ny});
            }
        }
    }
    return count;
}

// Empty when every cell is owned, and every block is connected, holds
// exactly one dot, is point-symmetric about it and is shaded by its colour;
// otherwise the first fault found.
inline std::string DivisionFault()
{
    const int lastX = 2 * board.boardWidth;
    const int lastY = 2 * board.boardHeight;
    std::vector<BlockDot> dots(LATTICE_DIM * LATTICE_DIM);
    std::vector<int> cellsOf(LATTICE_DIM * LATTICE_DIM, 0);
    for (int x = 2; x <= lastX; ++x) {
        for (int y = 2; y <= lastY; ++y) {
            const LatticeNode& node = board.lattice[x][y];
            if (x % 2 == 0 && y % 2 == 0) {
                if (node.state <= 0 || node.owner <= 0 || node.owner >= LATTICE_DIM * LATTICE_DIM)
                    return "cell " + At(x, y) + " is not owned";
                ++cellsOf[node.owner];
            }
            if (node.dot <= 0)
                continue;
            const int block = BlockOfDot(x, y);
            if (block < 0)
                return "dot " + At(x, y) + " lies on a boundary";
            if (++dots[block].count > 1)
                return "block " + std::to_string(block) + " holds a second dot at " + At(x, y);
            dots[block].x = x;
            dots[block].y = y;
        }
    }
    for (int x = 2; x <= lastX; x += 2) {
        for (int y = 2; y <= lastY; y += 2) {
            const LatticeNode& cell = board.lattice[x][y];
            const BlockDot& dot = dots[cell.owner];
            if (dot.count == 0)
                return "cell " + At(x, y) + " is in block " + std::to_string(cell.owner) + ", which has no dot";
            if (cell.state != board.lattice[dot.x][dot.y].dot % DOT_CLOSED + 1)
                return "cell " + At(x, y) + " is not shaded by its dot's colour";
            const int mx = 2 * dot.x - x;
            const int my = 2 * dot.y - y;
            if (mx < 2 || mx > lastX || my < 2 || my > lastY || board.lattice[mx][my].owner != cell.owner)
                return "cell " + At(x, y) + " has no mirror in its block";
            if (CountConnected(x, y) != cellsOf[cell.owner])
                return "block " + std::to_string(cell.owner) + " is in pieces, one holding " + At(x, y);
        }
    }
    return "";
}

} // namespace division_check
