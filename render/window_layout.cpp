/*
 * Computes window and scroll sizes from the board's cell counts and turns a pending layout stage
 * into the sizes to apply.
 */
#include "render/window_layout.h"

#include <algorithm>

ViewSize MainWindowSize(int w, int h)
{
    // The caps stop one pixel short of 840 and 640.
    return {std::min(25 * w + 220, 839), std::clamp(25 * h + 160, 390, 639)};
}

ViewSize ScrollAreaSize(int w, int h)
{
    // A 10 x 8 board gets 450 by 310, because 25 * 8 + 100 is only 300.
    return {25 * w + 200, std::max(25 * h + 100, 310)};
}

WindowFit FitForBoard(int w, int h) { return {MainWindowSize(w, h), ScrollAreaSize(w, h)}; }

std::optional<WindowFit> TakePendingLayout(BoardState& state)
{
    if (state.layoutStage != LAYOUT_RESET && state.layoutStage != LAYOUT_RESIZE)
        return std::nullopt;
    if (state.layoutStage == LAYOUT_RESET)
        ResetBoard(state);
    // With the stage cleared, the next call finds nothing pending and does not reset the board
    // again.
    state.layoutStage = LAYOUT_STEADY;
    return FitForBoard(state.boardWidth, state.boardHeight);
}
