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

void DrawBoardSprites(QImage& sheet);  // cell, edge strips, dots, fills
void DrawButtons(QImage& sheet);
void DrawModeLabels(QImage& sheet);
void DrawTitle(QImage& sheet);

inline QRect SpriteQRect(const Rect& sprite)
{
    return QRect(sprite.left, sprite.top, sprite.Width(), sprite.Height());
}

// Pixel art: one string per row, one character per pixel. '.' leaves the
// pixel as it is; k, w, y, r, m paint black, white, yellow, red, maroon.
void DrawPixelArt(QImage& image, int left, int top, std::initializer_list<const char*> rows);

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
