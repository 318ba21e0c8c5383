#include "app/size_dlg.h"

#include <QLineEdit>
#include <QMessageBox>

#include "app/message_box.h"

namespace {

// The ranges the labels announce. Anything wider would not fit the window's
// panel and the puzzle file as the program lays them out.
constexpr int kMinWidth = 6;
constexpr int kMaxWidth = 25;
constexpr int kMinHeight = 6;
constexpr int kMaxHeight = 38;

// Japanese input often gives full-width digits and signs ("１０", "＋６");
// they mean the same number as their ASCII forms.
QString AsciiDigits(QString text)
{
    for (QChar& c : text) {
        if (c >= QChar(0xFF10) && c <= QChar(0xFF19))
            c = QChar('0' + (c.unicode() - 0xFF10));
        else if (c == QChar(0xFF0B))
            c = QChar('+');
        else if (c == QChar(0xFF0D))
            c = QChar('-');
    }
    return text;
}

}  // namespace

CSizeDlg::CSizeDlg(int width, int height, QWidget* parent)
    : CTemplateDialog(parent, QStringLiteral("サイズ設定"), 86, 56), m_width(width), m_height(height)
{
    AddStatic({8, 9, 45, 8}, QStringLiteral("横ｻｲｽﾞ(6～25)"));
    widthBox = AddEdit({57, 7, 16, 12});
    AddStatic({8, 25, 46, 8}, QStringLiteral("縦ｻｲｽﾞ(6～38)"));
    heightBox = AddEdit({57, 21, 16, 12});
    AddButton({7, 35, 35, 14}, QStringLiteral("OK"), QDialog::Accepted, true);
    AddButton({44, 35, 35, 14}, QStringLiteral("ｷｬﾝｾﾙ"), QDialog::Rejected, false);
    FinishLayout();

    widthBox->setText(QString::number(m_width));
    heightBox->setText(QString::number(m_height));
    widthBox->selectAll();
    widthBox->setFocus();
}

void CSizeDlg::accept()
{
    int width = 0;
    int height = 0;
    if (!TakeBox(widthBox, QStringLiteral("横ｻｲｽﾞ"), kMinWidth, kMaxWidth, width)
        || !TakeBox(heightBox, QStringLiteral("縦ｻｲｽﾞ"), kMinHeight, kMaxHeight, height))
        return;
    m_width = width;
    m_height = height;
    QDialog::accept();
}

// A whole decimal number within [low, high], in ASCII or full-width digits,
// a sign and surrounding spaces (ideographic ones too) allowed; otherwise the
// user is told and the box gets the focus.
bool CSizeDlg::TakeBox(QLineEdit* box, const QString& name, int low, int high, int& value)
{
    bool isNumber = false;
    const int number = AsciiDigits(box->text()).trimmed().toInt(&isNumber, 10);
    if (isNumber && number >= low && number <= high) {
        value = number;
        return true;
    }
    ShowMessage(this, QMessageBox::Warning,
                QStringLiteral("%1には %2 から %3 までの整数を入力してください。")
                    .arg(name)
                    .arg(low)
                    .arg(high));
    box->setFocus();
    box->selectAll();
    return false;
}
