// The undo journal over long sessions on the largest board the window
// offers: 10,000 recorded changes of a 25 x 38 puzzle each, and the memory
// the journal then holds. Time is per session, the solver's and generator's
// work included; the counters are megabytes, as the journal counts itself
// and as the heap grew during the session.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdint>
#include <functional>

#include "bench_puzzle.h"
#include "board/board_document.h"
#include "interaction/board_journal.h"
#include "interaction/interaction.h"
#include "interaction/puzzle_tools.h"

namespace {

constexpr int SESSION_CHANGES = 10000;
constexpr BenchPuzzle PUZZLE = {"25x38/mixed", 25, 38, BlockSizes::MIXED, 1};

// A hand move somewhere on the board: a left or right click on an edge or a
// cell, spread over the whole board by a fixed sequence.
void HandMove(uint64_t step)
{
    const uint64_t mix = step * 0x9E3779B97F4A7C15ULL;
    int x = 2 + static_cast<int>((mix >> 20) % (2 * PUZZLE.width - 1));
    const int y = 2 + static_cast<int>((mix >> 40) % (2 * PUZZLE.height - 1));
    if (x % 2 != 0 && y % 2 != 0)
        ++x;  // a vertex changes nothing
    SolvingClick((mix >> 8) % 2 == 0 ? BUTTON_LEFT : BUTTON_RIGHT, x, y);
}

void SolveOrRestart(uint64_t)
{
    if (board.editMode == MODE_AUTO_SOLVED)
        PressModeButton();
    else
        PressActionButton(nullptr);
}

// Another random puzzle, as 新しい問題 or a load replaces the whole board.
void OtherPuzzle(uint64_t step)
{
    static PuzzleGenerator generator;
    generator.Generate(board, PUZZLE.width, PUZZLE.height, PUZZLE.seed + step, PUZZLE.sizes);
    PressModeButton();
}

// A player's session: mostly moves; every 100 changes four taken back with
// 1つ戻る, a hint, and an automatic solve with 最初に戻る after it.
void PlayerSession(uint64_t step)
{
    switch (step % 100) {
    case 10: case 30: case 50: case 70: PressActionButton(nullptr); break;  // 1つ戻る
    case 90: TakeHint(); break;
    case 98: case 99: SolveOrRestart(step); break;
    default: HandMove(step); break;
    }
}

// Small blocks and the large ones the allocator maps on their own.
size_t HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

void RunSession(benchmark::State& state, const std::function<void(uint64_t)>& change)
{
    size_t bytes = 0;
    size_t heap = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The tools keep their work areas once they have run; they are not
        // the journal's.
        LayBenchPuzzle(board, PUZZLE);
        PressModeButton();
        TakeHint();
        PressActionButton(nullptr);
        LayBenchPuzzle(board, PUZZLE);
        PressModeButton();
        const size_t heapBefore = HeapInUse();
        state.ResumeTiming();

        BoardJournal journal(board);
        uint64_t recorded = 0;
        for (uint64_t step = 0; recorded < SESSION_CHANGES; ++step) {
            change(step);
            recorded += journal.Record(board) ? 1 : 0;
        }

        state.PauseTiming();
        bytes = journal.MemoryUse();
        heap = HeapInUse() - heapBefore;
        state.ResumeTiming();
    }
    state.counters["journal_MB"] = double(bytes) / 1e6;
    state.counters["heap_MB"] = double(heap) / 1e6;
    state.counters["bytes_per_change"] = double(bytes) / SESSION_CHANGES;
}

} // namespace

// The everyday case and a heavier one, then the largest changes over and over.
BENCHMARK_CAPTURE(RunSession, 25x38/hand-moves, HandMove)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(RunSession, 25x38/player-session, PlayerSession)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(RunSession, 25x38/solve-and-restart, SolveOrRestart)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(RunSession, 25x38/other-puzzles, OtherPuzzle)->Unit(benchmark::kMillisecond)->Iterations(1);
