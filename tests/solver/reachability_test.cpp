#include <gtest/gtest.h>

#include <map>

#include "solver/passes.h"
#include "solver_fixture.h"

namespace {

// Lays a board from a map, one string per row: '.' an unowned cell, 'S' the
// unowned cell a test starts from, '#' a cell of one closed region, a
// lower-case letter a one-cell region with an open white dot. Returns the
// letter of each region id.
std::map<int, char> LayMap(const std::vector<std::string>& rows)
{
    StartBoard(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    LatticePos blockerDot{0, 0};
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
            const char ch = rows[r][c];
            const bool firstBlocker = ch == '#' && blockerDot.x == 0;
            if (firstBlocker)
                blockerDot = {CellX(c), CellY(r)};
            if (std::islower(static_cast<unsigned char>(ch)) || firstBlocker)
                board.lattice[CellX(c)][CellY(r)].dot = DOT_WHITE;
        }
    }
    SeedRegions(BoardSolver());
    std::map<int, char> letters;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
            const char ch = rows[r][c];
            if (ch == '#' && board.lattice[CellX(c)][CellY(r)].owner == 0)
                OwnCell(CellX(c), CellY(r), board.lattice[blockerDot.x][blockerDot.y].owner);
            if (std::islower(static_cast<unsigned char>(ch)))
                letters[board.lattice[CellX(c)][CellY(r)].owner] = ch;
        }
    }
    if (blockerDot.x != 0)
        board.lattice[blockerDot.x][blockerDot.y].dot += DOT_CLOSED;
    return letters;
}

LatticePos FindStart(const std::vector<std::string>& rows)
{
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        if (const auto c = rows[r].find('S'); c != std::string::npos)
            return {CellX(static_cast<int>(c)), CellY(r)};
    return {};
}

struct WalkCase {
    const char* name;
    std::vector<std::string> rows;
    const char* reachers;  // in the order the flood finds them
};

class UnownedFloodOrder : public testing::TestWithParam<WalkCase> {};

// The order decides which two owners a trial tries first.
TEST_P(UnownedFloodOrder, ListsRegionsInTheOrderTheWalkMeetsThem)
{
    const WalkCase& c = GetParam();
    const std::map<int, char> letters = LayMap(c.rows);
    const LatticePos start = FindStart(c.rows);
    const ReacherList& reachers = FloodUnownedFrom(start.x, start.y);
    std::string found;
    for (int i = 0; i < reachers.count; ++i)
        found += letters.at(reachers.entries[i].region);
    EXPECT_EQ(found, c.reachers);
}

INSTANTIATE_TEST_SUITE_P(Walks, UnownedFloodOrder,
    testing::Values(
        // With a way right and a way down, the walk goes right first.
        WalkCase{"RightBeforeDown",
            {
                "S.y#..",
                ".###..",
                "x#....",
                "##....",
                "......",
                "......",
            },
            "yx"},
        // At a dead end the walk takes up the oldest saved cell, the start,
        // before the newer choice at its right neighbour.
        WalkCase{"OldestBranchFirst",
            {
                "S..#..",
                "..##..",
                "xy#...",
                "###...",
                "......",
                "......",
            },
            "xy"},
        // From a cell with four ways: right, then down, then left, then up.
        WalkCase{"FourWays",
            {
                "..#...",
                ".w.n..",
                "#.S.#.",
                ".v.e..",
                "..#...",
                "......",
            },
            "nevw"}),
    [](const testing::TestParamInfo<WalkCase>& info) { return info.param.name; });

TEST(FloodUnowned, CountsARegionOnlyWhenItCanTakeTheStartCell)
{
    // 'f' touches the area only across walls, '#' is closed, and the start
    // cell's mirror through 'h' lies off the board: only 'k' counts.
    const std::map<int, char> letters = LayMap({
        "S..#..",
        ".k....",
        "f.....",
        "......",
        "....h.",
        "......",
    });
    for (const auto& [x, y] : {std::pair{2, 5}, {3, 6}, {2, 7}})
        board.lattice[x][y].state = NODE_WALL;
    const ReacherList& reachers = FloodUnownedFrom(CellX(0), CellY(0));
    ASSERT_EQ(reachers.count, 1);
    EXPECT_EQ(letters.at(reachers.entries[0].region), 'k');
    EXPECT_EQ(reachers.entries[0].colour, CELL_WHITE);
}

TEST(UnownedReachPass, WithoutDotsNoCellCanBeTaken)
{
    StartBoard(6, 6);
    SeedRegions(BoardSolver());
    board.markX = 7;
    board.markY = 9;
    UnownedReachPass(BoardSolver());
    EXPECT_EQ(board.statusCode, STATUS_INVALID);
    EXPECT_EQ(board.markX, 7);
    EXPECT_EQ(board.markY, 9);
    EXPECT_EQ(board.openCellCount, 36);
}

