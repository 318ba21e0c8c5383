#include "app/message_box.h"

#include <QCoreApplication>

#include "app/dialog_frame.h"

void ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& text)
{
    QMessageBox box(icon, QCoreApplication::applicationName(), text, QMessageBox::Ok, parent);
    // Given after construction: the constructor adds its own frame flags.
    UseDialogFrame(&box);
    box.exec();
}
