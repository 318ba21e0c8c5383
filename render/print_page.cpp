#include "render/print_page.h"

#include "board/board_state.h"
#include "render/lattice_walk.h"

namespace {

const PagePen GRID_PEN{true, 1, {228, 228, 228}};
const PagePen WALL_PEN{true, 3, RGB_BLACK};
const PagePen DOT_PEN{true, 0, RGB_BLACK};
const PageBrush WHITE_BLOCK_BRUSH{true, {192, 192, 255}};
const PageBrush BLACK_BLOCK_BRUSH{true, {128, 128, 128}};
const PageBrush WHITE_DOT_BRUSH{true, RGB_WHITE};
const PageBrush BLACK_DOT_BRUSH{true, RGB_BLACK};

// The page point of lattice position (x, y): a lattice step is 2.6 mm, and y
// runs downwards on the board but upwards on the page.
int PageX(int x) { return 126 + 26 * x; }
int PageY(int y) { return -226 - 26 * y; }

void PrintCell(PageCanvas& page, const BoardState& state, int x, int y)
{
    page.Rectangle({100 + 26 * x, -200 - 26 * y, 152 + 26 * x, -252 - 26 * y}, GRID_PEN, NO_BRUSH);
    const int32_t colour = state.lattice[x][y].state;
    const Rect inside{101 + 26 * x, -201 - 26 * y, 151 + 26 * x, -251 - 26 * y};
    if (colour == CELL_WHITE)
        page.Rectangle(inside, NO_PEN, WHITE_BLOCK_BRUSH);
    else if (colour == CELL_BLACK)
        page.Rectangle(inside, NO_PEN, BLACK_BLOCK_BRUSH);
}

void PrintLineAndDot(PageCanvas& page, const BoardState& state, int x, int y)
{
    const LatticeNode& node = state.lattice[x][y];
    const int px = PageX(x);
    const int py = PageY(y);
    if (node.state == NODE_WALL && x % 2 != 0 && y % 2 == 0)
        page.Line(px, py + 26, px, py - 26, WALL_PEN);
    if (node.state == NODE_WALL && x % 2 == 0 && y % 2 != 0)
        page.Line(px - 26, py, px + 26, py, WALL_PEN);
    const Rect dot{px - 11, py + 11, px + 11, py - 11};
    // A closed dot (DOT_CLOSED added) prints like the open one.
    const int32_t colour = node.dot % DOT_CLOSED;
    if (colour == DOT_WHITE)
        page.Ellipse(dot, DOT_PEN, WHITE_DOT_BRUSH);
    else if (colour == DOT_BLACK)
        page.Ellipse(dot, DOT_PEN, BLACK_DOT_BRUSH);
}

} // namespace

void PaintPrintPage(PageCanvas& page, const BoardState& state)
{
    page.Text(200, -120, "簡易Korvelショー", PAGE_TITLE_FONT, RGB_BLACK);
    // Two passes, so that no cell's outline or shading covers a wall or dot.
    ForEachBoardPosition(state, [&](int x, int y) {
        if (IsCellPosition(x, y))
            PrintCell(page, state, x, y);
    });
    ForEachBoardPosition(state, [&](int x, int y) { PrintLineAndDot(page, state, x, y); });
}
