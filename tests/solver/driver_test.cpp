#include <gtest/gtest.h>

#include "division_check.h"
#include "interaction/interaction.h"
#include "solver/passes.h"
#include "solver/solver.h"
#include "solver_fixture.h"

namespace {

struct SolvedCase {
    const char* name;
    std::vector<DotAt> dots;
    std::vector<std::string> owners;
};

class SolvedByDeduction : public testing::TestWithParam<SolvedCase> {};

TEST_P(SolvedByDeduction, EndsWithTheExpectedBlocksAndEveryDotClosed)
{
    const SolvedCase& c = GetParam();
    StartBoard(6, 6);
    PlaceDotList(c.dots);
    // The passes alone, without a trial step, own every cell.
    SeedRegions(BoardSolver());
    RunPropagation(BoardSolver());
    EXPECT_EQ(board.statusCode, STATUS_NONE);
    EXPECT_EQ(OwnerMap(), Rows(c.owners));

    SolveBoard();
    EXPECT_EQ(board.statusCode, STATUS_NONE);
    EXPECT_EQ(OwnerMap(), Rows(c.owners)) << BoardPicture(board);
    EXPECT_EQ(board.openCellCount, 0);
    for (const DotAt& dot : c.dots)
        EXPECT_EQ(board.lattice[dot.x][dot.y].dot, dot.dot + DOT_CLOSED);
    EXPECT_EQ(division_check::DivisionFault(), "");
}

INSTANTIATE_TEST_SUITE_P(SixBySix, SolvedByDeduction,
    testing::Values(
        SolvedCase{"EdgeDots",
            {{7, 2, DOT_WHITE}, {3, 8, DOT_BLACK}, {9, 8, DOT_WHITE}},
            {
                "222222",
                "113333",
                "113333",
                "113333",
                "113333",
                "113333",
            }},
        SolvedCase{"VertexDots",
            {{3, 3, DOT_WHITE}, {9, 3, DOT_BLACK}, {3, 9, DOT_BLACK}, {9, 9, DOT_WHITE}},
            {
                "113333",
                "113333",
                "224444",
                "224444",
                "224444",
                "224444",
            }}),
    [](const testing::TestParamInfo<SolvedCase>& info) { return info.param.name; });

// No cell can be taken: a contradiction at no position, which must not
// show the position an earlier solve marked.
TEST(RunAutoSolve, WithoutDotsEndsAtOnceWithoutAMark)
{
    StartBoard(6, 6);
    board.markX = 9;
    board.markY = 4;
    SolveBoard();
    EXPECT_EQ(board.statusCode, STATUS_INVALID);
    EXPECT_EQ(board.markX, 0);
    EXPECT_EQ(board.markY, 0);
}

class SolveAfterSeedingCollision : public testing::TestWithParam<CollisionCase> {};

// Two dot nodes carrying one region id would have the passes mirror that
// region through the wrong dot, off the board: the solve stops at the
// seeding, with the seeded lattice as it stands.
TEST_P(SolveAfterSeedingCollision, EndsRightAfterTheSeeding)
{
    const CollisionCase& c = GetParam();
    StartBoard(6, 6);
    PlaceDotList(c.dots);
    SeedRegions(BoardSolver());
    const std::string seededPicture = BoardPicture(board);
    const std::string seededOwners = OwnerMap();
    const int seededOpen = board.openCellCount;
    SolveBoard();
    EXPECT_EQ(board.statusCode, STATUS_INVALID);
    EXPECT_EQ(board.markX, c.markX);
    EXPECT_EQ(board.markY, c.markY);
    EXPECT_EQ(BoardPicture(board), seededPicture);
    EXPECT_EQ(OwnerMap(), seededOwners);
    EXPECT_EQ(CountEdges(NODE_WALL), 0);
    EXPECT_EQ(board.openCellCount, seededOpen);
}

INSTANTIATE_TEST_SUITE_P(Dots, SolveAfterSeedingCollision,
    testing::Values(CollisionCase{"EdgeDotsAroundOneCell", {{4, 3, DOT_WHITE}, {4, 5, DOT_WHITE}}, 4, 4},
        CollisionCase{"VertexBesideCellDot", {{3, 3, DOT_WHITE}, {4, 4, DOT_BLACK}}, 4, 4},
        // Near the frame, where a wrong mirror would leave the board.
        CollisionCase{"AtTheCorner", {{3, 3, DOT_BLACK}, {2, 2, DOT_WHITE}, {12, 12, DOT_WHITE}}, 2, 2}),
    CollisionName);

// Dots of a puzzle that the passes alone leave stuck and that the trial
// step moves on by ruling out one owner of a cell.
const std::vector<DotAt> TRIAL_PUZZLE = {{2, 2, DOT_WHITE}, {2, 4, DOT_BLACK}, {2, 10, DOT_WHITE},
    {4, 2, DOT_WHITE}, {4, 12, DOT_BLACK}, {7, 6, DOT_WHITE}, {7, 8, DOT_BLACK}, {7, 10, DOT_WHITE},
    {8, 12, DOT_WHITE}, {9, 3, DOT_BLACK}, {12, 6, DOT_BLACK}, {12, 12, DOT_BLACK}};

// Dots of a puzzle without a solution whose first tried cell, (2, 2), fails
// for both of its owners.
const std::vector<DotAt> BOTH_FAIL_PUZZLE = {{2, 4, DOT_WHITE}, {3, 9, DOT_BLACK}, {4, 4, DOT_BLACK},
    {6, 8, DOT_BLACK}, {7, 2, DOT_WHITE}, {8, 8, DOT_WHITE}, {10, 5, DOT_WHITE}, {10, 8, DOT_WHITE},
    {10, 11, DOT_WHITE}, {12, 7, DOT_BLACK}};

void StallPuzzle(const std::vector<DotAt>& dots)
{
    StartBoard(6, 6);
    PlaceDotList(dots);
    SeedRegions(BoardSolver());
    RunPropagation(BoardSolver());
}

TEST(TrialStep, GivesTheCellToTheOwnerThatDoesNotLeadToAContradiction)
{
    StallPuzzle(TRIAL_PUZZLE);
    ASSERT_EQ(board.statusCode, STATUS_UNSOLVABLE);
    const int open = board.openCellCount;
    TrialStep(BoardSolver());
    EXPECT_EQ(board.statusCode, STATUS_NONE);
    // Only the cell and its mirror are kept, not the trial's propagation.
    EXPECT_EQ(board.openCellCount, open - 2);

    // The whole solve gets there too. It needs a forced-expansion flood that
    // meets its region cut short by an earlier flood of the pass to deduce
    // nothing: were such a flood to call the puzzle contradictory, this
    // solvable puzzle would end STATUS_INVALID.
    SolveBoard();
    EXPECT_EQ(board.statusCode, STATUS_NONE);
    EXPECT_EQ(division_check::DivisionFault(), "") << BoardPicture(board);
}

TEST(TrialStep, WhenBothOwnersFailMarksTheCellAndKeepsTheSecondAttempt)
{
    StallPuzzle(BOTH_FAIL_PUZZLE);
    ASSERT_EQ(board.statusCode, STATUS_UNSOLVABLE);
    const ReacherList& reachers = FloodUnownedFrom(2, 2);
    ASSERT_EQ(reachers.count, 2);
    const int second = reachers.entries[1].region;
    board.markX = board.markY = 0;
    TrialStep(BoardSolver());
    EXPECT_EQ(board.statusCode, STATUS_INVALID);
    EXPECT_EQ(board.markX, 2);
    EXPECT_EQ(board.markY, 2);
    EXPECT_EQ(board.lattice[2][2].owner, second);

    SolveBoard();
    EXPECT_EQ(board.statusCode, STATUS_INVALID);
    EXPECT_EQ(board.markX, 2);
    EXPECT_EQ(board.markY, 2);
}

TEST(TrialStep, WithoutACellOfExactlyTwoOwnersDecidesNothing)
{
    // No cell's mirror through the corner dot lies on the board, so every
    // cell has one possible owner at most.
    StartBoard(6, 6);
    PlaceDots({{7, 7, DOT_WHITE}, {2, 2, DOT_BLACK}});
    SeedRegions(BoardSolver());
    const std::string before = BoardPicture(board);
    const int open = board.openCellCount;
    TrialStep(BoardSolver());
    EXPECT_EQ(board.statusCode, STATUS_UNSOLVABLE);
    EXPECT_EQ(BoardPicture(board), before);
    EXPECT_EQ(board.openCellCount, open);
}

TEST(RunAutoSolve, GivesTheSameResultTwice)
{
    StartBoard(6, 6);
    PlaceDotList(TRIAL_PUZZLE);
    SolveBoard();
    const std::string first = BoardPicture(board) + OwnerMap();
    const int status = board.statusCode;
    SolveBoard();
    EXPECT_EQ(BoardPicture(board) + OwnerMap(), first);
    EXPECT_EQ(board.statusCode, status);
}

// Flood numbers start again from 0 long before they could overflow; the
// grids that hold them must be cleared with them.
TEST(RunAutoSolve, GivesTheSameResultWhenFloodNumbersStartAfresh)
{
    StartBoard(6, 6);
    PlaceDotList(TRIAL_PUZZLE);
    SolveBoard();
    const std::string first = BoardPicture(board) + OwnerMap();
    BoardSolver().work.regionFloodNumber = (1 << 30) + 1;
    SolveBoard();
    EXPECT_EQ(BoardPicture(board) + OwnerMap(), first);
    EXPECT_EQ(board.statusCode, STATUS_NONE);
    EXPECT_LT(BoardSolver().work.regionFloodNumber, 1 << 20);
}

TEST(ActionButton, ShowsTheAnalysingMessageThenSolves)
{
    StartBoard(6, 6);
    PlaceDots({{7, 2, DOT_WHITE}, {3, 8, DOT_BLACK}, {9, 8, DOT_WHITE}});
    board.editMode = MODE_SOLVE;
    int statusWhilePainting = -1;
    const RepaintScope scope = PressActionButton([&] { statusWhilePainting = board.statusCode; });
    EXPECT_EQ(statusWhilePainting, STATUS_ANALYSING);
    EXPECT_EQ(scope, REPAINT_VIEW);
    EXPECT_EQ(board.editMode, MODE_AUTO_SOLVED);
    EXPECT_EQ(board.statusCode, STATUS_NONE);
    EXPECT_EQ(board.openCellCount, 0);
}

} // namespace
