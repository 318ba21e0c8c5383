// The sizes the board view asks for: the main window's outer size and the
// scrollable area. They grow by 25 pixels per cell although the board is drawn
// at 26, so large boards rely on scrolling.
#pragma once

#include <optional>

#include "board/board_state.h"

struct ViewSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const ViewSize&, const ViewSize&) = default;
};

// Outer size of the main window, frame and menu included, for a W x H board:
// 25W + 220 (at most 839) by 25H + 160 (at least 390, at most 639).
ViewSize MainWindowSize(int w, int h);

// The scrollable area of the view for a W x H board:
// 25W + 200 by 25H + 100 (at least 310).
ViewSize ScrollAreaSize(int w, int h);

// What a window does to show a board: its outer size and its scrollable area.
struct WindowFit {
    ViewSize frame;
    ViewSize scrollArea;
    friend bool operator==(const WindowFit&, const WindowFit&) = default;
};

// The fit for a W x H board: MainWindowSize and ScrollAreaSize.
WindowFit FitForBoard(int w, int h);

// Carries out the layout that start-up, a command or a load left pending in
// `state.layoutStage`: LAYOUT_RESET first resets the board for its size; after
// LAYOUT_RESET or LAYOUT_RESIZE the stage is LAYOUT_STEADY and the result is the
// fit the window must take. With nothing pending, nothing changes and there is
// no fit.
std::optional<WindowFit> TakePendingLayout(BoardState& state);
