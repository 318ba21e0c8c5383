// The dialogs' texts and their layout in the font the desktop gives them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <functional>
#include <memory>

#include "app/app_icon.h"
#include "app/create_help_dlg.h"
#include "app/new_puzzle_dlg.h"
#include "app/rules_dlg.h"
#include "app/size_dlg.h"
#include "app/solve_help_dlg.h"
#include "app/version_dlg.h"

namespace {

struct DialogCase {
    const char* name;
    std::function<std::unique_ptr<QDialog>()> make;
    QString caption;
    QStringList texts;  // labels then buttons, in the order they were made
};

QStringList Texts(const QDialog& dialog)
{
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (!label->text().isEmpty())
            texts << label->text();
    for (const QPushButton* button : dialog.findChildren<QPushButton*>())
        texts << button->text();
    return texts;
}

// The tildes are full-width (U+FF5E) and the gaps before the colons are
// ideographic spaces (U+3000), so that the colons line up.
const DialogCase kDialogs[] = {
    {"size", [] { return std::make_unique<CSizeDlg>(10, 10); }, "サイズ設定",
     {"横ｻｲｽﾞ(6\uFF5E25)", "縦ｻｲｽﾞ(6\uFF5E38)", "OK", "ｷｬﾝｾﾙ"}},
    {"rules", [] { return std::make_unique<CRulesDlg>(); }, "ﾙｰﾙ説明",
     {"以下のルールに従い，フィールドを分割します", "・○または●がひとつずつ入るように分割します。",
      "・すべてのブロックは○または●を中心に点対称の図形になります。",
      "・●のブロックはグレーに塗りつぶします。", "OK"}},
    {"createHelp", [] { return std::make_unique<CCreateHelpDlg>(); }, "操作説明(作成時)",
     {"マウス左クリック：○をセットします", "マウス右クリック：●をセットします",
      "既に○●がある場合はクリアします", "「全クリア」\u3000\u3000：全ての黒マスをクリアします",
      "「解答モードへ」：解答モードへ移行します", "OK"}},
    {"solveHelp", [] { return std::make_unique<CSolveHelpDlg>(); }, "操作説明(解答時)",
     {"マウス左クリック：境界線をセットします", "またはフィールドを水色にします",
      "マウス右クリック：境界線をクリアします", "またはフィールドをグレーにします",
      "既に色がついている場合はクリアします", "「一つ戻る」\u3000\u3000：一つ前の手順に戻します",
      "「最初に戻る」\u3000：解答モードの初期状態に戻ります",
      "「自動解答」\u3000\u3000：自動解答を行います", "「作製モードへ」：作製モードへ移行します", "OK"}},
    {"version", [] { return std::make_unique<CVersionDlg>(); }, "ﾊﾞｰｼﾞｮﾝ",
     {"簡易Korvelショー", "Ver 1.0", "OK"}},
    {"newPuzzle", [] { return std::make_unique<CNewPuzzleDlg>(10, 10); }, "新しい問題",
     {"横ｻｲｽﾞ(6\uFF5E25)", "縦ｻｲｽﾞ(6\uFF5E38)", "難易度", "OK", "ｷｬﾝｾﾙ"}},
};

class DialogLayoutTest : public testing::TestWithParam<DialogCase> {};

TEST_P(DialogLayoutTest, ShowsExactTexts)
{
    const auto dialog = GetParam().make();
    EXPECT_EQ(dialog->windowTitle(), GetParam().caption);
    EXPECT_EQ(Texts(*dialog), GetParam().texts);
}

// Whatever the font, every text is shown whole, no control covers another
// and all of them lie inside the dialog.
TEST_P(DialogLayoutTest, ControlsFitWithoutOverlap)
{
    const auto dialog = GetParam().make();
    const QList<QWidget*> controls = dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    ASSERT_FALSE(controls.isEmpty());
    for (const QWidget* control : controls) {
        SCOPED_TRACE(control->metaObject()->className());
        EXPECT_TRUE(dialog->rect().contains(control->geometry()));
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            SCOPED_TRACE(label->text().toStdString());
            EXPECT_GE(label->width(), label->sizeHint().width());
            EXPECT_GE(label->height(), label->fontMetrics().height());
        }
        for (const QWidget* other : controls) {
            if (other != control) {
                EXPECT_FALSE(control->geometry().intersects(other->geometry()));
            }
        }
    }
}

// The caption bar holds the caption beside the window's icon and its
// buttons; a dialog as narrow as its template showed "サイズ設定" as "サ… 定".
// Room for the caption in the desktop's font, bold, and five boxes of the
// caption bar's height (icon, padding and three buttons, as window managers
// that ignore the dialog's wish for a close box alone show them).
TEST_P(DialogLayoutTest, IsWideEnoughForItsWholeCaption)
{
    const auto dialog = GetParam().make();
    QFont captionFont = QApplication::font();
    captionFont.setBold(true);
    const QFontMetrics metrics(captionFont);
    const int box = std::max(dialog->style()->pixelMetric(QStyle::PM_TitleBarHeight), metrics.height());
    EXPECT_GE(dialog->width(), metrics.horizontalAdvance(GetParam().caption) + 5 * box);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogLayoutTest, testing::ValuesIn(kDialogs),
                         [](const testing::TestParamInfo<DialogCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace

namespace {

TEST(VersionDialogTest, ShowsProgramIcon)
{
    ASSERT_FALSE(AppIcon().isNull());
    const CVersionDlg dialog;
    int pictures = 0;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        pictures += label->pixmap().isNull() ? 0 : 1;
    EXPECT_EQ(pictures, 1);
}

}  // namespace
