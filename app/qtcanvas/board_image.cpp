#include "app/qtcanvas/board_image.h"

#include <QPainter>
#include <memory>

#include "app/qtcanvas/qt_canvas.h"
#include "board/board_document.h"
#include "render/board_painter.h"
#include "render/window_layout.h"

QImage RenderBoardImage()
{
    // A pending reset shows in the picture, but is the window's to make, so
    // it happens to a copy.
    const auto shown = std::make_unique<BoardState>(board);
    TakePendingLayout(*shown);
    const ViewSize size = ScrollAreaSize(shown->boardWidth, shown->boardHeight);
    QImage image(size.width, size.height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QtCanvas canvas(painter);
    PaintBoardView(canvas, *shown);
    painter.end();
    return image;
}
