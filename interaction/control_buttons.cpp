/*
 * Drives the global board's mode from two buttons, each a switch on editMode whose result names
 * what to repaint. The mode button moves between creating and solving; with moves or a solution on
 * the board it clears them and starts solving afresh. The action button resets, solves or takes
 * back a move, depending on the mode.
 */
#include "interaction/interaction.h"

#include <memory>

#include "board/board_document.h"
#include "solver/solver.h"

namespace {

// The action button's solver, made at its first solve.
SolveContext& ButtonSolver()
{
    static const auto solve = std::make_unique<SolveContext>();
    return *solve;
}

} // namespace

RepaintScope PressModeButton()
{
    switch (board.editMode) {
    case MODE_CREATE:
        // ResetBoard leaves historyCount as it is, so a new solving session has to empty the
        // history here.
        board.historyCount = 0;
        board.editMode = MODE_SOLVE;
        break;
    case MODE_SOLVE:
        board.statusCode = STATUS_NONE;
        board.editMode = MODE_CREATE;
        break;
    case MODE_SOLVE_EDITED:
    case MODE_AUTO_SOLVED:
        ClearSolvingMarks();
        board.historyCount = 0;
        board.editMode = MODE_SOLVE;
        break;
    default:
        break;
    }
    return REPAINT_VIEW;
}

void ClearSolvingMarks()
{
    // Starting at 2 and ending at 2W and 2H spares the frame, whose walls at 1, 2W + 1 and 2H + 1
    // must stay.
    for (int x = 2; x <= 2 * board.boardWidth; ++x) {
        for (int y = 2; y <= 2 * board.boardHeight; ++y) {
            LatticeNode& node = board.lattice[x][y];
            if (node.state > 0)
                node.state = NODE_EMPTY;
            if (node.dot > DOT_CLOSED)
                node.dot -= DOT_CLOSED;
            node.owner = 0;
        }
    }
}

RepaintScope PressActionButton(const std::function<void()>& repaintNow)
{
    switch (board.editMode) {
    case MODE_CREATE:
    case MODE_AUTO_SOLVED:
        // ResetBoard also sets MODE_CREATE, so an automatically solved board leaves solving here
        // and loses its dots.
        ResetBoard(board);
        return REPAINT_VIEW;
    case MODE_SOLVE:
        // The analysing message must be on screen before the solver blocks
        // the thread; it stays there until the solver's verdict is painted.
        board.statusCode = STATUS_ANALYSING;
        if (repaintNow)
            repaintNow();
        board.statusCode = STATUS_NONE;
        RunAutoSolve(board, ButtonSolver());
        board.editMode = MODE_AUTO_SOLVED;
        return REPAINT_VIEW;
    case MODE_SOLVE_EDITED:
        return UndoMove();
    default:
        return REPAINT_NONE;
    }
}
