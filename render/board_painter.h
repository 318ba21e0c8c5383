// The painting of the board view: the whole picture, drawn afresh from the
// global `board` on every paint, plus the layout work commands leave pending.
#pragma once

#include "render/canvas.h"
#include "render/tool_result.h"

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

// The same, with a tool's result over it: its message in place of the status
// message, and a red circle, one cell across, centred on each of its
// positions. An empty result paints exactly what PaintBoardView paints.
void PaintBoardView(Canvas& canvas, ViewWindow& window, const ToolResult& shown);

