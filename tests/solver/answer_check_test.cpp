// Judging hand marks against the one division of a puzzle: which marks are
// wrong, which is reported first, and when a solution is complete.
#include <gtest/gtest.h>

#include <vector>

#include "solver/analysis.h"
#include "solver/answer_check.h"
#include "support/board_fixture.h"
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
};

// On the two-block board: the white square's inner edges are (3,2), (3,4),
// (2,3) and (4,3); the black pair's is its dot's edge (6,3); the boundaries
// are (5,2) and (5,4).
TEST(AnswerCheck, JudgesHandMarks)
{
    const JudgeCase cases[] = {
        {"no marks yet", {}, AnswerVerdict::INCOMPLETE, {}},
        {"one boundary missing", {{5, 2, NODE_WALL}}, AnswerVerdict::INCOMPLETE, {}},
        {"both boundaries", {{5, 2, NODE_WALL}, {5, 4, NODE_WALL}}, AnswerVerdict::CORRECT, {}},
        {"boundaries, open marks inside and right shades",
            {{5, 2, NODE_WALL}, {5, 4, NODE_WALL}, {3, 2, NODE_OPEN}, {6, 3, NODE_OPEN}, {2, 2, CELL_WHITE},
                {6, 4, CELL_BLACK}},
            AnswerVerdict::CORRECT, {}},
        {"wall inside a block", {{3, 4, NODE_WALL}}, AnswerVerdict::WRONG, {3, 4}},
        {"wall on the dot's own edge", {{6, 3, NODE_WALL}}, AnswerVerdict::WRONG, {6, 3}},
        {"open mark on a boundary", {{5, 2, NODE_WALL}, {5, 4, NODE_OPEN}}, AnswerVerdict::WRONG, {5, 4}},
        {"light blue in a black dot's block", {{6, 2, CELL_WHITE}}, AnswerVerdict::WRONG, {6, 2}},
        {"grey in a white dot's block", {{4, 4, CELL_BLACK}}, AnswerVerdict::WRONG, {4, 4}},
        {"a wrong mark spoils a complete solution",
            {{5, 2, NODE_WALL}, {5, 4, NODE_WALL}, {2, 4, CELL_BLACK}}, AnswerVerdict::WRONG, {2, 4}},
        // x is the outer loop: column 2 comes before column 3 whatever the rows.
        {"first wrong mark in scan order", {{3, 2, NODE_WALL}, {2, 4, CELL_BLACK}}, AnswerVerdict::WRONG, {2, 4}},
    };
    for (const JudgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartTwoBlockPuzzle();
        for (const Mark& m : c.marks)
            board.lattice[m.x][m.y].state = m.state;
        const AnswerJudgement judgement = JudgeAnswer(AnalysePuzzle());
        EXPECT_EQ(judgement.verdict, c.verdict) << BoardPicture();
        EXPECT_EQ(judgement.mark, c.wrongMark);
    }
}

// Without exactly one division there is nothing to judge against, whatever
// the marks.
TEST(AnswerCheck, NeedsExactlyOneDivision)
{
    StartAmbiguousPuzzle();
    board.lattice[3][2].state = NODE_WALL;
    EXPECT_EQ(JudgeAnswer(AnalysePuzzle()).verdict, AnswerVerdict::AMBIGUOUS);

    StartUnsolvablePuzzle();
    board.lattice[3][2].state = NODE_WALL;
    EXPECT_EQ(JudgeAnswer(AnalysePuzzle()).verdict, AnswerVerdict::UNSOLVABLE);
}

// The automatic solve's result is a correct hand solution: its walls, open
// edges and shades all agree with the division.
TEST(AnswerCheck, AutomaticSolveIsCorrect)
{
    StartTwoBlockPuzzle();
    const PuzzleAnalysis analysis = AnalysePuzzle();
    LayDivision(analysis.first);
    EXPECT_EQ(JudgeAnswer(analysis).verdict, AnswerVerdict::CORRECT);
}

} // namespace
