// Hints: the wall deduction reaches first, never a wrong one, and the board
// left as it was.
#include <gtest/gtest.h>

#include "io/puzzle_file.h"
#include "solver/analysis.h"
#include "solver/answer_check.h"
#include "solver/hint.h"
#include "solver/puzzle_generator.h"
#include "support/board_fixture.h"
#include "support/solver_fixtures.h"
#include "support/tool_fixtures.h"

namespace {

int CountMissingBoundaries(const Division& division)
{
    int missing = 0;
    for (int x = 2; x <= 2 * board.boardWidth; ++x)
        for (int y = 2; y <= 2 * board.boardHeight; ++y)
            if (IsEdgePosition(x, y) && board.lattice[x][y].state != NODE_WALL && IsBoundary(division, x, y))
                ++missing;
    return missing;
}

// The first missing boundary in scan order is (2,5), but deduction reaches
// it a round after (4,5); once (4,5) is drawn, its turn comes.
TEST(Hint, FollowsTheOrderOfDeduction)
{
    StartTwoRoundPuzzle();
    const PuzzleAnalysis analysis = AnalyseBoard();
    ASSERT_EQ(analysis.divisions, 1);
    const std::string before = EncodePuzzle(board);
    const Hint first = FindHint(board, analysis, BoardSolver());
    EXPECT_EQ(first.kind, HintKind::WALL);
    EXPECT_EQ(first.at, (LatticePos{4, 5}));
    EXPECT_EQ(EncodePuzzle(board), before) << "a hint only looks";

    board.lattice[4][5].state = NODE_WALL;
    EXPECT_EQ(FindHint(board, analysis, BoardSolver()).at, (LatticePos{2, 5}));
}

TEST(Hint, PointsAtTheFirstWrongMarkInstead)
{
    StartTwoBlockPuzzle();
    board.lattice[5][2].state = NODE_OPEN;
    board.lattice[2][4].state = CELL_BLACK;
    const Hint hint = FindHint(board, AnalyseBoard(), BoardSolver());
    EXPECT_EQ(hint.kind, HintKind::WRONG);
    EXPECT_EQ(hint.at, (LatticePos{2, 4}));
}

TEST(Hint, HasNothingToAddWithoutOneOpenDivision)
{
    StartTwoBlockPuzzle();
    board.lattice[5][2].state = NODE_WALL;
    board.lattice[5][4].state = NODE_WALL;
    EXPECT_EQ(FindHint(board, AnalyseBoard(), BoardSolver()).kind, HintKind::NONE);
    StartAmbiguousPuzzle();
    EXPECT_EQ(FindHint(board, AnalyseBoard(), BoardSolver()).kind, HintKind::AMBIGUOUS);
    StartUnsolvablePuzzle();
    EXPECT_EQ(FindHint(board, AnalyseBoard(), BoardSolver()).kind, HintKind::UNSOLVABLE);
}

// Hint after hint from a bare puzzle draws every boundary once and nothing
// else, on puzzles that deduction solves, that need the trial step, and that
// are beyond the solver (where the hints fall back to scan order).
TEST(Hint, RepeatedHintsSolveEveryGrade)
{
    for (const Difficulty grade : {Difficulty::DEDUCTION, Difficulty::TRIAL, Difficulty::SEARCH}) {
        for (uint64_t seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(std::string(DifficultyName(grade)) + " seed " + std::to_string(seed));
            LayUniquePuzzle(8, 8, seed, grade);
            board.editMode = MODE_SOLVE;
            const PuzzleAnalysis analysis = AnalyseBoard();
            const int boundaries = CountMissingBoundaries(analysis.first);
            for (int hints = 0; hints < boundaries; ++hints) {
                const Hint hint = FindHint(board, analysis, BoardSolver());
                ASSERT_EQ(hint.kind, HintKind::WALL) << BoardPicture(board);
                ASSERT_EQ(board.lattice[hint.at.x][hint.at.y].state, NODE_EMPTY);
                ASSERT_TRUE(IsBoundary(analysis.first, hint.at.x, hint.at.y));
                board.lattice[hint.at.x][hint.at.y].state = NODE_WALL;
            }
            EXPECT_EQ(JudgeAnswer(board, analysis).verdict, AnswerVerdict::CORRECT);
            EXPECT_EQ(FindHint(board, analysis, BoardSolver()).kind, HintKind::NONE);
        }
    }
}

} // namespace
