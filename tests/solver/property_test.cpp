// Properties that hold for every puzzle: a solved verdict leaves a valid
// division, and a puzzle made from a division is never called contradictory.
#include <gtest/gtest.h>

#include <random>

#include "division_check.h"
#include "solver/puzzle_generator.h"
#include "solver/passes.h"
#include "solver/solver.h"
#include "solver_fixture.h"

namespace {

struct GeneratedCase {
    int width;
    int height;
    int puzzles;
};

class GeneratedPuzzles : public testing::TestWithParam<GeneratedCase> {};

TEST_P(GeneratedPuzzles, AreNeverContradictoryAndSolveToValidDivisions)
{
    const GeneratedCase& c = GetParam();
    for (const BlockSizes sizes : {BlockSizes::MIXED, BlockSizes::SMALL, BlockSizes::LARGE}) {
        for (int seed = 0; seed < c.puzzles; ++seed) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", block sizes " + std::to_string(static_cast<int>(sizes)));
            LayGeneratedPuzzle(c.width, c.height, static_cast<uint64_t>(seed), sizes);
            const std::string puzzle = BoardPicture(board);
            SolveBoard();
            ASSERT_NE(board.statusCode, STATUS_INVALID) << puzzle;
            if (board.statusCode == STATUS_NONE) {
                ASSERT_EQ(division_check::DivisionFault(), "") << BoardPicture(board);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, GeneratedPuzzles,
    testing::Values(GeneratedCase{6, 6, 120}, GeneratedCase{10, 10, 60}, GeneratedCase{7, 15, 30},
        GeneratedCase{20, 20, 8}, GeneratedCase{25, 38, 2}),
    [](const testing::TestParamInfo<GeneratedCase>& info) {
        return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    });

TEST(RandomDots, ASolvedVerdictAlwaysLeavesAValidDivision)
{
    std::mt19937 random(20261215);
    int solved = 0;
    for (int round = 0; round < 1500; ++round) {
        StartRandomDots(random, 8);
        const std::string puzzle = BoardPicture(board);
        SolveBoard();
        if (board.statusCode != STATUS_NONE)
            continue;
        ++solved;
        ASSERT_EQ(division_check::DivisionFault(), "") << "round " << round << "\n" << puzzle << BoardPicture(board);
    }
    EXPECT_GT(solved, 50);  // the property was put to the test
}

// A flood saves at most one choice per cell it enters, so only a board of
// more than 1496 cells, which only a file can hold, makes it give up.
TEST(LargestBoard, AFloodOverMoreThan1496CellsGivesUp)
{
    StartLargestBoard();
    PlaceDots({{50, 50, DOT_WHITE}});
    SeedRegions(BoardSolver());
    EXPECT_EQ(FloodUnownedFrom(2, 2).count, FLOOD_ABANDONED);

    // Every flood of the pass gives up, so it deduces nothing.
    UnownedReachPass(BoardSolver());
    EXPECT_EQ(board.statusCode, STATUS_NONE);
    EXPECT_EQ(board.openCellCount, 48 * 48 - 1);
}

TEST(LargestBoard, ARegionFloodOverMoreThan1496CellsGivesUp)
{
    StartLargestBoard();
    PlaceDots({{96, 96, DOT_BLACK}});
    SeedRegions(BoardSolver());
    for (int x = 2; x <= 96; x += 2)
        for (int y = 2; y <= 96; y += 2)
            if (board.lattice[x][y].owner == 0 && (x < 60 || y < 60))
                OwnCell(x, y, 1, CELL_BLACK);
    EXPECT_EQ(FloodScoreFrom(2, 2, 1), FLOOD_ABANDONED);
    // The abandoned flood deduces nothing, nor do the floods of its leftover
    // cells, which meet cells it visited.
    ForcedExpansionPass(BoardSolver());
    EXPECT_EQ(board.statusCode, STATUS_NONE);
}

TEST(LargestBoard, SolvesWithoutLeavingTheLattice)
{
    StartLargestBoard();
    LayGeneratedPuzzle(48, 48, 7, BlockSizes::SMALL);
    SolveBoard();
    EXPECT_NE(board.statusCode, STATUS_INVALID);
    if (board.statusCode == STATUS_NONE) {
        EXPECT_EQ(division_check::DivisionFault(), "");
    }
}

} // namespace
