/*
 * Draws a 2 x 2 board and compares the whole text; lattice[x][y] has x running across, so the wall
 * at (3,2) stands right of the first cell.
 */
#include <gtest/gtest.h>

#include "support/board_fixture.h"

namespace {

TEST(BoardPicture, ShowsFrameDotsLinesAndShades)
{
    StartBoard(2, 2);
    PlaceDots({{2, 2, DOT_WHITE}, {3, 3, DOT_BLACK + DOT_CLOSED}, {3, 4, DOT_WHITE}});
    board.lattice[3][2].state = NODE_WALL;
    board.lattice[2][3].state = NODE_OPEN;
    board.lattice[4][4].state = CELL_BLACK;
    board.lattice[2][4].state = CELL_WHITE;
    EXPECT_EQ(BoardPicture(board),
        "+---+---+\n"
        "| o |   |\n"
        "+ x @   +\n"
        "|...o###|\n"
        "+---+---+\n");
}

} // namespace
