// What korvel-cli generate makes, shared by its one-file and batch forms.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

#include "solver/puzzle_generator.h"
#include "solver/unique_puzzle.h"

struct PuzzleOrder {
    int width = 0;
    int height = 0;
    Difficulty difficulty = Difficulty::NONE;  // NONE: any grade
    bool any = false;                          // the first random division, unique or not
};

// One thread's generators, allocated once and reused.
class PuzzleMaker {
public:
    // Lays the puzzle of `seed` on `puzzle`. Returns the number of blocks, or
    // 0 when no puzzle of the kind qualified.
    int Make(const PuzzleOrder& order, uint64_t seed, BoardState& puzzle);

    // The grade of a puzzle Make laid, as its file name gives it: the grade
    // asked for, else the grade the puzzle has, or "any" for --any.
    std::string GradeWord(const PuzzleOrder& order, const BoardState& puzzle);

private:
    std::unique_ptr<PuzzleGenerator> random_ = std::make_unique<PuzzleGenerator>();
    std::unique_ptr<UniquePuzzleGenerator> unique_ = std::make_unique<UniquePuzzleGenerator>();
    std::unique_ptr<PuzzleAnalyser> grader_ = std::make_unique<PuzzleAnalyser>();
};

// "no trial puzzle with one solution found", and the like.
std::string NoPuzzleFound(const PuzzleOrder& order);

// generate --count: `count` puzzles of seeds `firstSeed` onwards, saved in
// `folder` on `jobs` threads.
int GenerateBatch(const PuzzleOrder& order, uint64_t firstSeed, int count, int jobs, const std::string& folder,
    std::ostream& out, std::ostream& err);
