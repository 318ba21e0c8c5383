// The board view: the one scrolling window in which the board, the message
// line and the two buttons are painted and clicked. It keeps no puzzle data;
// every paint draws the global `board` afresh, and every handler changes the
// board through the interaction and file operations and then asks for the
// repaint they name.
#pragma once

#include <QAbstractScrollArea>
#include <QPoint>
#include <QSize>

#include "interaction/interaction.h"
#include "render/board_painter.h"
#include "render/tool_result.h"

class CKorvelView : public QAbstractScrollArea, public ViewWindow {
    Q_OBJECT

public:
    explicit CKorvelView(QWidget* parent = nullptr);

    // Asked by the paint's pending layout. Both take effect once the paint is
    // over: a window must not change its geometry in the middle of a paint.
    void ResizeMainWindow(int width, int height) override;
    void SetScrollArea(int width, int height) override;

    // The size of the scrollable board picture.
    QSize ScrollArea() const { return scrollArea; }

    // Loads a puzzle file as the load command does once a file is chosen.
    void LoadPuzzle(const QString& path);

    // What the tools menu shows over the board now; empty when nothing.
    const ToolResult& ShownResult() const { return shownResult; }

public slots:
    void OnSizeChange();
    void OnLoadPuzzle();
    void OnSavePuzzle();
    void OnHelpRules();
    void OnHelpCreate();
    void OnHelpSolve();
    void OnFilePrint();
    void OnFilePrintPreview();
    void OnCheckPuzzle();
    void OnCheckAnswer();
    void OnHint();
    void OnNewPuzzle();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void OnLButtonDown(QPoint point);
    void OnRButtonDown(QPoint point);
    void OnButtonUp();
    QPoint BoardPoint(QPoint clientPoint) const;
    void BoardStep(MouseButton button, QPoint boardPoint);
    void ButtonStep(QPoint boardPoint);
    void CarryOut(RepaintScope scope);
    void UpdateScrollBars();
    void ShowResult(ToolResult result);
    void ClearResult();

    int buttonDown = 0;  // 1 from a button press to its release
    QPoint clickPoint;   // client position of the latest press
    QSize scrollArea;
    ToolResult shownResult;  // kept outside the board: never saved or printed
};
