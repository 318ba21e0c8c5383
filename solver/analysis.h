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

#include "board/board_state.h"
#include "solver/division.h"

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
