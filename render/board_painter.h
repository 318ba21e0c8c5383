// The painting of the board view: the whole picture, drawn afresh from the
// global `board` on every paint, plus the layout work commands leave pending.
#pragma once

#include "render/canvas.h"

// What the painting asks of the window that shows the view.
class ViewWindow {
public:
    virtual ~ViewWindow() = default;
    // The main window's outer size, keeping its position and raising it.
    virtual void ResizeMainWindow(int width, int height) = 0;
    // The view's scrollable area, with the default page and line steps.
    virtual void SetScrollArea(int width, int height) = 0;
};

// Paints the view. A pending LAYOUT_RESET first resets the board; a pending
// reset or resize then resizes the window and sets the scrollable area, and
// leaves layoutStage at LAYOUT_STEADY. Nothing else in the board changes.
void PaintBoardView(Canvas& canvas, ViewWindow& window);

