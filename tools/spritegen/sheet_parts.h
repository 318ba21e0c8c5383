// The pieces of the sprite sheet and the drawing helpers they share.
#pragma once

#include "render/sprites.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QRgb>
#include <QString>

#include <initializer_list>
#include <vector>

namespace spritegen {

// Each piece draws at `scale` image pixels per sheet unit: 1 for the sheet,
// 2 for the sheet at twice the resolution. Places and sizes are always given
// in units, as the board view copies them.
void DrawBoardSprites(QImage& sheet, int scale);  // cell, edge strips, dots, fills
void DrawButtons(QImage& sheet, int scale);
void DrawModeLabels(QImage& sheet, int scale);
void DrawTitle(QImage& sheet, int scale);

// A rectangle of units as image pixels.
inline QRect ScaledQRect(const QRect& units, int scale)
{
    return QRect(units.left() * scale, units.top() * scale, units.width() * scale,
                 units.height() * scale);
}

inline QRect SpriteQRect(const Rect& sprite, int scale)
{
    return ScaledQRect(QRect(sprite.left, sprite.top, sprite.Width(), sprite.Height()), scale);
}

// Pixel art: one string per row, one character per unit. '.' leaves the
// unit as it is; k, w, y, r, m paint black, white, yellow, red, maroon.
// (left, top) is in image pixels; each unit covers scale x scale of them.
void DrawPixelArt(QImage& image, int left, int top, int scale,
                  std::initializer_list<const char*> rows);

// A piece of caption text in one glyph size; a caption may mix sizes.
struct TextRun {
    QString text;
    int pixelSize;
};

inline constexpr const char* CAPTION_FAMILY = "Noto Sans CJK JP";

// False, with a reason in `error`, when the caption faces are missing.
bool CaptionFontsAvailable(QString* error);

// The runs drawn side by side on one baseline without antialiasing, cropped
// to their inked pixels; transparent elsewhere. Drawn at the widest stretch
// from `widestStretch` percent down (never below half width) whose ink is at
// most `maxWidth` pixels wide.
QImage CaptionInk(const std::vector<TextRun>& runs, QFont::Weight weight, QRgb colour,
                  int maxWidth, int widestStretch = 100);

// Copies the opaque pixels of `ink` onto `image` with its top-left at (x, y).
void StampInk(QImage& image, const QImage& ink, int x, int y);

}  // namespace spritegen
