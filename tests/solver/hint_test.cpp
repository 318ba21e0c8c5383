// Hints: the rule behind each wall, the wall nearest the player's last move
// among those the earliest step of deduction draws, walls common to every
// division on an ambiguous puzzle, and never a wall some division lacks.
#include <gtest/gtest.h>

#include <random>

#include "brute_force_divisions.h"
#include "interaction/interaction.h"
#include "interaction/puzzle_tools.h"
#include "io/puzzle_file.h"
#include "solver/analysis.h"
#include "solver/answer_check.h"
#include "solver/hint.h"
#include "solver/puzzle_generator.h"
#include "solver_fixture.h"
#include "support/board_fixture.h"
#include "support/pictured_board.h"
#include "support/solver_fixtures.h"
#include "support/tool_fixtures.h"

namespace {

constexpr LatticePos NO_MOVE{0, 0};

// The board of the picture in solving mode; with a last move, one recorded
// move there (the hint reads only where it was).
void StartSolving(const std::vector<std::string>& picture, LatticePos lastMove = NO_MOVE)
{
    StartPicturedBoard(picture);
    board.editMode = MODE_SOLVE;
    if (lastMove == NO_MOVE)
        return;
    board.editMode = MODE_SOLVE_EDITED;
    PushMove(lastMove.x, lastMove.y, board.lattice[lastMove.x][lastMove.y].state);
}

Hint HintForBoard() { return FindHint(board, AnalyseBoard(), BoardSolver()); }

std::string Describe(const Hint& hint)
{
    return std::string(HintKindName(hint.kind)) + " " + std::to_string(hint.at.x) + "," + std::to_string(hint.at.y)
        + " " + HintRuleName(hint.rule);
}

struct HintCase {
    const char* name;
    std::vector<std::string> picture;  // the dots and the player's walls
    LatticePos lastMove;
    std::string hint;  // as Describe writes it
};

class HintRules : public testing::TestWithParam<HintCase> {};

// The walls drawn in each picture are the walls earlier hints drew.
TEST_P(HintRules, NameTheRuleThatFindsTheWall)
{
    const HintCase& c = GetParam();
    StartSolving(c.picture, c.lastMove);
    const std::string before = EncodePuzzle(board);
    EXPECT_EQ(Describe(HintForBoard()), c.hint) << BoardPicture(board);
    EXPECT_EQ(EncodePuzzle(board), before) << "a hint only looks";
}

INSTANTIATE_TEST_SUITE_P(Hint, HintRules,
    testing::Values(
        // Two dominoes: the dots' own cells meet across the middle; the
        // right half follows though the left half is drawn.
        HintCase{"Seeding",
            {
                "+---+---+",
                "|   @   |",
                "+---+   +",
                "|   o   |",
                "+---+---+",
            },
            {2, 3}, "wall 4,3 seeding"},
        // The cell beside the white domino is free, yet the domino cannot
        // grow: its mirror through the dot lies outside the frame.
        HintCase{"Symmetry",
            {
                "+---+---+---+---+---+",
                "|   o         o     |",
                "+---+---+---+---+---+",
            },
            NO_MOVE, "wall 5,2 symmetry"},
        // The bottom-left cell went to the block of the white dot at (4,8)
        // as the mirror of the bottom-right cell; above it lies the other
        // white dot's own cell.
        HintCase{"BetweenBlocks",
            {
                "+---+---+---+",
                "|     @     |",
                "+   +---+---+",
                "|       | @ |",
                "+   + @ +---+",
                "| o |       |",
                "+   +---+---+",
                "|     o     |",
                "+---+---+---+",
            },
            {6, 7}, "wall 2,7 between"},
        // Once the top-left cell goes to the white dot below it, only the
        // black dot in the centre can still take the top middle cell.
        HintCase{"Reach",
            {
                "+---+---+---+",
                "|       |   |",
                "+   +   + @ +",
                "| o | @ |   |",
                "+   +   +---+",
                "|       | o |",
                "+---+---+---+",
            },
            {5, 2}, "wall 3,2 reach"},
        // A piece of the block of the white dot at (5,6) lies apart from
        // the dot and can grow only into the cell at (4,4).
        HintCase{"Expansion",
            {
                "+---+---+---+---+",
                "|   |   |   o   |",
                "+   +   +---+---+",
                "|   |     @     |",
                "+ o +   +---+   +",
                "|   |   o   |   |",
                "+   +---+   + @ +",
                "|     o     |   |",
                "+---+---+   +   +",
                "| o | @ |       |",
                "+---+---+---+---+",
            },
            {3, 2}, "wall 5,4 expansion"},
        // Giving the top-left cell to the white dot below it leads to a
        // contradiction, so it goes to the black dot beside it.
        HintCase{"Trial",
            {
                "+---+---+---+",
                "|     @     |",
                "+   +---+   +",
                "| o |       |",
                "+   + o +   +",
                "|       |   |",
                "+   +---+ @ +",
                "|       |   |",
                "+---+ o +   +",
                "| o |       |",
                "+---+---+---+",
            },
            {4, 3}, "wall 2,3 trial"},
        // Deduction stalls on this puzzle; the analysis's one division
        // gives the boundary nearest the last move.
        HintCase{"Analysis",
            {
                "+---+---+---+---+---+---+",
                "| @ |                   |",
                "+---+   +   +   +   +   +",
                "|           o           |",
                "+   +   +   +   +   +---+",
                "|                   |   |",
                "+---+   +   +---+   +   +",
                "|   o   | o |   @   |   |",
                "+   +---+   +   +---+   +",
                "|               | @ | @ |",
                "+   +   +   +   +---+   +",
                "|       o       |   |   |",
                "+   +   +   +   + @ +   +",
                "|               |   |   |",
                "+---+---+---+---+---+---+",
            },
            {11, 6}, "wall 10,7 analysis"}),
    [](const testing::TestParamInfo<HintCase>& info) { return info.param.name; });

// A 7 x 1 strip of three blocks: two cells, four cells, one cell. The first
// step of deduction walls both ends of the long block, as mirrors of the
// frame through the outer dots.
const std::vector<std::string> STRIP = {
    "+---+---+---+---+---+---+---+",
    "|   o   |       @       | o |",
    "+---+---+---+---+---+---+---+",
};

// Four dominoes, whose eight walls the first step of deduction draws.
const std::vector<std::string> FOUR_DOMINOES = {
    "+---+---+---+---+",
    "|   o   |   o   |",
    "+---+---+---+---+",
    "|   @   |   @   |",
    "+---+---+---+---+",
};

std::vector<std::string> Blank(std::vector<std::string> picture)
{
    for (size_t row = 1; row + 1 < picture.size(); ++row)
        for (size_t column = 1; column + 1 < picture[row].size(); ++column)
            if (picture[row][column] == '|' || picture[row][column] == '-')
                picture[row][column] = ' ';
    return picture;
}

TEST(Hint, TakesTheWallNearestTheLastMoveThenBesideTheSmallestBlock)
{
    const HintCase cases[] = {
        {"no move: nearest the centre (8,2)", STRIP, NO_MOVE, "wall 5,2 symmetry"},
        {"as near (9,2) as the other, beside the one-cell block", STRIP, {9, 2}, "wall 13,2 symmetry"},
        {"four walls as near the centre, blocks alike: scan order", FOUR_DOMINOES, NO_MOVE, "wall 4,3 seeding"},
        {"nearest the last move", FOUR_DOMINOES, {8, 4}, "wall 8,3 seeding"},
        {"a move off the board counts as none", FOUR_DOMINOES, {60, 4}, "wall 4,3 seeding"},
    };
    for (const HintCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartSolving(Blank(c.picture), c.lastMove);
        EXPECT_EQ(Describe(HintForBoard()), c.hint);
    }
}

// The first missing boundary in scan order is (2,5), and the last move lies
// beside it, but deduction reaches it a step after (4,5); once (4,5) is
// drawn, its turn comes: only the white dot can reach the cell below it.
TEST(Hint, NeverSkipsAheadOfDeduction)
{
    StartTwoRoundPuzzle();
    board.editMode = MODE_SOLVE_EDITED;
    PushMove(2, 4, NODE_EMPTY);
    const PuzzleAnalysis analysis = AnalyseBoard();
    ASSERT_EQ(analysis.divisions, 1);
    EXPECT_EQ(Describe(FindHint(board, analysis, BoardSolver())), "wall 4,5 seeding");
    board.lattice[4][5].state = NODE_WALL;
    EXPECT_EQ(Describe(FindHint(board, analysis, BoardSolver())), "wall 2,5 reach");
}

TEST(Hint, PointsAtTheFirstWrongMarkInstead)
{
    StartTwoBlockPuzzle();
    board.lattice[5][2].state = NODE_OPEN;
    board.lattice[2][4].state = CELL_BLACK;
    EXPECT_EQ(Describe(HintForBoard()), "wrong 2,4 -");
}

TEST(Hint, HasNothingToAddToACompleteSolutionOrAPuzzleWithoutDivision)
{
    StartTwoBlockPuzzle();
    board.lattice[5][2].state = NODE_WALL;
    board.lattice[5][4].state = NODE_WALL;
    EXPECT_EQ(Describe(HintForBoard()), "none 0,0 -");
    StartUnsolvablePuzzle();
    EXPECT_EQ(Describe(HintForBoard()), "unsolvable 0,0 -");
}

// Drawing the hinted walls one after another, from the bare puzzle: every
// wall lies in every division that plain enumeration finds. A unique puzzle
// ends solved with every boundary drawn once; on an ambiguous one the hints
// end in AMBIGUOUS.
void ExpectHintsExactUntilTheyRunOut()
{
    const std::vector<Division> all = brute_force::AllDivisions();
    const PuzzleAnalysis analysis = AnalyseBoard();
    ASSERT_EQ(std::min<int>(static_cast<int>(all.size()), MANY_DIVISIONS), analysis.divisions);
    board.editMode = MODE_SOLVE;
    const HintKind wallKind = all.size() == 1 ? HintKind::WALL : HintKind::COMMON_WALL;
    for (;;) {
        const Hint hint = FindHint(board, analysis, BoardSolver());
        if (hint.kind != wallKind) {
            if (all.empty())
                EXPECT_EQ(hint.kind, HintKind::UNSOLVABLE);
            else
                EXPECT_EQ(hint.kind, all.size() == 1 ? HintKind::NONE : HintKind::AMBIGUOUS);
            break;
        }
        ASSERT_EQ(board.lattice[hint.at.x][hint.at.y].state, NODE_EMPTY) << BoardPicture(board);
        for (const Division& division : all)
            ASSERT_TRUE(IsBoundary(division, hint.at.x, hint.at.y))
                << Describe(hint) << " lies inside a block of a division\n" << BoardPicture(board);
        EXPECT_NE(hint.rule, HintRule::NONE);
        PlayHintWall(hint.at);
    }
    if (all.size() == 1) {
        EXPECT_EQ(JudgeAnswer(board, analysis).verdict, AnswerVerdict::CORRECT) << BoardPicture(board);
    }
}

TEST(Hint, ExactOnSmallBoards)
{
    const std::vector<std::vector<std::string>> pictures = {
        STRIP, FOUR_DOMINOES,
        // The six blocks of the two divisions differ in four cells.
        {
            "+---+---+---+---+",
            "| @ |   | @ |   |",
            "+---+---+---+---+",
            "|   o   | o | @ |",
            "+---+---+---+---+",
            "|   |   @   |   |",
            "+---+---+---+---+",
        },
        // Three stripes or an hourglass.
        {
            "+---+---+---+",
            "|   | o |   |",
            "+---+---+---+",
            "|   | o |   |",
            "+---+---+---+",
            "|   | o |   |",
            "+---+---+---+",
        },
        {
            "+---+---+---+---+",
            "|   |   o   |   |",
            "+---+---+---+---+",
            "|   | @ |   |   |",
            "+---+---+---+---+",
            "|   |   |   o   |",
            "+---+---+---+---+",
            "|   @   |   | @ |",
            "+---+---+---+---+",
        },
    };
    for (const auto& picture : pictures) {
        StartPicturedBoard(Blank(picture));
        SCOPED_TRACE(BoardPicture(board));
        ExpectHintsExactUntilTheyRunOut();
    }
}

TEST(Hint, ExactOnGeneratedAndRandomPuzzles)
{
    for (const BlockSizes sizes : {BlockSizes::MIXED, BlockSizes::SMALL, BlockSizes::LARGE}) {
        for (uint64_t seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE("generated, seed " + std::to_string(seed) + ", sizes " + std::to_string(int(sizes)));
            LayGeneratedPuzzle(5, 4, seed, sizes);
            ExpectHintsExactUntilTheyRunOut();
        }
    }
    // Random dots on tiny boards: mostly no division, some one.
    std::mt19937 random(14);
    for (int round = 0; round < 150; ++round) {
        StartRandomDots(random, 4);
        SCOPED_TRACE("random round " + std::to_string(round) + "\n" + BoardPicture(board));
        ExpectHintsExactUntilTheyRunOut();
    }
}

// The generator's puzzles on these boards are now and then ambiguous, and
// small enough to enumerate.
TEST(Hint, CommonWallsExactOnGeneratedAmbiguousPuzzles)
{
    struct Size {
        int width;
        int height;
    };
    int ambiguous = 0;
    for (const Size size : {Size{5, 4}, Size{4, 6}, Size{5, 5}, Size{6, 5}}) {
        for (const BlockSizes sizes : {BlockSizes::MIXED, BlockSizes::SMALL, BlockSizes::LARGE}) {
            for (uint64_t seed = 1; seed <= 100; ++seed) {
                if (LayGeneratedPuzzle(size.width, size.height, seed, sizes) == 0
                    || AnalyseBoard().divisions != MANY_DIVISIONS)
                    continue;
                SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) + " seed "
                    + std::to_string(seed) + ", sizes " + std::to_string(int(sizes)));
                ++ambiguous;
                ExpectHintsExactUntilTheyRunOut();
            }
        }
    }
    EXPECT_GE(ambiguous, 20) << "too few ambiguous puzzles to tell anything";
}

