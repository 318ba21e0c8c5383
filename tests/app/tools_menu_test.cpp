// The tools menu in the real window: each item's result on the message line
// and the board, gone again with the next click, mode change, load or size
// change, and not a pixel left of it.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QSpinBox>
#include <QTest>
#include <functional>

#include "app/new_puzzle_dlg.h"
#include "app/size_dlg.h"
#include "app_test_support.h"
#include "board/board_state.h"
#include "interaction/puzzle_tools.h"
#include "io/puzzle_file.h"
#include "render/window_layout.h"
#include "support/tool_fixtures.h"

namespace {

// Triggers the tools menu's items in a running window and compares what the view reports, what its
// viewport paints and what the shared global board holds afterwards. A typical test loads a
// position with Use, runs an item through Choose, which also waits for the tool to finish, and
// then reads view->ShownResult(). Clicks go in as pixel positions, from LatticePixel for the board
// and from the two button helpers for the panel. Where an item opens a dialog, the callback that
// answers it has to be registered with OnNextModal before the item is triggered.
class ToolsMenuTest : public WindowTest {
protected:
    // Matches the full action text, so the mnemonic and any trailing dots belong in the argument,
    // as in "新しい問題(&N)...". The first match is triggered; an unknown text fails the test but does
    // not stop it.
    void Choose(const QString& item)
    {
        for (QAction* action : frame->findChildren<QAction*>()) {
            if (action->text() == item) {
                action->trigger();
                // Waits on the current frame's own view rather than the view member, so it still
                // works after a test has assigned a restarted frame.
                WaitForTool(frame->View());
                return;
            }
        }
        ADD_FAILURE() << "no menu item " << item.toStdString();
    }

    QImage Picture() const { return view->viewport()->grab().toImage(); }

    // Recomputed on each call because the panel moves with the board's width: at 10 cells the
    // centre is x = 26 * 10 + 114 = 374.
    QPoint ModeButton() const { return {26 * board.boardWidth + 114, 178}; }
    QPoint ActionButton() const { return {26 * board.boardWidth + 114, 118}; }
};

// Writes the state straight into the lattice, so no move is recorded and the edit mode stays as
// the fixture left it.
void Wall(int x, int y) { board.lattice[x][y].state = NODE_WALL; }

struct MenuCase {
    const char* name;
    std::function<void()> fixture;
    const char* item;
    ToolResult shown;
};

TEST_F(ToolsMenuTest, EachItemShowsWhatItFound)
{
    // Cells have two even coordinates, edges one odd and one even, vertices two odd. The four
    // circles of the ambiguous puzzle are thus cells, matching the 4 in its message, while (5,4)
    // is an edge. The two-block puzzle is solved by walls at (5,2) and (5,4): one of them alone is
    // correct so far, and an open mark on (5,4) contradicts the solution and is circled.
    const MenuCase cases[] = {
        {"check, one division", StartTwoBlockPuzzle, "問題をチェック(&C)", {"解は1つです（初級）", {}}},
        {"check, two divisions", StartAmbiguousPuzzle, "問題をチェック(&C)",
            {"解が複数あります（未確定 4 マス）", {{2, 6}, {4, 2}, {8, 2}, {8, 6}}}},
        {"check, no division", StartUnsolvablePuzzle, "問題をチェック(&C)", {"解がありません", {}}},
        {"answer, correct", [] { StartTwoBlockPuzzle(); Wall(5, 2); Wall(5, 4); }, "答え合わせ(&A)",
            {"正解です！", {}}},
        {"answer, incomplete", [] { StartTwoBlockPuzzle(); Wall(5, 4); }, "答え合わせ(&A)",
            {"ここまでは正しいです", {}}},
        {"answer, wrong", [] { StartTwoBlockPuzzle(); board.lattice[5][4].state = NODE_OPEN; }, "答え合わせ(&A)",
            {"間違いがあります", {{5, 4}}}},
        {"answer, creation mode", [] { StartTwoBlockPuzzle(); board.editMode = MODE_CREATE; }, "答え合わせ(&A)",
            {"解答モードで使えます", {}}},
        {"answer, after the automatic solve", [] { StartTwoBlockPuzzle(); PressActionButton(nullptr); },
            "答え合わせ(&A)", {"自動解答の結果です", {}}},
        {"hint, a wall", StartTwoRoundPuzzle, "ヒント(&H)", {"点に接するマスどうしの境目です", {{4, 5}}}},
        {"hint, a wrong mark", [] { StartTwoBlockPuzzle(); Wall(3, 2); }, "ヒント(&H)",
            {"間違いがあります", {{3, 2}}}},
        {"hint, nothing left", [] { StartTwoBlockPuzzle(); Wall(5, 2); Wall(5, 4); }, "ヒント(&H)",
            {"正解です！", {}}},
        {"suggest, a dot", StartPuzzleOneDotSettles, "唯一解にする点を探す",
            {"ここに点を置くと解が1つになります", {{9, 2}}}},
        {"suggest, no single dot", [] { StartAmbiguousPuzzle(); board.editMode = MODE_CREATE; },
            "唯一解にする点を探す", {"点を1つ置くだけでは解が1つになりません", {}}},
    };
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.name);
        Use(c.fixture);
        // An empty line beforehand proves that the text found after Choose comes from this item
        // and not from the previous case.
        ASSERT_FALSE(MessageLineShowsText(Picture()));
        Choose(QString::fromUtf8(c.item));
        EXPECT_EQ(view->ShownResult(), c.shown);
        EXPECT_TRUE(MessageLineShowsText(Picture()));
        ClickBoard(view, Qt::LeftButton, {2, 2});  // outside the board: only clears
    }
}

