#include <gtest/gtest.h>

#include "solver/passes.h"
#include "solver_fixture.h"

namespace {

// A 6 x 6 board with one white dot on the cell (6, 6), seeded.
void SeedOneCellRegion()
{
    StartBoard(6, 6);
    PlaceDots({{6, 6, DOT_WHITE}});
    SeedRegions(BoardSolver());
    BoardSolver().work.changedFlag = 0;
}

TEST(SetEdgeIfUndecided, DecidesOnlyAnUndecidedEdge)
{
    SeedOneCellRegion();
    SetEdgeIfUndecided(BoardSolver(), 6, 5, NODE_WALL);
    EXPECT_EQ(board.lattice[6][5].state, NODE_WALL);
    EXPECT_EQ(BoardSolver().work.changedFlag, 1);
    BoardSolver().work.changedFlag = 0;
    SetEdgeIfUndecided(BoardSolver(), 6, 5, NODE_OPEN);
    EXPECT_EQ(board.lattice[6][5].state, NODE_WALL);
    EXPECT_EQ(BoardSolver().work.changedFlag, 0);
    EXPECT_EQ(board.statusCode, STATUS_NONE);
}

TEST(PropagateRegion, CopiesAWallToTheMirrorEdgeInTheSameCall)
{
    SeedOneCellRegion();
    board.lattice[6][5].state = NODE_WALL;
    PropagateRegion(BoardSolver(), 6, 6, 1);
    EXPECT_EQ(board.lattice[6][7].state, NODE_WALL);
    EXPECT_EQ(BoardSolver().work.changedFlag, 1);
    // The side edges are still undecided, so the region stays open.
    EXPECT_EQ(board.lattice[6][6].dot, DOT_WHITE);
}

TEST(PropagateRegion, AWallOppositeAnOpenEdgeIsAContradictionWithoutAMark)
{
    SeedOneCellRegion();
    board.markX = 3;
    board.markY = 5;
    board.lattice[5][6].state = NODE_WALL;
    board.lattice[7][6].state = NODE_OPEN;
    PropagateRegion(BoardSolver(), 6, 6, 1);
    EXPECT_EQ(board.statusCode, STATUS_INVALID);
    EXPECT_EQ(board.lattice[5][6].state, NODE_WALL);
    EXPECT_EQ(board.lattice[7][6].state, NODE_OPEN);
    EXPECT_EQ(board.markX, 3);
    EXPECT_EQ(board.markY, 5);
}

TEST(PropagateRegion, ClosesARegionSurroundedByTheFrameAndOtherRegions)
{
    StartBoard(6, 6);
    PlaceDots({{2, 2, DOT_BLACK}, {2, 4, DOT_WHITE}, {4, 2, DOT_WHITE}});
    SeedRegions(BoardSolver());
    PropagateRegion(BoardSolver(), 2, 2, 1);
    EXPECT_EQ(board.lattice[2][3].state, NODE_WALL);
    EXPECT_EQ(board.lattice[3][2].state, NODE_WALL);
    EXPECT_EQ(board.lattice[2][2].dot, DOT_BLACK + DOT_CLOSED);
}

TEST(PropagateRegion, OpensTheEdgeBetweenTwoCellsOfTheRegion)
{
    StartBoard(6, 6);
    PlaceDots({{7, 8, DOT_WHITE}});
    SeedRegions(BoardSolver());
    board.lattice[7][8].state = NODE_EMPTY;  // as if the seeding had not opened it
    PropagateRegion(BoardSolver(), 7, 8, 1);
    EXPECT_EQ(board.lattice[7][8].state, NODE_OPEN);
    // Its other edges face unowned cells and stay undecided: still open.
    EXPECT_EQ(board.lattice[7][8].dot, DOT_WHITE);
}

TEST(PropagateAll, SkipsClosedDotsAndWalksOnAfterAContradiction)
{
    StartBoard(6, 6);
    PlaceDots({{2, 2, DOT_WHITE}, {8, 8, DOT_WHITE}, {12, 12, DOT_BLACK}});
    SeedRegions(BoardSolver());
    board.lattice[3][2].state = NODE_OPEN;  // mirror of the frame wall (1, 2) through (2, 2)
    board.lattice[7][8].state = NODE_WALL;
    board.lattice[12][12].dot += DOT_CLOSED;
    PropagateAll(BoardSolver());
    EXPECT_EQ(board.statusCode, STATUS_INVALID);
    // The region after the contradiction is still propagated...
    EXPECT_EQ(board.lattice[9][8].state, NODE_WALL);
    // ...and the closed one is not: its frame walls are not mirrored.
    EXPECT_EQ(board.lattice[11][12].state, NODE_EMPTY);
    EXPECT_EQ(board.lattice[12][11].state, NODE_EMPTY);
}

} // namespace