TEST(UnownedReachPass, GivesACellThatOnlyOneRegionCanTakeWithItsMirror)
{
    StartBoard(6, 6);
    PlaceDots({{7, 7, DOT_BLACK}});
    SeedRegions(BoardSolver());
    UnownedReachPass(BoardSolver());
    EXPECT_EQ(board.statusCode, STATUS_NONE);
    // (2, 2) and its mirror (12, 12) first; the pass goes on with fresh
    // floods, and the central dot can take every cell.
    EXPECT_EQ(board.lattice[2][2].owner, 1);
    EXPECT_EQ(board.lattice[12][12].owner, 1);
    EXPECT_EQ(board.lattice[12][12].state, CELL_BLACK);
    EXPECT_EQ(board.openCellCount, 0);
}

struct ScoreCase {
    const char* name;
    std::vector<std::string> rows;  // 'S' and 'r': cells of region 1; 'S' starts the flood
    DotAt dot;                      // region 1's dot
    int32_t score;
};

class RegionFloodScore : public testing::TestWithParam<ScoreCase> {};

TEST_P(RegionFloodScore, ScoresDotsAndDistinctCandidates)
{
    const ScoreCase& c = GetParam();
    StartBoard(static_cast<int>(c.rows[0].size()), static_cast<int>(c.rows.size()));
    board.lattice[c.dot.x][c.dot.y].dot = c.dot.dot;
    SeedRegions(BoardSolver());
    for (int r = 0; r < static_cast<int>(c.rows.size()); ++r)
        for (int col = 0; col < static_cast<int>(c.rows[r].size()); ++col)
            if (c.rows[r][col] != '.' && board.lattice[CellX(col)][CellY(r)].owner == 0)
                OwnCell(CellX(col), CellY(r), 1);
    const LatticePos start = FindStart(c.rows);
    EXPECT_EQ(FloodScoreFrom(start.x, start.y, 1), c.score);
}

INSTANTIATE_TEST_SUITE_P(Pieces, RegionFloodScore,
    testing::Values(
        ScoreCase{"HoldsTheDotCell", {"Sr....", "......", "......", "......", "......", "......"},
            {4, 2, DOT_WHITE}, 10},
        ScoreCase{"StepsAcrossTheDotEdge", {"Sr"}, {3, 2, DOT_WHITE}, 10},
        // Four steps pass the vertex dot: a dot met again counts again.
        ScoreCase{"StepsPastTheDotVertex", {"Sr", "rr"}, {3, 3, DOT_BLACK}, 40},
        // A dot-less piece: each free cell whose mirror is free counts once,
        // however many cells of the piece touch it.
        ScoreCase{"TwoCandidates", {"S.....", "......", "......", "......", "......", "......"},
            {6, 6, DOT_WHITE}, 2},
        ScoreCase{"OneCandidateTouchedTwice", {"Sr....", "r.....", "......", "......", "......", "......"},
            {8, 8, DOT_WHITE}, 1},
        // Every neighbour's mirror lies off the board.
        ScoreCase{"NoWayOut", {"S.....", "......", "......", "......", "......", "......"},
            {12, 12, DOT_BLACK}, 0}),
    [](const testing::TestParamInfo<ScoreCase>& info) { return info.param.name; });

TEST(ForcedExpansionPass, AFloodCutShortByAnEarlierFloodDeducesNothing)
{
    // Region 1: the middle row with its dot on (6, 6), the lone cell (4, 2)
    // above it, and (8, 10), the mirror of that cell, below. Walls leave
    // (4, 2) one way out: the cell (4, 4), whose mirror is (8, 8).
    for (const bool secondWayOut : {false, true}) {
        SCOPED_TRACE(secondWayOut ? "the claimed cell sees one candidate" : "the claimed cell sees none");
        StartBoard(5, 5);
        PlaceDots({{6, 6, DOT_WHITE}});
        SeedRegions(BoardSolver());
        for (const auto& [x, y] : {std::pair{2, 6}, {4, 6}, {8, 6}, {10, 6}, {4, 2}, {8, 10}})
            OwnCell(x, y, 1);
        for (const auto& [x, y] : {std::pair{3, 2}, {5, 2}, {5, 4}})
            board.lattice[x][y].state = NODE_WALL;
        if (!secondWayOut)
            board.lattice[3][4].state = NODE_WALL;
        ForcedExpansionPass(BoardSolver());
        // The flood of (4, 2) claims (4, 4) and (8, 8). The flood that then
        // starts on (4, 4) cannot enter (4, 2) or the middle row, which
        // earlier floods visited: it must not call the puzzle contradictory,
        // nor give it the one free cell (2, 4) it sees.
        EXPECT_EQ(board.statusCode, STATUS_NONE);
        EXPECT_EQ(board.lattice[4][4].owner, 1);
        EXPECT_EQ(board.lattice[8][8].owner, 1);
        EXPECT_EQ(board.lattice[2][4].owner, 0);
        EXPECT_EQ(board.lattice[10][8].owner, 0);
    }
}

TEST(ForcedExpansionPass, ADotlessPieceWithNoWayOutIsAContradiction)
{
    StartBoard(6, 6);
    PlaceDots({{12, 12, DOT_BLACK}});
    SeedRegions(BoardSolver());
    OwnCell(2, 2, 1, CELL_BLACK);  // every neighbour's mirror lies off the board
    board.markX = 5;
    ForcedExpansionPass(BoardSolver());
    EXPECT_EQ(board.statusCode, STATUS_INVALID);
    EXPECT_EQ(board.markX, 5);
}

} // namespace
