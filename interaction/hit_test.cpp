#include "interaction/interaction.h"

#include "render/screen_geometry.h"

namespace {

// A lattice position answers the 13 pixels centred on its line or centre.
constexpr int HALF_BAND = LATTICE_STEP / 2;

}  // namespace

// The frame's own band hits nothing, so the strips along the frame are dead;
// the last band before the right and bottom frame is one pixel short.
std::optional<LatticePos> HitTestLattice(int bx, int by)
{
    const int w = board.boardWidth;
    const int h = board.boardHeight;
    if (bx <= LatticeCentreX(1) + HALF_BAND || bx >= LatticeCentreX(2 * w + 1) - HALF_BAND - 1
        || by <= LatticeCentreY(1) + HALF_BAND || by >= LatticeCentreY(2 * h + 1) - HALF_BAND - 1)
        return std::nullopt;
    return LatticePos{(bx - (LatticeCentreX(1) - HALF_BAND)) / LATTICE_STEP + 1,
                      (by - (LatticeCentreY(1) - HALF_BAND)) / LATTICE_STEP + 1};
}

// Each hit area is the button's picture one pixel lower, less its left column.
PanelButton HitTestButton(int bx, int by)
{
    const int panelLeft = PanelLeft(board.boardWidth);
    if (bx <= panelLeft || bx >= panelLeft + PANEL_WIDTH)
        return PANEL_NONE;
    const auto onButton = [by](int top) { return by > top && by <= top + BUTTON_HEIGHT; };
    if (onButton(MODE_BUTTON_TOP))
        return PANEL_MODE_BUTTON;
    if (onButton(ACTION_BUTTON_TOP))
        return PANEL_ACTION_BUTTON;
    return PANEL_NONE;
}