// Hint after hint from a bare puzzle draws every boundary once and nothing
// else, on puzzles that deduction solves, that need the trial step, and that
// are beyond the solver (where the hints fall back to the analysis).
TEST(Hint, RepeatedHintsSolveEveryGrade)
{
    for (const Difficulty grade : {Difficulty::DEDUCTION, Difficulty::TRIAL, Difficulty::SEARCH}) {
        for (uint64_t seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(std::string(DifficultyName(grade)) + " seed " + std::to_string(seed));
            LayUniquePuzzle(8, 8, seed, grade);
            board.editMode = MODE_SOLVE;
            const PuzzleAnalysis analysis = AnalyseBoard();
            for (Hint hint = FindHint(board, analysis, BoardSolver()); hint.kind == HintKind::WALL;
                 hint = FindHint(board, analysis, BoardSolver())) {
                ASSERT_EQ(board.lattice[hint.at.x][hint.at.y].state, NODE_EMPTY) << BoardPicture(board);
                ASSERT_TRUE(IsBoundary(analysis.first, hint.at.x, hint.at.y));
                PlayHintWall(hint.at);
            }
            EXPECT_EQ(JudgeAnswer(board, analysis).verdict, AnswerVerdict::CORRECT);
        }
    }
}

// The record of reasons is only written, never read, by the solve itself.
TEST(Hint, RecordingReasonsLeavesTheAutomaticSolveAsItIs)
{
    const auto record = std::make_unique<DeductionRecord>();
    for (uint64_t seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        LayGeneratedPuzzle(10, 10, seed, BlockSizes::LARGE);
        const std::string puzzle = EncodePuzzle(board);
        SolveBoard();
        const std::string plain = EncodePuzzle(board) + std::to_string(BoardSolver().trialSteps);
        DecodePuzzle(puzzle, board);
        BoardSolver().record = record.get();
        SolveBoard();
        BoardSolver().record = nullptr;
        EXPECT_EQ(EncodePuzzle(board) + std::to_string(BoardSolver().trialSteps), plain);
    }
}

} // namespace
