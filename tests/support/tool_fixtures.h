// Small puzzles for the tools that judge a puzzle and a hand solution, each
// in solving mode with no marks.
#pragma once

#include <memory>

#include "interaction/puzzle_tools.h"
#include "support/board_fixture.h"

// 3 x 2 cells, one division: a white dot on the vertex (3,3) owns the left
// 2 x 2 square, a black dot on the edge (6,3) the right column. The
// boundaries are the edges (5,2) and (5,4).
inline void StartTwoBlockPuzzle()
{
    StartBoard(3, 2);
    PlaceDots({{3, 3, DOT_WHITE}, {6, 3, DOT_BLACK}});
    board.editMode = MODE_SOLVE;
}

// 4 x 3 cells, two divisions: they differ on the cells (4,2), (8,2), (2,6)
// and (8,6).
//   +---+---+---+---+
//   | @ |   | @ |   |
//   +---+---+---+---+
//   |   o   | o | @ |
//   +---+---+---+---+
//   |   |   @   |   |
//   +---+---+---+---+
inline void StartAmbiguousPuzzle()
{
    StartBoard(4, 3);
    PlaceDots({{2, 2, DOT_BLACK}, {6, 2, DOT_BLACK}, {3, 4, DOT_WHITE}, {6, 4, DOT_WHITE}, {8, 4, DOT_BLACK},
        {5, 6, DOT_BLACK}});
    board.editMode = MODE_SOLVE;
}

// 3 x 3 cells, no division: the corner dot's block is its own cell, so the
// centre's block cannot be symmetric.
inline void StartUnsolvablePuzzle()
{
    StartBoard(3, 3);
    PlaceDots({{2, 2, DOT_WHITE}, {4, 4, DOT_WHITE}});
    board.editMode = MODE_SOLVE;
}

// 3 x 4 cells, one division: the black dot on the edge (4,3) owns the top
// two rows, the white dot on (4,7) the bottom two. The first round of
// deduction walls the edge (4,5) between the cells the dots are seeded
// with; the boundary's ends, (2,5) and (6,5), follow once the side cells
// are claimed.
inline void StartTwoRoundPuzzle()
{
    StartBoard(3, 4);
    PlaceDots({{4, 3, DOT_BLACK}, {4, 7, DOT_WHITE}});
    board.editMode = MODE_SOLVE;
}

// 5 x 3 cells in creation mode, two divisions whose four open cells lie
// apart; a white dot on the edge (9,2), between two settled cells, leaves
// exactly one.
inline void StartPuzzleOneDotSettles()
{
    StartBoard(5, 3);
    PlaceDots({{4, 2, DOT_WHITE}, {5, 4, DOT_WHITE}, {10, 4, DOT_BLACK}, {6, 6, DOT_WHITE}});
}

// The analysis kept is of another puzzle, so that the board's own must be
// worked out afresh.
inline void ForgetKeptAnalysis()
{
    const auto shown = std::make_unique<BoardState>(board);
    StartBoard(2, 1);
    PlaceDots({{3, 2, DOT_WHITE}});
    BoardAnalysis();
    board = *shown;
}
