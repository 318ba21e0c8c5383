/*
 * Checks how clicks change edges and cells while solving, and how the move history records and
 * takes back those changes. The tests share the one global board, which StartSolving resets.
 * SolvingClick changes a node and stores its position and old state, which UndoMove later puts
 * back. The parity of a position decides its kind: (6, 6) is a cell, (5, 6) an edge and (5, 7) a
 * vertex.
 */
#include <gtest/gtest.h>

#include "interaction/interaction.h"
#include "support/board_fixture.h"

namespace {

// Loops call this again for each case, so that history entry 0 belongs to the case at hand.
void StartSolving()
{
    StartBoard(10, 10);
    board.editMode = MODE_SOLVE;
    board.historyCount = 0;
}

struct StateEdit {
    MouseButton button;
    int32_t before;
    int32_t after;
};

// Either button replaces the other button's mark directly, without passing through empty.
TEST(SolvingClick, TogglesEdgesByTheEdgeTable)
{
    const StateEdit cases[] = {
        {BUTTON_LEFT, NODE_EMPTY, NODE_WALL},
        {BUTTON_LEFT, NODE_WALL, NODE_EMPTY},
        {BUTTON_LEFT, NODE_OPEN, NODE_WALL},
        {BUTTON_RIGHT, NODE_EMPTY, NODE_OPEN},
        {BUTTON_RIGHT, NODE_WALL, NODE_OPEN},
        {BUTTON_RIGHT, NODE_OPEN, NODE_EMPTY},
    };
    // One edge of each direction: odd x with even y, then even x with odd y.
    for (const LatticePos& edge : {LatticePos{5, 6}, LatticePos{6, 5}}) {
        for (const StateEdit& c : cases) {
            SCOPED_TRACE(testing::Message() << "button " << c.button << " on " << c.before);
            StartSolving();
            board.lattice[edge.x][edge.y].state = c.before;
            SolvingClick(c.button, edge.x, edge.y);
            EXPECT_EQ(board.lattice[edge.x][edge.y].state, c.after);
            ASSERT_EQ(board.historyCount, 1);
            EXPECT_EQ(board.histX[0], edge.x);
            EXPECT_EQ(board.histY[0], edge.y);
            EXPECT_EQ(board.histOld[0], c.before);
        }
    }
}

// The left button never brings a cell back to empty; it alternates white and black. Clearing a
// shaded cell takes the right button.
TEST(SolvingClick, ShadesCellsByTheCellTable)
{
    const StateEdit cases[] = {
        {BUTTON_LEFT, NODE_EMPTY, CELL_WHITE},
        {BUTTON_LEFT, CELL_WHITE, CELL_BLACK},
        {BUTTON_LEFT, CELL_BLACK, CELL_WHITE},
        {BUTTON_RIGHT, NODE_EMPTY, CELL_BLACK},
        {BUTTON_RIGHT, CELL_WHITE, NODE_EMPTY},
        {BUTTON_RIGHT, CELL_BLACK, NODE_EMPTY},
    };
    for (const StateEdit& c : cases) {
        SCOPED_TRACE(testing::Message() << "button " << c.button << " on " << c.before);
        StartSolving();
        board.lattice[6][6].state = c.before;
        // The dot and owner get values other than the empty ones, so a click that overwrote the
        // whole node would be noticed.
        board.lattice[6][6].dot = DOT_BLACK;
        board.lattice[6][6].owner = 4;
        SolvingClick(c.button, 6, 6);
        EXPECT_EQ(board.lattice[6][6].state, c.after);
        EXPECT_EQ(board.lattice[6][6].dot, DOT_BLACK);
        EXPECT_EQ(board.lattice[6][6].owner, 4);
    }
}

TEST(SolvingClick, FirstMoveInSolveModeSwitchesToEditedAndRepaintsTheView)
{
    StartSolving();
    EXPECT_EQ(SolvingClick(BUTTON_LEFT, 5, 6), REPAINT_VIEW);
    EXPECT_EQ(board.editMode, MODE_SOLVE_EDITED);
    // Toggling the wall away is a second recorded move, not an undo, hence the count of 2 below.
    EXPECT_EQ(SolvingClick(BUTTON_LEFT, 5, 6), REPAINT_BOARD);
    EXPECT_EQ(board.lattice[5][6].state, NODE_EMPTY);
    EXPECT_EQ(board.historyCount, 2);
}

TEST(SolvingClick, VertexChangesAndRecordsNothing)
{
    StartSolving();
    EXPECT_EQ(SolvingClick(BUTTON_LEFT, 5, 7), REPAINT_BOARD);
    EXPECT_EQ(SolvingClick(BUTTON_RIGHT, 5, 7), REPAINT_BOARD);
    EXPECT_EQ(board.lattice[5][7].state, NODE_EMPTY);
    EXPECT_EQ(board.historyCount, 0);
    EXPECT_EQ(board.editMode, MODE_SOLVE);
}

TEST(SolvingClick, AutoSolvedModeRecordsMovesButKeepsItsMode)
{
    StartSolving();
    board.editMode = MODE_AUTO_SOLVED;
    EXPECT_EQ(SolvingClick(BUTTON_RIGHT, 4, 4), REPAINT_BOARD);
    EXPECT_EQ(board.historyCount, 1);
    EXPECT_EQ(board.editMode, MODE_AUTO_SOLVED);
}

TEST(PushMove, CompactsTheNewestHundredWhenTheHistoryFills)
{
    StartSolving();
    // Move k (0-based) is recorded at (k % 50 + 2, k / 50 + 2) with old state k % 4.
    auto push = [](int k) { PushMove(k % 50 + 2, k / 50 + 2, k % 4); };
    // PushMove only records, so x may run up to 51 although this board's lattice ends at 22.
    for (int k = 0; k < 199; ++k)
        push(k);
    EXPECT_EQ(board.historyCount, 199);
    // The 200th entry triggers the compaction: entries 100..199 move down to 0..99, so move 199
    // ends at index 99.
    push(199);
    EXPECT_EQ(board.historyCount, 100);
    for (int i = 0; i < 100; ++i) {
        SCOPED_TRACE(i);
        const int k = i + 100;
        EXPECT_EQ(board.histX[i], k % 50 + 2);
        EXPECT_EQ(board.histY[i], k / 50 + 2);
        EXPECT_EQ(board.histOld[i], k % 4);
    }
    // Entries 100..199 stay as stale copies.
    EXPECT_EQ(board.histX[199], 199 % 50 + 2);
    // The next move overwrites the stale copy at index 100.
    push(200);
    EXPECT_EQ(board.historyCount, 101);
    EXPECT_EQ(board.histX[100], 200 % 50 + 2);
    EXPECT_EQ(board.histY[100], 200 / 50 + 2);
}

TEST(UndoMove, RestoresEachRecordedStateThenReturnsToSolveMode)
{
    StartSolving();
    board.lattice[5][6].state = NODE_OPEN;
    board.lattice[6][6].state = CELL_BLACK;
    SolvingClick(BUTTON_LEFT, 5, 6);   // open -> wall
    SolvingClick(BUTTON_RIGHT, 6, 6);  // grey -> clear
    EXPECT_EQ(UndoMove(), REPAINT_BOARD);
    EXPECT_EQ(board.lattice[6][6].state, CELL_BLACK);
    EXPECT_EQ(board.editMode, MODE_SOLVE_EDITED);
    // Taking back the last move also changes the mode, so the whole view is repainted.
    EXPECT_EQ(UndoMove(), REPAINT_VIEW);
    EXPECT_EQ(board.lattice[5][6].state, NODE_OPEN);
    EXPECT_EQ(board.editMode, MODE_SOLVE);
    EXPECT_EQ(board.historyCount, 0);
    EXPECT_EQ(UndoMove(), REPAINT_NONE);
    EXPECT_EQ(board.historyCount, 0);
}

TEST(UndoMove, AfterCompactionTakesBackAtMostAHundredMoves)
{
    StartSolving();
    for (int k = 0; k < 200; ++k)
        SolvingClick(BUTTON_LEFT, 5, 6);  // the wall toggles; 200 moves end it undecided
    EXPECT_EQ(board.historyCount, 100);
    int undone = 0;
    // An empty history answers REPAINT_NONE, which ends the loop.
    while (UndoMove() != REPAINT_NONE)
        ++undone;
    EXPECT_EQ(undone, 100);
    EXPECT_EQ(board.editMode, MODE_SOLVE);
    EXPECT_EQ(board.lattice[5][6].state, NODE_EMPTY);  // the state before move 100
}

} // namespace
