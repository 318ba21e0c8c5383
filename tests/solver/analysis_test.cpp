// The exact analysis: counts checked against plain enumeration on small
// boards, divisions checked against the rules and against the divisions the
// generator made, grades checked against the automatic solve.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "brute_force_divisions.h"
#include "division_check.h"
#include "solver/division_search.h"
#include "solver/puzzle_generator.h"
#include "solver/solver.h"
#include "solver_fixture.h"

namespace {

// What `look` says of the board with the division laid on it; the board is
// put back.
std::string WithDivisionLaid(const Division& division, std::string (*look)())
{
    static BoardState puzzle;
    puzzle = board;
    LayDivision(board, division);
    std::string seen = look();
    board = puzzle;
    return seen;
}

std::string DescribeDivision(const Division& division)
{
    return WithDivisionLaid(division, [] { return BoardPicture(board); });
}

// The division laid on the board obeys the rules.
std::string FaultOf(const Division& division)
{
    return WithDivisionLaid(division, division_check::DivisionFault);
}

// The analysis agrees with plain enumeration: the same count up to two, the
// very division when there is one, two different true divisions otherwise.
void ExpectAgreesWithEnumeration(int64_t restartDeadEnds, size_t clauseWords)
{
    const std::vector<Division> all = brute_force::AllDivisions();
    Division first;
    Division second;
    const int count = DivisionSearch().Count(board, first, second, {}, restartDeadEnds, clauseWords);
    const std::string puzzle = BoardPicture(board);
    ASSERT_EQ(count, std::min<int>(static_cast<int>(all.size()), MANY_DIVISIONS)) << puzzle;
    const int w = board.boardWidth;
    const int h = board.boardHeight;
    const auto known = [&](const Division& d) {
        for (const Division& each : all)
            if (brute_force::SameDivision(each, d, w, h))
                return true;
        return false;
    };
    if (count >= 1) {
        EXPECT_TRUE(known(first)) << puzzle << DescribeDivision(first);
    }
    if (count == MANY_DIVISIONS) {
        EXPECT_TRUE(known(second)) << puzzle << DescribeDivision(second);
        EXPECT_FALSE(brute_force::SameDivision(first, second, w, h)) << puzzle;
    }
}

// The search as it runs; starting again from the top after every dead end,
// which keeps what it learnt and takes other ways; and doing so while
// forgetting every learnt clause each time, which keeps only the clauses
// that rule out the divisions already found.
void ExpectAgreesWithEnumeration()
{
    struct Way {
        int64_t restartDeadEnds;
        size_t clauseWords;
    };
    for (const Way way : {Way{RESTART_DEAD_ENDS, CLAUSE_WORDS_KEPT}, Way{1, CLAUSE_WORDS_KEPT}, Way{1, 0}}) {
        SCOPED_TRACE("restart after " + std::to_string(way.restartDeadEnds) + " dead ends, keep "
            + std::to_string(way.clauseWords) + " words of clauses");
        ExpectAgreesWithEnumeration(way.restartDeadEnds, way.clauseWords);
    }
}

struct SmallBoard {
    const char* name;
    int width;
    int height;
    std::vector<DotAt> dots;
    int divisions;
};

class SmallBoards : public testing::TestWithParam<SmallBoard> {};

TEST_P(SmallBoards, CountAsEnumerationDoes)
{
    const SmallBoard& b = GetParam();
    StartBoard(b.width, b.height);
    PlaceDotList(b.dots);
    ExpectAgreesWithEnumeration();
    Division first;
    Division second;
    EXPECT_EQ(DivisionSearch().Count(board, first, second), b.divisions);
}

INSTANTIATE_TEST_SUITE_P(Analysis, SmallBoards,
    testing::Values(
        SmallBoard{"NoDots", 3, 3, {}, 0},
        SmallBoard{"OneCellOneDot", 1, 1, {{2, 2, DOT_WHITE}}, 1},
        SmallBoard{"CentreDotTakesTheBoard", 3, 3, {{4, 4, DOT_BLACK}}, 1},
        SmallBoard{"OffCentreDotCannotCoverTheBoard", 3, 3, {{2, 2, DOT_WHITE}}, 0},
        SmallBoard{"VertexDotAtTheCentre", 4, 4, {{5, 5, DOT_WHITE}}, 1},
        SmallBoard{"EdgeDotAtTheCentre", 2, 3, {{3, 4, DOT_BLACK}}, 1},
        SmallBoard{"DotsOnEdgesBesideTheFrame", 2, 2, {{3, 2, DOT_WHITE}, {3, 4, DOT_BLACK}}, 1},
        SmallBoard{"TwoWaysToShareASquare", 2, 2, {{2, 3, DOT_WHITE}, {4, 3, DOT_WHITE}, {3, 2, DOT_BLACK},
            {3, 4, DOT_BLACK}}, 0},
        SmallBoard{"CentreBlockAroundCornerCells", 3, 3, {{2, 2, DOT_WHITE}, {6, 6, DOT_WHITE}, {4, 4, DOT_BLACK}},
            1},
        SmallBoard{"CollidingCellAndEdgeDots", 3, 3, {{4, 4, DOT_WHITE}, {4, 3, DOT_BLACK}, {2, 2, DOT_WHITE}}, 0},
        SmallBoard{"CollidingVertexDots", 4, 4, {{3, 3, DOT_WHITE}, {5, 5, DOT_WHITE}}, 0},
        SmallBoard{"BorderRowOfEdgeDots", 4, 2, {{3, 2, DOT_WHITE}, {7, 2, DOT_WHITE}, {3, 4, DOT_BLACK},
            {7, 4, DOT_BLACK}}, 1},
        SmallBoard{"ABlockAroundAnother", 3, 3, {{4, 4, DOT_BLACK}, {4, 3, DOT_WHITE}}, 0},
        SmallBoard{"RingAroundACentreCell", 3, 3, {{4, 4, DOT_BLACK}, {3, 3, DOT_WHITE}}, 0},
        SmallBoard{"ThreeStripesOrAnHourglass", 3, 3, {{4, 2, DOT_WHITE}, {4, 4, DOT_WHITE}, {4, 6, DOT_WHITE}},
            MANY_DIVISIONS},
        SmallBoard{"TwoDominoesOrTwoStripes", 2, 2, {{3, 2, DOT_WHITE}, {3, 4, DOT_BLACK}, {2, 3, DOT_WHITE}}, 0},
        SmallBoard{"VertexDotOfAWholeSquareOrItsRows", 2, 4, {{3, 3, DOT_BLACK}, {3, 7, DOT_WHITE}}, 1},
        SmallBoard{"CrossAmongFourCorners", 3, 3, {{4, 4, DOT_WHITE}, {2, 2, DOT_BLACK}, {6, 2, DOT_BLACK},
            {2, 6, DOT_BLACK}, {6, 6, DOT_BLACK}}, 1},
        // Large blocks that leave most cells open at the top, some with two
        // dots: their trials come before the first choice.
        SmallBoard{"LargeBlocksTriedAtOnceTwoWays", 4, 5, {{5, 3, DOT_WHITE}, {5, 6, DOT_WHITE}, {5, 9, DOT_BLACK}},
            MANY_DIVISIONS},
        SmallBoard{"LargeBlocksTriedAtOnceOneWay", 4, 6, {{5, 3, DOT_WHITE}, {5, 6, DOT_BLACK}, {5, 8, DOT_WHITE},
            {5, 11, DOT_WHITE}}, 1}),
    [](const testing::TestParamInfo<SmallBoard>& info) { return info.param.name; });

// Boards of up to 16 cells, checked against enumeration: random dots
// (mostly no division), and generated puzzles as they come (one or more),
// with a dot taken away or one added.
TEST(AnalysisOnRandomBoards, AgreesWithEnumeration)
{
    std::mt19937 random(20261216);
    const auto randomPosition = [&random](int width, int height) {
        return LatticePos{2 + static_cast<int>(random() % (2 * width - 1)),
            2 + static_cast<int>(random() % (2 * height - 1))};
    };
    int counts[MANY_DIVISIONS + 1] = {};
    for (int round = 0; round < 1200; ++round) {
        const int width = 1 + static_cast<int>(random() % 4);
        const int height = 1 + static_cast<int>(random() % 4);
        const int kind = round % 4;
        if (kind == 0) {
            StartBoard(width, height);
            const int dots = 1 + static_cast<int>(random() % 4);
            for (int i = 0; i < dots; ++i) {
                const LatticePos at = randomPosition(width, height);
                board.lattice[at.x][at.y].dot = 1 + static_cast<int>(random() % 2);
            }
        } else {
            LayGeneratedPuzzle(width, height, random(), kind == 1 ? BlockSizes::LARGE : BlockSizes::MIXED);
            const LatticePos at = randomPosition(width, height);
            if (kind == 2)
                board.lattice[at.x][at.y].dot = DOT_NONE;
            if (kind == 3)
                board.lattice[at.x][at.y].dot = DOT_BLACK;
        }
        ASSERT_NO_FATAL_FAILURE(ExpectAgreesWithEnumeration());
        Division first;
        Division second;
        ++counts[DivisionSearch().Count(board, first, second)];
    }
    // The draw covers every verdict.
    EXPECT_GT(counts[0], 0);
    EXPECT_GT(counts[1], 0);
    EXPECT_GT(counts[MANY_DIVISIONS], 0);
}

// The puzzle turned over its diagonal: columns become rows.
void TurnOverDiagonal()
{
    static BoardState turned;
    turned = board;
    StartBoard(turned.boardHeight, turned.boardWidth);
    for (int x = 2; x <= 2 * turned.boardWidth; ++x)
        for (int y = 2; y <= 2 * turned.boardHeight; ++y)
            board.lattice[y][x].dot = turned.lattice[x][y].dot;
}

// Puzzles of large blocks, whole (one division or more) and half-finished,
// with a share of their dots taken away (mostly none, which only learning
// from dead ends finds in time). The count is the same whichever way the
// search goes: starting again after every dead end, or on the puzzle
// turned over its diagonal; and the divisions it finds are true ones.
TEST(AnalysisOfHalfFinishedPuzzles, CountsTheSameEveryWay)
{
    int counts[MANY_DIVISIONS + 1] = {};
    for (const double share : {0.0, 0.15, 0.3, 0.45}) {
        for (uint64_t seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE("share " + std::to_string(share) + " seed " + std::to_string(seed));
            const int width = 16 + static_cast<int>(seed % 4);
            LayGeneratedPuzzle(width, 19 - static_cast<int>(seed % 3), seed, BlockSizes::LARGE);
            if (share > 0)
                RemoveDots(board, share, seed);
            Division first;
            Division second;
            const int count = DivisionSearch().Count(board, first, second);
            ASSERT_GE(count, 0);
            ++counts[count];
            if (count >= 1) {
                EXPECT_EQ(FaultOf(first), "");
            }
            if (count == MANY_DIVISIONS) {
                EXPECT_EQ(FaultOf(second), "");
            }
            EXPECT_EQ(DivisionSearch().Count(board, first, second, {}, 1), count);
            TurnOverDiagonal();
            EXPECT_EQ(DivisionSearch().Count(board, first, second), count);
        }
    }
    EXPECT_GT(counts[0], 0);
    EXPECT_GT(counts[1] + counts[MANY_DIVISIONS], 0);
}

// A search that forgets every learnt clause at each fresh start still keeps
// the clauses that rule out the divisions it has found: it never finds one
// twice. Whole puzzles of large blocks, where the search starts again
// between its first division and its second.
TEST(AnalysisForgettingLearntClauses, CountsEveryDivisionOnce)
{
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        LayGeneratedPuzzle(8, 8, seed, BlockSizes::LARGE);
        Division first;
        Division second;
        const int count = DivisionSearch().Count(board, first, second);
        Division forgetfulFirst;
        Division forgetfulSecond;
        ASSERT_EQ(DivisionSearch().Count(board, forgetfulFirst, forgetfulSecond, {}, 1, 0), count);
        EXPECT_EQ(FaultOf(forgetfulFirst), "");
        if (count == MANY_DIVISIONS) {
            EXPECT_EQ(FaultOf(forgetfulSecond), "");
            EXPECT_FALSE(brute_force::SameDivision(forgetfulFirst, forgetfulSecond, 8, 8)) << BoardPicture(board);
        }
    }
}

