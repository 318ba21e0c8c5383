#include "app/new_puzzle_dlg.h"

#include <QComboBox>
#include <QSpinBox>

#include "interaction/puzzle_tools.h"

namespace {

// The grades in the order the box lists them, easiest first.
constexpr Difficulty kGrades[] = {Difficulty::DEDUCTION, Difficulty::TRIAL, Difficulty::SEARCH};

QSpinBox* SizeBox(QWidget* parent, int low, int high, int value)
{
    auto* box = new QSpinBox(parent);
    box->setRange(low, high);
    box->setValue(value);
    return box;
}

}  // namespace

// The size dialog's labels and ranges, so that both dialogs speak alike.
CNewPuzzleDlg::CNewPuzzleDlg(int width, int height, QWidget* parent)
    : CTemplateDialog(parent, QStringLiteral("新しい問題"), 96, 72),
      widthBox(SizeBox(this, 6, 25, width)),
      heightBox(SizeBox(this, 6, 38, height)),
      gradeBox(new QComboBox(this))
{
    for (const Difficulty grade : kGrades)
        gradeBox->addItem(QString::fromUtf8(GradeName(grade).data(), qsizetype(GradeName(grade).size())));

    AddStatic({8, 9, 45, 8}, QStringLiteral("横ｻｲｽﾞ(6～25)"));
    AddControl(widthBox, {57, 7, 30, 12});
    AddStatic({8, 25, 46, 8}, QStringLiteral("縦ｻｲｽﾞ(6～38)"));
    AddControl(heightBox, {57, 21, 30, 12});
    AddStatic({8, 41, 45, 8}, QStringLiteral("難易度"));
    AddControl(gradeBox, {57, 37, 30, 12});
    AddButton({12, 53, 35, 14}, QStringLiteral("OK"), QDialog::Accepted, true);
    AddButton({52, 53, 35, 14}, QStringLiteral("ｷｬﾝｾﾙ"), QDialog::Rejected, false);
    FinishLayout();
    widthBox->setFocus();
    widthBox->selectAll();
}

int CNewPuzzleDlg::Width() const { return widthBox->value(); }

int CNewPuzzleDlg::Height() const { return heightBox->value(); }

Difficulty CNewPuzzleDlg::Grade() const { return kGrades[gradeBox->currentIndex()]; }
