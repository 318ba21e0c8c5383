/*
 * Edits the marks of the solving modes and keeps a bounded history for taking them back. A click
 * pushes the position's old state before overwriting it; undo pops the newest entry and writes
 * that state back. The first recorded move and the last undo also switch editMode, so they repaint
 * the whole view.
 */
#include "interaction/interaction.h"

namespace {

// Each button toggles its own mark and overrides the other's.
int32_t NextEdgeState(MouseButton button, int32_t state)
{
    if (button == BUTTON_LEFT)
        return state == NODE_WALL ? NODE_EMPTY : NODE_WALL;
    return state == NODE_OPEN ? NODE_EMPTY : NODE_OPEN;
}

// Left shades and then alternates the two shades; right shades grey or clears.
int32_t NextCellState(MouseButton button, int32_t state)
{
    if (button == BUTTON_LEFT)
        return state == CELL_WHITE ? CELL_BLACK : CELL_WHITE;
    return state == NODE_EMPTY ? CELL_BLACK : NODE_EMPTY;
}

} // namespace

RepaintScope SolvingClick(MouseButton button, int x, int y)
{
    if (!IsVertexPosition(x, y)) {
        int32_t& state = board.lattice[x][y].state;
        // Must precede the assignment: `state` refers into the board, so the old value would be
        // lost.
        PushMove(x, y, state);
        state = IsCellPosition(x, y) ? NextCellState(button, state) : NextEdgeState(button, state);
    }
    // The first recorded move swaps the buttons to undo and restart.
    if (board.editMode == MODE_SOLVE && board.historyCount == 1) {
        board.editMode = MODE_SOLVE_EDITED;
        return REPAINT_VIEW;
    }
    return REPAINT_BOARD;
}

void PushMove(int x, int y, int oldState)
{
    const int n = board.historyCount;
    board.histX[n] = static_cast<uint8_t>(x);
    board.histY[n] = static_cast<uint8_t>(y);
    board.histOld[n] = static_cast<uint8_t>(oldState);
    board.historyCount = n + 1;
    // Halving once the arrays fill leaves room for the next push: of 200 entries, 100 to 199 slide
    // down to 0 to 99.
    if (board.historyCount == HISTORY_CAPACITY) {
        const int keep = HISTORY_CAPACITY / 2;
        for (int i = 0; i < keep; ++i) {
            board.histX[i] = board.histX[i + keep];
            board.histY[i] = board.histY[i + keep];
            board.histOld[i] = board.histOld[i + keep];
        }
        board.historyCount = keep;
    }
}

RepaintScope UndoMove()
{
    if (board.historyCount <= 0)
        return REPAINT_NONE;
    // The lowered count is also the newest entry's index: with 3 moves, entry 2 is restored.
    const int n = --board.historyCount;
    board.lattice[board.histX[n]][board.histY[n]].state = board.histOld[n];
    if (board.historyCount > 0)
        return REPAINT_BOARD;
    board.editMode = MODE_SOLVE;
    return REPAINT_VIEW;
}