// Puzzles made from a division: the analysis finds that division when it
// calls the puzzle unique, and two true divisions otherwise. The 48 x 48
// board of large blocks has its cells of up to four dots tried at the top.
TEST(AnalysisOnGeneratedPuzzles, FindsTheDivisionTheyWereMadeFrom)
{
    struct Size {
        int width;
        int height;
        int seeds;
    };
    for (const Size size : {Size{6, 6, 60}, Size{10, 10, 40}, Size{20, 20, 10}, Size{25, 38, 4}, Size{48, 48, 1}}) {
        for (const BlockSizes sizes : {BlockSizes::MIXED, BlockSizes::SMALL, BlockSizes::LARGE}) {
            for (int seed = 0; seed < size.seeds; ++seed) {
                SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) + " seed "
                    + std::to_string(seed) + " sizes " + std::to_string(static_cast<int>(sizes)));
                Division made;
                LayGeneratedPuzzle(size.width, size.height, static_cast<uint64_t>(seed), sizes, &made);
                const PuzzleAnalysis analysis = AnalyseBoard();
                ASSERT_GE(analysis.divisions, 1) << BoardPicture(board);
                EXPECT_EQ(FaultOf(analysis.first), "");
                if (analysis.divisions == 1) {
                    EXPECT_TRUE(brute_force::SameDivision(analysis.first, made, size.width, size.height));
                } else {
                    EXPECT_EQ(FaultOf(analysis.second), "");
                    EXPECT_FALSE(
                        brute_force::SameDivision(analysis.first, analysis.second, size.width, size.height));
                }
            }
        }
    }
}

