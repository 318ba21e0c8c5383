// Every division of a small board, found the plain way: each cell in scan
// order takes every dot whose mirror of it lies on the board, its mirror
// goes along, and a full board is kept when every block holds its dot's
// seed cells and is in one piece. Slow, and obviously right; the analysis
// is checked against it.
#pragma once

#include <array>
#include <vector>

#include "board/board_document.h"
#include "solver/analysis.h"

namespace brute_force {

struct Board {
    int width = 0;
    int height = 0;
    std::vector<LatticePos> dots;            // in scan order
    std::vector<int> owner;               // dot index per cell, -1 unassigned
    std::vector<Division> divisions;
};

inline int Cell(const Board& b, int column, int row) { return column * b.height + row; }

// The cell of the mirror of (column, row) through the dot, or -1 off the board.
inline int Mirror(const Board& b, int column, int row, const LatticePos& dot)
{
    const int mc = dot.x - 2 - column;
    const int mr = dot.y - 2 - row;
    if (mc < 0 || mc >= b.width || mr < 0 || mr >= b.height)
        return -1;
    return Cell(b, mc, mr);
}

inline bool SeedsHeld(const Board& b)
{
    for (size_t k = 0; k < b.dots.size(); ++k) {
        const LatticePos d = b.dots[k];
        for (int x = d.x - d.x % 2; x <= d.x + d.x % 2; x += 2)
            for (int y = d.y - d.y % 2; y <= d.y + d.y % 2; y += 2)
                if (b.owner[Cell(b, (x - 2) / 2, (y - 2) / 2)] != static_cast<int>(k))
                    return false;
    }
    return true;
}

inline bool BlocksConnected(const Board& b)
{
    std::vector<int> seen(b.owner.size(), 0);
    int pieces = 0;
    for (int start = 0; start < static_cast<int>(b.owner.size()); ++start) {
        if (seen[start])
            continue;
        ++pieces;
        std::vector<int> stack{start};
        seen[start] = 1;
        while (!stack.empty()) {
            const int cell = stack.back();
            stack.pop_back();
            const int column = cell / b.height;
            const int row = cell % b.height;
            const int next[4][2] = {{column, row - 1}, {column, row + 1}, {column - 1, row}, {column + 1, row}};
            for (const auto& n : next) {
                if (n[0] < 0 || n[0] >= b.width || n[1] < 0 || n[1] >= b.height)
                    continue;
                const int other = Cell(b, n[0], n[1]);
                if (!seen[other] && b.owner[other] == b.owner[cell]) {
                    seen[other] = 1;
                    stack.push_back(other);
                }
            }
        }
    }
    return pieces == static_cast<int>(b.dots.size());
}

inline void Assign(Board& b, int cell)
{
    if (cell == static_cast<int>(b.owner.size())) {
        if (SeedsHeld(b) && BlocksConnected(b)) {
            Division division;
            for (int c = 0; c < static_cast<int>(b.owner.size()); ++c)
                division.dotOf[c / b.height][c % b.height] = b.dots[b.owner[c]];
            b.divisions.push_back(division);
        }
        return;
    }
    if (b.owner[cell] >= 0) {
        Assign(b, cell + 1);
        return;
    }
    for (size_t k = 0; k < b.dots.size(); ++k) {
        const int mirror = Mirror(b, cell / b.height, cell % b.height, b.dots[k]);
        if (mirror < 0 || (b.owner[mirror] >= 0 && b.owner[mirror] != static_cast<int>(k)))
            continue;
        const bool mirrorWasFree = b.owner[mirror] < 0;
        b.owner[cell] = b.owner[mirror] = static_cast<int>(k);
        Assign(b, cell + 1);
        b.owner[cell] = -1;
        if (mirrorWasFree)
            b.owner[mirror] = -1;
    }
}

// The global board's size and dots, no cell taken.
inline Board DotsOfBoard()
{
    Board b;
    b.width = board.boardWidth;
    b.height = board.boardHeight;
    for (int x = 2; x <= 2 * b.width; ++x)
        for (int y = 2; y <= 2 * b.height; ++y)
            if (board.lattice[x][y].dot % DOT_CLOSED != DOT_NONE)
                b.dots.push_back({x, y});
    b.owner.assign(static_cast<size_t>(b.width * b.height), -1);
    return b;
}

// Every division of the dots on the global board.
inline std::vector<Division> AllDivisions()
{
    Board b = DotsOfBoard();
    if (!b.dots.empty())
        Assign(b, 0);
    return b.divisions;
}

// Whether the division is one that AllDivisions lists: every cell taken by
// a dot of the global board whose mirror of it lies on the board and is
// taken by the same dot, every dot's seed cells its own, every block in one
// piece.
inline bool IsDivisionOfDots(const Division& division)
{
    Board b = DotsOfBoard();
    for (int c = 0; c < b.width; ++c) {
        for (int r = 0; r < b.height; ++r) {
            const LatticePos dot = division.dotOf[c][r];
            for (size_t k = 0; k < b.dots.size(); ++k)
                if (b.dots[k] == dot)
                    b.owner[Cell(b, c, r)] = static_cast<int>(k);
            const int mirror = Mirror(b, c, r, dot);
            if (b.owner[Cell(b, c, r)] < 0 || mirror < 0 || !(division.dotOf[mirror / b.height][mirror % b.height] == dot))
                return false;
        }
    }
    return SeedsHeld(b) && BlocksConnected(b);
}

inline bool SameDivision(const Division& a, const Division& b, int width, int height)
{
    for (int c = 0; c < width; ++c)
        for (int r = 0; r < height; ++r)
            if (!(a.dotOf[c][r] == b.dotOf[c][r]))
                return false;
    return true;
}

} // namespace brute_force
