// Every dialog the menu opens, ours and Qt's own: a caption and a close box
// only, and Qt's texts in Japanese like the rest of the program.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include "app/message_box.h"
#include "app_test_support.h"

namespace {

// Looks at the bar items and one level below them, and returns the first whose text matches
// exactly, mnemonic and all, or null. A text used twice would always give the earlier item.
QAction* MenuItem(const QMenuBar* bar, const QString& text)
{
    for (QAction* top : bar->actions()) {
        if (top->text() == text)
            return top;
        if (top->menu())
            for (QAction* item : top->menu()->actions())
                if (item->text() == text)
                    return item;
    }
    return nullptr;
}

// The caption and every label, button, group and toolbar text of a dialog.
QStringList Texts(const QWidget* dialog)
{
    // The searches take in all descendants, hidden ones too, so a text found here belongs to the
    // dialog but need not be visible.
    QStringList texts{dialog->windowTitle()};
    for (const QLabel* label : dialog->findChildren<QLabel*>())
        texts << label->text();
    for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
        texts << button->text();
    for (const QGroupBox* group : dialog->findChildren<QGroupBox*>())
        texts << group->title();
    for (const QAction* action : dialog->findChildren<QAction*>())
        texts << action->text();
    return texts;
}

::testing::AssertionResult HasCaptionAndCloseBoxOnly(const QWidget* dialog)
{
    const Qt::WindowFlags flags = dialog->windowFlags();
    // testFlags() is true only if all three flags are set, so a dialog lacking any one of them
    // fails here.
    if (!flags.testFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint))
        return ::testing::AssertionFailure() << "no caption or close box, flags 0x" << std::hex
                                             << flags.toInt();
    // The plain & is true if even one of these flags is set, so a single extra button is enough to
    // fail.
    if (flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                 | Qt::WindowContextHelpButtonHint))
        return ::testing::AssertionFailure() << "more buttons, flags 0x" << std::hex << flags.toInt();
    return ::testing::AssertionSuccess();
}

// `item` must equal the menu text exactly, as MenuItem compares whole strings. `name` becomes part
// of the test's name, so it keeps to letters.
struct MenuDialogCase {
    const char* name;
    const char* item;
    QStringList qtTexts;  // Qt's own texts that the dialog shows
};

// An empty text list leaves only the window flags to check. The listed texts are whole strings
// too, so "保存(&S)" must match with its mnemonic.
const MenuDialogCase kMenuDialogs[] = {
    {"load", "ﾃﾞｰﾀを読み込む(&O)", {"開く", "アドレス:", "ファイルの種類:", "キャンセル"}},
    {"save", "ﾃﾞｰﾀを保存する(&W)", {"名前を付けて保存", "保存(&S)", "キャンセル"}},
    {"print", "印刷(&P)", {"印刷", "オプション(&O) >>", "出力ファイル名(&F):", "キャンセル"}},
    {"preview", "印刷ﾌﾟﾚﾋﾞｭｰ(&V)", {"印刷のプレビュー", "ページ設定", "印刷"}},
    {"pageSetup", "ﾌﾟﾘﾝﾀの設定(&R)", {"用紙サイズ:", "印刷の向き", "キャンセル"}},
    {"size", "ｻｲｽﾞ変更(&S)", {}},
    {"rules", "ﾙｰﾙ説明", {}},
    {"createHelp", "操作説明(作成時)", {}},
    {"solveHelp", "操作説明(解答時)", {}},
    {"version", "ﾊﾞｰｼﾞｮﾝ(&V)", {}},
    {"newPuzzle", "新しい問題(&N)...", {}},
};

class MenuDialogTest : public testing::TestWithParam<MenuDialogCase> {};

TEST_P(MenuDialogTest, HasCaptionAndCloseBoxAndSpeaksJapanese)
{
    CMainFrame* frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    QAction* item = MenuItem(frame->menuBar(), QString::fromUtf8(GetParam().item));
    ASSERT_NE(item, nullptr);

    bool opened = false;
    // Set up before the trigger, because the menu command returns only once its dialog is closed.
    const auto watch = OnNextModal([&](QWidget* modal) {
        opened = true;
        EXPECT_TRUE(HasCaptionAndCloseBoxOnly(modal));
        const QStringList texts = Texts(modal);
        for (const QString& text : GetParam().qtTexts)
            EXPECT_TRUE(texts.contains(text)) << text.toStdString() << " not among: "
                                              << texts.join(" | ").toStdString();
        modal->close();
    });
    // `opened` is checked afterwards because a command that opens nothing would skip every check
    // in the callback and pass.
    item->trigger();
    EXPECT_TRUE(opened);
}

INSTANTIATE_TEST_SUITE_P(Menu, MenuDialogTest, testing::ValuesIn(kMenuDialogs),
                         [](const testing::TestParamInfo<MenuDialogCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(MessageBoxTest, HasCaptionAndCloseBoxOnly)
{
    bool opened = false;
    // The message box is no menu item, so it gets the same check here by a direct call.
    const auto watch = OnNextModal([&](QWidget* modal) {
        opened = true;
        EXPECT_TRUE(HasCaptionAndCloseBoxOnly(modal));
        modal->close();
    });
    // Blocks until the callback closes the box; the null parent means that no program window is
    // needed.
    ShowMessage(nullptr, QMessageBox::Warning, QStringLiteral("印刷できませんでした。"));
    EXPECT_TRUE(opened);
}

}  // namespace
