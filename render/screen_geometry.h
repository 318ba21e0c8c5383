// Where the board view puts things, in view pixels: x to the right, y down,
// origin at the top-left corner of the scrollable area. Painting draws here,
// hit testing reads clicks against it and the window repaints by it, so the
// picture and the places that answer a click cannot drift apart.
#pragma once

#include "render/canvas.h"

// The board's top-left grid crossing and the pitch of its cells; neighbouring
// cells share their one-pixel border line.
inline constexpr int BOARD_LEFT = 25;
inline constexpr int BOARD_TOP = 50;
inline constexpr int CELL_PITCH = 26;
// One lattice step is half a cell: cell centres and grid lines alternate.
inline constexpr int LATTICE_STEP = CELL_PITCH / 2;

// The pixel on which lattice position x (or y) is centred: 13x + 12 and
// 13y + 37. Position 1 lies on the frame.
constexpr int LatticeCentreX(int x) { return BOARD_LEFT + LATTICE_STEP * (x - 1); }
constexpr int LatticeCentreY(int y) { return BOARD_TOP + LATTICE_STEP * (y - 1); }

// The board of w x h cells from its top-left to its bottom-right crossing:
// (25, 50) to (26w + 25, 26h + 50).
constexpr Rect BoardRect(int w, int h)
{
    return {BOARD_LEFT, BOARD_TOP, BOARD_LEFT + CELL_PITCH * w, BOARD_TOP + CELL_PITCH * h};
}

// The right panel: a column as wide as a button, 39 pixels right of the
// board, holding the mode label over the two buttons.
inline constexpr int PANEL_GAP = 39;
inline constexpr int PANEL_WIDTH = 101;
constexpr int PanelLeft(int w) { return BOARD_LEFT + CELL_PITCH * w + PANEL_GAP; }
inline constexpr int MODE_LABEL_TOP = 50;
inline constexpr int MODE_LABEL_HEIGHT = 22;
inline constexpr int ACTION_BUTTON_TOP = 100;  // the upper button
inline constexpr int MODE_BUTTON_TOP = 160;    // the lower button
inline constexpr int BUTTON_HEIGHT = 35;

// Above the board: the title strip and the message line's top-left corners.
inline constexpr int TITLE_LEFT = 10;
inline constexpr int TITLE_TOP = 5;
inline constexpr int MESSAGE_LEFT = 30;
inline constexpr int MESSAGE_TOP = 30;
