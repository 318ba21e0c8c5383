// The view's tools menu: check the puzzle, check the hand solution, hints,
// a dot that makes the puzzle unique, new puzzles, and the check after a
// move. What a tool can say at once it shows at once; an analysis, a search
// for a dot or a new puzzle is worked out off the window's thread, on a copy
// of the board, while the window goes on painting and answering. The result
// shows over the board until the next click, mode change, load or size
// change; it is dropped if the board has changed meanwhile. Anything that
// changes the board stops the work first.
#include <QRandomGenerator>

#include "app/korvel_view.h"
#include "app/new_puzzle_dlg.h"
#include "app/tool_worker.h"
#include "board/board_document.h"
#include "render/board_painter.h"

void CKorvelView::OnCheckPuzzle() { UseTool(PuzzleTool::CHECK_PUZZLE); }

void CKorvelView::OnCheckAnswer() { UseTool(PuzzleTool::CHECK_ANSWER); }

void CKorvelView::OnHint() { UseTool(PuzzleTool::HINT); }

void CKorvelView::OnSuggestDot() { UseTool(PuzzleTool::SUGGEST_DOT); }

// Asking again for what is being worked out keeps the work going.
void CKorvelView::UseTool(PuzzleTool tool)
{
    if (toolRunning == tool)
        return;
    StopTool();
    if (std::optional<ToolResult> result = ToolAnswerAtOnce(tool)) {
        ShowResult(std::move(*result));
        return;
    }
    toolWorker->Start([this, job = PrepareToolJob(tool)](ToolWorkAreas& areas, const StopSignal& stop) {
        auto done = std::make_shared<ToolJob>(job);
        WorkToolJob(*done, areas, stop);
        return [this, done] { ShowToolJob(*done); };
    });
    toolRunning = tool;
}

void CKorvelView::ShowToolJob(const ToolJob& job)
{
    std::optional<ToolResult> result = FinishToolJob(job);
    if (!result)
        return;
    ShowResult(std::move(*result));
    if (job.tool == PuzzleTool::HINT)
        FinishChange();
}

// A new puzzle is nobody's file, and nothing is lost by closing it unplayed.
void CKorvelView::OnNewPuzzle()
{
    StopTool();
    CNewPuzzleDlg dialog(board.boardWidth, board.boardHeight, window());
    if (dialog.exec() != QDialog::Accepted || !AskToSaveChanges())
        return;
    ClearResult();
    const NewPuzzleJob job = PrepareNewPuzzle(dialog.Width(), dialog.Height(),
        QRandomGenerator::global()->generate64(), dialog.Grade());
    toolWorker->Start([this, job](ToolWorkAreas& areas, const StopSignal& stop) {
        auto done = std::make_shared<NewPuzzleJob>(job);
        WorkNewPuzzle(*done, areas, stop);
        return [this, done] {
            std::optional<ToolResult> result = FinishNewPuzzle(*done);
            if (!result)
                return;
            FinishChange();
            MarkSaved(QString());
            ShowResult(std::move(*result));
            viewport()->update();
        };
    });
}

bool CKorvelView::ToolRunning() const { return toolWorker->IsRunning(); }

void CKorvelView::StopTool() { toolWorker->Cancel(); }

void CKorvelView::OnCancelTool()
{
    if (toolWorker->Cancel())
        ShowResult({std::string(TOOL_STOPPED), {}});
}

// The work has taken long enough to want a word: the message line says so
// and the board shows the busy cursor. The window still answers.
void CKorvelView::ShowToolWorking()
{
    ShowResult({std::string(TOOL_WORKING), {}});
    viewport()->setCursor(Qt::BusyCursor);
}

void CKorvelView::EndToolWorking()
{
    toolRunning.reset();
    viewport()->unsetCursor();
    if (shownResult.message == TOOL_WORKING)
        ClearResult();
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
