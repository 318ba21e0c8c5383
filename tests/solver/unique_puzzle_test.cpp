// Making puzzles: the seeded random generator every puzzle comes from, and
// the outcomes of a unique puzzle's making.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include "solver/seeded_random.h"
#include "solver/unique_puzzle.h"

namespace {

// Seeds name puzzles in files and in the README: the generator's outputs
// must never change.
TEST(SeededRandom, GivesSplitMix64OutputsAndAnyOneOfThemDirectly)
{
    constexpr uint64_t FIRST_OUTPUTS_OF_SEED_0[] = {0xE220A8397B1DCDAFULL, 0x6E789E6AA1B965F4ULL, 0x06C45D188009454FULL};
    SeededRandom random(0);
    for (uint64_t n = 0; n < 3; ++n) {
        EXPECT_EQ(random.Next(), FIRST_OUTPUTS_OF_SEED_0[n]);
        EXPECT_EQ(NthRandom(0, n), FIRST_OUTPUTS_OF_SEED_0[n]);
    }
}

TEST(UniquePuzzleGenerator, TellsAStopFromNoPuzzleFound)
{
    std::atomic<bool> cancelled{true};
    struct Case {
        const char* name;
        int side;
        Difficulty difficulty;
        StopSignal stop;
        int result;
    };
    const Case cases[] = {
        {"stopped", 10, Difficulty::NONE, StopSignal{&cancelled, std::nullopt}, GENERATION_STOPPED},
        {"no 2 x 2 puzzle needs a search", 2, Difficulty::SEARCH, StopSignal::Never(), 0},
    };
    const auto board = std::make_unique<BoardState>();
    UniquePuzzleGenerator generator;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(generator.Generate(*board, c.side, c.side, 1, c.difficulty, c.stop), c.result);
    }
}

} // namespace
