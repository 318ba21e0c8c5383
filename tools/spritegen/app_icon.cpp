// The application icon: a solved 3 x 3 board on a teal tile, a light-blue
// block around a white dot beside a grey block around a black dot, parted by
// a wall. Drawn on a 32-unit grid and scaled, so every size shows the same.
#include "spritegen/sprite_sheet.h"

#include <QPainter>
#include <QPainterPath>

namespace spritegen {

namespace {

constexpr double GRID = 32.0;
// Whole units keep the 2-unit lines sharp at 32 pixels.
constexpr double BOARD_LEFT = 5.0;
constexpr double BOARD_TOP = 5.0;
constexpr double CELL = 7.0;
constexpr double BOARD_SIDE = 3 * CELL;

QColor Colour(QRgb rgb) { return QColor::fromRgb(rgb); }

void DrawTile(QPainter& painter)
{
    painter.setPen(QPen(Colour(SHEET_NAVY), 1.0));
    painter.setBrush(Colour(SHEET_TEAL));
    painter.drawRoundedRect(QRectF(0.5, 0.5, GRID - 1, GRID - 1), 5, 5);
}

void DrawBlocks(QPainter& painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(Colour(SHEET_LIGHT_BLUE));
    painter.drawRect(QRectF(BOARD_LEFT, BOARD_TOP, CELL, BOARD_SIDE));
    painter.setBrush(Colour(SHEET_GREY));
    painter.drawRect(QRectF(BOARD_LEFT + CELL, BOARD_TOP, 2 * CELL, BOARD_SIDE));

    painter.setBrush(Colour(SHEET_SILVER));
    for (int i = 1; i < 3; ++i) {
        const double along = i * CELL;
        painter.drawRect(QRectF(BOARD_LEFT + along, BOARD_TOP, 1, BOARD_SIDE));
        painter.drawRect(QRectF(BOARD_LEFT, BOARD_TOP + along, BOARD_SIDE, 1));
    }
}

void DrawWalls(QPainter& painter)
{
    painter.setPen(QPen(Colour(SHEET_BLACK), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(BOARD_LEFT, BOARD_TOP, BOARD_SIDE, BOARD_SIDE));
    painter.drawLine(QPointF(BOARD_LEFT + CELL, BOARD_TOP),
                     QPointF(BOARD_LEFT + CELL, BOARD_TOP + BOARD_SIDE));
}

void DrawDots(QPainter& painter)
{
    const double radius = 2.0;
    const double middle = BOARD_TOP + 1.5 * CELL + 0.5;  // middle of the row inside its lines
    painter.setPen(QPen(Colour(SHEET_BLACK), 1.0));
    painter.setBrush(Colour(SHEET_WHITE));
    painter.drawEllipse(QPointF(BOARD_LEFT + CELL / 2, middle), radius, radius);
    painter.setBrush(Colour(SHEET_BLACK));
    painter.drawEllipse(QPointF(BOARD_LEFT + 2 * CELL + 0.5, middle), radius, radius);
}

}  // namespace

QImage DrawAppIcon(int size)
{
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / GRID, size / GRID);
    DrawTile(painter);
    DrawBlocks(painter);
    DrawWalls(painter);
    DrawDots(painter);
    painter.end();
    return icon.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace spritegen
