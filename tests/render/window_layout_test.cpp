#include <gtest/gtest.h>

#include "recording_canvas.h"
#include "render/window_layout.h"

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

TEST(WindowLayout, ScrollAreaAfterAPaintHasAMinimumHeightOf310)
{
    CheckCases(ScrollAreaSize, {
        {10, 10, {450, 350}},
        {6, 8, {350, 310}},  // not 300
        {6, 9, {350, 325}},
        {25, 38, {825, 1050}},
    });
}

TEST(WindowLayout, FirstScrollAreaIsLargerThanThePaintsOne)
{
    CheckCases(InitialScrollAreaSize, {
        {10, 10, {490, 370}},
        {6, 8, {390, 340}},
        {6, 9, {390, 345}},
    });
}

} // namespace
