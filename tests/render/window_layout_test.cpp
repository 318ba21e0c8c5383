#include <gtest/gtest.h>

#include "recording_canvas.h"
#include "render/window_layout.h"
#include "support/board_fixture.h"

namespace {

struct SizeCase {
    int w;
    int h;
    ViewSize expected;
};

void CheckCases(ViewSize (*rule)(int, int), std::initializer_list<SizeCase> cases)
{
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "board " << c.w << " x " << c.h);
        EXPECT_EQ(rule(c.w, c.h), c.expected);
    }
}

TEST(WindowLayout, MainWindowGrowsBy25PerCellBetweenItsLimits)
{
    CheckCases(MainWindowSize, {
        {10, 10, {470, 410}},  // the start-up board
        {24, 10, {820, 410}},
        {25, 10, {839, 410}},  // capped one short of 840
        {6, 6, {370, 390}},    // heights below 390 are raised
        {6, 9, {370, 390}},
        {6, 19, {370, 635}},
        {6, 20, {370, 639}},  // capped one short of 640
        {25, 38, {839, 639}},
    });
}

TEST(WindowLayout, ScrollAreaHasAMinimumHeightOf310)
{
    CheckCases(ScrollAreaSize, {
        {10, 10, {450, 350}},
        {6, 8, {350, 310}},  // not 300
        {6, 9, {350, 325}},
        {25, 38, {825, 1050}},
    });
}

struct PendingCase {
    int8_t stage;
    int w;
    int h;
    std::optional<WindowFit> fit;
};

// A pending layout is carried out once: a reset clears the board first, and
// the stage is then steady, so that asking again finds nothing to do.
TEST(WindowLayout, PendingLayoutIsCarriedOutOnce)
{
    const PendingCase cases[] = {
        {LAYOUT_RESIZE, 6, 8, WindowFit{{370, 390}, {350, 310}}},
        {LAYOUT_RESIZE, 25, 38, WindowFit{{839, 639}, {825, 1050}}},
        {LAYOUT_RESET, 24, 19, WindowFit{{820, 635}, {800, 575}}},
        {LAYOUT_RESET, 10, 10, WindowFit{{470, 410}, {450, 350}}},  // the start-up board
        {LAYOUT_STEADY, 10, 10, std::nullopt},
    };
    for (const PendingCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << int(c.stage) << ", board " << c.w << " x " << c.h);
        StartBoard(c.w, c.h);
        board.lattice[2][2] = {CELL_BLACK, DOT_BLACK, 1};
        board.editMode = MODE_SOLVE;
        board.statusCode = STATUS_UNSOLVABLE;
        board.layoutStage = c.stage;
        EXPECT_EQ(TakePendingLayout(board), c.fit);
        EXPECT_EQ(board.layoutStage, LAYOUT_STEADY);
        // Only a reset touches the board.
        const bool reset = c.stage == LAYOUT_RESET;
        EXPECT_EQ(board.lattice[2][2].dot, reset ? DOT_NONE : DOT_BLACK);
        EXPECT_EQ(board.editMode, reset ? MODE_CREATE : MODE_SOLVE);
        EXPECT_EQ(board.statusCode, reset ? STATUS_NONE : STATUS_UNSOLVABLE);
        EXPECT_EQ(TakePendingLayout(board), std::nullopt);
    }
}

} // namespace
