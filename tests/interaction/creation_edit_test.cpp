/*
 * Clicks on lattice positions and checks the dot, the mark, the mode and the repaint scope that
 * result. CreationClick is driven through a table of dot values, repeated at three kinds of
 * position on a fresh board each time, so no case sees another's edit. LatticeClick is then shown
 * to choose between dot and line editing by board.editMode.
 */
#include <gtest/gtest.h>

#include "interaction/interaction.h"
#include "support/board_fixture.h"

namespace {

struct DotEdit {
    MouseButton button;
    int32_t before;
    int32_t after;
    RepaintScope scope;
};

TEST(CreationClick, FollowsTheDotTables)
{
    // A left click leaves the values 11 and 12 alone and asks for no repaint, while a right click
    // removes 12 just as it removes an open dot.
    const DotEdit cases[] = {
        {BUTTON_LEFT, DOT_NONE, DOT_WHITE, REPAINT_BOARD},
        {BUTTON_LEFT, DOT_WHITE, DOT_BLACK, REPAINT_BOARD},
        {BUTTON_LEFT, DOT_BLACK, DOT_WHITE, REPAINT_BOARD},
        {BUTTON_LEFT, 11, 11, REPAINT_NONE},
        {BUTTON_LEFT, 12, 12, REPAINT_NONE},
        {BUTTON_RIGHT, DOT_NONE, DOT_BLACK, REPAINT_BOARD},
        {BUTTON_RIGHT, DOT_WHITE, DOT_NONE, REPAINT_BOARD},
        {BUTTON_RIGHT, DOT_BLACK, DOT_NONE, REPAINT_BOARD},
        {BUTTON_RIGHT, 12, DOT_NONE, REPAINT_BOARD},
    };
    // Cell centre, edge midpoint and vertex are edited alike.
    const LatticePos positions[] = {{4, 6}, {5, 6}, {5, 7}};
    for (const LatticePos& p : positions) {
        for (const DotEdit& c : cases) {
            SCOPED_TRACE(testing::Message() << "at (" << p.x << ", " << p.y << ") button " << c.button << " on "
                                            << c.before);
            StartBoard(10, 10);
            // Written directly, because no creation click in the table turns another value into 11
            // or 12.
            board.lattice[p.x][p.y].dot = c.before;
            EXPECT_EQ(CreationClick(c.button, p.x, p.y), c.scope);
            EXPECT_EQ(board.lattice[p.x][p.y].dot, c.after);
            // Editing a dot draws no mark and records no move, so the history stays empty.
            EXPECT_EQ(board.lattice[p.x][p.y].state, NODE_EMPTY);
            EXPECT_EQ(board.editMode, MODE_CREATE);
            EXPECT_EQ(board.historyCount, 0);
        }
    }
}

TEST(LatticeClick, EditsDotsInCreationModeAndLinesInSolvingModes)
{
    StartBoard(10, 10);
    EXPECT_EQ(LatticeClick(BUTTON_LEFT, 5, 6), REPAINT_BOARD);
    EXPECT_EQ(board.lattice[5][6].dot, DOT_WHITE);
    EXPECT_EQ(board.lattice[5][6].state, NODE_EMPTY);

    board.editMode = MODE_SOLVE;
    // The same click at the same place now draws a wall and leaves the dot under it.
    EXPECT_EQ(LatticeClick(BUTTON_LEFT, 5, 6), REPAINT_VIEW);
    EXPECT_EQ(board.lattice[5][6].dot, DOT_WHITE);
    EXPECT_EQ(board.lattice[5][6].state, NODE_WALL);
}

} // namespace
