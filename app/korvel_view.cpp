#include "app/korvel_view.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QShortcut>
#include <QStyleHints>
#include <QTimer>
#include <QWindow>

#include "app/qtcanvas/qt_canvas.h"
#include "app/tool_worker.h"
#include "board/board_document.h"
#include "interaction/puzzle_tools.h"
#include "render/board_painter.h"
#include "render/screen_geometry.h"

// The board the program starts with has its reset pending; the view carries
// it out and fits the window to the board before anything is shown. Esc
// stops a tool's work wherever the focus is in the window.
CKorvelView::CKorvelView(QWidget* parent) : QAbstractScrollArea(parent), toolWorker(new CToolWorker(this))
{
    setFrameShape(QFrame::NoFrame);
    // Every paint covers every pixel it is asked for, so nothing is erased
    // first and edits do not flicker.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    TakePendingLayout(board);
    FitWindow(FitForBoard(board.boardWidth, board.boardHeight));
    journal = std::make_unique<BoardJournal>(board);
    connect(toolWorker, &CToolWorker::Slow, this, &CKorvelView::ShowToolWorking);
    connect(toolWorker, &CToolWorker::Ended, this, &CKorvelView::EndToolWorking);
    auto* cancel = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    cancel->setContext(Qt::WindowShortcut);
    connect(cancel, &QShortcut::activated, this, &CKorvelView::OnCancelTool);
}

CKorvelView::~CKorvelView() = default;

void CKorvelView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    QtCanvas canvas(painter);
    PaintBoardView(canvas, board, shownResult);
}

// ---- The window's size ----------------------------------------------------

void CKorvelView::FitWindow(const WindowFit& fit)
{
    ResizeMainWindow(fit.frame);
    SetScrollArea(fit.scrollArea);
}

// The outer size counts the window system's frame, which is known only once
// the window is shown; until then the size waits.
void CKorvelView::ResizeMainWindow(ViewSize size)
{
    pendingFrameSize = QSize(size.width, size.height);
    const QWindow* handle = window()->windowHandle();
    if (handle && handle->isExposed())
        ApplyFrameSize();
}

void CKorvelView::ApplyFrameSize()
{
    if (!pendingFrameSize)
        return;
    QWidget* frame = window();
    const QSize border = frame->frameGeometry().size() - frame->geometry().size();
    frame->resize(*pendingFrameSize - border);
    frame->raise();
    pendingFrameSize.reset();
}

ViewSize CKorvelView::FrameSize() const
{
    const QSize size = window()->frameGeometry().size();
    return {size.width(), size.height()};
}

void CKorvelView::showEvent(QShowEvent* event)
{
    QAbstractScrollArea::showEvent(event);
    if (QWindow* handle = window()->windowHandle())
        handle->installEventFilter(this);
}

bool CKorvelView::eventFilter(QObject* watched, QEvent* event)
{
    // After the exposure is handled: resizing in the middle of it would not
    // yet see the window system's frame.
    if (watched == window()->windowHandle() && event->type() == QEvent::Expose && pendingFrameSize)
        QTimer::singleShot(0, this, [this] {
            const QWindow* handle = window()->windowHandle();
            if (handle && handle->isExposed())
                ApplyFrameSize();
        });
    return QAbstractScrollArea::eventFilter(watched, event);
}

void CKorvelView::SetScrollArea(ViewSize size)
{
    scrollArea = QSize(size.width, size.height);
    UpdateScrollBars();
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

// Scrolls as little as brings the area, with a cell around it, into view.
void CKorvelView::ScrollToShow(const Rect& area)
{
    const auto scroll = [](QScrollBar* bar, int low, int high, int page) {
        if (low < bar->value())
            bar->setValue(low);
        else if (high > bar->value() + page)
            bar->setValue(std::min(low, high - page));
    };
    scroll(horizontalScrollBar(), area.left - CELL_PITCH, area.right + CELL_PITCH, viewport()->width());
    scroll(verticalScrollBar(), area.top - CELL_PITCH, area.bottom + CELL_PITCH, viewport()->height());
}

// ---- Mouse ----------------------------------------------------------------
// Qt grabs the mouse for the widget a button was pressed on, so the release
// comes back here even outside the window, as a capture would bring it.

void CKorvelView::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        OnButtonDown(BUTTON_LEFT, point, event->timestamp());
    else if (event->button() == Qt::RightButton)
        OnButtonDown(BUTTON_RIGHT, point, event->timestamp());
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

// Any press stops a tool's work and takes away what a tool showed and the
// read-error message; a move that completes the hand solution shows that it
// does. A right press edits the board only: it never presses a button.
void CKorvelView::OnButtonDown(MouseButton button, QPoint point, quint64 time)
{
    StopTool();
    buttonDown = 1;
    clickPoint = point;
    ClearResult();
    if (board.statusCode == STATUS_READ_ERROR) {
        board.statusCode = STATUS_NONE;
        CarryOut(REPAINT_VIEW);
    }
    const int8_t mode = board.editMode;
    const QPoint boardPoint = BoardPoint(point);
    BoardStep(button, boardPoint);
    if (button == BUTTON_LEFT)
        ButtonStep(boardPoint, time);
    if (board.editMode != mode)
        panelChangedAt = time;
    FinishChange();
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
        UseTool(PuzzleTool::AFTER_MOVE);
}

// Runs after every left press, whether or not the board was hit. A press that comes as the second half of a
// double click on a button that the first half replaced is dropped: it was
// meant for the button that is gone ("自動解答" twice would clear the board).
void CKorvelView::ButtonStep(QPoint boardPoint, quint64 time)
{
    const PanelButton button = HitTestButton(boardPoint.x(), boardPoint.y());
    if (button == PANEL_NONE)
        return;
    const auto interval = static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    if (panelChangedAt && time - *panelChangedAt < interval)
        return;
    if (button == PANEL_MODE_BUTTON) {
        CarryOut(PressModeButton());
    } else {
        const bool undoes = board.editMode == MODE_SOLVE_EDITED;
        const bool solves = board.editMode == MODE_SOLVE;
        CarryOut(PressActionButton([this] { viewport()->repaint(); }));
        if (undoes)
            UseTool(PuzzleTool::AFTER_MOVE);
        if (const std::optional<Rect> mark = MarkCircle(board); solves && mark)
            ScrollToShow(*mark);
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
