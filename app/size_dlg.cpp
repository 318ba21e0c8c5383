/*
 * Shows the given size in two boxes and, on OK, replaces it with what TakeBoardSize accepts. Until
 * then the members keep the size passed in.
 */
#include "app/size_dlg.h"

#include <QLineEdit>

#include "app/size_entry.h"

CSizeDlg::CSizeDlg(int width, int height, QWidget* parent)
    : CTemplateDialog(parent, QStringLiteral("サイズ設定"), 86, 56), m_width(width), m_height(height)
{
    AddStatic({8, 9, 45, 8}, SideLabel(BOARD_WIDTH));
    widthBox = AddEdit({57, 7, 16, 12});
    AddStatic({8, 25, 46, 8}, SideLabel(BOARD_HEIGHT));
    heightBox = AddEdit({57, 21, 16, 12});
    AddButton({7, 35, 35, 14}, QStringLiteral("OK"), QDialog::Accepted, true);
    AddButton({44, 35, 35, 14}, QStringLiteral("ｷｬﾝｾﾙ"), QDialog::Rejected, false);
    FinishLayout();

    widthBox->setText(QString::number(m_width));
    heightBox->setText(QString::number(m_height));
    // With the text selected, typing replaces the old width at once.
    widthBox->selectAll();
    widthBox->setFocus();
}

void CSizeDlg::accept()
{
    const std::optional<BoardSize> size = TakeBoardSize(this, widthBox, heightBox);
    // Returning without calling QDialog::accept() is what keeps the dialog open.
    if (!size)
        return;
    m_width = size->width;
    m_height = size->height;
    QDialog::accept();
}
