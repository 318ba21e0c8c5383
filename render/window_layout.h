// The sizes the board view asks for: the main window's outer size and the
// scrollable area. They grow by 25 pixels per cell although the board is drawn
// at 26, so large boards rely on scrolling.
#pragma once

struct ViewSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const ViewSize&, const ViewSize&) = default;
};

// Outer size of the main window, frame and menu included, for a W x H board:
// 25W + 220 (at most 839) by 25H + 160 (at least 390, at most 639).
ViewSize MainWindowSize(int w, int h);

// The scrollable area set by a paint with a pending layout:
// 25W + 200 by 25H + 100 (at least 310).
ViewSize ScrollAreaSize(int w, int h);

// The scrollable area set when the view is first attached, before the first
// paint replaces it: 25W + 240 by 25H + 120 (at least 340).
ViewSize InitialScrollAreaSize(int w, int h);
