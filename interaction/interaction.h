// What a click does: hit testing, dot editing in creation mode, line and
// shade editing with the move history in solving mode, and the two control
// buttons that drive the mode machine. Every operation changes the window's
// board (board/board_document.h) and tells the caller what to repaint; none
// of them paints.
#pragma once

#include <functional>
#include <optional>

#include "board/board_document.h"

enum RepaintScope {
    REPAINT_NONE,
    REPAINT_BOARD,  // the board rectangle, BoardRect(W, H) of render/screen_geometry.h
    REPAINT_VIEW,   // the whole view
};

enum MouseButton { BUTTON_LEFT, BUTTON_RIGHT };

enum PanelButton { PANEL_NONE, PANEL_MODE_BUTTON, PANEL_ACTION_BUTTON };

// ---- Hit testing, in board coordinates (view pixels plus scroll position) --

// The lattice position under a board point: always 2..2W by 2..2H, so the
// frame and the rings are never hit; none for the strips along the frame and
// everything off the board.
std::optional<LatticePos> HitTestLattice(int bx, int by);

// The control button under a board point, or PANEL_NONE.
PanelButton HitTestButton(int bx, int by);

// ---- Editing -------------------------------------------------------------

// Creation mode: left places a white dot and swaps its colour, right places a
// black dot or removes any dot. Changes only the node's dot.
RepaintScope CreationClick(MouseButton button, int x, int y);

// Solving modes: toggles a wall or open mark on an edge, shades or clears a
// cell, and records the move. A vertex changes nothing.
RepaintScope SolvingClick(MouseButton button, int x, int y);

// The board step of a click: CreationClick in MODE_CREATE, SolvingClick
// otherwise. (x, y) comes from HitTestLattice.
RepaintScope LatticeClick(MouseButton button, int x, int y);

// Records a move; at 200 entries the oldest 100 are forgotten.
void PushMove(int x, int y, int oldState);

// Takes back the newest move; REPAINT_NONE when there is none. Emptying the
// history returns to MODE_SOLVE.
RepaintScope UndoMove();

// ---- Control buttons -----------------------------------------------------

// The lower button: creation <-> solving, or back to the start of solving.
RepaintScope PressModeButton();

// Clears every mark, shade and region inside the frame; keeps the dots.
void ClearSolvingMarks();

// The upper button: clear all, solve automatically, or undo one move. Before
// the solver runs, `repaintNow` must paint the whole view synchronously so
// that the analysing message shows while the solver works.
RepaintScope PressActionButton(const std::function<void()>& repaintNow);
