// The division search as an object: a stop signal ends it with an unknown
// count and no guess, an idle signal changes nothing, and searches on two
// threads share nothing.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "brute_force_divisions.h"
#include "solver/division_search.h"
#include "solver/puzzle_generator.h"

namespace {

struct Counted {
    int divisions = 0;
    Division first;
    Division second;
};

Counted CountWith(DivisionSearch& search, const BoardState& puzzle, const StopSignal& stop = {})
{
    Counted counted;
    counted.divisions = search.Count(puzzle, counted.first, counted.second, stop);
    return counted;
}

void ExpectSame(const Counted& a, const Counted& b, const BoardState& puzzle)
{
    ASSERT_EQ(a.divisions, b.divisions);
    if (a.divisions >= 1) {
        EXPECT_TRUE(brute_force::SameDivision(a.first, b.first, puzzle.boardWidth, puzzle.boardHeight));
    }
    if (a.divisions == MANY_DIVISIONS) {
        EXPECT_TRUE(brute_force::SameDivision(a.second, b.second, puzzle.boardWidth, puzzle.boardHeight));
    }
}

// Generated puzzles: whole ones of each kind of block and, with a quarter of
// their dots taken away, ones with none.
std::vector<std::unique_ptr<BoardState>> SomePuzzles()
{
    struct Kind {
        int width;
        int height;
        BlockSizes sizes;
        double removed;
    };
    std::vector<std::unique_ptr<BoardState>> puzzles;
    PuzzleGenerator generator;
    for (const Kind kind : {Kind{12, 12, BlockSizes::MIXED, 0}, Kind{16, 16, BlockSizes::LARGE, 0},
             Kind{20, 20, BlockSizes::LARGE, 0.25}, Kind{10, 14, BlockSizes::SMALL, 0.1}}) {
        for (uint64_t seed = 1; seed <= 3; ++seed) {
            auto puzzle = std::make_unique<BoardState>();
            generator.Generate(*puzzle, kind.width, kind.height, seed, kind.sizes);
            if (kind.removed > 0)
                RemoveDots(*puzzle, kind.removed, seed);
            puzzles.push_back(std::move(puzzle));
        }
    }
    return puzzles;
}

std::unique_ptr<BoardState> LargeBlocks(int width, int height)
{
    auto made = std::make_unique<BoardState>();
    PuzzleGenerator().Generate(*made, width, height, 1, BlockSizes::LARGE);
    return made;
}

// 25 x 38 of large blocks: over a hundred trials of cells with two dots,
// each propagated on its own, before two divisions are found.
const BoardState& PuzzleThatNeedsASearch()
{
    static const std::unique_ptr<BoardState> puzzle = LargeBlocks(25, 38);
    return *puzzle;
}

// 48 x 48 of large blocks: a count of a few hundred milliseconds, long
// enough for a stop from another thread to land in the middle of it even
// on a busy machine, where that thread may wait milliseconds for its turn.
const BoardState& PuzzleThatTakesLong()
{
    static const std::unique_ptr<BoardState> puzzle = LargeBlocks(48, 48);
    return *puzzle;
}

TEST(DivisionSearchStop, AGivenStopLeavesTheCountUnknown)
{
    const std::atomic<bool> cancelled{true};
    const StopSignal cancel{&cancelled, {}};
    const StopSignal pastDeadline = StopSignal::After(-1);
    DivisionSearch search;
    for (const StopSignal& stop : {cancel, pastDeadline})
        EXPECT_EQ(CountWith(search, PuzzleThatNeedsASearch(), stop).divisions, DIVISIONS_UNKNOWN);
    // A stopped count leaves nothing behind that the next one would see.
    ExpectSame(CountWith(search, PuzzleThatNeedsASearch()), CountWith(*std::make_unique<DivisionSearch>(),
        PuzzleThatNeedsASearch()), PuzzleThatNeedsASearch());
}

// A stop from another thread at any moment of the search: the count is
// either the true one, when the search was done first, or unknown.
TEST(DivisionSearchStop, AStopAtAnyMomentGivesTheTruthOrUnknown)
{
    DivisionSearch search;
    const Counted truth = CountWith(search, PuzzleThatTakesLong());
    ASSERT_EQ(truth.divisions, MANY_DIVISIONS);
    int unknown = 0;
    for (const int delayMicroseconds : {0, 100, 300, 1000, 3000, 10000, 30000, 100000}) {
        std::atomic<bool> cancelled{false};
        std::thread canceller([&cancelled, delayMicroseconds] {
            std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds));
            cancelled = true;
        });
        const Counted stopped = CountWith(search, PuzzleThatTakesLong(), StopSignal{&cancelled, {}});
        canceller.join();
        if (stopped.divisions == DIVISIONS_UNKNOWN) {
            ++unknown;
            continue;
        }
        SCOPED_TRACE("stopped after " + std::to_string(delayMicroseconds) + " us");
        ExpectSame(stopped, truth, PuzzleThatTakesLong());
    }
    EXPECT_GT(unknown, 0);
}

