#include "app/puzzle_path_prompt.h"

#include <QFileDialog>

#include "app/dialog_frame.h"

PuzzlePathPrompt askPuzzlePath = AskPuzzlePathWithDialog;

QString AskPuzzlePathWithDialog(QWidget* parent, PuzzleFileAction action)
{
    QFileDialog dialog(parent);
    UseDialogFrame(&dialog);
    // Qt's own dialog, which speaks Japanese like the rest of the program;
    // a desktop's native one would follow the desktop's language.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(QStringLiteral("Data Files (*.kvs)"));
    dialog.setDefaultSuffix(QStringLiteral("kvs"));
    if (action == PuzzleFileAction::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
