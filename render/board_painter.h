// The painting of the board view: the whole picture, drawn afresh from a
// board on every paint. Painting only reads: the layout that a command
// leaves pending is the window's to carry out first (render/window_layout.h).
#pragma once

#include <optional>

#include "board/board_state.h"
#include "render/canvas.h"
#include "render/tool_result.h"

// Paints the view of `state`, with a tool's result over it: its message in
// place of the status message, and a red circle, one cell across, centred on
// each of its positions. An empty result paints the board alone.
void PaintBoardView(Canvas& canvas, const BoardState& state, const ToolResult& shown = {});

// The circle around the position the solver found contradictory, inscribed in
// its cell (an odd coordinate rounds down to the cell left of or above its
// grid line): only while statusCode is STATUS_INVALID, and never for a mark
// off the board, where a contradiction without a position leaves it.
std::optional<Rect> MarkCircle(const BoardState& state);

// A tool's circle, centred on the position; none for a position off the board.
std::optional<Rect> ToolCircle(const BoardState& state, const LatticePos& at);
