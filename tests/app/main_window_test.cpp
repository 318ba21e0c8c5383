// The main window as start-up leaves it, and its size following the board.
#include <gtest/gtest.h>

#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include "app_test_support.h"
#include "board/board_state.h"

namespace {

TEST(MainWindowTest, StartsWithCaptionAndDefaultBoard)
{
    CMainFrame* frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Korvelショー - 解答ツール"));
    EXPECT_TRUE(frame->findChildren<QToolBar*>().isEmpty());
    EXPECT_TRUE(frame->findChildren<QStatusBar*>().isEmpty());
    EXPECT_EQ(board.boardWidth, 10);
    EXPECT_EQ(board.boardHeight, 10);
    EXPECT_EQ(board.editMode, MODE_CREATE);
    EXPECT_EQ(board.layoutStage, LAYOUT_STEADY);
    // The window's outer size, as far as the platform reports its frame.
    EXPECT_EQ(frame->frameGeometry().size(), QSize(470, 410));
    EXPECT_EQ(frame->View()->ScrollArea(), QSize(450, 350));
}

struct SizeCase {
    int w, h;
    QSize window;
    QSize scrollArea;
};

class WindowSizeTest : public testing::TestWithParam<SizeCase> {};

TEST_P(WindowSizeTest, FollowsBoardAfterResize)
{
    const SizeCase& c = GetParam();
    CMainFrame* frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    board.boardWidth = static_cast<int8_t>(c.w);
    board.boardHeight = static_cast<int8_t>(c.h);
    board.layoutStage = LAYOUT_RESET;
    Settle(frame);
    EXPECT_EQ(frame->frameGeometry().size(), c.window);
    EXPECT_EQ(frame->View()->ScrollArea(), c.scrollArea);
}

INSTANTIATE_TEST_SUITE_P(Boards, WindowSizeTest,
                         testing::Values(SizeCase{6, 6, {370, 390}, {350, 310}},
                                         SizeCase{24, 9, {820, 390}, {800, 325}},
                                         SizeCase{10, 19, {470, 635}, {450, 575}},
                                         SizeCase{25, 38, {839, 639}, {825, 1050}}),
                         [](const testing::TestParamInfo<SizeCase>& info) {
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

}  // namespace
