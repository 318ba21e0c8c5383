// Times the automatic solver on fixed generated puzzles, from seeding to
// verdict, as the action button runs it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench_puzzle.h"
#include "solver/solver.h"

namespace {

// Seed 1 of each kind, taken as it comes, and the slowest of the first 200
// seeds of two kinds on the largest board the size dialog offers.
//
// Then the largest board, 48 x 48, with 40 to 45 % of its dots taken away
// (0.40 + seed % 6 hundredths), which leaves unowned areas of well over a
// thousand cells: a typical one, the slowest of seeds 1 to 40 of two kinds
// before the solver learnt to flood such areas only where it matters, and the
// slowest of seeds 1 to 200 of each kind since. Last, the slowest of seeds 1
// to 100 of the whole puzzles on that board.
constexpr BenchPuzzle PUZZLES[] = {
    {"10x10/small", 10, 10, BlockSizes::SMALL, 1},
    {"10x10/large", 10, 10, BlockSizes::LARGE, 1},
    {"20x20/small", 20, 20, BlockSizes::SMALL, 1},
    {"20x20/large", 20, 20, BlockSizes::LARGE, 1},
    {"25x38/small", 25, 38, BlockSizes::SMALL, 1},
    {"25x38/large", 25, 38, BlockSizes::LARGE, 1},
    {"25x38/large-slowest-of-200", 25, 38, BlockSizes::LARGE, 42},
    {"25x38/mixed-slowest-of-200", 25, 38, BlockSizes::MIXED, 23},
    {"48x48-dots-removed/mixed-typical", 48, 48, BlockSizes::MIXED, 25, 0.41},
    {"48x48-dots-removed/mixed-slowest-of-40-before", 48, 48, BlockSizes::MIXED, 23, 0.45},
    {"48x48-dots-removed/large-slowest-of-40-before", 48, 48, BlockSizes::LARGE, 10, 0.44},
    {"48x48-dots-removed/mixed-slowest-of-200", 48, 48, BlockSizes::MIXED, 145, 0.41},
    {"48x48-dots-removed/large-slowest-of-200", 48, 48, BlockSizes::LARGE, 55, 0.41},
    {"48x48-dots-removed/small-slowest-of-200", 48, 48, BlockSizes::SMALL, 124, 0.44},
    {"48x48/mixed-slowest-of-100", 48, 48, BlockSizes::MIXED, 39},
};

const char* VerdictName(int status)
{
    switch (status) {
    case STATUS_NONE: return "solved";
    case STATUS_INVALID: return "contradictory";
    case STATUS_UNSOLVABLE: return "beyond the solver";
    default: return "?";
    }
}

void SolvePuzzle(benchmark::State& state, BenchPuzzle puzzle)
{
    const auto board = std::make_unique<BoardState>();
    const auto solve = std::make_unique<SolveContext>();
    LayBenchPuzzle(*board, puzzle);
    // Every solve starts by clearing all but the dots, so the lattice the
    // previous round left behind changes nothing.
    for (auto _ : state)
        RunAutoSolve(*board, *solve);
    state.SetLabel(std::string(VerdictName(board->statusCode)) + ", " + std::to_string(board->openCellCount)
        + " cells open");
}

int RegisterPuzzles()
{
    for (const BenchPuzzle& puzzle : PUZZLES)
        benchmark::RegisterBenchmark((std::string("Solve/") + puzzle.name).c_str(), SolvePuzzle, puzzle)
            ->Unit(benchmark::kMillisecond);
    return 0;
}

const int registered = RegisterPuzzles();

} // namespace
