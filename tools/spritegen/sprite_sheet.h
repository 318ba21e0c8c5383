// Draws the sprite sheets res/sprites.png and res/sprites@2x.png and the
// application icons.
//
// The sheet is drawn from scratch on every run, so the committed image can be
// checked against what this code draws now. Captions need the Noto Sans CJK
// JP faces and a QGuiApplication; without the faces drawing fails rather than
// falling back to another face, which would change the picture silently.
#pragma once

#include <QImage>
#include <QRgb>
#include <QString>

#include <array>

namespace spritegen {

inline constexpr QRgb SHEET_BLACK = qRgb(0, 0, 0);
inline constexpr QRgb SHEET_WHITE = qRgb(255, 255, 255);
inline constexpr QRgb SHEET_SILVER = qRgb(192, 192, 192);
inline constexpr QRgb SHEET_TEAL = qRgb(0, 128, 128);
inline constexpr QRgb SHEET_GREY = qRgb(128, 128, 128);
inline constexpr QRgb SHEET_LIGHT_BLUE = qRgb(182, 243, 252);
inline constexpr QRgb SHEET_BLUE = qRgb(0, 0, 255);
inline constexpr QRgb SHEET_NAVY = qRgb(0, 0, 128);
inline constexpr QRgb SHEET_LIME = qRgb(0, 255, 0);
inline constexpr QRgb SHEET_GREEN = qRgb(0, 128, 0);
inline constexpr QRgb SHEET_RED = qRgb(255, 0, 0);
inline constexpr QRgb SHEET_MAROON = qRgb(128, 0, 0);
inline constexpr QRgb SHEET_YELLOW = qRgb(255, 255, 0);
inline constexpr QRgb SHEET_OLIVE = qRgb(128, 128, 0);

// Every colour the sheet may hold. The view ANDs the two fills onto white and
// black, so those two values must stay exactly as they are.
inline constexpr std::array<QRgb, 14> SHEET_PALETTE = {
    SHEET_BLACK, SHEET_WHITE, SHEET_SILVER, SHEET_TEAL, SHEET_GREY,
    SHEET_LIGHT_BLUE, SHEET_BLUE, SHEET_NAVY, SHEET_LIME, SHEET_GREEN,
    SHEET_RED, SHEET_MAROON, SHEET_YELLOW, SHEET_OLIVE,
};

// The sheet as an 8-bit palette image holding SHEET_PALETTE, at `scale`
// image pixels per unit of the layout in render/sprites.h: 1 for
// res/sprites.png, 2 for res/sprites@2x.png, which screens at a device pixel
// ratio of 2 use. The larger sheet has the same layout and colours, with
// captions in the same font at twice the size and rounder outlines. On
// failure returns a null image and sets `error`.
QImage DrawSpriteSheet(QString* error, int scale = 1);

// The application icon, `size` pixels square, with an alpha channel.
QImage DrawAppIcon(int size);

}  // namespace spritegen