// A solved board laid from the analysis is the board the automatic solve
// leaves, node for node.
TEST(LayDivision, LeavesWhatTheAutomaticSolveLeaves)
{
    for (int seed = 0; seed < 20; ++seed) {
        LayGeneratedPuzzle(10, 10, static_cast<uint64_t>(seed), BlockSizes::SMALL);
        const PuzzleAnalysis analysis = AnalyseBoard();
        if (analysis.divisions != 1 || analysis.difficulty != Difficulty::DEDUCTION)
            continue;
        static BoardState solved;
        SolveBoard();
        board.editMode = MODE_AUTO_SOLVED;
        solved = board;
        LayDivision(board, analysis.first);
        EXPECT_EQ(std::memcmp(&solved.lattice, &board.lattice, sizeof board.lattice), 0)
            << "seed " << seed << "\n" << BoardPicture(solved) << BoardPicture(board);
        EXPECT_EQ(board.openCellCount, 0);
        EXPECT_EQ(board.statusCode, STATUS_NONE);
        EXPECT_EQ(board.editMode, MODE_AUTO_SOLVED);
    }
}

TEST(PuzzleAnalyser, LeavesTheBoardAsItWas)
{
    LayGeneratedPuzzle(12, 9, 7, BlockSizes::MIXED);
    board.editMode = MODE_SOLVE_EDITED;
    board.lattice[3][2].state = NODE_WALL;
    board.lattice[2][2].state = CELL_BLACK;
    board.statusCode = STATUS_UNSOLVABLE;
    board.markX = 5;
    board.markY = 9;
    static BoardState before;
    before = board;
    AnalyseBoard();
    EXPECT_EQ(std::memcmp(&before, &board, sizeof board), 0);
}

