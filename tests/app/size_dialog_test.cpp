// The size dialog, run from the menu bar as the user runs it.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "app/size_dlg.h"
#include "app_test_support.h"
#include "board/board_state.h"
#include "render/window_layout.h"

namespace {

// Each test starts from a fresh program whose board holds a dot and is in solving mode, then
// drives the dialog through RunSizeCommand. That call blocks while the modal dialog is open, so
// the test's steps are passed in as `answer` and run from inside it. Type and PressOk are meant
// for use there; what the board became is checked after the call returns.
class SizeDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        frame = StartProgram();
        ASSERT_NE(frame, nullptr);
        // A dot and solving mode, so that a reset would show.
        ClickBoard(frame->View(), Qt::LeftButton, LatticePixel(2, 2));
        // The mode button stands right of the board, so its x depends on the width: 26 * 10 + 114
        // = 374 for ten columns.
        ClickBoard(frame->View(), Qt::LeftButton, {26 * 10 + 114, 178});
        ASSERT_EQ(board.editMode, MODE_SOLVE);
    }

    // Runs the size command; `answer` acts on the open dialog.
    void RunSizeCommand(const std::function<void(CSizeDlg*)>& answer)
    {
        bool opened = false;
        // Must be set up before the trigger, which does not return until the dialog has closed.
        const auto watch = OnNextModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<CSizeDlg*>(modal);
            // A failed ASSERT here leaves only this lambda. `opened` then stays false, so the
            // check after the trigger fails as well.
            ASSERT_NE(dialog, nullptr);
            opened = true;
            answer(dialog);
            // A dialog that `answer` left open, as the refusal tests do, is closed here; otherwise
            // the trigger would never return.
            if (dialog->isVisible())
                dialog->reject();
        });
        // The position is fixed, and the text check below catches a reordered bar before the wrong
        // command runs.
        QAction* sizeItem = frame->menuBar()->actions().at(2);
        ASSERT_EQ(sizeItem->text(), QStringLiteral("ｻｲｽﾞ変更(&S)"));
        sizeItem->trigger();
        EXPECT_TRUE(opened);
    }

    static void Type(CSizeDlg* dialog, const QString& width, const QString& height)
    {
        dialog->WidthBox()->setText(width);
        dialog->HeightBox()->setText(height);
    }

    // Clicks the button as a user would instead of calling accept(), so the dialog's own checks of
    // the numbers run. If no button has this text nothing is pressed and the dialog stays open.
    static void PressOk(CSizeDlg* dialog)
    {
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("OK"))
                QTest::mouseClick(button, Qt::LeftButton);
    }

    CMainFrame* frame = nullptr;
};

TEST_F(SizeDialogTest, OpensWithCurrentSize)
{
    RunSizeCommand([](CSizeDlg* dialog) {
        EXPECT_EQ(dialog->WidthBox()->text(), QStringLiteral("10"));
        EXPECT_EQ(dialog->HeightBox()->text(), QStringLiteral("10"));
        // focusWidget() names the box that has the focus within the dialog, even if the window
        // itself is not active.
        EXPECT_EQ(dialog->focusWidget(), dialog->WidthBox());
    });
}

struct Accepted {
    const char* width;
    const char* height;
    int w, h;
};

TEST_F(SizeDialogTest, OkResetsBoardAtNewSize)
{
    // Spaces around a number and a leading plus are accepted: " +6 " gives 6, and the mixed " 1０ "
    // gives 10. The pairs also touch the limits, 6 and 25 for the width, 6 and 38 for the height.
    const Accepted cases[] = {
        {"12", "20", 12, 20},
        {"10", "10", 10, 10},  // unchanged numbers still clear the board
        {" +6 ", "38", 6, 38},
        {"25", " 6", 25, 6},
        // Full-width digits and signs, as Japanese input gives them, and
        // ideographic spaces around the number.
        {"１２", "２０", 12, 20},
        {"\u3000８\u3000", "＋６", 8, 6},
        {" 1０ ", "\u3000 ３８", 10, 38},
    };
    // The dot counts as work; the size change asks first, and is told to go on.
    const SaveQuestionAnswer discard(QStringLiteral("保存しない"));
    for (const Accepted& c : cases) {
        SCOPED_TRACE(c.width + std::string("x") + c.height);
        // The case before has cleared the board, so each pass puts back a mode, a dot and a status
        // that the reset must remove. Without this the 10x10 case could pass with no reset at all.
        board.editMode = MODE_SOLVE;
        board.lattice[2][2].dot = DOT_WHITE;
        board.statusCode = STATUS_UNSOLVABLE;
        RunSizeCommand([&](CSizeDlg* dialog) {
            Type(dialog, c.width, c.height);
            PressOk(dialog);
            // Checked inside the callback, because RunSizeCommand closes a dialog that is still
            // open and would hide a refusal.
            EXPECT_FALSE(dialog->isVisible());
        });
        // The window follows the board through the event loop, so its size is read only after
        // settling.
        Settle(frame);
        EXPECT_EQ(board.boardWidth, c.w);
        EXPECT_EQ(board.boardHeight, c.h);
        EXPECT_EQ(board.editMode, MODE_CREATE);
        EXPECT_EQ(board.statusCode, STATUS_NONE);
        EXPECT_EQ(board.lattice[2][2].dot, DOT_NONE);
        const ViewSize window = MainWindowSize(c.w, c.h);
        EXPECT_EQ(frame->frameGeometry().size(), QSize(window.width, window.height));
    }
}

