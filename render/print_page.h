// The printed page: the title and the board (cell outlines, shaded cells,
// walls including the frame, and dots) as vector shapes, from the global
// `board` in whatever mode it is. No buttons, labels, messages or mark.
#pragma once

#include "render/canvas.h"

// The title's face; the page asks for a Japanese Mincho (serif) face.
inline constexpr PageFont PAGE_TITLE_FONT{"Noto Serif CJK JP", 80, true, true};

// Draws the one page.
void PaintPrintPage(PageCanvas& page);
