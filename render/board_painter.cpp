#include "render/board_painter.h"

#include <array>

#include "board/board_state.h"
#include "render/lattice_walk.h"
#include "render/screen_geometry.h"
#include "render/sprites.h"
#include "render/window_layout.h"

namespace {

void ApplyPendingLayout(ViewWindow& window)
{
    if (board.layoutStage != LAYOUT_RESET && board.layoutStage != LAYOUT_RESIZE)
        return;
    if (board.layoutStage == LAYOUT_RESET)
        ResetBoard(board);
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
    const Rect boardRect = BoardRect(w, h);
    const int panel = PanelLeft(w);
    const int panelRight = panel + PANEL_WIDTH;
    const std::array<Rect, 8> areas = {{
        {0, 0, 4096, BOARD_TOP},
        {0, 0, BOARD_LEFT, 2048},
        {panelRight, 0, 4096, 2048},
        {BOARD_LEFT, boardRect.bottom + 2, panel - 1, 2048},
        {boardRect.right + 2, BOARD_TOP + 1, panel, 2048},
        {panel, MODE_LABEL_TOP + MODE_LABEL_HEIGHT + 1, panelRight, ACTION_BUTTON_TOP},
        {panel, ACTION_BUTTON_TOP + BUTTON_HEIGHT + 1, panelRight, MODE_BUTTON_TOP},
        {panel, MODE_BUTTON_TOP + BUTTON_HEIGHT + 1, panelRight, 2048},
    }};
    for (const Rect& area : areas)
        canvas.FillOutlinedRect(area, RGB_TEAL);
}

// Every lattice sprite is centred on its lattice position's pixel; an even
// size puts the extra pixel right of or below the centre.
int CentredLeft(const Rect& sprite, int x) { return LatticeCentreX(x) - sprite.Width() / 2; }
int CentredTop(const Rect& sprite, int y) { return LatticeCentreY(y) - sprite.Height() / 2; }

void CopyCentred(Canvas& canvas, const Rect& sprite, int x, int y)
{
    canvas.CopySprite(sprite, CentredLeft(sprite, x), CentredTop(sprite, y));
}

void AndCentred(Canvas& canvas, const Rect& sprite, int x, int y)
{
    canvas.AndSprite(sprite, CentredLeft(sprite, x), CentredTop(sprite, y));
}

// Cell i, j is lattice position (2i + 2, 2j + 2).
void PaintCells(Canvas& canvas, int w, int h)
{
    for (int i = 0; i < w; ++i)
        for (int j = 0; j < h; ++j)
            CopyCentred(canvas, SPR_CELL, 2 * i + 2, 2 * j + 2);
}

void PaintEdge(Canvas& canvas, int x, int y)
{
    const int32_t state = board.lattice[x][y].state;
    const bool vertical = x % 2 != 0;
    if (state == NODE_WALL)
        CopyCentred(canvas, vertical ? SPR_EDGE_WALL_V : SPR_EDGE_WALL_H, x, y);
    else if (state == NODE_OPEN)
        CopyCentred(canvas, vertical ? SPR_EDGE_OPEN_V : SPR_EDGE_OPEN_H, x, y);
}

void PaintDot(Canvas& canvas, int x, int y)
{
    // A closed dot (DOT_CLOSED added) looks like the open one.
    const int32_t colour = board.lattice[x][y].dot % DOT_CLOSED;
    if (colour == DOT_WHITE)
        CopyCentred(canvas, SPR_DOT_WHITE, x, y);
    else if (colour == DOT_BLACK)
        CopyCentred(canvas, SPR_DOT_BLACK, x, y);
}

void PaintColouring(Canvas& canvas, int x, int y)
{
    const int32_t state = board.lattice[x][y].state;
    if (state == CELL_WHITE)
        AndCentred(canvas, SPR_FILL_WHITE, x, y);
    else if (state == CELL_BLACK)
        AndCentred(canvas, SPR_FILL_BLACK, x, y);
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
        canvas.CopySprite(*sprites.lower, panel, MODE_BUTTON_TOP);
    if (sprites.upper)
        canvas.CopySprite(*sprites.upper, panel, ACTION_BUTTON_TOP);
    canvas.CopySprite(*sprites.label, panel, MODE_LABEL_TOP);
}

// The circle around the cell the solver found contradictory, inscribed in
// the cell's grid lines. An odd (grid line) coordinate rounds down to the
// cell left of or above the line.
void PaintMark(Canvas& canvas)
{
    if (board.statusCode != STATUS_INVALID)
        return;
    const int left = BOARD_LEFT + CELL_PITCH * (board.markX / 2 - 1);
    const int top = BOARD_TOP + CELL_PITCH * (board.markY / 2 - 1);
    canvas.DrawEllipseOutline(RectAt(left, top, CELL_PITCH, CELL_PITCH), RGB_RED, 2);
}

// A tool's circle has the contradiction mark's size and pen, but is centred
// on its position itself, so that an edge is circled on its grid line rather
// than in the cell beside it. On a cell both circles coincide.
void PaintToolCircles(Canvas& canvas, const ToolResult& shown)
{
    constexpr int radius = CELL_PITCH / 2;
    for (const LatticePos& at : shown.circles) {
        const Rect box = RectAt(LatticeCentreX(at.x) - radius, LatticeCentreY(at.y) - radius, CELL_PITCH, CELL_PITCH);
        canvas.DrawEllipseOutline(box, RGB_RED, 2);
    }
}

} // namespace

void PaintBoardView(Canvas& canvas, ViewWindow& window) { PaintBoardView(canvas, window, ToolResult{}); }

void PaintBoardView(Canvas& canvas, ViewWindow& window, const ToolResult& shown)
{
    ApplyPendingLayout(window);
    const int w = board.boardWidth;
    const int h = board.boardHeight;
    PaintBackground(canvas, w, h);
    canvas.CopySprite(SPR_TITLE, TITLE_LEFT, TITLE_TOP);
    const std::string padded = shown.message.empty() ? std::string() : PaddedMessage(shown.message);
    const std::string_view message = padded.empty() ? BoardState::statusText[board.statusCode] : padded;
    canvas.DrawOpaqueText(MESSAGE_LEFT, MESSAGE_TOP, message, RGB_YELLOW, RGB_TEAL);
    PaintCells(canvas, w, h);
    PaintLattice(canvas);
    PaintPanel(canvas, w);
    PaintMark(canvas);
    PaintToolCircles(canvas, shown);
}
