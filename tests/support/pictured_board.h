// A board drawn as text, in the picture BoardPicture draws: one line per
// lattice row from the top frame to the bottom frame, cells three characters
// wide and edges and vertices one.
//   o @      white and black dots, on a cell, an edge or a vertex
//   | ---    walls
//   x        open marks
//   . #      white and black shading (the cell's outer characters)
#pragma once

#include <string>
#include <vector>

#include "support/board_fixture.h"

// A fresh board of the picture's size in creation mode, with its dots and
// marks. Every lattice position's middle character sits in column 2(x - 1)
// of row y - 1; a cell's shade and a horizontal edge's line also show one
// column to the left, where no dot hides them.
inline void StartPicturedBoard(const std::vector<std::string>& rows)
{
    const int width = static_cast<int>(rows.front().size() - 1) / 4;
    const int height = static_cast<int>(rows.size() - 1) / 2;
    StartBoard(width, height);
    for (int y = 2; y <= 2 * height; ++y) {
        for (int x = 2; x <= 2 * width; ++x) {
            const char middle = rows[y - 1][2 * (x - 1)];
            const char side = rows[y - 1][2 * (x - 1) - 1];
            LatticeNode& node = board.lattice[x][y];
            if (middle == 'o')
                node.dot = DOT_WHITE;
            else if (middle == '@')
                node.dot = DOT_BLACK;
            if (IsCellPosition(x, y))
                node.state = side == '.' ? CELL_WHITE : side == '#' ? CELL_BLACK : NODE_EMPTY;
            else if (IsEdgePosition(x, y) && x % 2 == 0)
                node.state = side == '-' ? NODE_WALL : middle == 'x' ? NODE_OPEN : NODE_EMPTY;
            else if (IsEdgePosition(x, y))
                node.state = middle == '|' ? NODE_WALL : middle == 'x' ? NODE_OPEN : NODE_EMPTY;
        }
    }
}
