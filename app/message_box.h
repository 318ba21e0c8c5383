// A modal message over a window, captioned with the program's name as every
// message of the program is.
#pragma once

#include <QMessageBox>

void ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& text);
