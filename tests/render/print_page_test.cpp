/*
 * Checks the drawing calls that PaintPrintPage makes for the shared board. The fixture starts a 7
 * by 6 board, tests change lattice entries, and PrintBoard paints onto a RecordingPage and hands
 * back its calls, which are narrowed with OfKind and searched with Contains. Page y grows more
 * negative towards the bottom. One lattice step is 26 units: position (x, y) is centred on 126 +
 * 26x, -226 - 26y, so a cell is 52 units wide. Cells have two even indices, edges one odd index
 * and vertices two.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "recording_canvas.h"
#include "render/print_page.h"
#include "support/board_fixture.h"

namespace {

constexpr int W = 7;
constexpr int H = 6;

const PagePen GRID_PEN{true, 1, {228, 228, 228}};
const PagePen WALL_PEN{true, 3, RGB_BLACK};
const PagePen THIN_BLACK_PEN{true, 0, RGB_BLACK};

std::vector<PageCall> PrintBoard()
{
    // A new page for each call keeps two paintings apart, which SamePageInEveryMode needs. Only
    // the calls are returned; the title's font is lost here.
    RecordingPage page;
    PaintPrintPage(page, board);
    return page.calls;
}

std::vector<PageCall> OfKind(const std::vector<PageCall>& calls, PageCall::Kind kind)
{
    // copy_if keeps the painting order, on which the checks of the first and last rectangles rely.
    std::vector<PageCall> found;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(found),
        [kind](const PageCall& call) { return call.kind == kind; });
    return found;
}

// The end points are compared in order, so the same line drawn from its other end does not match.
PageCall WallLine(int x1, int y1, int x2, int y2) { return PageLine(x1, y1, x2, y2, WALL_PEN); }

bool Contains(const std::vector<PageCall>& calls, const PageCall& call)
{
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

class PrintPage : public testing::Test {
protected:
    void SetUp() override { StartBoard(W, H); }
};

TEST_F(PrintPage, TitleComesFirstInTheBoldItalicMinchoFace)
{
    // Paints directly instead of through PrintBoard because lastFont belongs to the page, not to
    // its calls.
    RecordingPage page;
    PaintPrintPage(page, board);
    ASSERT_FALSE(page.calls.empty());
    EXPECT_EQ(page.calls[0], (PageCall{PageCall::TEXT, {200, -120, 200, -120}, {true, 0, RGB_BLACK}, NO_BRUSH,
                                 "簡易Korvelショー"}));
    EXPECT_EQ(OfKind(page.calls, PageCall::TEXT).size(), 1u);
    EXPECT_STREQ(page.lastFont.family, "Noto Serif CJK JP");
    EXPECT_EQ(page.lastFont.height, 80);
    EXPECT_TRUE(page.lastFont.bold);
    EXPECT_TRUE(page.lastFont.italic);
}

TEST_F(PrintPage, FrameRunsBetweenItsCornersWithTheWallPen)
{
    const std::vector<PageCall> lines = OfKind(PrintBoard(), PageCall::LINE);
    // For W = 7 the right side is at 152 + 364 = 516, and for H = 6 the bottom is at -252 - 312 =
    // -564.
    const int right = 152 + 52 * W;
    const int bottom = -252 - 52 * H;
    // The four pieces that meet the frame's corners.
    EXPECT_TRUE(Contains(lines, WallLine(152, -252, 152, -304)));                    // left, top piece
    EXPECT_TRUE(Contains(lines, WallLine(152, -252, 204, -252)));                    // top, left piece
    EXPECT_TRUE(Contains(lines, WallLine(right, bottom + 52, right, bottom)));       // right, bottom piece
    EXPECT_TRUE(Contains(lines, WallLine(right - 52, bottom, right, bottom)));       // bottom, right piece
    // Nothing but the frame on an empty board: one line per cell side.
    EXPECT_EQ(lines.size(), size_t(2 * W + 2 * H));
    for (const PageCall& line : lines) {
        EXPECT_EQ(line.pen, WALL_PEN);
        // A line with the same x at both ends must lie on the left or right side of the frame; any
        // other must start at the height of the top or bottom.
        const bool vertical = line.rect.left == line.rect.right;
        EXPECT_TRUE(vertical ? line.rect.left == 152 || line.rect.left == right
                             : line.rect.top == -252 || line.rect.top == bottom)
            << testing::PrintToString(line);
    }
}

TEST_F(PrintPage, SmallestBoardFrameSitsAt15Point2By25Point2Millimetres)
{
    StartBoard(6, 6);
    const std::vector<PageCall> lines = OfKind(PrintBoard(), PageCall::LINE);
    // The start values lie far outside the page, so the first line replaces them. The top is
    // searched as a maximum and the bottom as a minimum because y is negative downwards.
    int left = 1 << 20, right = -(1 << 20), top = -(1 << 20), bottom = 1 << 20;
    for (const PageCall& line : lines) {
        left = std::min({left, line.rect.left, line.rect.right});
        right = std::max({right, line.rect.left, line.rect.right});
        top = std::max({top, line.rect.top, line.rect.bottom});
        bottom = std::min({bottom, line.rect.top, line.rect.bottom});
    }
    EXPECT_EQ(left, 152);
    EXPECT_EQ(top, -252);
    EXPECT_EQ(right - left, 312);  // 31.2 mm square
    EXPECT_EQ(top - bottom, 312);
}

TEST_F(PrintPage, OnlyWallEdgesPrintALine)
{
    board.lattice[3][2].state = NODE_WALL;  // vertical edge right of the first cell
    board.lattice[4][3].state = NODE_WALL;  // horizontal edge under the second cell
    // Open edges, one vertical and one horizontal, must add nothing.
    board.lattice[5][2].state = NODE_OPEN;
    board.lattice[2][5].state = NODE_OPEN;
    board.lattice[3][3].state = NODE_WALL;  // a vertex never prints
    const std::vector<PageCall> lines = OfKind(PrintBoard(), PageCall::LINE);
    // Two of the five entries set above add a line: 14 + 12 + 2 = 28.
    EXPECT_EQ(lines.size(), size_t(2 * W + 2 * H + 2));
    EXPECT_TRUE(Contains(lines, WallLine(204, -252, 204, -304)));
    EXPECT_TRUE(Contains(lines, WallLine(204, -304, 256, -304)));
}

TEST_F(PrintPage, EveryCellGetsAGreyOutlineAndShadedCellsTheirBrush)
{
    board.lattice[2][2].state = CELL_WHITE;
    board.lattice[4][2].state = CELL_BLACK;
    const std::vector<PageCall> rects = OfKind(PrintBoard(), PageCall::RECTANGLE);
    // 42 outlines, one per cell, and one more rectangle for each of the two shaded cells. It is an
    // ASSERT because the first three elements are taken out below.
    ASSERT_EQ(rects.size(), size_t(W * H + 2));
    // A shade directly follows the outline of its cell and is one unit smaller on each side: 152
    // to 204 becomes 153 to 203. The third rectangle shows that the order runs down a column.
    const std::vector<PageCall> expectedStart = {
        PageRectangle({152, -252, 204, -304}, GRID_PEN, NO_BRUSH),
        PageRectangle({153, -253, 203, -303}, NO_PEN, {true, {192, 192, 255}}),
        PageRectangle({152, -304, 204, -356}, GRID_PEN, NO_BRUSH),  // next row, same column
    };
    EXPECT_EQ(std::vector<PageCall>(rects.begin(), rects.begin() + 3), expectedStart);
    EXPECT_TRUE(Contains(rects, PageRectangle({205, -253, 255, -303}, NO_PEN, {true, {128, 128, 128}})));
    // The last cell is column 7, row 6: x from 464 to 516, y from -512 to -564.
    EXPECT_EQ(rects.back(),
        PageRectangle({100 + 52 * W, -200 - 52 * H, 152 + 52 * W, -252 - 52 * H}, GRID_PEN, NO_BRUSH));
}

struct DotCase {
    const char* what;
    int x;
    int y;
    // DOT_CLOSED is added to the colour's value; the expected brush stays that of the colour
    // alone.
    int32_t dot;
    PageBrush brush;
};

TEST_F(PrintPage, DotsAreCirclesCentredOnTheirPosition)
{
    const DotCase cases[] = {
        {"white dot on a cell", 2, 2, DOT_WHITE, {true, RGB_WHITE}},
        {"black dot on a vertex", 3, 3, DOT_BLACK, {true, RGB_BLACK}},
        {"closed white dot on an edge", 3, 2, DOT_WHITE + DOT_CLOSED, {true, RGB_WHITE}},
        {"closed black dot", 2, 2, DOT_BLACK + DOT_CLOSED, {true, RGB_BLACK}},
    };
    for (const DotCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts over, since the expected list holds exactly one circle and the dot of
        // the case before must be gone.
        StartBoard(W, H);
        board.lattice[c.x][c.y].dot = c.dot;
        // The edge (3, 2) gives the centre 204, -278 and so the box 193, -267, 215, -289.
        const int px = 126 + 26 * c.x;
        const int py = -226 - 26 * c.y;
        EXPECT_EQ(OfKind(PrintBoard(), PageCall::ELLIPSE),
            std::vector<PageCall>({PageEllipse({px - 11, py + 11, px + 11, py - 11}, THIN_BLACK_PEN, c.brush)}));
    }
}

TEST_F(PrintPage, CellsFirstThenEachPositionsLineBeforeItsDot)
{
    board.lattice[2][4].state = CELL_BLACK;
    board.lattice[3][2] = {NODE_WALL, DOT_WHITE, 0};
    board.lattice[2][2].dot = DOT_BLACK;
    const std::vector<PageCall> calls = PrintBoard();
    const auto lastRect = std::find_if(calls.rbegin(), calls.rend(),
        [](const PageCall& call) { return call.kind == PageCall::RECTANGLE; });
    const auto firstLine = std::find_if(calls.begin(), calls.end(),
        [](const PageCall& call) { return call.kind == PageCall::LINE; });
    // Subtracting from rend() turns the reverse iterator into an index from the front; for the
    // very last call it would be size - 1.
    EXPECT_LT(calls.rend() - lastRect - 1, firstLine - calls.begin());

    const auto wall = std::find(calls.begin(), calls.end(), WallLine(204, -252, 204, -304));
    // Searches onward from the wall. If the wall is missing, both iterators are end(), so the
    // assertion below also guards the dereference after it.
    const auto wallDot = std::find_if(wall, calls.end(), [](const PageCall& call) { return call.kind == PageCall::ELLIPSE; });
    ASSERT_NE(wallDot, calls.end());
    EXPECT_EQ(wallDot->rect, (Rect{193, -267, 215, -289}));
    EXPECT_EQ(wallDot - wall, 1);
    // Column by column: the black dot of column x = 2 precedes the wall at x = 3.
    const auto blackDot = std::find_if(calls.begin(), calls.end(),
        [](const PageCall& call) { return call.kind == PageCall::ELLIPSE && call.brush.colour == RGB_BLACK; });
    // A missing black dot fails here too, because end() does not come before the wall.
    EXPECT_LT(blackDot, wall);
}

TEST_F(PrintPage, SamePageInEveryMode)
{
    board.lattice[2][2] = {CELL_BLACK, DOT_BLACK, 1};
    board.lattice[3][4].state = NODE_WALL;
    board.statusCode = STATUS_INVALID;
    board.editMode = MODE_CREATE;
    // The page painted in MODE_CREATE is the reference. Only editMode changes afterwards, so a
    // difference can come from nothing else on the board.
    const std::vector<PageCall> first = PrintBoard();
    for (int8_t mode : {MODE_SOLVE, MODE_SOLVE_EDITED, MODE_AUTO_SOLVED}) {
        board.editMode = mode;
        EXPECT_EQ(PrintBoard(), first) << "editMode " << int(mode);
    }
}

} // namespace
