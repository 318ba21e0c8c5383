/*
 * Builds the whole dialog in the constructor from the caller's table of texts and rectangles, so a
 * subclass supplies only data.
 */
#include "app/info_dialog.h"

CInfoDialog::CInfoDialog(QWidget* parent, const char* caption, TemplateRect size,
                         TemplateRect okButton, std::initializer_list<InfoLine> lines)
    : CTemplateDialog(parent, QString::fromUtf8(caption), size.width, size.height)
{
    AddButton(okButton, QStringLiteral("OK"), QDialog::Accepted, true);
    for (const InfoLine& line : lines)
        AddStatic(line.rect, QString::fromUtf8(line.text));
    // Comes last, once the button and all lines are added.
    FinishLayout();
}
