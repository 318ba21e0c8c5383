#include "solver/unique_puzzle.h"

#include "solver/seeded_random.h"

namespace {

// Small blocks make puzzles that deduction alone solves; large ones make
// most of the puzzles that need a search, and on small boards those that
// need trials, which mixed blocks make on large boards. Any grade alternates
// between mixed and small blocks, which are unique most often.
BlockSizes SizesFor(Difficulty difficulty, uint64_t attempt)
{
    switch (difficulty) {
    case Difficulty::DEDUCTION: return BlockSizes::SMALL;
    case Difficulty::TRIAL: return attempt % 2 == 0 ? BlockSizes::MIXED : BlockSizes::LARGE;
    case Difficulty::SEARCH: return BlockSizes::LARGE;
    case Difficulty::NONE: break;
    }
    return attempt % 2 == 0 ? BlockSizes::MIXED : BlockSizes::SMALL;
}

} // namespace

int UniquePuzzleGenerator::Generate(BoardState& board, int width, int height, uint64_t seed, Difficulty difficulty,
    const StopSignal& stop)
{
    for (uint64_t attempt = 0; attempt < UNIQUE_PUZZLE_ATTEMPTS; ++attempt) {
        // A small board's search may end before it looks at the signal.
        if (stop.Requested())
            return GENERATION_STOPPED;
        // The attempt-th draw has a seed of its own, derived from the one
        // asked for.
        const uint64_t drawSeed = NthRandom(seed, attempt);
        const int blocks = generator_.Generate(board, width, height, drawSeed, SizesFor(difficulty, attempt));
        const int divisions = analyser_.CountDivisions(board, stop);
        if (divisions == DIVISIONS_UNKNOWN)
            return GENERATION_STOPPED;
        if (divisions != 1)
            continue;
        if (difficulty == Difficulty::NONE || analyser_.Grade(board) == difficulty)
            return blocks;
    }
    return 0;
}
