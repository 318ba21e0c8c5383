/*
 * Presses the two panel buttons and checks the fields of the global board afterwards, along with
 * the repaint scope each press returns. What a press does depends on board.editMode, so the tests
 * force a mode first and then press. Most start from one marked board whose dots, marks, message
 * and move count show what a press clears and what it keeps. The undo test makes its moves through
 * LatticeClick instead, because it needs real history entries, and the solve test passes a
 * callback that looks at the board in the middle of the press.
 */
#include <gtest/gtest.h>

#include "interaction/interaction.h"
#include "support/board_fixture.h"

namespace {

// A board in the given mode with a dot, a closed dot, solver marks and a
// message, so that every button's effect on each of them shows.
void StartMarkedBoard(int8_t mode)
{
    StartBoard(6, 6);
    PlaceDots({{4, 4, DOT_WHITE}, {7, 8, DOT_BLACK + DOT_CLOSED}});
    board.lattice[4][4].state = CELL_WHITE;
    board.lattice[4][4].owner = 1;
    board.lattice[5][4].state = NODE_WALL;
    board.statusCode = STATUS_UNSOLVABLE;
    // A bare count with no recorded moves behind it: enough to show whether a press empties the
    // history, but not a board to undo on.
    board.historyCount = 3;
    board.editMode = mode;
}

TEST(PressModeButton, CreationToSolvingKeepsTheLatticeAndEmptiesTheHistory)
{
    StartMarkedBoard(MODE_CREATE);
    EXPECT_EQ(PressModeButton(), REPAINT_VIEW);
    EXPECT_EQ(board.editMode, MODE_SOLVE);
    EXPECT_EQ(board.historyCount, 0);
    EXPECT_EQ(board.lattice[5][4].state, NODE_WALL);
    // 12 is DOT_BLACK + DOT_CLOSED, so entering solving mode does not reopen a closed dot.
    EXPECT_EQ(board.lattice[7][8].dot, 12);
    EXPECT_EQ(board.statusCode, STATUS_UNSOLVABLE);
}

TEST(PressModeButton, SolvingToCreationClearsOnlyTheMessage)
{
    StartMarkedBoard(MODE_SOLVE);
    EXPECT_EQ(PressModeButton(), REPAINT_VIEW);
    EXPECT_EQ(board.editMode, MODE_CREATE);
    EXPECT_EQ(board.statusCode, STATUS_NONE);
    EXPECT_EQ(board.lattice[5][4].state, NODE_WALL);
    EXPECT_EQ(board.historyCount, 3);
}

TEST(PressModeButton, BackToStartClearsMarksReopensDotsAndKeepsTheMessage)
{
    for (int8_t mode : {MODE_SOLVE_EDITED, MODE_AUTO_SOLVED}) {
        SCOPED_TRACE(int(mode));
        StartMarkedBoard(mode);
        EXPECT_EQ(PressModeButton(), REPAINT_VIEW);
        EXPECT_EQ(board.editMode, MODE_SOLVE);
        EXPECT_EQ(board.historyCount, 0);
        EXPECT_EQ(board.statusCode, STATUS_UNSOLVABLE);
        EXPECT_EQ(board.lattice[4][4].state, NODE_EMPTY);
        EXPECT_EQ(board.lattice[4][4].owner, 0);
        EXPECT_EQ(board.lattice[4][4].dot, DOT_WHITE);
        EXPECT_EQ(board.lattice[5][4].state, NODE_EMPTY);
        // The closed part is taken off and the colour stays: 12 goes back to DOT_BLACK.
        EXPECT_EQ(board.lattice[7][8].dot, DOT_BLACK);
        EXPECT_EQ(board.lattice[1][4].state, NODE_WALL);     // the frame stays
        EXPECT_EQ(board.lattice[0][4].state, NODE_OUTSIDE);  // and so does the outside ring
    }
}

TEST(PressActionButton, ClearAllResetsTheBoardInCreationAndAfterASolve)
{
    for (int8_t mode : {MODE_CREATE, MODE_AUTO_SOLVED}) {
        SCOPED_TRACE(int(mode));
        StartMarkedBoard(mode);
        // Set to steady first, so that the LAYOUT_RESIZE expected below can only come from the
        // press.
        board.layoutStage = LAYOUT_STEADY;
        EXPECT_EQ(PressActionButton({}), REPAINT_VIEW);
        EXPECT_EQ(board.editMode, MODE_CREATE);
        EXPECT_EQ(board.statusCode, STATUS_NONE);
        EXPECT_EQ(board.layoutStage, LAYOUT_RESIZE);
        EXPECT_EQ(board.boardWidth, 6);
        EXPECT_EQ(board.lattice[4][4].dot, DOT_NONE);
        EXPECT_EQ(board.lattice[5][4].state, NODE_EMPTY);
    }
}

TEST(PressActionButton, UndoesOneMoveWhenEdited)
{
    StartBoard(6, 6);
    board.editMode = MODE_SOLVE;
    board.historyCount = 0;
    LatticeClick(BUTTON_LEFT, 5, 4);
    LatticeClick(BUTTON_LEFT, 4, 5);
    // The last move goes first: (4, 5) is emptied while the wall at (5, 4) stays. A move is still
    // recorded, so the mode holds and repainting the board is enough.
    EXPECT_EQ(PressActionButton({}), REPAINT_BOARD);
    EXPECT_EQ(board.lattice[4][5].state, NODE_EMPTY);
    EXPECT_EQ(board.lattice[5][4].state, NODE_WALL);
    // Taking back the only move left also returns the mode to MODE_SOLVE, and the scope widens
    // from the board to the whole view.
    EXPECT_EQ(PressActionButton({}), REPAINT_VIEW);
    EXPECT_EQ(board.editMode, MODE_SOLVE);
}

TEST(PressActionButton, EditedModeWithAnEmptyHistoryDoesNothing)
{
    StartBoard(6, 6);
    board.editMode = MODE_SOLVE_EDITED;
    board.historyCount = 0;
    // With nothing to take back, the press must not drop to MODE_SOLVE either.
    EXPECT_EQ(PressActionButton({}), REPAINT_NONE);
    EXPECT_EQ(board.editMode, MODE_SOLVE_EDITED);
}

TEST(PressActionButton, ShowsTheAnalysingMessageBeforeSolvingAndEndsAutoSolved)
{
    StartBoard(6, 6);
    PlaceDots({{7, 2, DOT_WHITE}, {3, 8, DOT_BLACK}, {9, 8, DOT_WHITE}});
    board.editMode = MODE_SOLVE;
    board.statusCode = STATUS_READ_ERROR;
    int repaints = 0;
    // The callback runs once, after the message is set and before the mode changes, which lets a
    // window draw the message before the solve ends.
    const RepaintScope scope = PressActionButton([&] {
        ++repaints;
        EXPECT_EQ(board.statusCode, STATUS_ANALYSING);
        EXPECT_EQ(board.editMode, MODE_SOLVE);
    });
    EXPECT_EQ(scope, REPAINT_VIEW);
    EXPECT_EQ(repaints, 1);
    EXPECT_EQ(board.editMode, MODE_AUTO_SOLVED);
    // The verdict itself is left open here; what matters is that neither the analysing message nor
    // the old read error outlives the solve.
    EXPECT_NE(board.statusCode, STATUS_ANALYSING);
    EXPECT_NE(board.statusCode, STATUS_READ_ERROR);
}

} // namespace
