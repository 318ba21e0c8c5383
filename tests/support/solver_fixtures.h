// The solver's objects for tests, each made once per test program and run
// on the test board.
#pragma once

#include <memory>

#include "board/board_document.h"
#include "solver/analysis.h"
#include "solver/puzzle_generator.h"
#include "solver/solver.h"
#include "solver/unique_puzzle.h"

// A solve context on the test board, for the passes one by one.
inline SolveContext& BoardSolver()
{
    static const auto solve = std::make_unique<SolveContext>();
    solve->board = &board;
    return *solve;
}

inline void SolveBoard() { RunAutoSolve(board, BoardSolver()); }

inline PuzzleAnalysis AnalyseBoard()
{
    static PuzzleAnalyser analyser;
    return analyser.Analyse(board);
}

inline int LayGeneratedPuzzle(int width, int height, uint64_t seed, BlockSizes sizes = BlockSizes::MIXED,
    Division* made = nullptr)
{
    static PuzzleGenerator generator;
    return generator.Generate(board, width, height, seed, sizes, made);
}

inline int LayUniquePuzzle(int width, int height, uint64_t seed, Difficulty difficulty = Difficulty::NONE)
{
    static UniquePuzzleGenerator generator;
    return generator.Generate(board, width, height, seed, difficulty);
}
