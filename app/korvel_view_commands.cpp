// The view's menu commands: the dialogs, the puzzle file and printing. Each
// changes the board (or nothing), fits the window to it and repaints the
// whole view. Whatever would replace work not saved asks first.
#include <QFile>
#include <memory>
#include <sys/stat.h>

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

// Reading a pipe or a device would wait, maybe for ever, on a writer the
// window knows nothing of; the window reads plain files only.
bool IsPlainFile(const std::string& path)
{
    struct stat status;
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool IsPuzzleFile(const std::string& path)
{
    if (!IsPlainFile(path))
        return false;
    try {
        const auto staged = std::make_unique<BoardState>();
        DecodePuzzle(ReadFileBytes(path), *staged);
        return true;
    } catch (const PuzzleFileError&) {
        return false;
    }
}

}  // namespace

// OK always clears the board for the size given, even an unchanged one.
void CKorvelView::OnSizeChange()
{
    StopTool();
    CSizeDlg dialog(board.boardWidth, board.boardHeight, window());
    if (dialog.exec() != QDialog::Accepted || !AskToSaveChanges())
        return;
    ClearResult();
    board.boardWidth = static_cast<int8_t>(dialog.m_width);
    board.boardHeight = static_cast<int8_t>(dialog.m_height);
    ResetBoard(board);
    FinishChange();
    viewport()->update();
}

void CKorvelView::OnLoadPuzzle()
{
    const QString path = askPuzzlePath(window(), PuzzleFileAction::Load);
    if (!path.isEmpty())
        LoadPuzzle(path);
}

// A file that cannot be read leaves the board as it was and puts the
// read-error message on the message line: it is no reason to ask about
// unsaved work first. A good one takes the earlier board's message and mark
// away with it. The file is read again after the question, since the answer
// may have been to save to it.
void CKorvelView::LoadPuzzle(const QString& path)
{
    StopTool();
    const std::string file = LocalPath(path);
    if (IsPuzzleFile(file) && !AskToSaveChanges())
        return;
    ClearResult();
    const bool loaded = IsPlainFile(file) && LoadPuzzleFile(file, board);
    board.statusCode = loaded ? STATUS_NONE : STATUS_READ_ERROR;
    FinishChange();
    if (loaded)
        MarkSaved(path);
    viewport()->update();
}

// Saves to the file the board came from or last went to, without asking;
// the first time, asks for a name as the save command does.
void CKorvelView::OnSave()
{
    const std::string file = journal->File();
    if (file.empty())
        OnSavePuzzle();
    else
        SavePuzzleTo(QString::fromStdString(file));
}

void CKorvelView::OnSavePuzzle()
{
    const QString path = askPuzzlePath(window(), PuzzleFileAction::Save);
    if (!path.isEmpty())
        SavePuzzleTo(path);
}

bool CKorvelView::SavePuzzleTo(const QString& path)
{
    try {
        SavePuzzleFile(LocalPath(path), board);
    } catch (const PuzzleFileError& error) {
        ShowMessage(window(), QMessageBox::Warning,
                    QStringLiteral("データを保存できませんでした。\n%1")
                        .arg(QString::fromLocal8Bit(error.what())));
        return false;
    }
    MarkSaved(path);
    viewport()->update();
    return true;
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