// The dot suggested is placed by a click on its circle, as any dot is, and
// the puzzle then has one division; undo takes the dot back.
TEST_F(ToolsMenuTest, ClickOnTheSuggestedDotMakesThePuzzleUnique)
{
    Use(StartPuzzleOneDotSettles);
    Choose(QStringLiteral("唯一解にする点を探す"));
    ASSERT_EQ(view->ShownResult().circles, (std::vector<LatticePos>{{9, 2}}));
    // Copied out before the click, since the click that places the dot also clears the result.
    const LatticePos at = view->ShownResult().circles.front();
    ClickBoard(view, Qt::LeftButton, LatticePixel(at.x, at.y));
    EXPECT_EQ(board.lattice[9][2].dot, DOT_WHITE);
    Choose(QStringLiteral("問題をチェック(&C)"));
    EXPECT_EQ(view->ShownResult().message, "解は1つです（初級）");
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(board.lattice[9][2].dot, DOT_NONE);
}

// When nothing is shown, every pixel is as it was: the result leaves no
// trace once a click has taken it away.
TEST_F(ToolsMenuTest, ResultLeavesNoPixelBehind)
{
    Use(StartAmbiguousPuzzle);
    const QImage before = Picture();
    Choose(QStringLiteral("問題をチェック(&C)"));
    const QImage shown = Picture();
    // Without this the final comparison with the earlier picture would pass even if nothing had
    // ever been drawn.
    EXPECT_NE(shown, before);
    // A red circle around a differing cell, (4,2): its leftmost point.
    EXPECT_EQ(shown.pixel(LatticePixel(4, 2) - QPoint(13, 0)), qRgb(255, 0, 0));
    // A move would change the picture by itself; a vertex lets the click clear the result and
    // leave the board alone.
    ClickBoard(view, Qt::LeftButton, LatticePixel(3, 3));  // a vertex: no move
    EXPECT_TRUE(view->ShownResult().IsEmpty());
    EXPECT_EQ(Picture(), before);
}

