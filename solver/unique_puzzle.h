// Puzzles with exactly one solution: random puzzles (solver/puzzle_generator.h)
// drawn until the analysis finds one division, and, when asked for, the
// grade.
#pragma once

#include <cstdint>

#include "board/board_state.h"
#include "solver/analysis.h"
#include "solver/puzzle_generator.h"
#include "solver/stop_signal.h"

// How many random puzzles a unique puzzle is drawn from at most.
inline constexpr int UNIQUE_PUZZLE_ATTEMPTS = 5000;
// What Generate returns once its stop signal asked it to stop.
inline constexpr int GENERATION_STOPPED = -1;

// A generator of unique puzzles and its work areas (a puzzle generator and an
// analyser), allocated once and reused. One serves one thread at a time.
class UniquePuzzleGenerator {
public:
    // Replaces `board` with a puzzle of width x height cells (1 to 48 each)
    // in creation mode that has exactly one division, as the analysis
    // confirms, and, unless `difficulty` is NONE, that grade. The same
    // arguments always give the same puzzle. Returns the number of blocks;
    // 0 when no puzzle qualified within UNIQUE_PUZZLE_ATTEMPTS draws (a tiny
    // board may have no such puzzle), the board then holding the last draw;
    // or GENERATION_STOPPED once `stop` asked it to stop, the board then
    // holding a draw that may not qualify.
    int Generate(BoardState& board, int width, int height, uint64_t seed, Difficulty difficulty = Difficulty::NONE,
        const StopSignal& stop = {});

private:
    PuzzleGenerator generator_;
    PuzzleAnalyser analyser_;
};
