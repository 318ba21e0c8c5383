#include "app/qtcanvas/board_image.h"

#include <QPainter>

#include "app/qtcanvas/qt_canvas.h"
#include "board/board_document.h"
#include "render/board_painter.h"
#include "render/window_layout.h"

namespace {

// An image has no window to resize and no scroll bars.
class NoWindow : public ViewWindow {
public:
    void ResizeMainWindow(int, int) override {}
    void SetScrollArea(int, int) override {}
};

} // namespace

QImage RenderBoardImage()
{
    // The pending layout keeps the board's size, so the scrollable area it
    // sets is known before painting.
    const ViewSize size = ScrollAreaSize(board.boardWidth, board.boardHeight);
    QImage image(size.width, size.height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QtCanvas canvas(painter);
    NoWindow window;
    PaintBoardView(canvas, window);
    painter.end();
    return image;
}
