/*
 * Applies a click at a lattice position to the board, picking the creation or solving edit by the
 * current mode.
 */
#include "interaction/interaction.h"

RepaintScope CreationClick(MouseButton button, int x, int y)
{
    int32_t& dot = board.lattice[x][y].dot;
    if (button == BUTTON_RIGHT) {
        // Closed dots are positive too, so a right click removes an 11 or 12.
        dot = dot > 0 ? DOT_NONE : DOT_BLACK;
        return REPAINT_BOARD;
    }
    switch (dot) {
    case DOT_NONE: dot = DOT_WHITE; return REPAINT_BOARD;
    case DOT_WHITE: dot = DOT_BLACK; return REPAINT_BOARD;
    case DOT_BLACK: dot = DOT_WHITE; return REPAINT_BOARD;
    default: return REPAINT_NONE;  // a closed dot (11, 12) keeps its value
    }
}

RepaintScope LatticeClick(MouseButton button, int x, int y)
{
    return board.editMode == MODE_CREATE ? CreationClick(button, x, y) : SolvingClick(button, x, y);
}
