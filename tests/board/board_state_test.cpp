/*
 * Checks the starting values of a board, what ResetBoard rewrites and what it leaves alone, and
 * the exact padding of the status messages. The reset tests work on the shared global board, which
 * StartBoard prepares before a test changes it. Status messages are decoded from UTF-8 first,
 * because their width and padding are counted in characters, not bytes.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "support/board_fixture.h"

namespace {

// A node in some other state is counted in none of these, so the three then add up to less than
// the lattice area.
struct RingCounts {
    int outside = 0;
    int frame = 0;
    int inner = 0;
};

RingCounts CountZones()
{
    RingCounts counts;
    // Both ends are included: a width of 10 gives x from 0 to 22, with the outside ring at 0 and
    // 22 and the frame at 1 and 21.
    for (int x = 0; x <= 2 * board.boardWidth + 2; ++x) {
        for (int y = 0; y <= 2 * board.boardHeight + 2; ++y) {
            const LatticeNode& node = board.lattice[x][y];
            EXPECT_EQ(node.dot, 0);
            EXPECT_EQ(node.owner, 0);
            if (node.state == NODE_OUTSIDE)
                ++counts.outside;
            else if (node.state == NODE_WALL)
                ++counts.frame;
            else if (node.state == NODE_EMPTY)
                ++counts.inner;
        }
    }
    return counts;
}

TEST(BoardState, StartsAsAnEmptyTenByTenBoardAwaitingItsFirstReset)
{
    const BoardState fresh;
    EXPECT_EQ(fresh.editMode, MODE_CREATE);
    EXPECT_EQ(fresh.layoutStage, LAYOUT_RESET);
    EXPECT_EQ(fresh.boardWidth, 10);
    EXPECT_EQ(fresh.boardHeight, 10);
    EXPECT_EQ(fresh.statusCode, STATUS_NONE);
    EXPECT_EQ(fresh.historyCount, 0);
    EXPECT_EQ(fresh.lattice[50][50].state, 0);
}

struct ZoneCase {
    int width, height;
    int outside, frame, inner;
};

class ResetBoardZones : public testing::TestWithParam<ZoneCase> {};

TEST_P(ResetBoardZones, LaysOutsideRingFrameAndEmptyInterior)
{
    const ZoneCase c = GetParam();
    StartBoard(c.width, c.height);
    const RingCounts counts = CountZones();
    EXPECT_EQ(counts.outside, c.outside);
    EXPECT_EQ(counts.frame, c.frame);
    EXPECT_EQ(counts.inner, c.inner);
    const int lastX = 2 * c.width + 2, lastY = 2 * c.height + 2;
    EXPECT_EQ(board.lattice[1][0].state, NODE_OUTSIDE);
    EXPECT_EQ(board.lattice[0][1].state, NODE_OUTSIDE);
    EXPECT_EQ(board.lattice[1][1].state, NODE_WALL);
    EXPECT_EQ(board.lattice[lastX - 1][lastY - 1].state, NODE_WALL);
    EXPECT_EQ(board.lattice[lastX][lastY].state, NODE_OUTSIDE);
}

// For 10 x 10 the lattice is 23 by 23 = 529 nodes: 4 * 22 = 88 outside, 4 * 20 = 80 in the frame
// and 19 * 19 = 361 inside. Only 25 x 38 is not square, so a mix-up of x and y shows there.
INSTANTIATE_TEST_SUITE_P(Sizes, ResetBoardZones,
    testing::Values(ZoneCase{10, 10, 88, 80, 361}, ZoneCase{6, 6, 56, 48, 121}, ZoneCase{25, 38, 260, 252, 3675},
        ZoneCase{48, 48, 392, 384, 9025}),
    [](const testing::TestParamInfo<ZoneCase>& info) {
        return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    });

TEST(ResetBoard, SetsModesAndEmptiesHistoryEntriesButNotTheCount)
{
    StartBoard(10, 10);
    board.editMode = MODE_AUTO_SOLVED;
    board.statusCode = STATUS_INVALID;
    board.layoutStage = LAYOUT_STEADY;
    // The count outlives the entries: after the reset it still says 57 although the history arrays
    // hold zeros.
    board.historyCount = 57;
    board.openCellCount = 12;
    board.markX = 7;
    board.histX[199] = 9;
    board.histY[0] = 4;
    board.histOld[100] = 3;
    ResetBoard(board);
    EXPECT_EQ(board.editMode, MODE_CREATE);
    EXPECT_EQ(board.statusCode, STATUS_NONE);
    EXPECT_EQ(board.layoutStage, LAYOUT_RESIZE);
    EXPECT_EQ(board.historyCount, 57);
    EXPECT_EQ(board.openCellCount, 12);
    EXPECT_EQ(board.markX, 7);
    EXPECT_EQ(board.histX[199], 0);
    EXPECT_EQ(board.histY[0], 0);
    EXPECT_EQ(board.histOld[100], 0);
}

TEST(ResetBoard, LeavesNodesBeyondASmallerBoardUntouched)
{
    StartBoard(25, 38);
    board.lattice[30][40].dot = DOT_BLACK;
    // Only the size changes, so the nodes of the larger board are still there. The reset then
    // reaches index 2 * 6 + 2 = 14 and no further.
    board.boardWidth = 6;
    board.boardHeight = 6;
    ResetBoard(board);
    EXPECT_EQ(board.lattice[30][40].dot, DOT_BLACK);
    EXPECT_EQ(board.lattice[30][40].state, NODE_EMPTY);
    EXPECT_EQ(board.lattice[14][14].state, NODE_OUTSIDE);
    EXPECT_EQ(board.lattice[15][3].state, NODE_EMPTY);  // was inside the 25 x 38 board
}

// Half-width units: an ASCII character takes one, anything else two.
int DisplayWidth(std::u32string_view text)
{
    int width = 0;
    for (char32_t c : text)
        width += c < 0x80 ? 1 : 2;
    return width;
}

// Expects well-formed UTF-8: a sequence cut short would make the inner loop read past the end.
std::u32string Decode(std::string_view utf8)
{
    std::u32string out;
    for (size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The mask drops the length bits of the lead byte. For E3 81 93 the length is 3 and the
        // mask 0x0F, so c goes from 0x3 to 0xC1 to 0x3053.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        out += c;
        i += length;
    }
    return out;
}

// The padding as a string: 'a' for an ASCII space, 'i' for an ideographic one.
std::string PaddingPattern(std::u32string_view text, size_t visibleLength)
{
    std::string pattern;
    for (char32_t c : text.substr(visibleLength))
        pattern += c == U' ' ? 'a' : c == U'\u3000' ? 'i' : '?';
    return pattern;
}

TEST(StatusText, EveryMessageCoversTheSameWidthWithItsExactPadding)
{
    struct Expected {
        std::u32string_view visible;
        std::string padding;
    };
    // The second message has 13 wide characters, 26 units; its padding of six 'a' and six 'i' adds
    // 6 + 12, which makes 44.
    const Expected expected[STATUS_COUNT] = {
        {U"", std::string(22, 'i')},
        {U"この問題は成立していません", "aaaiiaiiiiaa"},
        {U"このプログラムでは解けません", "aiiaiiiiaa"},
        {U"問題が正常に読み込めません", "aaaaiiaiiiia"},
        {U"自動解析中！\u3000しばらくお待ちください", "iiii"},
    };
    for (int code = 0; code < STATUS_COUNT; ++code) {
        SCOPED_TRACE(code);
        const std::u32string text = Decode(BoardState::statusText[code]);
        EXPECT_EQ(DisplayWidth(text), 44);
        // This must stop the test on a mismatch: with a text shorter than the visible part, substr
        // in PaddingPattern would throw.
        ASSERT_EQ(text.substr(0, expected[code].visible.size()), expected[code].visible);
        EXPECT_EQ(PaddingPattern(text, expected[code].visible.size()), expected[code].padding);
    }
}

} // namespace
