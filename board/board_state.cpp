#include "board/board_state.h"

#include "board/korvel_assert.h"

BoardState board;

void ResetBoard() { ResetBoard(board); }

void ResetBoard(BoardState& state)
{
    const int w = state.boardWidth;
    const int h = state.boardHeight;
    const int lastX = 2 * w + 2;
    const int lastY = 2 * h + 2;
    // A size beyond the lattice never gets here: the size dialog and the file
    // reader refuse it. The clamp only keeps the walk inside the arrays.
    KORVEL_ASSERT(lastX < LATTICE_DIM && lastY < LATTICE_DIM);
    for (int x = 0; x <= lastX && x < LATTICE_DIM; ++x) {
        for (int y = 0; y <= lastY && y < LATTICE_DIM; ++y) {
            LatticeNode& node = state.lattice[x][y];
            if (x == 0 || x == lastX || y == 0 || y == lastY)
                node.state = NODE_OUTSIDE;
            else if (x == 1 || x == lastX - 1 || y == 1 || y == lastY - 1)
                node.state = NODE_WALL;
            else
                node.state = NODE_EMPTY;
            node.dot = DOT_NONE;
            node.owner = 0;
        }
    }
    state.histOld.fill(0);
    state.histY.fill(0);
    state.histX.fill(0);
    state.statusCode = STATUS_NONE;
    state.editMode = MODE_CREATE;
    state.layoutStage = LAYOUT_RESIZE;
}
