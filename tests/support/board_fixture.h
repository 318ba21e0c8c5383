// Puts the global board into a known state for a test.
#pragma once

#include <initializer_list>

#include "board/board_picture.h"
#include "board/board_document.h"

// A fresh W x H board in creation mode, as the window shows it after its
// first paint.
inline void StartBoard(int width, int height)
{
    static const BoardState pristine;
    board = pristine;
    board.boardWidth = static_cast<int8_t>(width);
    board.boardHeight = static_cast<int8_t>(height);
    ResetBoard(board);
    board.layoutStage = LAYOUT_STEADY;
}

struct DotAt {
    int x;
    int y;
    int32_t dot;
};

inline void PlaceDots(std::initializer_list<DotAt> dots)
{
    for (const DotAt& d : dots)
        board.lattice[d.x][d.y].dot = d.dot;
}
