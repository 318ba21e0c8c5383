// The sprites of the board itself: the cell background, the edge strips, the
// two dots and the two cell colourings.
#include "spritegen/sheet_parts.h"
#include "spritegen/sprite_sheet.h"

#include <QPainter>

namespace spritegen {

namespace {

// Offsets along a side of the cell background that are silver; the same on
// all four sides, so the cell looks the same mirrored or turned.
bool IsBorderDash(int offset)
{
    return offset <= 2 || (offset >= 7 && offset <= 10) || (offset >= 16 && offset <= 19) ||
           offset >= 24;
}

void DrawCell(QImage& sheet)
{
    const QRect cell = SpriteQRect(SPR_CELL);
    QPainter(&sheet).fillRect(cell, QColor::fromRgb(SHEET_WHITE));
    const int last = cell.width() - 1;
    for (int i = 0; i <= last; ++i) {
        if (!IsBorderDash(i)) continue;
        sheet.setPixel(cell.left() + i, cell.top(), SHEET_SILVER);
        sheet.setPixel(cell.left() + i, cell.top() + last, SHEET_SILVER);
        sheet.setPixel(cell.left(), cell.top() + i, SHEET_SILVER);
        sheet.setPixel(cell.left() + last, cell.top() + i, SHEET_SILVER);
    }
}

void DrawDots(QImage& sheet)
{
    const QRect white = SpriteQRect(SPR_DOT_WHITE);
    const QRect black = SpriteQRect(SPR_DOT_BLACK);
    QPainter painter(&sheet);
    painter.fillRect(white, QColor::fromRgb(SHEET_WHITE));
    painter.fillRect(black, QColor::fromRgb(SHEET_WHITE));
    painter.end();
    DrawPixelArt(sheet, white.left(), white.top(),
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
    DrawPixelArt(sheet, black.left(), black.top(),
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
void DrawFill(QImage& sheet, const Rect& sprite, QRgb colour)
{
    const QRect fill = SpriteQRect(sprite);
    QPainter painter(&sheet);
    painter.fillRect(fill.adjusted(-1, -1, 1, 1), QColor::fromRgb(SHEET_SILVER));
    painter.fillRect(fill, QColor::fromRgb(colour));
}

}  // namespace

void DrawBoardSprites(QImage& sheet)
{
    DrawCell(sheet);
    QPainter painter(&sheet);
    painter.fillRect(SpriteQRect(SPR_EDGE_OPEN_V), QColor::fromRgb(SHEET_TEAL));
    painter.fillRect(SpriteQRect(SPR_EDGE_OPEN_H), QColor::fromRgb(SHEET_TEAL));
    painter.fillRect(SpriteQRect(SPR_EDGE_WALL_V), QColor::fromRgb(SHEET_BLACK));
    painter.fillRect(SpriteQRect(SPR_EDGE_WALL_H), QColor::fromRgb(SHEET_BLACK));
    painter.end();
    DrawDots(sheet);
    DrawFill(sheet, SPR_FILL_BLACK, SHEET_GREY);
    DrawFill(sheet, SPR_FILL_WHITE, SHEET_LIGHT_BLUE);
}

}  // namespace spritegen
