// A tool's result over the board: its message replaces the status message,
// padded to the whole line, and its circles come last; an empty result
// paints nothing of its own.
#include <gtest/gtest.h>

#include "recording_canvas.h"
#include "render/tool_result.h"
#include "support/board_fixture.h"

namespace {

std::vector<CanvasCall> Paint(const ToolResult& shown)
{
    RecordingCanvas canvas;
    PaintBoardView(canvas, board, shown);
    return canvas.calls;
}

std::vector<CanvasCall> PaintWithout()
{
    RecordingCanvas canvas;
    PaintBoardView(canvas, board);
    return canvas.calls;
}

TEST(ToolResultPaint, EmptyResultPaintsTheViewAsItIs)
{
    StartBoard(7, 6);
    board.lattice[3][2].state = NODE_WALL;
    board.statusCode = STATUS_INVALID;
    board.markX = 4;
    board.markY = 4;
    EXPECT_EQ(Paint(ToolResult{}), PaintWithout());
}

TEST(ToolResultPaint, MessageAndCirclesOverTheBoard)
{
    StartBoard(7, 6);
    board.statusCode = STATUS_INVALID;
    board.markX = 4;
    board.markY = 4;
    const ToolResult shown{"間違いがあります", {{2, 2}, {3, 2}, {4, 5}}};
    const std::vector<CanvasCall> calls = Paint(shown);
    const std::vector<CanvasCall> without = PaintWithout();
    ASSERT_EQ(calls.size(), without.size() + 3);

    EXPECT_EQ(calls[9], Text(30, 30, PaddedMessage("間違いがあります"), RGB_YELLOW, RGB_TEAL));
    // The solver's own mark stays; the tool's circles are centred on their
    // positions: a cell's fills its cell, an edge's sits on its grid line.
    const std::vector<CanvasCall> tail(calls.end() - 4, calls.end());
    const std::vector<CanvasCall> expected = {
        Ellipse({51, 76, 77, 102}, RGB_RED, 2),
        Ellipse({25, 50, 51, 76}, RGB_RED, 2),
        Ellipse({38, 50, 64, 76}, RGB_RED, 2),
        Ellipse({51, 89, 77, 115}, RGB_RED, 2),
    };
    EXPECT_EQ(tail, expected);
}

// Every message covers the line exactly, as the status texts do, so that a
// shorter one leaves nothing of a longer one behind.
TEST(ToolResultPaint, PaddedMessagesCoverTheWholeLine)
{
    for (const char* text : {"", "正解です！", "解は1つです（上級）", "ｻｲｽﾞ", "abc"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(MessageUnits(PaddedMessage(text)), MESSAGE_LINE_UNITS);
    }
    for (const std::string_view status : BoardState::statusText)
        EXPECT_EQ(MessageUnits(status), MESSAGE_LINE_UNITS) << status;
}

} // namespace