TEST_F(ToolsMenuTest, ModeChangeLoadAndSizeChangeClearTheResult)
{
    // Stays in scope for the whole test, so that a question about unsaved changes is answered
    // without saving and cannot hold up the load or the size change.
    const SaveQuestionAnswer discard(QStringLiteral("保存しない"));
    Use(StartTwoBlockPuzzle);
    Choose(QStringLiteral("問題をチェック(&C)"));
    ClickBoard(view, Qt::LeftButton, ModeButton());
    EXPECT_EQ(board.editMode, MODE_CREATE);
    EXPECT_TRUE(view->ShownResult().IsEmpty()) << "mode change";

    const QString path = QString::fromStdString(testing::TempDir()) + "/tools-menu.kvs";
    // Saves the board that is on screen, so the load brings back the same puzzle and the result
    // has to go because of the load itself, not because the puzzle differs.
    SavePuzzleFile(path.toStdString(), board);
    Choose(QStringLiteral("問題をチェック(&C)"));
    view->LoadPuzzle(path);
    EXPECT_TRUE(view->ShownResult().IsEmpty()) << "load";

    Choose(QStringLiteral("問題をチェック(&C)"));
    const auto watch = OnNextModal([](QWidget* modal) {
        auto* dialog = qobject_cast<CSizeDlg*>(modal);
        dialog->WidthBox()->setText("6");
        dialog->HeightBox()->setText("6");
        dialog->accept();
    });
    // Picked by position, the third entry of the menu bar, and triggered directly; the callback
    // above expects it to open the size dialog.
    frame->menuBar()->actions().at(2)->trigger();
    EXPECT_TRUE(view->ShownResult().IsEmpty()) << "size change";
}

// The last boundary drawn by hand completes the solution; taking it back
// takes the message away again.
TEST_F(ToolsMenuTest, CompletingTheSolutionByHandSaysSo)
{
    Use(StartTwoBlockPuzzle);
    ClickBoard(view, Qt::LeftButton, LatticePixel(5, 2));
    // One of the two walls is still missing, so a correct but unfinished board must stay silent.
    EXPECT_TRUE(view->ShownResult().IsEmpty());
    ClickBoard(view, Qt::LeftButton, LatticePixel(5, 4));
    // The completion message is not taken for granted right after the click; the tool that finds
    // it has to finish first.
    WaitForTool(view);
    EXPECT_EQ(view->ShownResult().message, "正解です！");
    EXPECT_TRUE(MessageLineShowsText(Picture()));
    ClickBoard(view, Qt::LeftButton, ActionButton());
    EXPECT_EQ(board.lattice[5][4].state, NODE_EMPTY);
    EXPECT_TRUE(view->ShownResult().IsEmpty());
}

// F9 asks for a hint; 1つ戻る takes its wall back like any move.
TEST_F(ToolsMenuTest, HintKeyDrawsAWallTheUndoButtonTakesBack)
{
    Use(StartTwoRoundPuzzle);
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    QTest::keyClick(frame, Qt::Key_F9);
    WaitForTool(view);
    // An even x and an odd y make this the edge between the cells (4,4) and (4,6), the same one
    // the hint case circles.
    EXPECT_EQ(board.lattice[4][5].state, NODE_WALL);
    // The hint's wall counts as a move, which is why one undo below returns to MODE_SOLVE with an
    // empty history.
    EXPECT_EQ(board.editMode, MODE_SOLVE_EDITED);
    ClickBoard(view, Qt::LeftButton, ActionButton());
    EXPECT_EQ(board.lattice[4][5].state, NODE_EMPTY);
    EXPECT_EQ(board.editMode, MODE_SOLVE);
    EXPECT_EQ(board.historyCount, 0);
}

