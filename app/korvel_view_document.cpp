// The view as the keeper of the document: every change goes to the journal,
// undo and redo walk it, and work not saved is offered for saving before it
// would be lost.
#include <QScrollBar>

#include "app/korvel_view.h"
#include "app/message_box.h"
#include "board/board_document.h"

// The window fits itself here, after the change and before it is recorded:
// the change then carries the window's size before and after, so that undo
// and redo put the window back too.
void CKorvelView::FinishChange()
{
    const ViewSize frameBefore = FrameSize();
    std::optional<WindowChange> window;
    if (const std::optional<WindowFit> fit = TakePendingLayout(board)) {
        FitWindow(*fit);
        if (fit->frame != frameBefore)
            window = WindowChange{frameBefore, fit->frame};
    }
    journal->Record(board, window);
    emit DocumentChanged();
}

void CKorvelView::BoardChanged()
{
    FinishChange();
    viewport()->update();
}

// The file now holds the board, or (for a new puzzle, path empty) the board
// needs no saving.
void CKorvelView::MarkSaved(const QString& path)
{
    journal->MarkSaved(path.toStdString());
    if (!path.isEmpty())
        emit FileUsed(path);
    emit DocumentChanged();
}

void CKorvelView::OnUndo()
{
    StopTool();
    if (journal->CanUndo())
        ShowJournalStep(journal->Undo(board));
}

void CKorvelView::OnRedo()
{
    StopTool();
    if (journal->CanRedo())
        ShowJournalStep(journal->Redo(board));
}

// What a tool showed belonged to the board that is gone. The scrollable
// area always follows the board's size, the window only where the step
// refitted it.
void CKorvelView::ShowJournalStep(std::optional<ViewSize> frame)
{
    ClearResult();
    if (frame)
        ResizeMainWindow(*frame);
    SetScrollArea(ScrollAreaSize(board.boardWidth, board.boardHeight));
    viewport()->update();
    emit DocumentChanged();
}

// A board with nothing on it has nothing to lose.
bool CKorvelView::AskToSaveChanges()
{
    if (journal->IsSaved() || HoldsNoWork(board))
        return true;
    switch (AskWhetherToSave(window())) {
    case SaveAnswer::Save:
        OnSave();
        return journal->IsSaved();
    case SaveAnswer::Discard:
        return true;
    case SaveAnswer::Cancel:
        break;
    }
    return false;
}
