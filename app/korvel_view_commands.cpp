// The view's menu commands: the dialogs, the puzzle file and printing. Each
// changes the board (or nothing) and repaints the whole view; the pending
// layout a command leaves is done by the next paint.
#include <QFile>

#include "app/create_help_dlg.h"
#include "app/korvel_app.h"
#include "app/korvel_view.h"
#include "app/message_box.h"
#include "app/printing.h"
#include "app/puzzle_path_prompt.h"
#include "app/rules_dlg.h"
#include "app/size_dlg.h"
#include "app/solve_help_dlg.h"
#include "board/board_document.h"
#include "io/puzzle_file.h"

namespace {

// The path as the file system spells it.
std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

// OK always clears the board for the size given, even an unchanged one.
void CKorvelView::OnSizeChange()
{
    CSizeDlg dialog(board.boardWidth, board.boardHeight, window());
    if (dialog.exec() != QDialog::Accepted)
        return;
    ClearResult();
    board.boardWidth = static_cast<int8_t>(dialog.m_width);
    board.boardHeight = static_cast<int8_t>(dialog.m_height);
    board.layoutStage = LAYOUT_RESET;
    viewport()->update();
}

void CKorvelView::OnLoadPuzzle()
{
    const QString path = askPuzzlePath(window(), PuzzleFileAction::Load);
    if (!path.isEmpty())
        LoadPuzzle(path);
}

// A file that cannot be read leaves the board as it was and puts the
// read-error message on the message line.
void CKorvelView::LoadPuzzle(const QString& path)
{
    ClearResult();
    LoadPuzzleFile(LocalPath(path), board);
    viewport()->update();
}

void CKorvelView::OnSavePuzzle()
{
    const QString path = askPuzzlePath(window(), PuzzleFileAction::Save);
    if (path.isEmpty())
        return;
    try {
        SavePuzzleFile(LocalPath(path), board);
    } catch (const PuzzleFileError& error) {
        ShowMessage(window(), QMessageBox::Warning,
                    QStringLiteral("データを保存できませんでした。\n%1")
                        .arg(QString::fromLocal8Bit(error.what())));
        return;
    }
    viewport()->update();
}

void CKorvelView::OnHelpRules()
{
    CRulesDlg dialog(window());
    dialog.exec();
}

void CKorvelView::OnHelpCreate()
{
    CCreateHelpDlg dialog(window());
    dialog.exec();
}

void CKorvelView::OnHelpSolve()
{
    CSolveHelpDlg dialog(window());
    dialog.exec();
}

void CKorvelView::OnFilePrint() { PrintPuzzle(CKorvelApp::Printer(), window()); }

void CKorvelView::OnFilePrintPreview() { PreviewPuzzle(CKorvelApp::Printer(), window()); }
