// Throughput of korvel-cli's batches, puzzles per second, on one thread and
// on several: generate --count and analyse of many files, run as the
// command runs them, files and all. The files go to the temporary folder
// (TMPDIR); every saved puzzle waits for the disk to sync it, and jobs
// overlap those waits, so TMPDIR=/dev/shm shows the cores' share alone.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench_puzzle.h"
#include "cli_commands.h"
#include "cli_options.h"
#include "io/puzzle_file.h"

namespace {

namespace fs = std::filesystem;

// Enough puzzles that the last one's wait for the slowest matters little.
constexpr int BATCH = 64;

fs::path BenchFolder(const std::string& name)
{
    return fs::temp_directory_path() / ("korvel-bench-" + std::to_string(::getpid()) + "-" + name);
}

void Run(benchmark::State& state, CliRunner command, const CliArgs& args)
{
    std::ostringstream out, err;
    for (auto _ : state) {
        out.str("");
        if (command(args, out, err) != EXIT_OK) {
            state.SkipWithError(err.str().c_str());
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * BATCH);
}

// generate 25 38 FOLDER --count 64: unique puzzles of the largest board the
// size dialog offers, graded and saved. Every iteration makes the same ones.
void GenerateBatch(benchmark::State& state)
{
    const fs::path folder = BenchFolder("generate");
    Run(state, RunGenerate,
        {"25", "38", folder.string(), "--seed", "1", "--count", std::to_string(BATCH), "--jobs",
            std::to_string(state.range(0))});
    fs::remove_all(folder);
}

// analyse of 64 files of 25 x 38 boards of mixed blocks, seeds 1 to 64.
void AnalyseBatch(benchmark::State& state)
{
    const fs::path folder = BenchFolder("analyse");
    fs::create_directories(folder);
    CliArgs args;
    const auto board = std::make_unique<BoardState>();
    for (int seed = 1; seed <= BATCH; ++seed) {
        LayBenchPuzzle(*board, {"", 25, 38, BlockSizes::MIXED, static_cast<uint64_t>(seed)});
        args.push_back((folder / (std::to_string(seed) + ".kvs")).string());
        SavePuzzleFile(args.back(), *board);
    }
    args.insert(args.end(), {"--jobs", std::to_string(state.range(0))});
    Run(state, RunAnalyse, args);
    fs::remove_all(folder);
}

void Jobs(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgName("jobs")->Arg(1)->Arg(2);
    if (DefaultJobs() > 2)
        benchmark->Arg(DefaultJobs());
    benchmark->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(GenerateBatch)->Apply(Jobs);
BENCHMARK(AnalyseBatch)->Apply(Jobs);

} // namespace
