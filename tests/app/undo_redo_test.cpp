// Undo and redo in the real window: Ctrl+Z brings back the earlier board, its
// picture and the window's size, Ctrl+Y the later one, for every kind of
// change, as far back as the program's start.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "app/new_puzzle_dlg.h"
#include "app_test_support.h"
#include "board/board_state.h"
#include "interaction/interaction.h"
#include "io/puzzle_file.h"
#include "support/tool_fixtures.h"

namespace {

// Public, so that the cases' lambdas can drive it.
class UndoRedoTest : public WindowTest {
public:
    UndoRedoTest() : WindowTest(true) {}

    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        WindowTest::SetUp();
    }

    // Keys reach the menu's shortcuts only in the active window, which a
    // message box closed just now may not have given back yet.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        frame->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(frame));
        QTest::keyClick(frame, key, modifiers);
        QCoreApplication::processEvents();
    }

    // What a user sees once the window has its size: the picture and the size.
    struct Screen {
        std::string board;
        QImage picture;
        QSize window;
    };
    Screen Look() const
    {
        QCoreApplication::processEvents();
        return {BoardFingerprint() + std::to_string(board.statusCode), view->viewport()->grab().toImage(),
            frame->frameGeometry().size()};
    }
    void ExpectShows(const Screen& expected) const
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return frame->frameGeometry().size() == expected.window; }, 2000))
            << "window " << frame->frameGeometry().width() << " x " << frame->frameGeometry().height();
        const Screen now = Look();
        EXPECT_EQ(now.board, expected.board);
        EXPECT_TRUE(now.picture == expected.picture) << "the picture differs";
    }

    void Choose(const QString& item)
    {
        for (QAction* action : frame->findChildren<QAction*>())
            if (action->text() == item)
                action->trigger();
        WaitForTool(view);
    }

    QPoint ActionButton() const { return {26 * board.boardWidth + 114, 118}; }
    QPoint ModeButton() const { return {26 * board.boardWidth + 114, 178}; }

    QTemporaryDir folder;
};

struct ChangeCase {
    const char* name;
    std::function<void()> fixture;  // the board before
    std::function<void(UndoRedoTest&)> change;
};

TEST_F(UndoRedoTest, CtrlZBringsBackTheEarlierBoardPixelForPixelAndCtrlYRedoes)
{
    const SaveQuestionAnswer discard(QStringLiteral("保存しない"));
    const QString otherPuzzle = WritePuzzleFile(folder.filePath("other.kvs"), [] {
        StartBoard(7, 12);
        PlaceDots({{2, 2, DOT_WHITE}, {9, 9, DOT_BLACK}});
        board.editMode = MODE_SOLVE;
    });
    const std::function<void()> createMode = [] { StartTwoRoundPuzzle(); board.editMode = MODE_CREATE; };
    const ChangeCase cases[] = {
        {"全クリア", createMode, [](UndoRedoTest& t) { ClickBoard(t.view, Qt::LeftButton, t.ActionButton()); }},
        {"自動解答", StartTwoRoundPuzzle,
            [](UndoRedoTest& t) { ClickBoard(t.view, Qt::LeftButton, t.ActionButton()); }},
        {"自動解答, a contradiction", StartUnsolvablePuzzle,
            [](UndoRedoTest& t) { ClickBoard(t.view, Qt::LeftButton, t.ActionButton()); }},
        {"a hint", StartTwoRoundPuzzle, [](UndoRedoTest& t) { t.Choose(QStringLiteral("ヒント(&H)")); }},
        {"a load", StartTwoRoundPuzzle, [&](UndoRedoTest& t) { t.view->LoadPuzzle(otherPuzzle); }},
        {"新しい問題", StartTwoRoundPuzzle,
            [](UndoRedoTest& t) {
                const auto answer = OnNextModal([](QWidget* modal) {
                    auto* dialog = qobject_cast<CNewPuzzleDlg*>(modal);
                    dialog->WidthBox()->setText("12");
                    dialog->HeightBox()->setText("20");
                    dialog->accept();
                });
                t.Choose(QStringLiteral("新しい問題(&N)..."));
            }},
        {"a move", StartTwoRoundPuzzle,
            [](UndoRedoTest& t) { ClickBoard(t.view, Qt::LeftButton, LatticePixel(4, 5)); }},
        {"a mode change", StartTwoRoundPuzzle,
            [](UndoRedoTest& t) { ClickBoard(t.view, Qt::LeftButton, t.ModeButton()); }},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Use(c.fixture);
        const Screen before = Look();
        c.change(*this);
        Settle(frame);
        ClickBoard(view, Qt::LeftButton, {2, 2});  // takes away what a tool showed
        const Screen after = Look();
        ASSERT_NE(after.board, before.board);

        Press(Qt::Key_Z);
        ExpectShows(before);
        Press(Qt::Key_Y);
        ExpectShows(after);
        Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);  // no redo left: nothing
        ExpectShows(after);
        Press(Qt::Key_Z);
        Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        ExpectShows(after);
    }
}

// Far more than the 200 entries the move history keeps.
TEST_F(UndoRedoTest, ThreeHundredMovesCanAllBeTakenBack)
{
    Use(StartTwoRoundPuzzle);
    const Screen start = Look();
    for (int move = 0; move < 300; ++move)
        ClickBoard(view, move % 3 == 0 ? Qt::RightButton : Qt::LeftButton,
            LatticePixel(2 + move % 5, 2 + 2 * (move / 5 % 4)));  // an edge or a cell, never a vertex
    for (int move = 0; move < 300; ++move)
        Press(Qt::Key_Z);
    ExpectShows(start);
}

// The items are greyed when there is nothing to undo or to redo.
TEST_F(UndoRedoTest, ItemsAreGreyedWithNothingToDo)
{
    QAction* undo = nullptr;
    QAction* redo = nullptr;
    for (QAction* action : frame->findChildren<QAction*>()) {
        if (action->text() == QStringLiteral("元に戻す(&U)"))
            undo = action;
        if (action->text() == QStringLiteral("やり直し(&R)"))
            redo = action;
    }
    ASSERT_TRUE(undo && redo);
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    ClickBoard(view, Qt::LeftButton, LatticePixel(2, 2));
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    undo->trigger();
    EXPECT_EQ(board.lattice[2][2].dot, DOT_NONE);
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_TRUE(redo->isEnabled());
    redo->trigger();
    EXPECT_EQ(board.lattice[2][2].dot, DOT_WHITE);
}

// 1つ戻る keeps its own behaviour: it takes back the newest move and is
// itself a change that Ctrl+Z takes back.
TEST_F(UndoRedoTest, TheUndoButtonIsAChangeOfItsOwn)
{
    Use(StartTwoRoundPuzzle);
    ClickBoard(view, Qt::LeftButton, LatticePixel(4, 5));
    ClickBoard(view, Qt::LeftButton, LatticePixel(2, 5));
    ClickBoard(view, Qt::LeftButton, ActionButton());
    EXPECT_EQ(board.lattice[2][5].state, NODE_EMPTY);
    EXPECT_EQ(board.historyCount, 1);
    Press(Qt::Key_Z);
    EXPECT_EQ(board.lattice[2][5].state, NODE_WALL);
    EXPECT_EQ(board.historyCount, 2);
    EXPECT_EQ(board.editMode, MODE_SOLVE_EDITED);
}

}  // namespace
