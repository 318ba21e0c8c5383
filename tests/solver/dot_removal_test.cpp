// RemoveDots: the benchmark and the oracle name their boards by seed and
// share, so the same arguments must always take away the same dots.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "board/board_document.h"
#include "solver/puzzle_generator.h"
#include "support/solver_fixtures.h"

namespace {

// Every dot in scan order, as lattice position and colour.
std::vector<std::array<int, 3>> Dots()
{
    std::vector<std::array<int, 3>> dots;
    for (int x = 2; x <= 2 * board.boardWidth; ++x)
        for (int y = 2; y <= 2 * board.boardHeight; ++y)
            if (board.lattice[x][y].dot > 0)
                dots.push_back({x, y, board.lattice[x][y].dot});
    return dots;
}

bool IsSubset(const std::vector<std::array<int, 3>>& part, const std::vector<std::array<int, 3>>& whole)
{
    return std::includes(whole.begin(), whole.end(), part.begin(), part.end());
}

TEST(RemoveDots, TakesTheRoundedShareAndLeavesTheOtherDotsAsTheyWere)
{
    for (const double share : {0.0, 0.4, 0.45, 1.0}) {
        SCOPED_TRACE(testing::Message() << "share " << share);
        LayGeneratedPuzzle(30, 30, 7, BlockSizes::MIXED);
        const auto whole = Dots();
        const int removed = RemoveDots(board, share, 7);
        const auto left = Dots();
        EXPECT_EQ(removed, std::lround(share * static_cast<double>(whole.size())));
        EXPECT_EQ(left.size(), whole.size() - static_cast<size_t>(removed));
        EXPECT_TRUE(IsSubset(left, whole));
    }
}

TEST(RemoveDots, TheSameSeedTakesTheSameDotsAndAnotherSeedOthers)
{
    auto dotsLeft = [](uint64_t removalSeed) {
        LayGeneratedPuzzle(30, 30, 7, BlockSizes::MIXED);
        RemoveDots(board, 0.42, removalSeed);
        return Dots();
    };
    EXPECT_EQ(dotsLeft(3), dotsLeft(3));
    EXPECT_NE(dotsLeft(3), dotsLeft(4));
}

} // namespace
