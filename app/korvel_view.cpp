#include "app/korvel_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

#include "app/qtcanvas/qt_canvas.h"
#include "board/board_document.h"
#include "interaction/puzzle_tools.h"
#include "render/screen_geometry.h"
#include "render/window_layout.h"

CKorvelView::CKorvelView(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    // Every paint covers every pixel it is asked for, so nothing is erased
    // first and edits do not flicker.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    // Until the first paint fits the window to the board.
    const ViewSize initial = InitialScrollAreaSize(board.boardWidth, board.boardHeight);
    SetScrollArea(initial.width, initial.height);
}

void CKorvelView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    QtCanvas canvas(painter);
    PaintBoardView(canvas, *this, shownResult);
}

void CKorvelView::ResizeMainWindow(int width, int height)
{
    QTimer::singleShot(0, this, [this, width, height] {
        QWidget* frame = window();
        // The outer size: the window system's frame is known once the window
        // is shown, and counts as far as the window system reports it.
        const QSize border = frame->frameGeometry().size() - frame->geometry().size();
        frame->resize(width - border.width(), height - border.height());
        frame->raise();
    });
}

void CKorvelView::SetScrollArea(int width, int height)
{
    scrollArea = QSize(width, height);
    QTimer::singleShot(0, this, &CKorvelView::UpdateScrollBars);
}

void CKorvelView::UpdateScrollBars()
{
    const QSize page = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, scrollArea.width() - page.width()));
    horizontalScrollBar()->setPageStep(page.width());
    horizontalScrollBar()->setSingleStep(LATTICE_STEP);
    verticalScrollBar()->setRange(0, std::max(0, scrollArea.height() - page.height()));
    verticalScrollBar()->setPageStep(page.height());
    verticalScrollBar()->setSingleStep(LATTICE_STEP);
}

void CKorvelView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

// ---- Mouse ----------------------------------------------------------------
// Qt grabs the mouse for the widget a button was pressed on, so the release
// comes back here even outside the window, as a capture would bring it.

void CKorvelView::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(point);
    else if (event->button() == Qt::RightButton)
        OnRButtonDown(point);
}

void CKorvelView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)
        OnButtonUp();
}

// The second press of a quick double click arrives as a double-click event
// instead of a press. It is a press like any other: ignoring it would lose a
// user's fast second click on a dot or a button.
void CKorvelView::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

// Any press takes away what a tool showed; a move that completes the hand
// solution shows that it does.
void CKorvelView::OnLButtonDown(QPoint point)
{
    buttonDown = 1;
    clickPoint = point;
    ClearResult();
    const QPoint boardPoint = BoardPoint(point);
    BoardStep(BUTTON_LEFT, boardPoint);
    ButtonStep(boardPoint);
}

// A right click edits the board only; it never presses a button.
void CKorvelView::OnRButtonDown(QPoint point)
{
    buttonDown = 1;
    clickPoint = point;
    ClearResult();
    BoardStep(BUTTON_RIGHT, BoardPoint(point));
}

void CKorvelView::OnButtonUp() { buttonDown = 0; }

QPoint CKorvelView::BoardPoint(QPoint clientPoint) const
{
    return clientPoint + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void CKorvelView::BoardStep(MouseButton button, QPoint boardPoint)
{
    const auto pos = HitTestLattice(boardPoint.x(), boardPoint.y());
    if (!pos)
        return;
    const bool solving = board.editMode != MODE_CREATE;
    CarryOut(LatticeClick(button, pos->x, pos->y));
    if (solving)
        ShowResult(ResultAfterMove());
}

// Runs after every left press, whether or not the board was hit. The mode
// button goes first; the action button then sees the mode it left, but one
// point can never be on both.
void CKorvelView::ButtonStep(QPoint boardPoint)
{
    if (HitTestButton(boardPoint.x(), boardPoint.y()) == PANEL_MODE_BUTTON)
        CarryOut(PressModeButton());
    if (HitTestButton(boardPoint.x(), boardPoint.y()) == PANEL_ACTION_BUTTON) {
        const bool undoes = board.editMode == MODE_SOLVE_EDITED;
        CarryOut(PressActionButton([this] { viewport()->repaint(); }));
        if (undoes)
            ShowResult(ResultAfterMove());
    }
}

void CKorvelView::CarryOut(RepaintScope scope)
{
    switch (scope) {
    case REPAINT_NONE:
        break;
    case REPAINT_BOARD: {
        const Rect area = BoardRect(board.boardWidth, board.boardHeight);
        const QPoint origin = BoardPoint(QPoint(0, 0));
        viewport()->update(QRect(area.left, area.top, area.Width(), area.Height()).translated(-origin));
        break;
    }
    case REPAINT_VIEW:
        viewport()->update();
        break;
    }
}
