// The exact analysis of a puzzle: how many divisions its dots allow (none,
// one, or two and more), the first division and a second one, and how hard
// a puzzle with one division is for the automatic solver.
//
// The analysis never changes the board it is given: it reads the dots (a
// closed dot counts as its colour) and the size. A division search is
// complete: it never reports one division where there are two, nor none
// where there is one (solver/division_search.h tells how it works).
#pragma once

#include <memory>

#include "board/board_state.h"
#include "solver/division.h"
#include "solver/division_search.h"
#include "solver/stop_signal.h"

struct SolveContext;

// An analyser and its work areas (a division search, a solve context for
// grading and a scratch board), allocated once and reused. One analyser
// serves one thread at a time; analyses on several threads each need their
// own.
class PuzzleAnalyser {
public:
    PuzzleAnalyser();
    ~PuzzleAnalyser();
    PuzzleAnalyser(const PuzzleAnalyser&) = delete;
    PuzzleAnalyser& operator=(const PuzzleAnalyser&) = delete;

    // Analyses the puzzle whose dots stand on `board`. Once `stop` asks it to
    // stop, the count is DIVISIONS_UNKNOWN and the difficulty NONE.
    PuzzleAnalysis Analyse(const BoardState& board, const StopSignal& stop = {});

    // Only the count of Analyse: 0, 1, MANY_DIVISIONS or DIVISIONS_UNKNOWN.
    int CountDivisions(const BoardState& board, const StopSignal& stop = {});

    // Grades a puzzle whose division is known to be unique by running the
    // automatic solve on a copy of it.
    Difficulty Grade(const BoardState& board);

private:
    DivisionSearch search_;
    std::unique_ptr<SolveContext> solve_;
    std::unique_ptr<BoardState> scratch_;
    std::unique_ptr<Division> first_;
    std::unique_ptr<Division> second_;
};

// Lays a division on the board as the automatic solve leaves a solved one:
// region ids in the scan order of the dots, every cell owned and shaded in
// its dot's colour, walls between blocks, open edges inside them, every dot
// closed, no open cell, STATUS_NONE and MODE_AUTO_SOLVED.
void LayDivision(BoardState& board, const Division& division);
