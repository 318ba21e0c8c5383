// Modal messages over a window, captioned with the program's name as every
// message of the program is.
#pragma once

#include <QMessageBox>

void ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& text);

enum class SaveAnswer { Save, Discard, Cancel };

// "変更を保存しますか？" with 保存, 保存しない and キャンセル; Esc and the
// close box cancel.
SaveAnswer AskWhetherToSave(QWidget* parent);
