// The tools in the steps the window takes them in: what they say at once,
// jobs that work on their own copy of the board with work areas of their
// own, and the finish that shows a result only for the board it was found
// for.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include "interaction/interaction.h"
#include "interaction/puzzle_tools.h"
#include "io/puzzle_file.h"
#include "support/board_fixture.h"
#include "support/solver_fixtures.h"
#include "support/tool_fixtures.h"

namespace {

void Wall(int x, int y) { board.lattice[x][y].state = NODE_WALL; }

void StartSolvedTwoBlockPuzzle()
{
    StartTwoBlockPuzzle();
    Wall(5, 2);
    Wall(5, 4);
}

// A job worked as the window works it: with work areas of its own.
std::optional<ToolResult> RunJob(PuzzleTool tool)
{
    ToolWorkAreas areas;
    ToolJob job = PrepareToolJob(tool);
    WorkToolJob(job, areas, {});
    return FinishToolJob(job);
}

struct AtOnceCase {
    const char* name;
    std::function<void()> start;
    bool kept;  // the board's analysis is kept beforehand
    PuzzleTool tool;
    std::optional<ToolResult> expected;
};

TEST(ToolJobs, AnswerAtOnceWhenNoAnalysisIsNeededOrOneIsKept)
{
    const auto creationMode = [] { StartTwoBlockPuzzle(); board.editMode = MODE_CREATE; };
    const AtOnceCase cases[] = {
        {"answer, creation mode", creationMode, false, PuzzleTool::CHECK_ANSWER, ToolResult{"解答モードで使えます", {}}},
        {"hint, creation mode", creationMode, false, PuzzleTool::HINT, ToolResult{"解答モードで使えます", {}}},
        {"answer, automatic solve", [] { StartTwoBlockPuzzle(); PressActionButton(nullptr); }, false,
            PuzzleTool::CHECK_ANSWER, ToolResult{"自動解答の結果です", {}}},
        {"after a move, walls dividing nothing", [] { StartTwoBlockPuzzle(); Wall(5, 2); }, false,
            PuzzleTool::AFTER_MOVE, ToolResult{}},
        {"after a move, creation mode", creationMode, false, PuzzleTool::AFTER_MOVE, ToolResult{}},
        {"check, nothing kept", StartTwoBlockPuzzle, false, PuzzleTool::CHECK_PUZZLE, std::nullopt},
        {"check, kept", StartTwoBlockPuzzle, true, PuzzleTool::CHECK_PUZZLE, ToolResult{"解は1つです（初級）", {}}},
        {"check, kept, two divisions: the open cells are a job", StartAmbiguousPuzzle, true,
            PuzzleTool::CHECK_PUZZLE, std::nullopt},
        {"suggest, solving mode", StartAmbiguousPuzzle, false, PuzzleTool::SUGGEST_DOT,
            ToolResult{"作成モードで使えます", {}}},
        {"suggest, creation mode: a job", StartPuzzleOneDotSettles, false, PuzzleTool::SUGGEST_DOT, std::nullopt},
        {"after the last wall, nothing kept", StartSolvedTwoBlockPuzzle, false, PuzzleTool::AFTER_MOVE,
            std::nullopt},
        {"after the last wall, kept", StartSolvedTwoBlockPuzzle, true, PuzzleTool::AFTER_MOVE,
            ToolResult{"正解です！", {}}},
        {"hint, kept: its deduction is a job", StartTwoRoundPuzzle, true, PuzzleTool::HINT, std::nullopt},
    };
    for (const AtOnceCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.start();
        if (c.kept)
            BoardAnalysis();
        else
            ForgetKeptAnalysis();
        EXPECT_EQ(ToolAnswerAtOnce(c.tool), c.expected);
    }
}

// What a job finds is kept, and the check after the next move answers from
// it at once.
TEST(ToolJobs, FinishedJobKeepsItsAnalysis)
{
    StartSolvedTwoBlockPuzzle();
    ForgetKeptAnalysis();
    ASSERT_EQ(ToolAnswerAtOnce(PuzzleTool::AFTER_MOVE), std::nullopt);
    EXPECT_EQ(RunJob(PuzzleTool::AFTER_MOVE), (ToolResult{"正解です！", {}}));
    EXPECT_EQ(ToolAnswerAtOnce(PuzzleTool::AFTER_MOVE), (ToolResult{"正解です！", {}}));
}

// Worked while the board holds another puzzle, a job still finds what its
// copy holds: it never reads the window's board.
TEST(ToolJobs, WorkOnTheirOwnCopy)
{
    struct Case {
        const char* name;
        std::function<void()> start;
        PuzzleTool tool;
        ToolResult expected;
    };
    const Case cases[] = {
        {"check", StartAmbiguousPuzzle, PuzzleTool::CHECK_PUZZLE,
            {"解が複数あります（未確定 4 マス）", {{2, 6}, {4, 2}, {8, 2}, {8, 6}}}},
        {"suggest", StartPuzzleOneDotSettles, PuzzleTool::SUGGEST_DOT,
            {"ここに点を置くと解が1つになります", {{9, 2}}}},
        {"hint", StartTwoRoundPuzzle, PuzzleTool::HINT, {"点に接するマスどうしの境目です", {{4, 5}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.start();
        ForgetKeptAnalysis();
        const auto asked = std::make_unique<BoardState>(board);
        ToolJob job = PrepareToolJob(c.tool);
        StartUnsolvablePuzzle();
        ToolWorkAreas areas;
        WorkToolJob(job, areas, {});
        board = *asked;
        EXPECT_EQ(FinishToolJob(job), c.expected);
    }
}

struct ChangeCase {
    const char* name;
    std::function<void()> start;
    PuzzleTool tool;
    std::function<void()> change;  // made while the job works
    bool shown;
};

// A result is shown only for the board it was found for: the same dots,
// and for a tool that reads the marks, the same marks, mode and moves. A
// dropped hint draws nothing.
TEST(ToolJobs, AreDroppedWhenTheBoardChangedMeanwhile)
{
    const ChangeCase cases[] = {
        {"check, a wall drawn", StartTwoBlockPuzzle, PuzzleTool::CHECK_PUZZLE, [] { Wall(5, 2); }, true},
        {"check, a dot taken away", StartTwoBlockPuzzle, PuzzleTool::CHECK_PUZZLE,
            [] { board.lattice[6][3].dot = DOT_NONE; }, false},
        {"check, the same dots on a taller board", StartTwoBlockPuzzle, PuzzleTool::CHECK_PUZZLE,
            [] { board.boardHeight = 3; }, false},
        {"answer, a wall drawn", StartTwoBlockPuzzle, PuzzleTool::CHECK_ANSWER, [] { Wall(5, 2); }, false},
        {"hint, a wall drawn", StartTwoRoundPuzzle, PuzzleTool::HINT, [] { SolvingClick(BUTTON_LEFT, 4, 5); },
            false},
        {"hint, a move taken back", [] { StartTwoRoundPuzzle(); SolvingClick(BUTTON_RIGHT, 2, 2); },
            PuzzleTool::HINT, [] { UndoMove(); }, false},
        {"hint, the mode", StartTwoRoundPuzzle, PuzzleTool::HINT, [] { board.editMode = MODE_SOLVE_EDITED; }, false},
        {"after a move, a shade", StartSolvedTwoBlockPuzzle, PuzzleTool::AFTER_MOVE,
            [] { board.lattice[2][2].state = CELL_WHITE; }, false},
        {"suggest, a dot placed", StartPuzzleOneDotSettles, PuzzleTool::SUGGEST_DOT,
            [] { board.lattice[2][2].dot = DOT_WHITE; }, false},
        {"suggest, solving started", StartPuzzleOneDotSettles, PuzzleTool::SUGGEST_DOT,
            [] { board.editMode = MODE_SOLVE; }, false},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.start();
        ForgetKeptAnalysis();
        ToolJob job = PrepareToolJob(c.tool);
        ToolWorkAreas areas;
        WorkToolJob(job, areas, {});
        c.change();
        const std::string changed = EncodePuzzle(board);
        EXPECT_EQ(FinishToolJob(job).has_value(), c.shown);
        if (!c.shown) {
            EXPECT_EQ(EncodePuzzle(board), changed);
        }
    }
}

// A new puzzle worked as a job is the one StartNewPuzzle makes, field for
// field; it replaces only the board it was asked for on.
TEST(ToolJobs, NewPuzzleJobMakesTheSamePuzzleForTheSameBoard)
{
    StartTwoRoundPuzzle();
    ToolWorkAreas areas;
    NewPuzzleJob job = PrepareNewPuzzle(8, 7, 5, Difficulty::TRIAL);
    WorkNewPuzzle(job, areas, {});
    EXPECT_EQ(FinishNewPuzzle(job), (ToolResult{"新しい問題（中級）", {}}));
    const std::string made = EncodePuzzle(board);
    StartTwoRoundPuzzle();
    StartNewPuzzle(8, 7, 5, Difficulty::TRIAL);
    EXPECT_EQ(EncodePuzzle(board), made);

    StartTwoRoundPuzzle();
    job = PrepareNewPuzzle(8, 7, 5, Difficulty::TRIAL);
    WorkNewPuzzle(job, areas, {});
    SolvingClick(BUTTON_LEFT, 4, 5);
    const std::string played = EncodePuzzle(board);
    EXPECT_EQ(FinishNewPuzzle(job), std::nullopt);
    EXPECT_EQ(EncodePuzzle(board), played);
}

// A stopped job knows nothing: it shows nothing, keeps nothing and changes
// nothing.
TEST(ToolJobs, StoppedJobsFinishWithNothing)
{
    // Large blocks with a quarter of the dots taken away: no analysis of it
    // ends before it first reads the stop signal.
    LayGeneratedPuzzle(25, 38, 8, BlockSizes::LARGE);
    RemoveDots(board, 0.25, 8);
    board.editMode = MODE_SOLVE;
    const std::string before = EncodePuzzle(board);
    const std::atomic<bool> stopped = true;
    StopSignal stop;
    stop.cancel = &stopped;
    ToolWorkAreas areas;

    for (const PuzzleTool tool : {PuzzleTool::CHECK_PUZZLE, PuzzleTool::HINT}) {
        ToolJob job = PrepareToolJob(tool);
        WorkToolJob(job, areas, stop);
        EXPECT_EQ(FinishToolJob(job), std::nullopt);
    }
    EXPECT_FALSE(BoardAnalysisIsKept());

    NewPuzzleJob job = PrepareNewPuzzle(25, 38, 1, Difficulty::SEARCH);
    WorkNewPuzzle(job, areas, stop);
    EXPECT_EQ(FinishNewPuzzle(job), std::nullopt);
    EXPECT_EQ(EncodePuzzle(board), before);
}

} // namespace
