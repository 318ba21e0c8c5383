// The menu bar's items, their order and their keys, and the keys that do
// nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "app/puzzle_path_prompt.h"
#include "app_test_support.h"
#include "board/board_state.h"

namespace {

// Every item as "bar item/menu item\tkeys"; "-" for a separator.
QStringList MenuItems(const QMenuBar* bar)
{
    QStringList items;
    for (const QAction* top : bar->actions()) {
        // Portable text reads "Ctrl+O" on every platform and in every language, so the expected
        // list can be fixed.
        const QString keys = top->shortcut().toString(QKeySequence::PortableText);
        // A bar item without a menu is a command itself and is listed without a slash, as the size
        // command is. Its empty key text still leaves the tab at the end.
        if (!top->menu()) {
            items << top->text() + "\t" + keys;
            continue;
        }
        // Goes one level down only: an item that opens a further menu is listed by its own text,
        // not by what is inside.
        for (const QAction* action : top->menu()->actions()) {
            const QString item = action->isSeparator()
                                     ? QStringLiteral("-")
                                     : action->text() + "\t"
                                           + action->shortcut().toString(QKeySequence::PortableText);
            items << top->text() + "/" + item;
        }
    }
    return items;
}

TEST(MenuTest, ItemsOrderAndKeys)
{
    CMainFrame* frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    // Compared as a whole list, so a moved item, a lost separator or a changed key fails just as a
    // missing item does.
    const QStringList expected = {
        "ﾌｧｲﾙ(&F)/ﾃﾞｰﾀを読み込む(&O)\tCtrl+O",
        "ﾌｧｲﾙ(&F)/最近使ったファイル\t",
        "ﾌｧｲﾙ(&F)/上書き保存(&S)\tCtrl+S",
        "ﾌｧｲﾙ(&F)/ﾃﾞｰﾀを保存する(&W)\t",
        "ﾌｧｲﾙ(&F)/-",
        "ﾌｧｲﾙ(&F)/印刷(&P)\tCtrl+P",
        "ﾌｧｲﾙ(&F)/印刷ﾌﾟﾚﾋﾞｭｰ(&V)\t",
        "ﾌｧｲﾙ(&F)/ﾌﾟﾘﾝﾀの設定(&R)\t",
        "ﾌｧｲﾙ(&F)/-",
        "ﾌｧｲﾙ(&F)/終了(&X)\t",
        "編集(&E)/元に戻す(&U)\tCtrl+Z",
        "編集(&E)/やり直し(&R)\tCtrl+Y",
        "ｻｲｽﾞ変更(&S)\t",
        "ツール(&T)/問題をチェック(&C)\tF7",
        "ツール(&T)/答え合わせ(&A)\tF8",
        "ツール(&T)/ヒント(&H)\tF9",
        "ツール(&T)/唯一解にする点を探す\t",
        "ツール(&T)/-",
        "ツール(&T)/新しい問題(&N)...\tF2",
        "ﾍﾙﾌﾟ(&H)/ﾙｰﾙ説明\t",
        "ﾍﾙﾌﾟ(&H)/-",
        "ﾍﾙﾌﾟ(&H)/操作説明(作成時)\t",
        "ﾍﾙﾌﾟ(&H)/操作説明(解答時)\t",
        "ﾍﾙﾌﾟ(&H)/-",
        "ﾍﾙﾌﾟ(&H)/ﾊﾞｰｼﾞｮﾝ(&V)\t",
    };
    EXPECT_EQ(MenuItems(frame->menuBar()), expected);
    // At the start there is nothing to undo or redo and no file was used:
    // only those items are greyed.
    const QStringList greyed = {"元に戻す(&U)", "やり直し(&R)", "最近使ったファイル"};
    // The search goes through all descendants, so separators and the menus' own actions are
    // checked too. Their texts are not in `greyed`, so they must be enabled.
    for (const QAction* action : frame->findChildren<QAction*>()) {
        SCOPED_TRACE(action->text().toStdString());
        EXPECT_EQ(action->isEnabled(), !greyed.contains(action->text()));
        EXPECT_FALSE(action->isCheckable());
    }
}

// Kept outside the test because RecordAsk is a plain function and has nowhere else to leave what
// it saw.
PuzzleFileAction lastAsked;
int askCount = 0;

// Stands in for the file dialog, which would otherwise wait for a user. It returns an empty path,
// so no file is named.
QString RecordAsk(QWidget*, PuzzleFileAction action)
{
    lastAsked = action;
    ++askCount;
    return {};
}

TEST(MenuTest, CtrlOAsksForPuzzleToLoad)
{
    CMainFrame* frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    // Shortcuts reach their actions only in the active window. Without the wait the key could be
    // lost and the count stay 0.
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    askPuzzlePath = RecordAsk;
    askCount = 0;
    QTest::keyClick(frame, Qt::Key_O, Qt::ControlModifier);
    // The real prompt goes back before the checks, so later tests in this process do not get the
    // recorder.
    askPuzzlePath = AskPuzzlePathWithDialog;
    EXPECT_EQ(askCount, 1);
    EXPECT_EQ(lastAsked, PuzzleFileAction::Load);
}

// Cut, copy, paste, pane switching and the generic new document key are not
// offered: they change nothing and open nothing.
TEST(MenuTest, UnusedKeysDoNothing)
{
    CMainFrame* frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    // Puts something on the board first, so that a key that cut or cleared it would change the
    // fingerprint.
    ClickBoard(frame->View(), Qt::LeftButton, LatticePixel(2, 2));
    const std::string before = BoardFingerprint();

    bool modalOpened = false;
    // Set up before the keys are sent. It also closes what it finds, since an open modal dialog
    // would hold up the test.
    const auto watch = OnNextModal([&](QWidget* modal) {
        modalOpened = true;
        modal->close();
    });
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_X, Qt::ControlModifier}, {Qt::Key_C, Qt::ControlModifier},
        {Qt::Key_V, Qt::ControlModifier}, {Qt::Key_F6, Qt::NoModifier},
        {Qt::Key_F6, Qt::ShiftModifier},  {Qt::Key_N, Qt::ControlModifier},
    };
    for (const auto& [key, modifiers] : keys)
        QTest::keyClick(frame, key, modifiers);
    // Runs the event loop for a moment, so that a dialog opened by a queued event is noticed too.
    QTest::qWait(20);
    EXPECT_FALSE(modalOpened);
    EXPECT_EQ(BoardFingerprint(), before);
}

TEST(MenuTest, ExitClosesWindow)
{
    CMainFrame* frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    // Relies on the order checked in ItemsOrderAndKeys: the file menu is first on the bar and exit
    // is its last item.
    const QList<QAction*> fileItems = frame->menuBar()->actions().first()->menu()->actions();
    fileItems.last()->trigger();
    EXPECT_FALSE(frame->isVisible());
}

}  // namespace
