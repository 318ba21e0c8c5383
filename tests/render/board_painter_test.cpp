/*
 * Checks the sequence of drawing calls that PaintBoardView makes, without producing pixels. The
 * fixture starts the shared global board at 7 by 6, a test edits it, and Paint() runs the painter
 * on a fresh RecordingCanvas and returns what was recorded. Tests then compare calls by value or,
 * through IndexOf, by their place in the list, because order decides what covers what. The
 * expected order is background, title and message first, then edges, dots and colourings, with the
 * circle around a marked cell as the very last call.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "panel_cases.h"
#include "recording_canvas.h"
#include "io/puzzle_file.h"
#include "render/sprites.h"
#include "support/board_fixture.h"

namespace {

// A board whose width and height differ, so that a swapped W and H shows.
constexpr int W = 7;
constexpr int H = 6;
// The x at which the label and both buttons are copied, 246 for this width; the panel test picks
// out its calls by it.
constexpr int PANEL = 26 * W + 64;

// Each call uses a new canvas, so nothing from an earlier paint is left in the list. What is drawn
// depends on the global board at that moment.
std::vector<CanvasCall> Paint()
{
    RecordingCanvas canvas;
    PaintBoardView(canvas, board);
    return canvas.calls;
}

// Finds the first equal call. If there is none the test fails but goes on, and the result is
// calls.size(), one past the last index, so a caller may compare it but must not use it to read
// the list.
ptrdiff_t IndexOf(const std::vector<CanvasCall>& calls, const CanvasCall& call)
{
    const auto found = std::find(calls.begin(), calls.end(), call);
    EXPECT_NE(found, calls.end()) << testing::PrintToString(call) << " was not drawn";
    return found - calls.begin();
}

class BoardPainter : public testing::Test {
protected:
    void SetUp() override { StartBoard(W, H); }
};

TEST_F(BoardPainter, StartsWithTheTealBackgroundThenTitleAndMessage)
{
    board.statusCode = STATUS_UNSOLVABLE;
    const std::vector<CanvasCall> calls = Paint();
    // Rectangles are given as left, top, right, bottom. The fills leave open the board, the label
    // at y 50 to 73 and the buttons at y 100 to 136 and 160 to 196; they run to 4096 and 2048 to
    // reach past the picture's right and bottom.
    const std::vector<CanvasCall> expected = {
        Fill({0, 0, 4096, 50}, RGB_TEAL),
        Fill({0, 0, 25, 2048}, RGB_TEAL),
        Fill({26 * W + 165, 0, 4096, 2048}, RGB_TEAL),
        Fill({25, 26 * H + 52, 26 * W + 63, 2048}, RGB_TEAL),
        Fill({26 * W + 27, 51, 26 * W + 64, 2048}, RGB_TEAL),
        Fill({PANEL, 73, PANEL + 101, 100}, RGB_TEAL),
        Fill({PANEL, 136, PANEL + 101, 160}, RGB_TEAL),
        Fill({PANEL, 196, PANEL + 101, 2048}, RGB_TEAL),
        Copy(SPR_TITLE, 10, 5),
        Text(30, 30, BoardState::statusText[STATUS_UNSOLVABLE], RGB_YELLOW, RGB_TEAL),
    };
    // Must stop the test when it fails, as begin() + 10 below would run past the end of a shorter
    // list. The 10 is the length of expected: eight fills, the title and the message.
    ASSERT_GE(calls.size(), expected.size());
    EXPECT_EQ(std::vector<CanvasCall>(calls.begin(), calls.begin() + 10), expected);
}

TEST_F(BoardPainter, DrawsEveryStatusTextWithAllItsPadding)
{
    for (int code = 0; code < STATUS_COUNT; ++code) {
        SCOPED_TRACE(testing::Message() << "status " << code);
        board.statusCode = code;
        // Index 9 is the message, after the eight fills and the title. An extra call ahead of it
        // breaks this test too.
        const CanvasCall text = Paint()[9];
        EXPECT_EQ(text.kind, CanvasCall::TEXT);
        EXPECT_EQ(text.text, BoardState::statusText[code]);
    }
}

TEST_F(BoardPainter, LaysCellBackgroundsColumnByColumn)
{
    std::vector<CanvasCall> cells;
    for (const CanvasCall& call : Paint())
        if (call.rect == SPR_CELL)
            cells.push_back(call);
    // Has to hold before the indexing below. For this board it is 7 * 6 = 42 cells.
    ASSERT_EQ(cells.size(), size_t(W * H));
    EXPECT_EQ(cells[0], Copy(SPR_CELL, 25, 50));
    EXPECT_EQ(cells[1], Copy(SPR_CELL, 25, 76));
    // After the H cells of the first column comes the top of the second, so x is the outer loop
    // and y the inner one.
    EXPECT_EQ(cells[H], Copy(SPR_CELL, 51, 50));
    EXPECT_EQ(cells.back(), Copy(SPR_CELL, 25 + 26 * (W - 1), 50 + 26 * (H - 1)));
}

TEST_F(BoardPainter, FrameIsDrawnAsWallStripsOnItsOuterRing)
{
    // IndexOf is called here for its own check; the returned places don't matter.
    const std::vector<CanvasCall> calls = Paint();
    // Top-left and bottom-right pieces of the frame.
    IndexOf(calls, Copy(SPR_EDGE_WALL_V, 24, 50));
    IndexOf(calls, Copy(SPR_EDGE_WALL_H, 25, 49));
    // The right wall starts at 26 * 7 + 24 = 206, and its last piece at y 50 + 26 * 5 = 180.
    IndexOf(calls, Copy(SPR_EDGE_WALL_V, 26 * W + 24, 50 + 26 * (H - 1)));
    IndexOf(calls, Copy(SPR_EDGE_WALL_H, 25 + 26 * (W - 1), 26 * H + 49));
}

// One lattice node and the calls it adds. x and y are lattice indices, and drawn lists the calls
// in the order they must be made.
struct NodeCase {
    const char* what;
    int x;
    int y;
    int32_t state;
    int32_t dot;
    std::vector<CanvasCall> drawn;  // beyond what the empty board draws
};

TEST_F(BoardPainter, PlacesEachLatticeSpriteCentredOnItsPosition)
{
    const size_t emptyBoard = Paint().size();
    // Node (x, y) is centred on pixel (12 + 13 * x, 37 + 13 * y), and a sprite starts half its
    // size before that. Node (2, 2) has its centre at (38, 63), so the dot starts 5 pixels earlier
    // at (33, 58) and the fill 12 earlier at (26, 51). For edge (3, 2) the centre is x 51: the
    // wall, three pixels wide, starts at 50 and the open strip at 51.
    const std::vector<NodeCase> cases = {
        {"wall on a vertical edge", 3, 2, NODE_WALL, DOT_NONE, {Copy(SPR_EDGE_WALL_V, 50, 50)}},
        {"open vertical edge", 3, 2, NODE_OPEN, DOT_NONE, {Copy(SPR_EDGE_OPEN_V, 51, 50)}},
        {"wall on a horizontal edge", 2, 3, NODE_WALL, DOT_NONE, {Copy(SPR_EDGE_WALL_H, 25, 75)}},
        {"open horizontal edge", 2, 3, NODE_OPEN, DOT_NONE, {Copy(SPR_EDGE_OPEN_H, 25, 76)}},
        {"white dot on a cell", 2, 2, NODE_EMPTY, DOT_WHITE, {Copy(SPR_DOT_WHITE, 33, 58)}},
        {"closed white dot on an edge", 3, 2, NODE_EMPTY, DOT_WHITE + DOT_CLOSED, {Copy(SPR_DOT_WHITE, 46, 58)}},
        {"closed black dot on a vertex", 3, 3, NODE_EMPTY, DOT_BLACK + DOT_CLOSED, {Copy(SPR_DOT_BLACK, 46, 71)}},
        {"white block", 2, 2, CELL_WHITE, DOT_NONE, {And(SPR_FILL_WHITE, 26, 51)}},
        {"black block under a black dot", 4, 2, CELL_BLACK, DOT_BLACK,
            {Copy(SPR_DOT_BLACK, 59, 58), And(SPR_FILL_BLACK, 52, 51)}},
        {"wall code on a vertex", 3, 3, NODE_WALL, DOT_NONE, {}},
        {"last cell", 2 * W, 2 * H, CELL_BLACK, DOT_NONE, {And(SPR_FILL_BLACK, 26 * W, 26 * H + 25)}},
    };
    for (const NodeCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the node of the previous case, which would otherwise add its calls to the count.
        StartBoard(W, H);
        board.lattice[c.x][c.y] = {c.state, c.dot, 0};
        const std::vector<CanvasCall> calls = Paint();
        // The exact count catches calls that the case doesn't list. For a wall code on a vertex,
        // with an empty list, it is the whole check.
        EXPECT_EQ(calls.size(), emptyBoard + c.drawn.size());
        // Starts below the first index, so a call at place 0 would pass.
        ptrdiff_t previous = -1;
        for (const CanvasCall& call : c.drawn) {
            const ptrdiff_t at = IndexOf(calls, call);
            EXPECT_GT(at, previous) << "drawn out of order";
            previous = at;
        }
    }
}

// Each pass covers the whole board before the next starts: a dot covers
// every edge strip, and every colouring is ANDed over every dot.
TEST_F(BoardPainter, RunsEdgesThenDotsThenColouringsOverTheWholeBoard)
{
    // The nodes are chosen so that painting node by node would fail: the wall at (5, 4) and the
    // black dot at (8, 8) lie further along the board than the white dot and its fill at (2, 2),
    // yet must be drawn before the next pass reaches that first cell.
    board.lattice[2][2] = {CELL_WHITE, DOT_WHITE, 0};
    board.lattice[5][4].state = NODE_WALL;
    board.lattice[8][8].dot = DOT_BLACK;
    const std::vector<CanvasCall> calls = Paint();
    const ptrdiff_t laterWall = IndexOf(calls, Copy(SPR_EDGE_WALL_V, 76, 76));
    const ptrdiff_t firstDot = IndexOf(calls, Copy(SPR_DOT_WHITE, 33, 58));
    const ptrdiff_t laterDot = IndexOf(calls, Copy(SPR_DOT_BLACK, 111, 136));
    const ptrdiff_t firstFill = IndexOf(calls, And(SPR_FILL_WHITE, 26, 51));
    EXPECT_LT(laterWall, firstDot);
    EXPECT_LT(laterDot, firstFill);
}

TEST_F(BoardPainter, PanelShowsTheButtonsAndLabelOfTheMode)
{
    std::vector<PanelCase> cases(PANEL_OF_MODE.begin(), PANEL_OF_MODE.end());
    // Other values show no buttons and the solving label.
    cases.push_back({4, nullptr, nullptr, &SPR_LABEL_SOLVE});
    cases.push_back({-1, nullptr, nullptr, &SPR_LABEL_SOLVE});
    for (const PanelCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "editMode " << int(c.mode));
        board.editMode = c.mode;
        std::vector<CanvasCall> panel;
        // No cell or edge sprite is copied at this x, since the board ends well to the left of it,
        // so the filter leaves just the label and buttons.
        for (const CanvasCall& call : Paint())
            if (call.kind == CanvasCall::COPY && call.x == PANEL)
                panel.push_back(call);
        std::vector<CanvasCall> expected;
        // A case has both buttons or neither, so testing one pointer covers the two. The lower
        // button is drawn before the upper, and the label last.
        if (c.lower)
            expected = {Copy(*c.lower, PANEL, 160), Copy(*c.upper, PANEL, 100)};
        expected.push_back(Copy(*c.label, PANEL, 50));
        EXPECT_EQ(panel, expected);
    }
}

// markX and markY are lattice indices; box is the circle's bounding rectangle and is not looked at
// when circled is false.
struct MarkCase {
    int32_t status;
    int markX;
    int markY;
    bool circled;
    Rect box;
};

TEST_F(BoardPainter, CirclesTheMarkedCellOnlyWhenInvalid)
{
    // An odd index rounds down to the even one before it: mark (4, 5) circles cell (4, 4), whose
    // box starts at 25 + 26 = 51 and 50 + 26 = 76 and is 26 pixels each way.
    const MarkCase cases[] = {
        {STATUS_INVALID, 2, 2, true, {25, 50, 51, 76}},
        {STATUS_INVALID, 3, 2, true, {25, 50, 51, 76}},  // an edge rounds down to the cell left of it
        {STATUS_INVALID, 4, 5, true, {51, 76, 77, 102}},
        {STATUS_INVALID, 2 * W, 2 * H, true, {26 * W - 1, 26 * H + 24, 26 * W + 25, 26 * H + 50}},
        // A contradiction without a position leaves the mark off the board,
        // at the start's 0, 0 or on the frame: there is nothing to circle.
        {STATUS_INVALID, 0, 0, false, {}},
        {STATUS_INVALID, 1, 4, false, {}},
        {STATUS_INVALID, 4, 2 * H + 1, false, {}},
        {STATUS_INVALID, 2 * W + 2, 4, false, {}},
        {STATUS_NONE, 2, 2, false, {}},
        {STATUS_UNSOLVABLE, 2, 2, false, {}},
        {STATUS_READ_ERROR, 2, 2, false, {}},
        {STATUS_ANALYSING, 2, 2, false, {}},
    };
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "status " << c.status << " mark " << c.markX << ", " << c.markY);
        board.statusCode = c.status;
        board.markX = c.markX;
        board.markY = c.markY;
        const std::vector<CanvasCall> calls = Paint();
        const auto ellipses = std::count_if(
            calls.begin(), calls.end(), [](const CanvasCall& call) { return call.kind == CanvasCall::ELLIPSE; });
        EXPECT_EQ(ellipses, c.circled ? 1 : 0);
        if (c.circled) {
            // The circle must come last, or something drawn later could cover it.
            EXPECT_EQ(calls.back(), Ellipse(c.box, RGB_RED, 2));
        }
    }
}

// Painting only reads: the layout a board has pending is the window's to
// carry out, and a paint in the middle of any command leaves the board as
// the command left it.
TEST_F(BoardPainter, PaintingChangesNothingInTheBoard)
{
    for (const int8_t stage : {LAYOUT_RESET, LAYOUT_RESIZE, LAYOUT_STEADY}) {
        SCOPED_TRACE(testing::Message() << "stage " << int(stage));
        StartBoard(10, 10);
        board.lattice[4][4] = {CELL_BLACK, DOT_BLACK, 1};
        board.editMode = MODE_SOLVE_EDITED;
        board.statusCode = STATUS_INVALID;
        board.markX = 4;
        board.markY = 4;
        // Set after StartBoard and the edits, so the paint meets a board that is both filled and
        // waiting for its layout.
        board.layoutStage = stage;
        // Comparing the encoded puzzle covers whatever the file format holds in one step; the
        // status is compared separately below.
        const std::string before = EncodePuzzle(board);
        Paint();
        EXPECT_EQ(EncodePuzzle(board), before);
        EXPECT_EQ(board.statusCode, STATUS_INVALID);
    }
}

} // namespace
