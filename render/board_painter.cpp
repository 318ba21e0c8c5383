#include "render/board_painter.h"

#include <array>

#include "board/board_state.h"
#include "render/lattice_walk.h"
#include "render/screen_geometry.h"
#include "render/sprites.h"

namespace {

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

void PaintEdge(Canvas& canvas, const LatticeNode& node, int x, int y)
{
    const int32_t state = node.state;
    const bool vertical = x % 2 != 0;
    if (state == NODE_WALL)
        CopyCentred(canvas, vertical ? SPR_EDGE_WALL_V : SPR_EDGE_WALL_H, x, y);
    else if (state == NODE_OPEN)
        CopyCentred(canvas, vertical ? SPR_EDGE_OPEN_V : SPR_EDGE_OPEN_H, x, y);
}

void PaintDot(Canvas& canvas, const LatticeNode& node, int x, int y)
{
    // A closed dot (DOT_CLOSED added) looks like the open one.
    const int32_t colour = node.dot % DOT_CLOSED;
    if (colour == DOT_WHITE)
        CopyCentred(canvas, SPR_DOT_WHITE, x, y);
    else if (colour == DOT_BLACK)
        CopyCentred(canvas, SPR_DOT_BLACK, x, y);
}

void PaintColouring(Canvas& canvas, const LatticeNode& node, int x, int y)
{
    const int32_t state = node.state;
    if (state == CELL_WHITE)
        AndCentred(canvas, SPR_FILL_WHITE, x, y);
    else if (state == CELL_BLACK)
        AndCentred(canvas, SPR_FILL_BLACK, x, y);
}

// Three passes over the used lattice, each complete before the next, so that
// dots cover edges and the colourings tint whatever white lies under them.
void PaintLattice(Canvas& canvas, const BoardState& state)
{
    ForEachBoardPosition(state, [&](int x, int y) {
        if (IsEdgePosition(x, y))
            PaintEdge(canvas, state.lattice[x][y], x, y);
    });
    ForEachBoardPosition(state, [&](int x, int y) { PaintDot(canvas, state.lattice[x][y], x, y); });
    ForEachBoardPosition(state, [&](int x, int y) {
        if (IsCellPosition(x, y))
            PaintColouring(canvas, state.lattice[x][y], x, y);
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

void PaintPanel(Canvas& canvas, int w, int mode)
{
    const int panel = PanelLeft(w);
    const PanelSprites sprites = PanelFor(mode);
    if (sprites.lower)
        canvas.CopySprite(*sprites.lower, panel, MODE_BUTTON_TOP);
    if (sprites.upper)
        canvas.CopySprite(*sprites.upper, panel, ACTION_BUTTON_TOP);
    canvas.CopySprite(*sprites.label, panel, MODE_LABEL_TOP);
}

// Inside the frame, where every cell, edge and vertex of the board lies.
bool IsOnBoard(const BoardState& state, int x, int y)
{
    return x >= 2 && x <= 2 * state.boardWidth && y >= 2 && y <= 2 * state.boardHeight;
}

} // namespace

std::optional<Rect> MarkCircle(const BoardState& state)
{
    if (state.statusCode != STATUS_INVALID || !IsOnBoard(state, state.markX, state.markY))
        return std::nullopt;
    const int left = BOARD_LEFT + CELL_PITCH * (state.markX / 2 - 1);
    const int top = BOARD_TOP + CELL_PITCH * (state.markY / 2 - 1);
    return RectAt(left, top, CELL_PITCH, CELL_PITCH);
}

// A tool's circle has the contradiction mark's size and pen, but is centred
// on its position itself, so that an edge is circled on its grid line rather
// than in the cell beside it. On a cell both circles coincide.
std::optional<Rect> ToolCircle(const BoardState& state, const LatticePos& at)
{
    if (!IsOnBoard(state, at.x, at.y))
        return std::nullopt;
    constexpr int radius = CELL_PITCH / 2;
    return RectAt(LatticeCentreX(at.x) - radius, LatticeCentreY(at.y) - radius, CELL_PITCH, CELL_PITCH);
}

void PaintBoardView(Canvas& canvas, const BoardState& state, const ToolResult& shown)
{
    const int w = state.boardWidth;
    const int h = state.boardHeight;
    PaintBackground(canvas, w, h);
    canvas.CopySprite(SPR_TITLE, TITLE_LEFT, TITLE_TOP);
    const std::string padded = shown.message.empty() ? std::string() : PaddedMessage(shown.message);
    const std::string_view message = padded.empty() ? BoardState::statusText[state.statusCode] : padded;
    canvas.DrawOpaqueText(MESSAGE_LEFT, MESSAGE_TOP, message, RGB_YELLOW, RGB_TEAL);
    PaintCells(canvas, w, h);
    PaintLattice(canvas, state);
    PaintPanel(canvas, w, state.editMode);
    if (const std::optional<Rect> mark = MarkCircle(state))
        canvas.DrawEllipseOutline(*mark, RGB_RED, 2);
    for (const LatticePos& at : shown.circles)
        if (const std::optional<Rect> circle = ToolCircle(state, at))
            canvas.DrawEllipseOutline(*circle, RGB_RED, 2);
}
