// Times the open cells of an ambiguous puzzle and the one more dot that
// makes it unique, on puzzles as `korvel-cli generate --any` makes them, and
// on puzzles of large blocks: each over a set of seeds, with the median and
// the maximum of the set.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench_puzzle.h"
#include "solver/division_search.h"
#include "solver/unique_dot.h"

namespace {

struct SeedSet {
    int width;
    int height;
    int size;  // puzzles in the set
    BlockSizes sizes = BlockSizes::MIXED;
};

// The first `size` seeds whose puzzle has two divisions or more.
std::vector<uint64_t> AmbiguousSeeds(const SeedSet& set, BoardState& board)
{
    DivisionSearch search;
    const auto first = std::make_unique<Division>();
    const auto second = std::make_unique<Division>();
    std::vector<uint64_t> seeds;
    for (uint64_t seed = 1; static_cast<int>(seeds.size()) < set.size; ++seed) {
        PuzzleGenerator().Generate(board, set.width, set.height, seed, set.sizes);
        if (search.Count(board, *first, *second) == MANY_DIVISIONS)
            seeds.push_back(seed);
    }
    return seeds;
}

// Runs `work` on every puzzle of the set and reports the median and maximum.
template <class Work>
void TimeSet(benchmark::State& state, const SeedSet& set, Work work)
{
    using Clock = std::chrono::steady_clock;
    const auto board = std::make_unique<BoardState>();
    const std::vector<uint64_t> seeds = AmbiguousSeeds(set, *board);
    std::vector<double> times;
    for (auto _ : state) {
        times.clear();
        for (const uint64_t seed : seeds) {
            PuzzleGenerator().Generate(*board, set.width, set.height, seed, set.sizes);
            const Clock::time_point start = Clock::now();
            work(*board);
            times.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        }
        double total = 0;
        for (const double t : times)
            total += t;
        state.SetIterationTime(total);
    }
    std::sort(times.begin(), times.end());
    const size_t n = times.size();
    state.counters["median_ms"] = (n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2) * 1000;
    state.counters["max_ms"] = times.back() * 1000;
}

void OpenCellsOfSet(benchmark::State& state, SeedSet set)
{
    DivisionSearch search;
    const auto open = std::make_unique<OpenCells>();
    double openCells = 0;
    TimeSet(state, set, [&](const BoardState& board) {
        search.FindOpenCells(board, *open);
        openCells += open->count;
    });
    state.counters["open_cells_mean"] = openCells / set.size / static_cast<double>(state.iterations());
}

void UniqueDotOfSet(benchmark::State& state, SeedSet set)
{
    UniqueDotFinder finder;
    int found = 0;
    TimeSet(state, set, [&](const BoardState& board) {
        found += finder.Find(board).kind == DotSuggestionKind::FOUND ? 1 : 0;
    });
    state.counters["found"] = found / static_cast<double>(state.iterations());
}

void RegisterSet(const std::string& kind, void (*run)(benchmark::State&, SeedSet), const SeedSet& set)
{
    const std::string name = kind + "/ambiguous-" + std::to_string(set.width) + "x" + std::to_string(set.height)
        + (set.sizes == BlockSizes::LARGE ? "-large" : "");
    benchmark::RegisterBenchmark(name.c_str(), run, set)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
}

int Register()
{
    // Puzzles of large blocks have the largest open areas.
    for (const SeedSet set : {SeedSet{10, 10, 60}, SeedSet{25, 38, 60}, SeedSet{48, 48, 20},
             SeedSet{25, 38, 30, BlockSizes::LARGE}})
        RegisterSet("OpenCells", OpenCellsOfSet, set);
    // How the search for a dot grows with the board: it tries every free
    // position until one leaves one division, and all of them for none.
    for (const SeedSet set : {SeedSet{10, 10, 30}, SeedSet{15, 20, 20}, SeedSet{25, 38, 20},
             SeedSet{25, 38, 10, BlockSizes::LARGE}})
        RegisterSet("UniqueDot", UniqueDotOfSet, set);
    return 0;
}

const int registered = Register();

} // namespace
