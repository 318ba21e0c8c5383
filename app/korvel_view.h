// The board view: the one scrolling window in which the board, the message
// line and the two buttons are painted and clicked, and the keeper of the
// document around the global `board`: the journal of its changes for undo
// and redo, and the file it belongs to. Every paint draws the board afresh;
// every handler changes the board through the interaction and file
// operations, fits the window to a board whose layout it left pending,
// records the change and asks for the repaint. A tool's analysis and a new
// puzzle are worked out off the window's thread (app/tool_worker.h), and
// whatever changes the board stops that work first.
#pragma once

#include <QAbstractScrollArea>
#include <QPoint>
#include <QSize>
#include <memory>
#include <optional>

#include "interaction/board_journal.h"
#include "interaction/interaction.h"
#include "interaction/puzzle_tools.h"
#include "render/canvas.h"
#include "render/tool_result.h"
#include "render/window_layout.h"

class CToolWorker;

class CKorvelView : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit CKorvelView(QWidget* parent = nullptr);
    ~CKorvelView() override;

    // The size of the scrollable board picture.
    QSize ScrollArea() const { return scrollArea; }

    // Loads a puzzle file as the load command does once a file is chosen:
    // first asks about unsaved work, unless the file is not there at all.
    void LoadPuzzle(const QString& path);

    // Saves to `path`, telling the user when that fails; true when saved.
    bool SavePuzzleTo(const QString& path);

    // When the board holds work not saved, asks "変更を保存しますか？" and
    // saves if told to. True when the action that asked may go ahead.
    bool AskToSaveChanges();

    // Takes in a change made to the board from outside the view's commands:
    // fits the window to a pending layout, records the change and repaints.
    void BoardChanged();

    // The journal: what can be undone and redone, the file, unsaved work.
    const BoardJournal& Journal() const { return *journal; }

    // What the tools menu shows over the board now; empty when nothing.
    const ToolResult& ShownResult() const { return shownResult; }

    // Whether a tool's analysis or a new puzzle is being worked out.
    bool ToolRunning() const;

    // Stops the tool's work in progress, if any, without a word: the action
    // that stops it goes ahead at once.
    void StopTool();

signals:
    // The file, unsaved work or what can be undone may have changed.
    void DocumentChanged();
    // A file was loaded or saved.
    void FileUsed(const QString& path);

public slots:
    void OnUndo();
    void OnRedo();
    void OnSizeChange();
    void OnLoadPuzzle();
    void OnSave();
    void OnSavePuzzle();
    void OnHelpRules();
    void OnHelpCreate();
    void OnHelpSolve();
    void OnFilePrint();
    void OnFilePrintPreview();
    void OnCheckPuzzle();
    void OnCheckAnswer();
    void OnHint();
    void OnSuggestDot();
    void OnNewPuzzle();
    // Esc: stops the tool's work in progress, saying so.
    void OnCancelTool();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnButtonDown(MouseButton button, QPoint point, quint64 time);
    void OnButtonUp();
    QPoint BoardPoint(QPoint clientPoint) const;
    void BoardStep(MouseButton button, QPoint boardPoint);
    void ButtonStep(QPoint boardPoint, quint64 time);
    void CarryOut(RepaintScope scope);

    void FitWindow(const WindowFit& fit);
    void ResizeMainWindow(ViewSize size);
    void ApplyFrameSize();
    ViewSize FrameSize() const;
    void SetScrollArea(ViewSize size);
    void UpdateScrollBars();
    void ScrollToShow(const Rect& area);

    void ShowResult(ToolResult result);
    void ClearResult();
    void UseTool(PuzzleTool tool);
    void ShowToolJob(const ToolJob& job);
    void ShowToolWorking();
    void EndToolWorking();

    void FinishChange();
    void MarkSaved(const QString& path);
    void ShowJournalStep(std::optional<ViewSize> frame);

    int buttonDown = 0;  // 1 from a button press to its release
    QPoint clickPoint;   // client position of the latest press
    // When the latest press that changed the panel's buttons came (event
    // time, ms): a press on the panel soon after belongs to a double click
    // meant for the button that was there.
    std::optional<quint64> panelChangedAt;
    QSize scrollArea;
    std::optional<QSize> pendingFrameSize;  // waits for the window to be shown
    ToolResult shownResult;  // kept outside the board: never saved or printed
    std::unique_ptr<BoardJournal> journal;
    CToolWorker* toolWorker;
    std::optional<PuzzleTool> toolRunning;  // none for a new puzzle
};
