#include "interaction/interaction.h"

// The board's frame runs along x = 25 and y = 50 and a lattice step is 13
// pixels; the strips along the frame hit nothing.
std::optional<LatticePos> HitTestLattice(int bx, int by)
{
    const int w = board.boardWidth;
    const int h = board.boardHeight;
    if (bx <= 31 || bx >= 26 * w + 18 || by <= 56 || by >= 26 * h + 43)
        return std::nullopt;
    return LatticePos{(bx - 19) / 13 + 1, (by - 44) / 13 + 1};
}

// The buttons are drawn 101 x 35 at (26W + 64, 100) and (26W + 64, 160);
// each hit area is that rectangle one pixel lower, less its left column.
PanelButton HitTestButton(int bx, int by)
{
    const int panelLeft = 26 * board.boardWidth + 64;
    if (bx <= panelLeft || bx >= panelLeft + 101)
        return PANEL_NONE;
    if (by > 160 && by < 196)
        return PANEL_MODE_BUTTON;
    if (by > 100 && by < 136)
        return PANEL_ACTION_BUTTON;
    return PANEL_NONE;
}