TEST_F(ToolsMenuTest, NewPuzzleIsMadeToTheDialogsChoice)
{
    const auto watch = OnNextModal([](QWidget* modal) {
        auto* dialog = qobject_cast<CNewPuzzleDlg*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->WidthBox()->text(), "10") << "starts at the current size";
        EXPECT_EQ(dialog->HeightBox()->text(), "10");
        EXPECT_EQ(dialog->GradeBox()->count(), 3);
        dialog->WidthBox()->setText("8");
        dialog->HeightBox()->setText("12");
        // Index 1 is the middle grade, 中級, which both messages below must name.
        dialog->GradeBox()->setCurrentIndex(1);
        dialog->accept();
    });
    Choose(QStringLiteral("新しい問題(&N)..."));
    Settle(frame);
    EXPECT_EQ(board.boardWidth, 8);
    EXPECT_EQ(board.boardHeight, 12);
    EXPECT_EQ(board.editMode, MODE_SOLVE);
    const ViewSize size = MainWindowSize(8, 12);
    EXPECT_EQ(frame->frameGeometry().size(), QSize(size.width, size.height)) << "refitted as after a load";
    EXPECT_EQ(view->ShownResult().message, "新しい問題（中級）");
    // Checks the board afresh instead of relying on the message shown, so the single division and
    // the grade are confirmed for the puzzle really made.
    EXPECT_EQ(CheckPuzzle().message, "解は1つです（中級）");
}

// The dialog reads the size as the size dialog does and warns as it does;
// what was asked for last is what it offers next, after a restart too.
TEST_F(ToolsMenuTest, NewPuzzleDialogReadsAndRemembersAsTheSizeDialogDoes)
{
    const auto refused = OnNextModal([](QWidget* modal) {
        auto* dialog = qobject_cast<CNewPuzzleDlg*>(modal);
        // One above the upper limit of 25 named in the warning.
        dialog->WidthBox()->setText("26");
        // Has to exist before accept(), because the warning opens during that call.
        const MessageBoxCatcher warning;
        dialog->accept();
        EXPECT_TRUE(warning.Text().contains(QStringLiteral("6 から 25"))) << warning.Text().toStdString();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->focusWidget(), dialog->WidthBox());
        // The refused dialog is still open, so it must be closed here for the menu call to finish.
        dialog->reject();
    });
    Choose(QStringLiteral("新しい問題(&N)..."));
    EXPECT_EQ(board.boardWidth, 10) << "refused: nothing made";

    const auto fullWidth = OnNextModal([](QWidget* modal) {
        auto* dialog = qobject_cast<CNewPuzzleDlg*>(modal);
        // An ideographic space, a full-width plus sign and digit, and a trailing space must
        // together read as 7.
        dialog->WidthBox()->setText("\u3000＋７ ");
        dialog->HeightBox()->setText("１１");
        dialog->GradeBox()->setCurrentIndex(2);
        dialog->accept();
    });
    Choose(QStringLiteral("新しい問題(&N)..."));
    EXPECT_EQ(board.boardWidth, 7);
    EXPECT_EQ(board.boardHeight, 11);

    frame = StartProgram({}, false);  // the profile is kept
    // The expectations inside the callback run only if the dialog appears; this flag makes a
    // dialog that never opened fail the test.
    bool opened = false;
    const auto remembered = OnNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<CNewPuzzleDlg*>(modal);
        opened = true;
        EXPECT_EQ(dialog->WidthBox()->text(), "7");
        EXPECT_EQ(dialog->HeightBox()->text(), "11");
        EXPECT_EQ(dialog->GradeBox()->currentText(), "上級");
        dialog->reject();
    });
    Choose(QStringLiteral("新しい問題(&N)..."));
    EXPECT_TRUE(opened);
}

// Starts from a loaded puzzle, so a board replaced or emptied despite the cancel would alter the
// fingerprint.
TEST_F(ToolsMenuTest, CancelledNewPuzzleChangesNothing)
{
    Use(StartTwoBlockPuzzle);
    const std::string before = BoardFingerprint();
    const auto watch = OnNextModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    Choose(QStringLiteral("新しい問題(&N)..."));
    EXPECT_EQ(BoardFingerprint(), before);
}

}  // namespace
