// Times the exact analysis (the division count up to two) on generated
// puzzles, and the making of a puzzle with one solution.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench_puzzle.h"
#include "solver/division_search.h"
#include "solver/unique_puzzle.h"

namespace {

// Seed 1 of each kind on the largest board the size dialog offers, then the
// puzzles of large blocks that the analysis finds hardest among seeds 1 to
// 200 there (ambiguous and unique), and the largest board a file can hold,
// whole and with 42 % of its dots taken away.
constexpr BenchPuzzle PUZZLES[] = {
    {"25x38/mixed", 25, 38, BlockSizes::MIXED, 1},
    {"25x38/small", 25, 38, BlockSizes::SMALL, 1},
    {"25x38/large", 25, 38, BlockSizes::LARGE, 1},
    {"25x38/large-ambiguous-slowest-of-200", 25, 38, BlockSizes::LARGE, 147},
    {"25x38/large-unique-slowest-of-200", 25, 38, BlockSizes::LARGE, 184},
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
    benchmark::RegisterBenchmark("GenerateUnique/25x38", GenerateUnique)->Unit(benchmark::kMillisecond);
    return 0;
}

const int registered = RegisterPuzzles();

} // namespace
