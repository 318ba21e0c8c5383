// The view's tools menu: check the puzzle, check the hand solution, hints and
// new puzzles. Each calls one core function and shows what it returns over
// the board until the next click, mode change, load or size change.
#include <QApplication>
#include <QRandomGenerator>

#include "app/korvel_view.h"
#include "app/new_puzzle_dlg.h"
#include "board/board_document.h"
#include "interaction/puzzle_tools.h"
#include "render/board_painter.h"

namespace {

// The analysis of a new dot layout may take a while on large blocks, and a
// new unique puzzle up to a second or so.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

void CKorvelView::OnCheckPuzzle()
{
    WaitCursor wait;
    ShowResult(CheckPuzzle());
}

void CKorvelView::OnCheckAnswer()
{
    WaitCursor wait;
    ShowResult(CheckAnswer());
}

void CKorvelView::OnHint()
{
    WaitCursor wait;
    ShowResult(TakeHint());
    FinishChange();
}

// A new puzzle is nobody's file, and nothing is lost by closing it unplayed.
void CKorvelView::OnNewPuzzle()
{
    CNewPuzzleDlg dialog(board.boardWidth, board.boardHeight, window());
    if (dialog.exec() != QDialog::Accepted || !AskToSaveChanges())
        return;
    ClearResult();
    ToolResult result;
    {
        WaitCursor wait;
        result = StartNewPuzzle(dialog.Width(), dialog.Height(), QRandomGenerator::global()->generate64(),
            dialog.Grade());
    }
    FinishChange();
    MarkSaved(QString());
    ShowResult(std::move(result));
    viewport()->update();
}

// A result replaces or clears another, and its message lies outside the
// board's rectangle, so the whole view is repainted. A circle out of sight
// is scrolled into view.
void CKorvelView::ShowResult(ToolResult result)
{
    if (result.IsEmpty() && shownResult.IsEmpty())
        return;
    shownResult = std::move(result);
    viewport()->update();
    for (const LatticePos& at : shownResult.circles) {
        if (const std::optional<Rect> circle = ToolCircle(board, at)) {
            ScrollToShow(*circle);
            break;
        }
    }
}

void CKorvelView::ClearResult() { ShowResult({}); }

