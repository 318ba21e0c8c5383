// The printed page: the title and the board (cell outlines, shaded cells,
// walls including the frame, and dots) as vector shapes, in whatever mode the
// board is. No buttons, labels, messages or mark.
#pragma once

#include "board/board_state.h"
#include "render/canvas.h"

// The title's face; the page asks for a Japanese Mincho (serif) face.
inline constexpr PageFont PAGE_TITLE_FONT{"Noto Serif CJK JP", 80, true, true};

// Draws the one page of `state`.
void PaintPrintPage(PageCanvas& page, const BoardState& state);
