// The sprites of the board itself: the cell background, the edge strips, the
// two dots and the two cell colourings.
#include "spritegen/sheet_parts.h"
#include "spritegen/sprite_sheet.h"

#include <QPainter>

#include <cmath>

namespace spritegen {

namespace {

// Offsets along a side of the cell background that are silver; the same on
// all four sides, so the cell looks the same mirrored or turned.
bool IsBorderDash(int offset)
{
    return offset <= 2 || (offset >= 7 && offset <= 10) || (offset >= 16 && offset <= 19) ||
           offset >= 24;
}

void DrawCell(QImage& sheet, int scale)
{
    const QRect cell = SpriteQRect(SPR_CELL, 1);
    QPainter painter(&sheet);
    painter.fillRect(ScaledQRect(cell, scale), QColor::fromRgb(SHEET_WHITE));
    const QColor silver = QColor::fromRgb(SHEET_SILVER);
    const int last = cell.width() - 1;
    const auto unit = [&](int x, int y) {
        painter.fillRect(ScaledQRect(QRect(cell.left() + x, cell.top() + y, 1, 1), scale), silver);
    };
    for (int i = 0; i <= last; ++i) {
        if (!IsBorderDash(i)) continue;
        unit(i, 0);
        unit(i, last);
        unit(0, i);
        unit(last, i);
    }
}

// At twice the resolution and more the dots are drawn as true circles, one
// unit wide for the ring: the 11-pixel art doubled would show its steps.
void DrawRoundDot(QImage& sheet, const QRect& box, int scale, bool filled)
{
    const double middle = box.width() / (2.0 * scale);
    for (int y = 0; y < box.height(); ++y) {
        for (int x = 0; x < box.width(); ++x) {
            const double distance =
                std::hypot((x + 0.5) / scale - middle, (y + 0.5) / scale - middle);
            const bool black = distance <= middle && (filled || distance >= middle - 1.0);
            sheet.setPixel(box.left() + x, box.top() + y, black ? SHEET_BLACK : SHEET_WHITE);
        }
    }
}

void DrawDots(QImage& sheet, int scale)
{
    const QRect white = SpriteQRect(SPR_DOT_WHITE, scale);
    const QRect black = SpriteQRect(SPR_DOT_BLACK, scale);
    if (scale > 1) {
        DrawRoundDot(sheet, white, scale, false);
        DrawRoundDot(sheet, black, scale, true);
        return;
    }
    QPainter painter(&sheet);
    painter.fillRect(white, QColor::fromRgb(SHEET_WHITE));
    painter.fillRect(black, QColor::fromRgb(SHEET_WHITE));
    painter.end();
    DrawPixelArt(sheet, white.left(), white.top(), 1,
                 {"....kkk....",
                  "..kk...kk..",
                  ".k.......k.",
                  ".k.......k.",
                  "k.........k",
                  "k.........k",
                  "k.........k",
                  ".k.......k.",
                  ".k.......k.",
                  "..kk...kk..",
                  "....kkk...."});
    DrawPixelArt(sheet, black.left(), black.top(), 1,
                 {"....kkk....",
                  "..kkkkkkk..",
                  ".kkkkkkkkk.",
                  ".kkkkkkkkk.",
                  "kkkkkkkkkkk",
                  "kkkkkkkkkkk",
                  "kkkkkkkkkkk",
                  ".kkkkkkkkk.",
                  ".kkkkkkkkk.",
                  "..kkkkkkk..",
                  "....kkk...."});
}

// Each fill is the inside of a tile with a silver border; only the inside is
// a sprite, the border merely frames it on the sheet.
void DrawFill(QImage& sheet, const Rect& sprite, QRgb colour, int scale)
{
    const QRect fill = SpriteQRect(sprite, 1);
    QPainter painter(&sheet);
    painter.fillRect(ScaledQRect(fill.adjusted(-1, -1, 1, 1), scale), QColor::fromRgb(SHEET_SILVER));
    painter.fillRect(ScaledQRect(fill, scale), QColor::fromRgb(colour));
}

}  // namespace

void DrawBoardSprites(QImage& sheet, int scale)
{
    DrawCell(sheet, scale);
    QPainter painter(&sheet);
    painter.fillRect(SpriteQRect(SPR_EDGE_OPEN_V, scale), QColor::fromRgb(SHEET_TEAL));
    painter.fillRect(SpriteQRect(SPR_EDGE_OPEN_H, scale), QColor::fromRgb(SHEET_TEAL));
    painter.fillRect(SpriteQRect(SPR_EDGE_WALL_V, scale), QColor::fromRgb(SHEET_BLACK));
    painter.fillRect(SpriteQRect(SPR_EDGE_WALL_H, scale), QColor::fromRgb(SHEET_BLACK));
    painter.end();
    DrawDots(sheet, scale);
    DrawFill(sheet, SPR_FILL_BLACK, SHEET_GREY, scale);
    DrawFill(sheet, SPR_FILL_WHITE, SHEET_LIGHT_BLUE, scale);
}

}  // namespace spritegen
