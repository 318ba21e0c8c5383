// The exact analysis of a puzzle: how many divisions its dots allow (none,
// one, or two and more), the first division and a second one, and how hard
// a puzzle with one division is for the automatic solver.
//
// Unlike the automatic solve, the analysis never changes the board: it reads
// the dots (a closed dot counts as its colour) and the size, and leaves every
// field of `board` as it found it. A division search is complete: it never
// reports one division where there are two, nor none where there is one
// (solver/division_search.h tells how it works).
#pragma once

#include <array>

#include "board/board_state.h"
#include "solver/work_areas.h"

enum class Difficulty {
    NONE,       // the puzzle has no division or more than one
    DEDUCTION,  // the automatic solve finishes without the trial step
    TRIAL,      // the automatic solve needs the trial step
    SEARCH,     // the automatic solve gives up; only the analysis finds it
};

// Two or more divisions count as this many.
inline constexpr int MANY_DIVISIONS = 2;

// A division of the board: for the cell in column c and row r (both from 0),
// the lattice position of the dot whose block holds it.
struct Division {
    std::array<std::array<GridPos, MAX_BOARD_SIDE>, MAX_BOARD_SIDE> dotOf{};

    const GridPos& DotOfCell(int x, int y) const { return dotOf[(x - 2) / 2][(y - 2) / 2]; }
};

struct PuzzleAnalysis {
    int divisions = 0;  // 0, 1, or MANY_DIVISIONS for two or more
    Difficulty difficulty = Difficulty::NONE;
    Division first;   // meaningful when divisions >= 1
    Division second;  // meaningful when divisions == MANY_DIVISIONS

    // Whether the first two divisions give the cell at lattice position
    // (x, y) to different dots; false unless there are two.
    bool Differs(int x, int y) const
    {
        return divisions == MANY_DIVISIONS && !(first.DotOfCell(x, y) == second.DotOfCell(x, y));
    }
};

// Analyses the puzzle whose dots stand on the board.
PuzzleAnalysis AnalysePuzzle();

// Grades a puzzle whose division is known to be unique by running the
// automatic solve on a copy of its dots. The board is left as it was.
Difficulty GradeUniquePuzzle();

// Lays a division on the board as the automatic solve leaves a solved one:
// region ids in the scan order of the dots, every cell owned and shaded in
// its dot's colour, walls between blocks, open edges inside them, every dot
// closed, no open cell, STATUS_NONE and MODE_AUTO_SOLVED.
void LayDivision(const Division& division);

// A short English name of a difficulty, as korvel-cli prints it; "-" for
// NONE.
const char* DifficultyName(Difficulty difficulty);
