// The puzzle logic on several threads at once, as a batch or a worker thread
// of the window runs it: each thread with objects of its own, on puzzles of
// its own, round after round. Every result must be the one a single thread
// gets. scripts/test also runs this test built with ThreadSanitizer, which
// then reports any state the threads share.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "io/puzzle_file.h"
#include "solver/analysis.h"
#include "solver/hint.h"
#include "solver/puzzle_generator.h"
#include "solver/solver.h"
#include "solver/unique_puzzle.h"

namespace {

constexpr int THREADS = 4;
constexpr int ROUNDS = 20;
// More puzzles than threads, so that every puzzle meets every other.
constexpr int PUZZLE_COUNT = 5;

struct PuzzleRecipe {
    int width;
    int height;
    uint64_t seed;
    BlockSizes sizes;
    double removedShare;
};

// Unique puzzles of every grade, an ambiguous one and an impossible one.
constexpr PuzzleRecipe PUZZLES[PUZZLE_COUNT] = {
    {12, 12, 1, BlockSizes::MIXED, 0},
    {10, 14, 2, BlockSizes::SMALL, 0},
    {14, 10, 3, BlockSizes::LARGE, 0},
    {14, 14, 19, BlockSizes::LARGE, 0},
    {12, 12, 4, BlockSizes::MIXED, 0.2},
};

struct GenerationRecipe {
    int width;
    int height;
    uint64_t seed;
    Difficulty difficulty;
};

constexpr GenerationRecipe GENERATIONS[PUZZLE_COUNT] = {
    {8, 8, 1, Difficulty::NONE},
    {9, 7, 2, Difficulty::DEDUCTION},
    {8, 8, 3, Difficulty::TRIAL},
    {7, 7, 2, Difficulty::SEARCH},
    {12, 10, 5, Difficulty::NONE},
};

std::unique_ptr<BoardState> MakePuzzle(const PuzzleRecipe& recipe)
{
    auto board = std::make_unique<BoardState>();
    PuzzleGenerator().Generate(*board, recipe.width, recipe.height, recipe.seed, recipe.sizes);
    RemoveDots(*board, recipe.removedShare, recipe.seed);
    board->editMode = MODE_SOLVE;
    return board;
}

std::string DivisionText(const BoardState& board, const Division& division)
{
    std::ostringstream text;
    for (int x = 2; x <= 2 * board.boardWidth; x += 2)
        for (int y = 2; y <= 2 * board.boardHeight; y += 2)
            text << division.DotOfCell(x, y).x << ',' << division.DotOfCell(x, y).y << ' ';
    return text.str();
}

std::string AnalysisText(const BoardState& board, const PuzzleAnalysis& analysis)
{
    std::string text = "divisions " + std::to_string(analysis.divisions) + " difficulty "
        + DifficultyName(analysis.difficulty) + "\n";
    if (analysis.divisions >= 1)
        text += DivisionText(board, analysis.first) + "\n";
    if (analysis.divisions == MANY_DIVISIONS)
        text += DivisionText(board, analysis.second) + "\n";
    return text;
}

std::string BoardText(const BoardState& board)
{
    return "status " + std::to_string(board.statusCode) + " mark " + std::to_string(board.markX) + ","
        + std::to_string(board.markY) + "\n" + EncodePuzzle(board);
}

// Each round a thread takes the next puzzle.
int PuzzleOf(int thread, int round) { return (thread + round) % PUZZLE_COUNT; }

// Runs run(worker, puzzle) for every puzzle on this thread, then round after
// round on every thread at once, each thread with a worker of its own, and
// expects the same results.
template <class Worker>
void ExpectSameOnEveryThread(const std::function<std::string(Worker&, int puzzle)>& run)
{
    std::vector<std::string> sequential;
    {
        Worker worker;
        for (int i = 0; i < PUZZLE_COUNT; ++i)
            sequential.push_back(run(worker, i));
    }
    std::vector<std::unique_ptr<Worker>> workers;
    for (int t = 0; t < THREADS; ++t)
        workers.push_back(std::make_unique<Worker>());
    std::vector<std::string> faults(THREADS);
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < ROUNDS; ++round) {
                const int puzzle = PuzzleOf(t, round);
                if (run(*workers[t], puzzle) != sequential[puzzle])
                    faults[t] += "round " + std::to_string(round) + ", puzzle " + std::to_string(puzzle) + " differs\n";
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 0; t < THREADS; ++t)
        EXPECT_EQ(faults[t], "") << "thread " << t;
}

std::vector<std::unique_ptr<BoardState>> MakePuzzles()
{
    std::vector<std::unique_ptr<BoardState>> puzzles;
    for (const PuzzleRecipe& recipe : PUZZLES)
        puzzles.push_back(MakePuzzle(recipe));
    return puzzles;
}

// What the analysis gives for a puzzle, and what a generation makes.
struct AnalyseAndGenerate {
    PuzzleAnalyser analyser;
    UniquePuzzleGenerator generator;
    std::unique_ptr<BoardState> generated = std::make_unique<BoardState>();

    std::string Run(const BoardState& puzzle, const GenerationRecipe& recipe)
    {
        std::string text = AnalysisText(puzzle, analyser.Analyse(puzzle));
        const int blocks = generator.Generate(*generated, recipe.width, recipe.height, recipe.seed, recipe.difficulty);
        return text + "blocks " + std::to_string(blocks) + "\n" + BoardText(*generated);
    }
};

// The hint for a puzzle, and what the automatic solve leaves of it.
struct HintAndSolve {
    std::unique_ptr<SolveContext> solve = std::make_unique<SolveContext>();
    std::unique_ptr<BoardState> board = std::make_unique<BoardState>();

    std::string Run(const BoardState& puzzle, const PuzzleAnalysis& analysis)
    {
        const Hint hint = FindHint(puzzle, analysis, *solve);
        *board = puzzle;
        RunAutoSolve(*board, *solve);
        return std::string(HintKindName(hint.kind)) + " " + std::to_string(hint.at.x) + ","
            + std::to_string(hint.at.y) + " trials " + std::to_string(solve->trialSteps) + "\n" + BoardText(*board);
    }
};

TEST(Concurrency, AnalysesAndGenerationsGiveTheSequentialResults)
{
    const auto puzzles = MakePuzzles();
    ExpectSameOnEveryThread<AnalyseAndGenerate>(
        [&](AnalyseAndGenerate& worker, int i) { return worker.Run(*puzzles[i], GENERATIONS[i]); });
}

TEST(Concurrency, AutomaticSolvesAndHintsGiveTheSequentialResults)
{
    const auto puzzles = MakePuzzles();
    std::vector<PuzzleAnalysis> analyses;
    PuzzleAnalyser analyser;
    for (const auto& puzzle : puzzles)
        analyses.push_back(analyser.Analyse(*puzzle));
    ExpectSameOnEveryThread<HintAndSolve>(
        [&](HintAndSolve& worker, int i) { return worker.Run(*puzzles[i], analyses[i]); });
}

} // namespace