// A block whose dot sits on a cell centre has an odd number of cells, any
// other an even one. 25 x 38 of large blocks with a quarter of the dots
// taken away, seed 3, has 61 dots on cell centres for 950 cells: no
// division, and the count says so before it even looks at the stop.
TEST(DivisionSearchStop, ParityDecidesBeforeAnySearch)
{
    const auto puzzle = std::make_unique<BoardState>();
    PuzzleGenerator().Generate(*puzzle, 25, 38, 3, BlockSizes::LARGE);
    RemoveDots(*puzzle, 0.25, 3);
    const std::atomic<bool> cancelled{true};
    DivisionSearch search;
    EXPECT_EQ(CountWith(search, *puzzle, StopSignal{&cancelled, {}}).divisions, 0);
}

TEST(DivisionSearchStop, AStopThatNeverComesChangesNothing)
{
    const std::atomic<bool> notCancelled{false};
    const StopSignal idle = StopSignal::After(3600, &notCancelled);
    DivisionSearch search;
    DivisionSearch idleSearch;
    for (const auto& puzzle : SomePuzzles()) {
        for (const int64_t restartDeadEnds : {RESTART_DEAD_ENDS, int64_t{1}}) {
            Counted plain;
            plain.divisions = search.Count(*puzzle, plain.first, plain.second, {}, restartDeadEnds);
            Counted watched;
            watched.divisions = idleSearch.Count(*puzzle, watched.first, watched.second, idle, restartDeadEnds);
            ExpectSame(plain, watched, *puzzle);
        }
    }
}

// Each thread counts every puzzle several times with its own search; every
// count equals the one made alone beforehand.
TEST(DivisionSearchThreads, SearchesOnTwoThreadsShareNothing)
{
    const std::vector<std::unique_ptr<BoardState>> puzzles = SomePuzzles();
    std::vector<Counted> alone;
    DivisionSearch search;
    for (const auto& puzzle : puzzles)
        alone.push_back(CountWith(search, *puzzle));

    constexpr int THREADS = 2;
    constexpr int ROUNDS = 3;
    std::vector<std::vector<Counted>> seen(THREADS);
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t) {
        threads.emplace_back([&puzzles, &seen, t] {
            DivisionSearch own;
            for (int round = 0; round < ROUNDS; ++round) {
                // The threads go through the puzzles in opposite orders.
                for (size_t i = 0; i < puzzles.size(); ++i) {
                    const size_t index = t == 0 ? i : puzzles.size() - 1 - i;
                    seen[t].push_back(CountWith(own, *puzzles[index]));
                }
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 0; t < THREADS; ++t) {
        for (size_t k = 0; k < seen[t].size(); ++k) {
            const size_t i = k % puzzles.size();
            const size_t index = t == 0 ? i : puzzles.size() - 1 - i;
            SCOPED_TRACE("thread " + std::to_string(t) + " puzzle " + std::to_string(index));
            ExpectSame(seen[t][k], alone[index], *puzzles[index]);
        }
    }
}

} // namespace