// The grade follows what the automatic solve needs: a small board that the
// passes solve alone is deduction; generated puzzles of each grade grade so.
TEST(PuzzleAnalyser, GradesByWhatTheAutomaticSolveNeeds)
{
    StartBoard(6, 6);
    PlaceDots({{7, 2, DOT_WHITE}, {3, 8, DOT_BLACK}, {9, 8, DOT_WHITE}});
    EXPECT_EQ(AnalyseBoard().difficulty, Difficulty::DEDUCTION);

    for (const Difficulty grade : {Difficulty::DEDUCTION, Difficulty::TRIAL, Difficulty::SEARCH}) {
        for (uint64_t seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(std::string(DifficultyName(grade)) + " seed " + std::to_string(seed));
            ASSERT_GT(LayUniquePuzzle(15, 15, seed, grade), 0);
            const PuzzleAnalysis analysis = AnalyseBoard();
            EXPECT_EQ(analysis.divisions, 1);
            EXPECT_EQ(analysis.difficulty, grade);
            board.editMode = MODE_SOLVE;
            SolveBoard();
            EXPECT_EQ(board.statusCode == STATUS_NONE, grade != Difficulty::SEARCH);
            EXPECT_EQ(BoardSolver().trialSteps > 0, grade != Difficulty::DEDUCTION);
        }
    }
}

// A unique puzzle that takes the search long enough for any stop to be seen:
// stopped, its analysis knows no count and guesses no grade.
TEST(PuzzleAnalyser, AStoppedAnalysisIsUnknownWithoutAGrade)
{
    LayGeneratedPuzzle(25, 38, 184, BlockSizes::LARGE);
    ASSERT_EQ(AnalyseBoard().divisions, 1);
    PuzzleAnalyser analyser;
    const PuzzleAnalysis stopped = analyser.Analyse(board, StopSignal::After(-1));
    EXPECT_EQ(stopped.divisions, DIVISIONS_UNKNOWN);
    EXPECT_EQ(stopped.difficulty, Difficulty::NONE);
    EXPECT_EQ(analyser.CountDivisions(board, StopSignal::After(-1)), DIVISIONS_UNKNOWN);
}

TEST(PuzzleAnalyser, NoDivisionOrManyHaveNoGrade)
{
    StartBoard(6, 6);
    EXPECT_EQ(AnalyseBoard().difficulty, Difficulty::NONE);
    StartBoard(3, 3);
    PlaceDots({{4, 2, DOT_WHITE}, {4, 4, DOT_WHITE}, {4, 6, DOT_WHITE}});
    const PuzzleAnalysis analysis = AnalyseBoard();
    EXPECT_EQ(analysis.divisions, MANY_DIVISIONS);
    EXPECT_EQ(analysis.difficulty, Difficulty::NONE);
}

} // namespace
