#include "solver/division_search.h"
#include "solver/puzzle_generator.h"

namespace {

// The seed of the attempt-th random puzzle drawn for one request.
uint64_t AttemptSeed(uint64_t seed, uint64_t attempt)
{
    uint64_t z = seed + 0x9E3779B97F4A7C15ULL * (attempt + 1);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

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

int GenerateUniquePuzzle(int width, int height, uint64_t seed, Difficulty difficulty)
{
    static Division first;
    static Division second;
    static DivisionSearch search;
    for (uint64_t attempt = 0; attempt < UNIQUE_PUZZLE_ATTEMPTS; ++attempt) {
        const int blocks = GeneratePuzzle(width, height, AttemptSeed(seed, attempt), SizesFor(difficulty, attempt));
        if (search.Count(board, first, second) != 1)
            continue;
        if (difficulty == Difficulty::NONE || GradeUniquePuzzle() == difficulty)
            return blocks;
    }
    return 0;
}
