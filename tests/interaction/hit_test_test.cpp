/*
 * Checks how window pixels map to lattice positions and to the panel's buttons. Both mappings
 * follow the current board size, so each test lays a board before it asks: the live lattice area
 * grows with the board, and the buttons move right with its width. Boundary pixels are tested in
 * pairs, the last dead one beside the first live one, and a sweep over four board sizes looks for
 * hits outside the playable positions.
 */
#include <gtest/gtest.h>

#include "interaction/interaction.h"
#include "support/board_fixture.h"

namespace {

struct LatticeHit {
    int bx, by;
    std::optional<LatticePos> expected;
};

TEST(HitTestLattice, MapsBandsAndLeavesTheFrameStripsDead)
{
    StartBoard(10, 10);
    const int w = 10, h = 10;
    // The values fit bands 13 pixels wide, starting at 32 across and 57 down. For bx = 100, (100 -
    // 32) / 13 is 5, and 2 more gives x = 7. With w = 10 the last live column is 277, which gives
    // x = 20, and 278 is dead.
    const LatticeHit cases[] = {
        {31, 100, std::nullopt},
        {32, 100, LatticePos{2, 5}},
        {44, 57, LatticePos{2, 2}},     // a cell column
        {45, 57, LatticePos{3, 2}},     // an edge column
        {100, 56, std::nullopt},
        {100, 57, LatticePos{7, 2}},
        {26 * w + 17, 100, LatticePos{2 * w, 5}},
        {26 * w + 18, 100, std::nullopt},
        {100, 26 * h + 42, LatticePos{7, 2 * h}},
        {100, 26 * h + 43, std::nullopt},
        {25, 50, std::nullopt},
        {0, 0, std::nullopt},
        {-5, 100, std::nullopt},
    };
    for (const LatticeHit& c : cases) {
        SCOPED_TRACE(testing::Message() << "bx=" << c.bx << " by=" << c.by);
        EXPECT_EQ(HitTestLattice(c.bx, c.by), c.expected);
    }
}

TEST(HitTestLattice, NeverReachesTheRingsOnAnyBoardSize)
{
    for (int w : {6, 25}) {
        for (int h : {6, 38}) {
            StartBoard(w, h);
            for (int bx = 0; bx < 26 * w + 60; ++bx) {
                // A step of 7 is shorter than a band, so no row of positions is skipped while the
                // sweep stays short.
                for (int by = 0; by < 26 * h + 60; by += 7) {
                    const auto hit = HitTestLattice(bx, by);
                    if (!hit)
                        continue;
                    // Positions 0 and 1 are the outside ring and the frame, so a click that
                    // reached them could overwrite the board's border.
                    ASSERT_GE(hit->x, 2);
                    ASSERT_LE(hit->x, 2 * w);
                    ASSERT_GE(hit->y, 2);
                    ASSERT_LE(hit->y, 2 * h);
                }
            }
        }
    }
}

TEST(HitTestButton, HitsTheAreasOnePixelBelowTheDrawnButtons)
{
    StartBoard(10, 10);
    // The last dead column before the buttons, 324 on this board. Each button covers left + 1 to
    // left + 100, and 35 rows: 101 to 135 for the action button, 161 to 195 for the mode button.
    const int left = 26 * 10 + 64;
    const struct {
        int bx, by;
        PanelButton expected;
    } cases[] = {
        {left, 170, PANEL_NONE},
        {left + 1, 170, PANEL_MODE_BUTTON},
        {left + 100, 170, PANEL_MODE_BUTTON},
        {left + 101, 170, PANEL_NONE},
        {left + 50, 160, PANEL_NONE},
        {left + 50, 161, PANEL_MODE_BUTTON},
        {left + 50, 195, PANEL_MODE_BUTTON},
        {left + 50, 196, PANEL_NONE},
        {left + 50, 100, PANEL_NONE},
        {left + 50, 101, PANEL_ACTION_BUTTON},
        {left + 50, 135, PANEL_ACTION_BUTTON},
        {left + 50, 136, PANEL_NONE},
        {left + 50, 150, PANEL_NONE},
        {left + 50, 60, PANEL_NONE},  // the mode label is no button
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "bx=" << c.bx << " by=" << c.by);
        EXPECT_EQ(HitTestButton(c.bx, c.by), c.expected);
    }
}

} // namespace
