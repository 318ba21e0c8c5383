#include "board/board_state.h"

#include "board/korvel_assert.h"

void ResetBoard(BoardState& board)
{
    const int w = board.boardWidth;
    const int h = board.boardHeight;
    const int lastX = 2 * w + 2;
    const int lastY = 2 * h + 2;
    // A size beyond the lattice never gets here: the size dialog and the file
    // reader refuse it. The clamp only keeps the walk inside the arrays.
    KORVEL_ASSERT(lastX < LATTICE_DIM && lastY < LATTICE_DIM);
    for (int x = 0; x <= lastX && x < LATTICE_DIM; ++x) {
        for (int y = 0; y <= lastY && y < LATTICE_DIM; ++y) {
            LatticeNode& node = board.lattice[x][y];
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
    board.histOld.fill(0);
    board.histY.fill(0);
    board.histX.fill(0);
    board.statusCode = STATUS_NONE;
    board.editMode = MODE_CREATE;
    board.layoutStage = LAYOUT_RESIZE;
}
