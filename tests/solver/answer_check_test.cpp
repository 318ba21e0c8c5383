// Judging hand marks against the one division of a puzzle: which marks are
// wrong, which is reported first, and when a solution is complete.
#include <gtest/gtest.h>

#include <vector>

#include "solver/analysis.h"
#include "solver/answer_check.h"
#include "solver/puzzle_generator.h"
#include "support/board_fixture.h"
#include "support/solver_fixtures.h"
#include "support/tool_fixtures.h"

namespace {

struct Mark {
    int x;
    int y;
    int32_t state;
};

struct JudgeCase {
    const char* name;
    std::vector<Mark> marks;
    AnswerVerdict verdict;
    LatticePos wrongMark;
    bool wallsDivide = false;  // the walls alone make a division
};

// On the two-block board: the white square's inner edges are (3,2), (3,4),
// (2,3) and (4,3); the black pair's is its dot's edge (6,3); the boundaries
// are (5,2) and (5,4).
TEST(AnswerCheck, JudgesHandMarks)
{
    const JudgeCase cases[] = {
        {"no marks yet", {}, AnswerVerdict::INCOMPLETE, {}},
        {"one boundary missing", {{5, 2, NODE_WALL}}, AnswerVerdict::INCOMPLETE, {}},
        {"both boundaries", {{5, 2, NODE_WALL}, {5, 4, NODE_WALL}}, AnswerVerdict::CORRECT, {}, true},
        {"boundaries, open marks inside and right shades",
            {{5, 2, NODE_WALL}, {5, 4, NODE_WALL}, {3, 2, NODE_OPEN}, {6, 3, NODE_OPEN}, {2, 2, CELL_WHITE},
                {6, 4, CELL_BLACK}},
            AnswerVerdict::CORRECT, {}, true},
        {"wall inside a block", {{3, 4, NODE_WALL}}, AnswerVerdict::WRONG, {3, 4}},
        {"wall on the dot's own edge", {{6, 3, NODE_WALL}}, AnswerVerdict::WRONG, {6, 3}},
        {"open mark on a boundary", {{5, 2, NODE_WALL}, {5, 4, NODE_OPEN}}, AnswerVerdict::WRONG, {5, 4}},
        {"light blue in a black dot's block", {{6, 2, CELL_WHITE}}, AnswerVerdict::WRONG, {6, 2}},
        {"grey in a white dot's block", {{4, 4, CELL_BLACK}}, AnswerVerdict::WRONG, {4, 4}},
        {"a wrong mark spoils a complete solution",
            {{5, 2, NODE_WALL}, {5, 4, NODE_WALL}, {2, 4, CELL_BLACK}}, AnswerVerdict::WRONG, {2, 4}, true},
        // x is the outer loop: column 2 comes before column 3 whatever the rows.
        {"first wrong mark in scan order", {{3, 2, NODE_WALL}, {2, 4, CELL_BLACK}}, AnswerVerdict::WRONG, {2, 4}},
    };
    for (const JudgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartTwoBlockPuzzle();
        for (const Mark& m : c.marks)
            board.lattice[m.x][m.y].state = m.state;
        const AnswerJudgement judgement = JudgeAnswer(board, AnalyseBoard());
        EXPECT_EQ(judgement.verdict, c.verdict) << BoardPicture(board);
        EXPECT_EQ(judgement.mark, c.wrongMark);
        EXPECT_EQ(WallsFormADivision(board), c.wallsDivide);
    }
}

// The walls of a generated puzzle's own division divide it; one wall fewer
// joins two dots in a block, one wall more cuts a block.
TEST(AnswerCheck, WallsFormADivisionByTheRulesAlone)
{
    for (uint64_t seed = 1; seed <= 5; ++seed) {
        Division made;
        LayGeneratedPuzzle(10, 10, seed, BlockSizes::MIXED, &made);
        LayDivision(board, made);
        EXPECT_TRUE(WallsFormADivision(board)) << BoardPicture(board);
        int boundary = 0;
        int inner = 0;
        for (int x = 2; x <= 20 && (boundary == 0 || inner == 0); ++x)
            for (int y = 2; y <= 20; ++y)
                if (IsEdgePosition(x, y))
                    (board.lattice[x][y].state == NODE_WALL ? boundary : inner) = x * 100 + y;
        board.lattice[boundary / 100][boundary % 100].state = NODE_EMPTY;
        EXPECT_FALSE(WallsFormADivision(board)) << BoardPicture(board);
        board.lattice[boundary / 100][boundary % 100].state = NODE_WALL;
        board.lattice[inner / 100][inner % 100].state = NODE_WALL;
        EXPECT_FALSE(WallsFormADivision(board)) << BoardPicture(board);
    }
}

// Without exactly one division there is nothing to judge against, whatever
// the marks.
TEST(AnswerCheck, NeedsExactlyOneDivision)
{
    StartAmbiguousPuzzle();
    board.lattice[3][2].state = NODE_WALL;
    EXPECT_EQ(JudgeAnswer(board, AnalyseBoard()).verdict, AnswerVerdict::AMBIGUOUS);

    StartUnsolvablePuzzle();
    board.lattice[3][2].state = NODE_WALL;
    EXPECT_EQ(JudgeAnswer(board, AnalyseBoard()).verdict, AnswerVerdict::UNSOLVABLE);
}

// The automatic solve's result is a correct hand solution: its walls, open
// edges and shades all agree with the division.
TEST(AnswerCheck, AutomaticSolveIsCorrect)
{
    StartTwoBlockPuzzle();
    const PuzzleAnalysis analysis = AnalyseBoard();
    LayDivision(board, analysis.first);
    EXPECT_EQ(JudgeAnswer(board, analysis).verdict, AnswerVerdict::CORRECT);
}

} // namespace
