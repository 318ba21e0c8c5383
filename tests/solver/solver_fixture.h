// Boards for the solver tests, drawn as text.
#pragma once

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "solver/passes.h"
#include "support/board_fixture.h"
#include "support/solver_fixtures.h"

// The owner of every cell, one line per row: region ids 1 to 9, then a, b,
// ...; '.' for an unowned cell.
inline std::string OwnerMap()
{
    std::string map;
    for (int y = 2; y <= 2 * board.boardHeight; y += 2) {
        for (int x = 2; x <= 2 * board.boardWidth; x += 2) {
            const int owner = board.lattice[x][y].owner;
            map += owner == 0 ? '.' : owner < 10 ? static_cast<char>('0' + owner) : static_cast<char>('a' + owner - 10);
        }
        map += '\n';
    }
    return map;
}

inline std::string Rows(const std::vector<std::string>& rows)
{
    std::string map;
    for (const std::string& row : rows)
        map += row + '\n';
    return map;
}

// Lattice position of the cell in column c and row r, both from 0.
inline int CellX(int c) { return 2 * c + 2; }
inline int CellY(int r) { return 2 * r + 2; }

// Dots whose seeding fails, and the cell the failure marks.
struct CollisionCase {
    const char* name;
    std::vector<DotAt> dots;
    int markX, markY;
};

inline std::string CollisionName(const testing::TestParamInfo<CollisionCase>& info) { return info.param.name; }

// A board of 1 to maxSide cells each way with dots, white or black, at one
// to as many random positions as it has cells (a position may be drawn
// twice).
inline void StartRandomDots(std::mt19937& random, int maxSide)
{
    const int width = 1 + static_cast<int>(random() % maxSide);
    const int height = 1 + static_cast<int>(random() % maxSide);
    StartBoard(width, height);
    const int dots = 1 + static_cast<int>(random() % (width * height));
    for (int i = 0; i < dots; ++i) {
        const int x = 2 + static_cast<int>(random() % (2 * width - 1));
        const int y = 2 + static_cast<int>(random() % (2 * height - 1));
        board.lattice[x][y].dot = 1 + static_cast<int>(random() % 2);
    }
}

inline void PlaceDotList(const std::vector<DotAt>& dots)
{
    for (const DotAt& dot : dots)
        board.lattice[dot.x][dot.y].dot = dot.dot;
}

// A 48 x 48 board, as only a file can bring.
inline void StartLargestBoard()
{
    StartBoard(10, 10);
    board.boardWidth = MAX_BOARD_SIDE;
    board.boardHeight = MAX_BOARD_SIDE;
    ResetBoard(board);
}

inline void OwnCell(int x, int y, int region, int colour = CELL_WHITE)
{
    board.lattice[x][y].state = colour;
    board.lattice[x][y].owner = region;
}

// Counts the inner edges holding `state`.
inline int CountEdges(int32_t state)
{
    int count = 0;
    for (int x = 2; x <= 2 * board.boardWidth; ++x)
        for (int y = 2; y <= 2 * board.boardHeight; ++y)
            if ((x + y) % 2 != 0 && board.lattice[x][y].state == state)
                ++count;
    return count;
}

// The regions that could take the unowned cell (x, y), in the order the
// flood finds them.
inline const ReacherList& FloodUnownedFrom(int x, int y)
{
    SolveWorkAreas& work = BoardSolver().work;
    ClearInnerGrid(board, work.unownedVisited);
    FloodUnowned(BoardSolver(), x, y, work.unownedVisited, work.reacherList);
    return work.reacherList;
}

// The score of a fresh flood of the region's piece that holds (x, y).
inline int32_t FloodScoreFrom(int x, int y, int region)
{
    ClearInnerGrid(board, BoardSolver().work.regionVisited);
    FloodRegion(BoardSolver(), x, y, region);
    return BoardSolver().work.floodScore;
}
