#include "render/board_painter.h"

#include <array>

#include "board/board_state.h"
#include "render/lattice_walk.h"
#include "render/sprites.h"
#include "render/window_layout.h"

namespace {

// Board geometry: a cell is 26 pixels, a lattice step 13, and lattice
// position (x, y) is centred on the pixel (13x + 12, 13y + 37).
int PanelLeft(int w) { return 26 * w + 64; }

void ApplyPendingLayout(ViewWindow& window)
{
    if (board.layoutStage != LAYOUT_RESET && board.layoutStage != LAYOUT_RESIZE)
        return;
    if (board.layoutStage == LAYOUT_RESET)
        ResetBoard();
    const int w = board.boardWidth;
    const int h = board.boardHeight;
    const ViewSize frame = MainWindowSize(w, h);
    window.ResizeMainWindow(frame.width, frame.height);
    const ViewSize scroll = ScrollAreaSize(w, h);
    window.SetScrollArea(scroll.width, scroll.height);
    if (board.layoutStage == LAYOUT_RESIZE)
        board.layoutStage = LAYOUT_STEADY;
}

// Teal everywhere but the board, the mode label and the two buttons. Each
// rectangle's outline also covers the row above and the column to its left,
// which closes the one-pixel seams between the panel's pieces.
void PaintBackground(Canvas& canvas, int w, int h)
{
    const int panel = PanelLeft(w);
    const std::array<Rect, 8> areas = {{
        {0, 0, 4096, 50},
        {0, 0, 25, 2048},
        {panel + 101, 0, 4096, 2048},
        {25, 26 * h + 52, panel - 1, 2048},
        {26 * w + 27, 51, panel, 2048},
        {panel, 73, panel + 101, 100},
        {panel, 136, panel + 101, 160},
        {panel, 196, panel + 101, 2048},
    }};
    for (const Rect& area : areas)
        canvas.FillOutlinedRect(area, RGB_TEAL);
}

void PaintCells(Canvas& canvas, int w, int h)
{
    for (int i = 0; i < w; ++i)
        for (int j = 0; j < h; ++j)
            canvas.CopySprite(SPR_CELL, 25 + 26 * i, 50 + 26 * j);
}

void PaintEdge(Canvas& canvas, int x, int y)
{
    const int32_t state = board.lattice[x][y].state;
    const bool vertical = x % 2 != 0;
    if (state == NODE_WALL)
        canvas.CopySprite(vertical ? SPR_EDGE_WALL_V : SPR_EDGE_WALL_H,
            vertical ? 13 * x + 11 : 13 * x - 1, vertical ? 13 * y + 24 : 13 * y + 36);
    else if (state == NODE_OPEN)
        canvas.CopySprite(vertical ? SPR_EDGE_OPEN_V : SPR_EDGE_OPEN_H,
            vertical ? 13 * x + 12 : 13 * x - 1, vertical ? 13 * y + 24 : 13 * y + 37);
}

void PaintDot(Canvas& canvas, int x, int y)
{
    // A closed dot (DOT_CLOSED added) looks like the open one.
    const int32_t colour = board.lattice[x][y].dot % DOT_CLOSED;
    if (colour == DOT_WHITE)
        canvas.CopySprite(SPR_DOT_WHITE, 13 * x + 7, 13 * y + 32);
    else if (colour == DOT_BLACK)
        canvas.CopySprite(SPR_DOT_BLACK, 13 * x + 7, 13 * y + 32);
}

void PaintColouring(Canvas& canvas, int x, int y)
{
    const int32_t state = board.lattice[x][y].state;
    if (state == CELL_WHITE)
        canvas.AndSprite(SPR_FILL_WHITE, 13 * x, 13 * y + 25);
    else if (state == CELL_BLACK)
        canvas.AndSprite(SPR_FILL_BLACK, 13 * x, 13 * y + 25);
}

// Three passes over the used lattice, each complete before the next, so that
// dots cover edges and the colourings tint whatever white lies under them.
void PaintLattice(Canvas& canvas)
{
    ForEachBoardPosition([&](int x, int y) {
        if (IsEdgePosition(x, y))
            PaintEdge(canvas, x, y);
    });
    ForEachBoardPosition([&](int x, int y) { PaintDot(canvas, x, y); });
    ForEachBoardPosition([&](int x, int y) {
        if (IsCellPosition(x, y))
            PaintColouring(canvas, x, y);
    });
}

struct PanelSprites {
    const Rect* upper;
    const Rect* lower;
    const Rect* label;
};

PanelSprites PanelFor(int mode)
{
    switch (mode) {
    case MODE_CREATE: return {&SPR_BTN_CLEAR, &SPR_BTN_TO_SOLVE, &SPR_LABEL_CREATE};
    case MODE_SOLVE: return {&SPR_BTN_AUTO_SOLVE, &SPR_BTN_TO_CREATE, &SPR_LABEL_SOLVE};
    case MODE_SOLVE_EDITED: return {&SPR_BTN_UNDO, &SPR_BTN_RESTART, &SPR_LABEL_SOLVE};
    case MODE_AUTO_SOLVED: return {&SPR_BTN_CLEAR, &SPR_BTN_RESTART, &SPR_LABEL_SOLVE};
    default: return {nullptr, nullptr, &SPR_LABEL_SOLVE};
    }
}

void PaintPanel(Canvas& canvas, int w)
{
    const int panel = PanelLeft(w);
    const PanelSprites sprites = PanelFor(board.editMode);
    if (sprites.lower)
        canvas.CopySprite(*sprites.lower, panel, 160);
    if (sprites.upper)
        canvas.CopySprite(*sprites.upper, panel, 100);
    canvas.CopySprite(*sprites.label, panel, 50);
}

// The circle around the cell the solver found contradictory. An odd (grid
// line) coordinate rounds down to the cell left of or above the line.
void PaintMark(Canvas& canvas)
{
    if (board.statusCode != STATUS_INVALID)
        return;
    const int left = 26 * (board.markX / 2) - 1;
    const int top = 26 * (board.markY / 2) + 24;
    canvas.DrawEllipseOutline({left, top, left + 26, top + 26}, RGB_RED, 2);
}

} // namespace

void PaintBoardView(Canvas& canvas, ViewWindow& window)
{
    ApplyPendingLayout(window);
    const int w = board.boardWidth;
    const int h = board.boardHeight;
    PaintBackground(canvas, w, h);
    canvas.CopySprite(SPR_TITLE, 10, 5);
    canvas.DrawOpaqueText(30, 30, BoardState::statusText[board.statusCode], RGB_YELLOW, RGB_TEAL);
    PaintCells(canvas, w, h);
    PaintLattice(canvas);
    PaintPanel(canvas, w);
    PaintMark(canvas);
}
