/*
 * Each function builds its box on the stack and runs it modally, so it returns only after the user
 * has answered. Both hand the box to UseDialogFrame before showing it.
 */
#include "app/message_box.h"

#include <QCoreApplication>
#include <QPushButton>

#include "app/dialog_frame.h"

void ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& text)
{
    QMessageBox box(icon, QCoreApplication::applicationName(), text, QMessageBox::Ok, parent);
    // Given after construction: the constructor adds its own frame flags.
    UseDialogFrame(&box);
    box.exec();
}

SaveAnswer AskWhetherToSave(QWidget* parent)
{
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(),
                    QStringLiteral("変更を保存しますか？"), QMessageBox::NoButton, parent);
    QPushButton* save = box.addButton(QStringLiteral("保存"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QStringLiteral("保存しない"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QStringLiteral("キャンセル"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    UseDialogFrame(&box);
    box.exec();
    // Compared by pointer, since exec() returns an opaque value for custom buttons. Whatever is
    // neither save nor discard falls through to Cancel, the answer that lets the caller keep the
    // changes.
    if (box.clickedButton() == save)
        return SaveAnswer::Save;
    if (box.clickedButton() == discard)
        return SaveAnswer::Discard;
    return SaveAnswer::Cancel;
}
