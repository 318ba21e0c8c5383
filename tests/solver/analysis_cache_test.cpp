// The analysis is made once per dot layout and size, so that a move never
// waits for it.
#include <gtest/gtest.h>

#include "solver/analysis_cache.h"
#include "solver/solver.h"
#include "support/board_fixture.h"
#include "support/tool_fixtures.h"

namespace {

TEST(AnalysisCache, KeptUntilTheDotsOrSizeChange)
{
    StartTwoBlockPuzzle();
    EXPECT_EQ(BoardAnalysis().divisions, 1);
    EXPECT_TRUE(BoardAnalysisIsKept());

    // Marks, and the automatic solve's closed dots, leave the layout alone.
    board.lattice[5][2].state = NODE_WALL;
    EXPECT_TRUE(BoardAnalysisIsKept());
    RunAutoSolve();
    EXPECT_TRUE(BoardAnalysisIsKept());

    board.lattice[6][3].dot = DOT_WHITE;
    EXPECT_FALSE(BoardAnalysisIsKept()) << "a recoloured dot";
    EXPECT_EQ(BoardAnalysis().divisions, 1);

    StartTwoBlockPuzzle();
    board.boardHeight = 3;
    ResetBoard();
    PlaceDots({{3, 3, DOT_WHITE}, {6, 3, DOT_BLACK}});
    EXPECT_FALSE(BoardAnalysisIsKept()) << "the same dots on a taller board";
    EXPECT_EQ(BoardAnalysis().divisions, 0);

    StartAmbiguousPuzzle();
    EXPECT_EQ(BoardAnalysis().divisions, MANY_DIVISIONS);
}

} // namespace
