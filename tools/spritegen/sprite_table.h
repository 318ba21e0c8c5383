// Where each picture element lies in the sprite sheet. The board view copies
// exactly these rectangles, so moving one here breaks the picture there.
// Plain constants, free of Qt.
#pragma once

namespace spritegen {

inline constexpr int SHEET_WIDTH = 163;
inline constexpr int SHEET_HEIGHT = 285;

enum SpriteId {
    SPR_CELL,
    SPR_EDGE_OPEN_V,
    SPR_EDGE_WALL_V,
    SPR_EDGE_OPEN_H,
    SPR_EDGE_WALL_H,
    SPR_DOT_WHITE,
    SPR_DOT_BLACK,
    SPR_FILL_BLACK,
    SPR_FILL_WHITE,
    SPR_BTN_TO_SOLVE,
    SPR_BTN_TO_CREATE,
    SPR_BTN_RESTART,
    SPR_BTN_CLEAR,
    SPR_BTN_UNDO,
    SPR_BTN_AUTO_SOLVE,
    SPR_LABEL_CREATE,
    SPR_LABEL_SOLVE,
    SPR_TITLE,
    SPRITE_COUNT
};

struct SpriteRect {
    SpriteId id;
    int x, y, w, h;
};

// Indexed by SpriteId.
inline constexpr SpriteRect SPRITE_RECTS[SPRITE_COUNT] = {
    {SPR_CELL, 1, 1, 27, 27},
    {SPR_EDGE_OPEN_V, 29, 1, 1, 27},
    {SPR_EDGE_WALL_V, 31, 1, 3, 27},
    {SPR_EDGE_OPEN_H, 1, 57, 27, 1},
    {SPR_EDGE_WALL_H, 1, 59, 27, 3},
    {SPR_DOT_WHITE, 35, 1, 11, 11},
    {SPR_DOT_BLACK, 35, 13, 11, 11},
    {SPR_FILL_BLACK, 2, 30, 25, 25},
    {SPR_FILL_WHITE, 2, 64, 25, 25},
    {SPR_BTN_TO_SOLVE, 56, 0, 101, 35},
    {SPR_BTN_TO_CREATE, 56, 35, 101, 35},
    {SPR_BTN_RESTART, 56, 70, 101, 35},
    {SPR_BTN_CLEAR, 56, 105, 101, 35},
    {SPR_BTN_UNDO, 56, 140, 101, 35},
    {SPR_BTN_AUTO_SOLVE, 56, 175, 101, 35},
    {SPR_LABEL_CREATE, 56, 211, 101, 22},
    {SPR_LABEL_SOLVE, 56, 234, 101, 22},
    {SPR_TITLE, 0, 257, 150, 21},
};

constexpr bool SpriteRectsInIdOrder()
{
    for (int i = 0; i < SPRITE_COUNT; ++i) {
        if (SPRITE_RECTS[i].id != i) return false;
    }
    return true;
}
static_assert(SpriteRectsInIdOrder(), "SPRITE_RECTS must be indexed by SpriteId");

constexpr const SpriteRect& Sprite(SpriteId id) { return SPRITE_RECTS[id]; }

}  // namespace spritegen
