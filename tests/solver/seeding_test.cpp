/*
 * Checks how dots become regions on the lattice, and the claiming and lookup helpers that work on
 * those regions. The tests share one global board and one solver, so each begins with StartBoard,
 * lays its dots and then seeds, because SeedRegions numbers the dots it finds there. Claims report
 * through the board itself: owner and state of the cell, the count of open cells, and on a
 * conflict the verdict and mark. Cells sit on even coordinates from 2 up, and an odd coordinate
 * means an edge or a vertex.
 */
#include <gtest/gtest.h>

#include "solver/passes.h"
#include "solver/solver.h"
#include "solver_fixture.h"

namespace {

// The dots are listed out of scan order on purpose: scanning by row would meet (7, 2) first and
// give it id 1, while scanning by column meets x = 3, then 7, then 9.
TEST(SeedRegions, GivesRegionIdsInScanOrderWithXOutermost)
{
    StartBoard(6, 6);
    PlaceDots({{7, 2, DOT_WHITE}, {3, 8, DOT_BLACK}, {9, 8, DOT_WHITE}});
    SeedRegions(BoardSolver());
    EXPECT_EQ(board.lattice[3][8].owner, 1);
    EXPECT_EQ(board.lattice[7][2].owner, 2);
    EXPECT_EQ(board.lattice[9][8].owner, 3);
    EXPECT_EQ(board.statusCode, STATUS_NONE);
    // Each of the three dots lies on an edge and so takes the two cells beside it.
    EXPECT_EQ(board.openCellCount, 36 - 6);
}

TEST(SeedRegions, ClaimsTheCellsAroundEachKindOfDotWithTheDotsColour)
{
    StartBoard(6, 6);
    PlaceDots({{2, 2, DOT_BLACK}, {4, 7, DOT_WHITE}, {9, 4, DOT_BLACK}, {9, 9, DOT_WHITE}});
    SeedRegions(BoardSolver());
    // Character c of row r stands for the cell (2c + 2, 2r + 2), so the 33 in the second row is
    // the pair (8, 4) and (10, 4) around the dot on (9, 4).
    EXPECT_EQ(OwnerMap(), Rows({
                              "1.....",
                              "...33.",
                              ".2....",
                              ".2.44.",
                              "...44.",
                              "......",
                          }));
    EXPECT_EQ(board.lattice[2][2].state, CELL_BLACK);
    EXPECT_EQ(board.lattice[8][4].state, CELL_BLACK);
    EXPECT_EQ(board.lattice[4][6].state, CELL_WHITE);
    // The edge a dot sits on, and the four edges that meet at a vertex dot,
    // are open; the vertex itself stays empty.
    EXPECT_EQ(board.lattice[4][7].state, NODE_OPEN);
    EXPECT_EQ(board.lattice[9][4].state, NODE_OPEN);
    for (const auto& [x, y] : {std::pair{9, 8}, {9, 10}, {8, 9}, {10, 9}})
        EXPECT_EQ(board.lattice[x][y].state, NODE_OPEN) << x << "," << y;
    EXPECT_EQ(board.lattice[9][9].state, NODE_EMPTY);
    // One cell for the cell dot, two for each of the two edge dots and four for the vertex dot
    // make 9.
    EXPECT_EQ(board.openCellCount, 36 - 9);
}

class SeedingCollision : public testing::TestWithParam<CollisionCase> {};

TEST_P(SeedingCollision, MarksTheCellThatTwoDotsWantAndGoesOn)
{
    StartBoard(6, 6);
    PlaceDotList(GetParam().dots);
    // No cell has a coordinate of 0, so the marks expected below can only come from this seeding.
    board.markX = board.markY = 0;
    SeedRegions(BoardSolver());
    EXPECT_EQ(board.statusCode, STATUS_INVALID);
    EXPECT_EQ(board.markX, GetParam().markX);
    EXPECT_EQ(board.markY, GetParam().markY);
}

INSTANTIATE_TEST_SUITE_P(Dots, SeedingCollision,
    testing::Values(
        // The later edge dot still takes its other cell.
        CollisionCase{"EdgeDotsAroundOneCell", {{4, 3, DOT_WHITE}, {4, 5, DOT_WHITE}}, 4, 4},
        // The vertex dot comes first in scan order and takes the cell dot's cell.
        CollisionCase{"VertexBesideCellDot", {{3, 3, DOT_WHITE}, {4, 4, DOT_BLACK}}, 4, 4},
        // After several failures the mark names the last one.
        CollisionCase{"TwoCollisions", {{4, 3, DOT_WHITE}, {4, 5, DOT_WHITE}, {9, 9, DOT_BLACK}, {10, 10, DOT_WHITE}},
            10, 10}),
    CollisionName);

TEST(SeedRegions, LaterEdgeDotKeepsItsUncontestedCell)
{
    StartBoard(6, 6);
    PlaceDots({{4, 3, DOT_WHITE}, {4, 5, DOT_WHITE}});
    SeedRegions(BoardSolver());
    EXPECT_EQ(board.lattice[4][2].owner, 1);
    EXPECT_EQ(board.lattice[4][4].owner, 1);
    EXPECT_EQ(board.lattice[4][6].owner, 2);
    // The two dots want four cells but share (4, 4), which leaves the count only once.
    EXPECT_EQ(board.openCellCount, 36 - 3);
}

TEST(SeedRegions, WithoutDotsLeavesEveryCellOpen)
{
    StartBoard(7, 9);
    SeedRegions(BoardSolver());
    EXPECT_EQ(board.openCellCount, 63);
    EXPECT_EQ(OwnerMap().find_first_not_of(".\n"), std::string::npos);
}

TEST(SeedRegions, StartsASecondSolveFromTheBareDots)
{
    StartBoard(6, 6);
    PlaceDots({{7, 2, DOT_WHITE}, {3, 8, DOT_BLACK}, {9, 8, DOT_WHITE}});
    SolveBoard();
    // The dot must really be closed by the solve, or the check below that seeding reopens it would
    // prove nothing.
    ASSERT_EQ(board.lattice[3][8].dot, DOT_BLACK + DOT_CLOSED);
    board.lattice[5][5].state = NODE_WALL;  // as a user's line would
    SeedRegions(BoardSolver());
    EXPECT_EQ(board.lattice[3][8].dot, DOT_BLACK);
    EXPECT_EQ(board.lattice[7][2].dot, DOT_WHITE);
    EXPECT_EQ(board.lattice[5][5].state, NODE_EMPTY);
    EXPECT_EQ(board.lattice[3][8].owner, 1);
    EXPECT_EQ(board.lattice[7][2].owner, 2);
    EXPECT_EQ(board.openCellCount, 36 - 6);
}

TEST(ClaimCell, OnAnOwnedCellChangesNothingButTheVerdictAndMark)
{
    StartBoard(6, 6);
    PlaceDots({{6, 6, DOT_WHITE}});
    SeedRegions(BoardSolver());
    BoardSolver().work.changedFlag = 0;
    const int open = board.openCellCount;
    // Both the colour and the region id differ from those the cell holds, so overwriting either
    // would show.
    ClaimCell(BoardSolver(), 6, 6, CELL_BLACK, 7);
    EXPECT_EQ(board.statusCode, STATUS_INVALID);
    EXPECT_EQ(board.markX, 6);
    EXPECT_EQ(board.markY, 6);
    EXPECT_EQ(board.lattice[6][6].owner, 1);
    EXPECT_EQ(board.lattice[6][6].state, CELL_WHITE);
    EXPECT_EQ(board.openCellCount, open);
    EXPECT_EQ(BoardSolver().work.changedFlag, 0);
}

TEST(ClaimMirrored, ClaimsTheCellAndItsMirrorThroughTheDot)
{
    StartBoard(6, 6);
    PlaceDots({{7, 7, DOT_BLACK}});
    SeedRegions(BoardSolver());
    BoardSolver().work.changedFlag = 0;
    ClaimMirrored(BoardSolver(), 2, 4, CELL_BLACK, 1);
    EXPECT_EQ(board.lattice[2][4].owner, 1);
    // The mirror is twice the dot minus the cell: (14 - 2, 14 - 4) = (12, 10).
    EXPECT_EQ(board.lattice[12][10].owner, 1);
    EXPECT_EQ(board.lattice[12][10].state, CELL_BLACK);
    // Four cells were taken by seeding the vertex dot, two more by the claim.
    EXPECT_EQ(board.openCellCount, 36 - 6);
    EXPECT_EQ(BoardSolver().work.changedFlag, 1);
}

TEST(FindRegionDot, SkipsAClosedDotOnlyWhenAskedForAnOpenOne)
{
    StartBoard(6, 6);
    PlaceDots({{5, 8, DOT_WHITE}});
    SeedRegions(BoardSolver());
    EXPECT_EQ(FindRegionDot(BoardSolver(), 1, true), (LatticePos{5, 8}));
    // Closing adds to the dot's value and leaves its colour and place, so a search that accepts
    // closed dots still finds it.
    board.lattice[5][8].dot += DOT_CLOSED;
    EXPECT_EQ(FindRegionDot(BoardSolver(), 1, false), (LatticePos{5, 8}));
    EXPECT_FALSE(FindRegionDot(BoardSolver(), 1, true));
    // One dot was seeded, so region 2 has none and the result converts to false.
    EXPECT_FALSE(FindRegionDot(BoardSolver(), 2, false));
}

} // namespace
