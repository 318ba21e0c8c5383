/*
 * Lays out two size boxes and a grade list, and fills them from the profile. On OK, TakeBoardSize
 * checks the boxes; a good size goes into the members and, with the grade's index, back to the
 * profile. The grade has no member of its own: Grade() looks up the list's current index in
 * kGrades, so the two must keep the same order.
 */
#include "app/new_puzzle_dlg.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSettings>
#include <algorithm>

#include "app/size_entry.h"
#include "interaction/puzzle_tools.h"

namespace {

// The grades in the order the box lists them, easiest first.
constexpr Difficulty kGrades[] = {Difficulty::DEDUCTION, Difficulty::TRIAL, Difficulty::SEARCH};
// Must match the length of kGrades, as it bounds the index read from the profile.
constexpr int kGradeCount = 3;

const QString kWidthKey = QStringLiteral("New Puzzle/Width");
const QString kHeightKey = QStringLiteral("New Puzzle/Height");
const QString kGradeKey = QStringLiteral("New Puzzle/Grade");

// The remembered number, or `fallback`; either brought into the side's range.
int StartingSide(const QSettings& settings, const QString& key, int fallback, const BoardSide& side)
{
    // Text that is not a number reads as 0 and is then clamped like any other value.
    return std::clamp(settings.value(key, fallback).toInt(), side.low, side.high);
}

}  // namespace

// The size dialog's labels and ranges, so that both dialogs speak alike.
CNewPuzzleDlg::CNewPuzzleDlg(int width, int height, QWidget* parent)
    : CTemplateDialog(parent, QStringLiteral("新しい問題"), 96, 72), width(width), height(height),
      gradeBox(new QComboBox(this))
{
    for (const Difficulty grade : kGrades)
        gradeBox->addItem(QString::fromUtf8(GradeName(grade).data(), qsizetype(GradeName(grade).size())));

    AddStatic({8, 9, 45, 8}, SideLabel(BOARD_WIDTH));
    widthBox = AddEdit({57, 7, 16, 12});
    AddStatic({8, 25, 46, 8}, SideLabel(BOARD_HEIGHT));
    heightBox = AddEdit({57, 21, 16, 12});
    AddStatic({8, 41, 45, 8}, QStringLiteral("難易度"));
    AddControl(gradeBox, {57, 37, 30, 12});
    AddButton({12, 53, 35, 14}, QStringLiteral("OK"), QDialog::Accepted, true);
    AddButton({52, 53, 35, 14}, QStringLiteral("ｷｬﾝｾﾙ"), QDialog::Rejected, false);
    FinishLayout();

    const QSettings settings;
    widthBox->setText(QString::number(StartingSide(settings, kWidthKey, width, BOARD_WIDTH)));
    heightBox->setText(QString::number(StartingSide(settings, kHeightKey, height, BOARD_HEIGHT)));
    // The profile holds the index, not the grade, so reordering kGrades changes what a stored
    // number means. A missing key gives 0, and a stored 7 becomes 2.
    gradeBox->setCurrentIndex(std::clamp(settings.value(kGradeKey, 0).toInt(), 0, kGradeCount - 1));
    widthBox->setFocus();
    widthBox->selectAll();
}

void CNewPuzzleDlg::accept()
{
    // On failure the user has already been told, so members and profile stay as they were.
    const std::optional<BoardSize> size = TakeBoardSize(this, widthBox, heightBox);
    if (!size)
        return;
    width = size->width;
    height = size->height;
    QSettings settings;
    settings.setValue(kWidthKey, width);
    settings.setValue(kHeightKey, height);
    settings.setValue(kGradeKey, gradeBox->currentIndex());
    QDialog::accept();
}

Difficulty CNewPuzzleDlg::Grade() const { return kGrades[gradeBox->currentIndex()]; }
