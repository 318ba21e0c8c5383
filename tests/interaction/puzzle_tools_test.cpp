// The tools menu's commands in the core: what each says and circles, and
// that a hint is an ordinary move that 1つ戻る takes back.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "interaction/interaction.h"
#include "interaction/puzzle_tools.h"
#include "io/puzzle_file.h"
#include "support/board_fixture.h"
#include "support/solver_fixtures.h"
#include "support/tool_fixtures.h"

namespace {

// One run of a tool: start lays the board, tool works on it, and its message and circles are
// compared with expected. The cases share the global board, so each start has to lay its own
// puzzle and set any mode it needs.
struct ToolCase {
    const char* name;
    std::function<void()> start;
    std::function<ToolResult()> tool;
    ToolResult expected;
};

// Size and number are fixed and the grade alone varies, so the check's message has to follow the
// grade.
void StartGenerated(Difficulty grade)
{
    LayUniquePuzzle(8, 8, 1, grade);
}

// Writes the wall straight into the lattice, with no history entry and no change of mode. The
// tools therefore have to judge the marks on the board, not the moves that led to them.
void Wall(int x, int y) { board.lattice[x][y].state = NODE_WALL; }

// Cell centres, both coordinates even, that are still open between the puzzle's divisions. There
// are four, as the check's message says, and the vectors are compared in order, so the order
// counts too.
const std::vector<LatticePos> AMBIGUOUS_CELLS = {{2, 6}, {4, 2}, {8, 2}, {8, 6}};

// Both an expected message and the condition of the loop below. If it no longer matched the tool's
// text, that loop would end after its first hint.
constexpr std::string_view COMMON_WALL_DRAWN = "解が複数あります（共通の線を引きました）";

// The ambiguous puzzle with every wall drawn that hints find common to both
// divisions.
void StartAmbiguousPuzzleWithCommonWallsDrawn()
{
    StartAmbiguousPuzzle();
    // Each hint with this message draws one more wall, and a board has a limited number of them,
    // so the loop ends. The hint that ends it has already been taken when the test's own hint
    // runs.
    while (TakeHint().message == COMMON_WALL_DRAWN) {
    }
}

TEST(PuzzleTools, SayWhatTheyFound)
{
    // Circles are lattice positions: open cells, a wrong mark, a wall just drawn or a suggested
    // dot. For example, {5, 4} has an odd x and an even y, so it is the edge between the cells (4,
    // 4) and (6, 4). After a move, only a complete and correct answer gets a message; unfinished,
    // wrong and ambiguous boards expect an empty result, so playing on is not interrupted and no
    // mistake is given away.
    const ToolCase cases[] = {
        {"check: one division, by deduction", [] { StartGenerated(Difficulty::DEDUCTION); }, CheckPuzzle,
            {"解は1つです（初級）", {}}},
        {"check: one division, with trials", [] { StartGenerated(Difficulty::TRIAL); }, CheckPuzzle,
            {"解は1つです（中級）", {}}},
        {"check: one division, by search only", [] { StartGenerated(Difficulty::SEARCH); }, CheckPuzzle,
            {"解は1つです（上級）", {}}},
        {"check: two divisions, its open cells", StartAmbiguousPuzzle, CheckPuzzle,
            {"解が複数あります（未確定 4 マス）", AMBIGUOUS_CELLS}},
        {"check: no division", StartUnsolvablePuzzle, CheckPuzzle, {"解がありません", {}}},
        {"answer: correct", [] { StartTwoBlockPuzzle(); Wall(5, 2); Wall(5, 4); }, CheckAnswer,
            {"正解です！", {}}},
        {"answer: incomplete", [] { StartTwoBlockPuzzle(); Wall(5, 2); }, CheckAnswer,
            {"ここまでは正しいです", {}}},
        {"answer: wrong", [] { StartTwoBlockPuzzle(); Wall(3, 2); }, CheckAnswer, {"間違いがあります", {{3, 2}}}},
        {"answer: two divisions", StartAmbiguousPuzzle, CheckAnswer, {"解が複数あります", AMBIGUOUS_CELLS}},
        {"answer: no division", StartUnsolvablePuzzle, CheckAnswer, {"解がありません", {}}},
        {"answer: creation mode", [] { StartTwoBlockPuzzle(); board.editMode = MODE_CREATE; }, CheckAnswer,
            {"解答モードで使えます", {}}},
        {"answer: after the automatic solve", [] { StartTwoBlockPuzzle(); PressActionButton(nullptr); },
            CheckAnswer, {"自動解答の結果です", {}}},
        {"hint: complete", [] { StartTwoBlockPuzzle(); Wall(5, 2); Wall(5, 4); }, TakeHint, {"正解です！", {}}},
        {"hint: two divisions", StartAmbiguousPuzzle, TakeHint, {std::string(COMMON_WALL_DRAWN), {{5, 4}}}},
        {"hint: two divisions, no common wall left", StartAmbiguousPuzzleWithCommonWallsDrawn, TakeHint,
            {"解が複数あります", AMBIGUOUS_CELLS}},
        {"hint: no division", StartUnsolvablePuzzle, TakeHint, {"解がありません", {}}},
        {"after a move: complete", [] { StartTwoBlockPuzzle(); Wall(5, 2); Wall(5, 4); }, ResultAfterMove,
            {"正解です！", {}}},
        {"after a move: incomplete", [] { StartTwoBlockPuzzle(); Wall(5, 2); }, ResultAfterMove, {}},
        {"after a move: wrong", [] { StartTwoBlockPuzzle(); Wall(5, 2); Wall(5, 4); Wall(3, 2); },
            ResultAfterMove, {}},
        {"after a move: two divisions", StartAmbiguousPuzzle, ResultAfterMove, {}},
        {"suggest: a dot", StartPuzzleOneDotSettles, SuggestDot, {"ここに点を置くと解が1つになります", {{9, 2}}}},
        {"suggest: no single dot", [] { StartAmbiguousPuzzle(); board.editMode = MODE_CREATE; }, SuggestDot,
            {"点を1つ置くだけでは解が1つになりません", {}}},
        {"suggest: solving mode", StartAmbiguousPuzzle, SuggestDot, {"作成モードで使えます", {}}},
    };
    for (const ToolCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.start();
        const ToolResult shown = c.tool();
        EXPECT_EQ(shown.message, c.expected.message);
        EXPECT_EQ(shown.circles, c.expected.circles);
        EXPECT_LE(MessageUnits(shown.message), MESSAGE_LINE_UNITS) << "longer than the message line";
    }
}

// The marks, the mode and the move count; undo leaves the taken-back entry
// behind as a stale one, which the file would show.
std::string Position()
{
    return BoardPicture(board) + " mode " + std::to_string(board.editMode) + " moves "
           + std::to_string(board.historyCount);
}

// The hint draws its wall as a left click would: recorded, switching to
// MODE_SOLVE_EDITED, and taken back by the undo button alone.
TEST(PuzzleTools, HintIsAnUndoableMove)
{
    StartTwoRoundPuzzle();
    // Taken before the first hint, to be compared once all three moves are undone.
    const std::string bare = Position();
    const ToolResult shown = TakeHint();
    EXPECT_EQ(shown.message, "点に接するマスどうしの境目です");
    // x is even and y odd, so the wall lies between the cells (4, 4) and (4, 6).
    EXPECT_EQ(shown.circles, (std::vector<LatticePos>{{4, 5}}));
    EXPECT_EQ(board.lattice[4][5].state, NODE_WALL);
    EXPECT_EQ(board.historyCount, 1);
    EXPECT_EQ(board.editMode, MODE_SOLVE_EDITED);

    // A move by hand between the two hints, which shows that hints and clicks share one history:
    // hint, click, hint makes three entries.
    SolvingClick(BUTTON_RIGHT, 2, 2);
    const std::string beforeSecondHint = Position();
    TakeHint();
    EXPECT_EQ(board.historyCount, 3);
    // One press takes back the whole second hint. Two moves remain, so the mode stays and only the
    // board is repainted.
    EXPECT_EQ(PressActionButton(nullptr), REPAINT_BOARD);
    EXPECT_EQ(Position(), beforeSecondHint);
    // These two presses take back the click and then the first hint; the emptied history brings
    // MODE_SOLVE back.
    PressActionButton(nullptr);
    PressActionButton(nullptr);
    EXPECT_EQ(Position(), bare);
    EXPECT_EQ(board.editMode, MODE_SOLVE);
}

// Each rule has its own few words, and they fit the message line.
TEST(PuzzleTools, HintRulesHaveTextsThatFitTheMessageLine)
{
    std::set<std::string_view> texts;
    for (const HintRule rule : {HintRule::SEEDING, HintRule::BETWEEN_BLOCKS, HintRule::SYMMETRY, HintRule::REACH,
             HintRule::EXPANSION, HintRule::TRIAL, HintRule::ANALYSIS}) {
        SCOPED_TRACE(HintRuleName(rule));
        const std::string_view text = HintRuleText(rule);
        EXPECT_FALSE(text.empty());
        EXPECT_LE(MessageUnits(text), MESSAGE_LINE_UNITS);
        // insert reports false for a text already in the set, which is how two rules with the same
        // words are caught.
        EXPECT_TRUE(texts.insert(text).second) << "shared with another rule";
    }
    // This message belongs to no single rule, so the loop above does not measure it.
    EXPECT_LE(MessageUnits(COMMON_WALL_DRAWN), MESSAGE_LINE_UNITS);
}

TEST(PuzzleTools, HintThatCompletesTheSolutionSaysSo)
{
    StartTwoBlockPuzzle();
    // Leaves the wall at (5, 4) as the one still missing. The hint draws it, and the message for a
    // finished solution takes the place of the rule's text while the new wall is still circled.
    Wall(5, 2);
    const ToolResult shown = TakeHint();
    EXPECT_EQ(shown.message, "正解です！");
    EXPECT_EQ(shown.circles, (std::vector<LatticePos>{{5, 4}}));
}

TEST(PuzzleTools, HintChangesNothingWhereItCannotHelp)
{
    StartTwoBlockPuzzle();
    board.editMode = MODE_SOLVE_EDITED;
    board.lattice[4][4].state = CELL_BLACK;
    // Records the mark as a move, with the value the cell had before it. Together with the edited
    // mode this gives the saved form a history entry that a hint could disturb.
    PushMove(4, 4, NODE_EMPTY);
    std::string before = EncodePuzzle(board);
    const ToolResult wrong = TakeHint();
    EXPECT_EQ(wrong.message, "間違いがあります");
    EXPECT_EQ(wrong.circles, (std::vector<LatticePos>{{4, 4}}));
    // The saved form holds the marks, the mode and the history, so equal bytes show that the
    // refused hint drew and recorded nothing.
    EXPECT_EQ(EncodePuzzle(board), before);

    StartTwoBlockPuzzle();
    // The second refusal comes from the mode alone: the same puzzle with no wrong mark on it.
    board.editMode = MODE_CREATE;
    before = EncodePuzzle(board);
    EXPECT_EQ(TakeHint().message, "解答モードで使えます");
    EXPECT_EQ(EncodePuzzle(board), before);
}

TEST(PuzzleTools, NewPuzzleIsReadyToPlay)
{
    // Laid at another size than the one asked for, so that the new width and height must come from
    // StartNewPuzzle.
    StartBoard(10, 10);
    board.layoutStage = LAYOUT_STEADY;
    const ToolResult result = StartNewPuzzle(7, 9, 42, Difficulty::TRIAL);
    EXPECT_EQ(result, (ToolResult{"新しい問題（中級）", {}}));
    EXPECT_EQ(board.boardWidth, 7);
    EXPECT_EQ(board.boardHeight, 9);
    EXPECT_EQ(board.editMode, MODE_SOLVE);
    EXPECT_EQ(board.historyCount, 0);
    EXPECT_EQ(board.layoutStage, LAYOUT_RESIZE) << "the window refits as after a load";
    // Checking the new board has to give the same grade as the message that announced it.
    EXPECT_EQ(CheckPuzzle().message, "解は1つです（中級）");
}

// size serves as both width and height. message is what starting the puzzle says when the grade
// asked for is not found, and check is what CheckPuzzle then says about the puzzle that was laid.
struct FallbackCase {
    int size;
    Difficulty asked;
    const char* message;
    const char* check;
};

// A grade that does not turn up at a size gives the nearest one below: no
// 6 x 6 puzzle needs a search, but some need trials; a 2 x 2 one needs
// neither. The puzzle is unique all the same, and the message names both.
TEST(PuzzleTools, NewPuzzleFallsBackToTheNearestGradeBelow)
{
    // The fall can be more than one grade: at size 2, a request for SEARCH passes TRIAL and ends
    // at DEDUCTION. The message then names 初級 as the grade found and 上級, the one asked for, as
    // missing; it does not mention the grade in between.
    const FallbackCase cases[] = {
        {6, Difficulty::SEARCH, "新しい問題（中級）：上級のない大きさです", "解は1つです（中級）"},
        {2, Difficulty::SEARCH, "新しい問題（初級）：上級のない大きさです", "解は1つです（初級）"},
        {2, Difficulty::TRIAL, "新しい問題（初級）：中級のない大きさです", "解は1つです（初級）"},
    };
    for (const FallbackCase& c : cases) {
        SCOPED_TRACE(c.message);
        StartBoard(10, 10);
        const ToolResult result = StartNewPuzzle(c.size, c.size, 1, c.asked);
        EXPECT_EQ(result.message, c.message);
        // The fallback adds a second part to the usual text, so its length needs a check of its
        // own.
        EXPECT_LE(MessageUnits(result.message), MESSAGE_LINE_UNITS);
        EXPECT_EQ(CheckPuzzle().message, c.check);
        EXPECT_EQ(board.editMode, MODE_SOLVE);
    }
}

} // namespace
