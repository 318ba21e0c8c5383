// Times the exact analysis (the division count up to two) on generated
// puzzles, one at a time and in sets of many seeds, and the making of a
// puzzle with one solution.
//
// KORVEL_BENCH_LIMIT=SECONDS stops every count of a set after that long, for
// measuring code that is slow on some boards; a stopped count is reported as
// over the limit.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench_puzzle.h"
#include "solver/division_search.h"
#include "solver/unique_puzzle.h"

namespace {

// Seed 1 of each kind on the largest board the size dialog offers, then two
// puzzles of large blocks there that have been slow to analyse (one
// ambiguous, one unique), and the largest board a file can hold, whole and
// with 42 % of its dots taken away.
constexpr BenchPuzzle PUZZLES[] = {
    {"25x38/mixed", 25, 38, BlockSizes::MIXED, 1},
    {"25x38/small", 25, 38, BlockSizes::SMALL, 1},
    {"25x38/large", 25, 38, BlockSizes::LARGE, 1},
    {"25x38/large-ambiguous-seed-147", 25, 38, BlockSizes::LARGE, 147},
    {"25x38/large-unique-seed-184", 25, 38, BlockSizes::LARGE, 184},
    {"48x48/mixed", 48, 48, BlockSizes::MIXED, 1},
    {"48x48/large", 48, 48, BlockSizes::LARGE, 1},
    {"48x48/dots-removed", 48, 48, BlockSizes::MIXED, 1, 0.42},
};

const char* CountName(int divisions)
{
    switch (divisions) {
    case 0: return "no division";
    case 1: return "one division";
    default: return "two or more";
    }
}

void Analyse(benchmark::State& state, BenchPuzzle puzzle)
{
    const auto board = std::make_unique<BoardState>();
    LayBenchPuzzle(*board, puzzle);
    const auto first = std::make_unique<Division>();
    const auto second = std::make_unique<Division>();
    DivisionSearch search;
    int divisions = 0;
    for (auto _ : state)
        divisions = search.Count(*board, *first, *second);
    state.SetLabel(CountName(divisions));
}

// Puzzles of one kind and size, many seeds: the analysis of each, one at a
// time, and the median and maximum over the set.
struct PuzzleSet {
    std::string name;
    int width;
    int height;
    BlockSizes sizes;
    double removedShare;
    std::vector<uint64_t> seeds;
};

std::vector<uint64_t> Seeds(uint64_t first, uint64_t last)
{
    std::vector<uint64_t> seeds;
    for (uint64_t seed = first; seed <= last; ++seed)
        seeds.push_back(seed);
    return seeds;
}

// Large blocks with dots taken away are what an author's half-finished
// puzzle looks like: often no division, and every cell still reachable.
const std::vector<PuzzleSet>& PuzzleSets()
{
    static const std::vector<PuzzleSet> sets = [] {
        std::vector<PuzzleSet> made = {
            {"25x38/large-removed-10", 25, 38, BlockSizes::LARGE, 0.10, Seeds(1, 60)},
            {"25x38/large-removed-25", 25, 38, BlockSizes::LARGE, 0.25, Seeds(1, 60)},
            {"25x38/large-removed-40", 25, 38, BlockSizes::LARGE, 0.40, Seeds(1, 60)},
            {"25x38/large-removed-25-seeds-3-6-8", 25, 38, BlockSizes::LARGE, 0.25, {3, 6, 8}},
            {"25x38/large-removed-35-seeds-1-15", 25, 38, BlockSizes::LARGE, 0.35, Seeds(1, 15)},
            {"25x38/mixed", 25, 38, BlockSizes::MIXED, 0, Seeds(1, 60)},
            {"25x38/small", 25, 38, BlockSizes::SMALL, 0, Seeds(1, 60)},
            {"25x38/large", 25, 38, BlockSizes::LARGE, 0, Seeds(1, 60)},
            {"25x38/large-seeds-1-200", 25, 38, BlockSizes::LARGE, 0, Seeds(1, 200)},
            {"48x48/large-removed-20-seeds-1-5", 48, 48, BlockSizes::LARGE, 0.20, Seeds(1, 5)},
            {"48x48/large-removed-40-seeds-1-5", 48, 48, BlockSizes::LARGE, 0.40, Seeds(1, 5)},
        };
        struct Profile {
            const char* name;
            BlockSizes sizes;
        };
        const Profile profiles[] = {
            {"mixed", BlockSizes::MIXED}, {"small", BlockSizes::SMALL}, {"large", BlockSizes::LARGE}};
        for (const Profile profile : profiles) {
            for (const int removed : {0, 25, 35, 45}) {
                const std::string name = std::string("48x48/") + profile.name
                    + (removed > 0 ? "-removed-" + std::to_string(removed) : std::string());
                made.push_back({name, 48, 48, profile.sizes, removed / 100.0, Seeds(1, 60)});
            }
        }
        return made;
    }();
    return sets;
}

double LimitSeconds()
{
    const char* limit = std::getenv("KORVEL_BENCH_LIMIT");
    return limit ? std::atof(limit) : 0;
}

void AnalyseSet(benchmark::State& state, const PuzzleSet* set)
{
    using Clock = std::chrono::steady_clock;
    const auto board = std::make_unique<BoardState>();
    const auto first = std::make_unique<Division>();
    const auto second = std::make_unique<Division>();
    DivisionSearch search;
    const double limit = LimitSeconds();
    std::vector<double> times;
    int verdicts[MANY_DIVISIONS + 2] = {};  // unknown, none, one, two or more
    uint64_t slowestSeed = 0;
    for (auto _ : state) {
        times.clear();
        std::fill(std::begin(verdicts), std::end(verdicts), 0);
        double total = 0;
        for (const uint64_t seed : set->seeds) {
            LayBenchPuzzle(*board, {set->name.c_str(), set->width, set->height, set->sizes, seed, set->removedShare});
            const StopSignal stop = limit > 0 ? StopSignal::After(limit) : StopSignal::Never();
            const Clock::time_point start = Clock::now();
            const int divisions = search.Count(*board, *first, *second, stop);
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            ++verdicts[divisions + 1];
            if (times.empty() || seconds > *std::max_element(times.begin(), times.end()))
                slowestSeed = seed;
            times.push_back(seconds);
            total += seconds;
        }
        state.SetIterationTime(total);
    }
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    const size_t n = sorted.size();
    const double median = n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    state.counters["median_ms"] = median * 1000;
    state.counters["max_ms"] = sorted.back() * 1000;
    state.counters["slowest_seed"] = static_cast<double>(slowestSeed);
    state.counters["none"] = verdicts[1];
    state.counters["one"] = verdicts[2];
    state.counters["many"] = verdicts[3];
    if (limit > 0)
        state.counters["over_limit"] = verdicts[0];
}

// What `korvel-cli generate 25 38 OUT` does: random divisions until one has
// exactly one solution.
void GenerateUnique(benchmark::State& state)
{
    const auto board = std::make_unique<BoardState>();
    UniquePuzzleGenerator generator;
    uint64_t seed = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(generator.Generate(*board, 25, 38, ++seed));
}

int RegisterPuzzles()
{
    for (const BenchPuzzle& puzzle : PUZZLES)
        benchmark::RegisterBenchmark((std::string("Analyse/") + puzzle.name).c_str(), Analyse, puzzle)
            ->Unit(benchmark::kMillisecond);
    for (const PuzzleSet& set : PuzzleSets())
        benchmark::RegisterBenchmark(("AnalyseSet/" + set.name).c_str(), AnalyseSet, &set)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->UseManualTime();
    benchmark::RegisterBenchmark("GenerateUnique/25x38", GenerateUnique)->Unit(benchmark::kMillisecond);
    return 0;
}

const int registered = RegisterPuzzles();

} // namespace