struct Refused {
    const char* name;
    const char* width;
    const char* height;
    bool widthIsWrong;  // otherwise the height box is
};

// SizeDialogTest is already a test class, so only the parameter interface is added; TestWithParam
// would bring in a second testing::Test base.
class SizeRefusalTest : public SizeDialogTest, public testing::WithParamInterface<Refused> {};

// The dialog says why, puts the focus on the box and stays open; the board
// does not change.
TEST_P(SizeRefusalTest, StaysOpenAndChangesNothing)
{
    const Refused& c = GetParam();
    const std::string before = BoardFingerprint();
    RunSizeCommand([&](CSizeDlg* dialog) {
        Type(dialog, c.width, c.height);
        // Must exist before OK is pressed, since the message appears during the click.
        const MessageBoxCatcher message;
        PressOk(dialog);
        EXPECT_TRUE(dialog->isVisible());
        // The two ranges differ in their upper limit, so the text also shows which box the message
        // is about.
        const QString range = c.widthIsWrong ? QStringLiteral("6 から 25") : QStringLiteral("6 から 38");
        EXPECT_TRUE(message.Text().contains(range)) << message.Text().toStdString();
        EXPECT_EQ(dialog->focusWidget(), c.widthIsWrong ? dialog->WidthBox() : dialog->HeightBox());
    });
    // Lets queued events run first, so that a late change to the board would still be caught.
    QCoreApplication::processEvents();
    EXPECT_EQ(BoardFingerprint(), before);
}

// One box is wrong in each case and the other holds a valid 10, so the message and the focus have
// one right answer. The cases lie just outside the limits (5 and 26, 5 and 39) or are not one
// plain whole number: spaces are allowed around a number, but "1 2" is refused, with a full-width
// space too.
INSTANTIATE_TEST_SUITE_P(
    Inputs, SizeRefusalTest,
    testing::Values(Refused{"width5", "5", "10", true}, Refused{"width26", "26", "10", true},
                    Refused{"height5", "10", "5", false}, Refused{"height39", "10", "39", false},
                    Refused{"width49", "49", "10", true}, Refused{"widthNegative", "-10", "10", true},
                    Refused{"widthEmpty", "", "10", true}, Refused{"widthLetters", "abc", "10", true},
                    Refused{"heightFraction", "10", "1.5", false},
                    Refused{"heightHex", "10", "0x10", false},
                    Refused{"heightTwoNumbers", "10", "1 2", false},
                    Refused{"widthFullWidth26", "２６", "10", true},
                    Refused{"heightFullWidthTwoNumbers", "10", "１\u3000２", false}),
    [](const testing::TestParamInfo<Refused>& info) { return std::string(info.param.name); });

TEST_F(SizeDialogTest, CancelChangesNothing)
{
    const std::string before = BoardFingerprint();
    // 20x20 would be accepted by OK, so only the cancel button keeps the board as it was.
    RunSizeCommand([](CSizeDlg* dialog) {
        Type(dialog, "20", "20");
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("ｷｬﾝｾﾙ"))
                QTest::mouseClick(button, Qt::LeftButton);
        // Also fails when no button has the cancel text, as the dialog would then still be open.
        EXPECT_FALSE(dialog->isVisible());
    });
    QCoreApplication::processEvents();
    EXPECT_EQ(BoardFingerprint(), before);
    EXPECT_EQ(board.boardWidth, 10);
}

}  // namespace
