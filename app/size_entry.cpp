/*
 * Reads a board size from two edit boxes for the dialogs that ask for one. TakeBoardSize passes
 * each box to TakeSide, which normalises the digits, checks the range and reports a bad entry
 * itself, so callers need only stop on an empty result.
 */
#include "app/size_entry.h"

#include <QLineEdit>

#include "app/message_box.h"

namespace {

// Japanese input often gives full-width digits and signs ("１０", "＋６");
// they mean the same number as their ASCII forms.
QString AsciiDigits(QString text)
{
    for (QChar& c : text) {
        // The full-width digits are consecutive: U+FF11 lies 1 past U+FF10 and becomes '1'.
        if (c >= QChar(0xFF10) && c <= QChar(0xFF19))
            c = QChar('0' + (c.unicode() - 0xFF10));
        else if (c == QChar(0xFF0B))
            c = QChar('+');
        else if (c == QChar(0xFF0D))
            c = QChar('-');
    }
    return text;
}

std::optional<int> TakeSide(QWidget* dialog, QLineEdit* box, const BoardSide& side)
{
    bool isNumber = false;
    // Empty or partly numeric text such as "10x" leaves isNumber false and is refused like a
    // number out of range.
    const int number = AsciiDigits(box->text()).trimmed().toInt(&isNumber, 10);
    if (isNumber && number >= side.low && number <= side.high)
        return number;
    ShowMessage(dialog, QMessageBox::Warning,
                QStringLiteral("%1には %2 から %3 までの整数を入力してください。")
                    .arg(QString::fromUtf8(side.name))
                    .arg(side.low)
                    .arg(side.high));
    box->setFocus();
    box->selectAll();
    return std::nullopt;
}

}  // namespace

QString SideLabel(const BoardSide& side)
{
    return QStringLiteral("%1(%2～%3)").arg(QString::fromUtf8(side.name)).arg(side.low).arg(side.high);
}

std::optional<BoardSize> TakeBoardSize(QWidget* dialog, QLineEdit* widthBox, QLineEdit* heightBox)
{
    const std::optional<int> width = TakeSide(dialog, widthBox, BOARD_WIDTH);
    // The height is looked at only once the width is good, so the user gets one message at a time.
    const std::optional<int> height = width ? TakeSide(dialog, heightBox, BOARD_HEIGHT) : std::nullopt;
    if (!height)
        return std::nullopt;
    return BoardSize{*width, *height};
}
