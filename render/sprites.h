// Where each picture element of the board view sits in the sprite sheet
// (res/sprites.png, 163 x 285). The sheet is drawn to these rectangles; the
// painting copies them and never looks at the image to find them.
#pragma once

#include "render/canvas.h"

inline constexpr int SPRITE_SHEET_WIDTH = 163;
inline constexpr int SPRITE_SHEET_HEIGHT = 285;

inline constexpr Rect SPR_CELL = RectAt(1, 1, 27, 27);
inline constexpr Rect SPR_EDGE_OPEN_V = RectAt(29, 1, 1, 27);
inline constexpr Rect SPR_EDGE_WALL_V = RectAt(31, 1, 3, 27);
inline constexpr Rect SPR_EDGE_OPEN_H = RectAt(1, 57, 27, 1);
inline constexpr Rect SPR_EDGE_WALL_H = RectAt(1, 59, 27, 3);
inline constexpr Rect SPR_DOT_WHITE = RectAt(35, 1, 11, 11);
inline constexpr Rect SPR_DOT_BLACK = RectAt(35, 13, 11, 11);
// The two fills are ANDed onto the board, so their colours must be exact.
inline constexpr Rect SPR_FILL_BLACK = RectAt(2, 30, 25, 25);
inline constexpr Rect SPR_FILL_WHITE = RectAt(2, 64, 25, 25);
inline constexpr Rect SPR_BTN_TO_SOLVE = RectAt(56, 0, 101, 35);
inline constexpr Rect SPR_BTN_TO_CREATE = RectAt(56, 35, 101, 35);
inline constexpr Rect SPR_BTN_RESTART = RectAt(56, 70, 101, 35);
inline constexpr Rect SPR_BTN_CLEAR = RectAt(56, 105, 101, 35);
inline constexpr Rect SPR_BTN_UNDO = RectAt(56, 140, 101, 35);
inline constexpr Rect SPR_BTN_AUTO_SOLVE = RectAt(56, 175, 101, 35);
inline constexpr Rect SPR_LABEL_CREATE = RectAt(56, 211, 101, 22);
inline constexpr Rect SPR_LABEL_SOLVE = RectAt(56, 234, 101, 22);
inline constexpr Rect SPR_TITLE = RectAt(0, 257, 150, 21);
