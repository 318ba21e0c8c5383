// What an analysis of a puzzle finds: how many divisions its dots allow,
// the first two, and how hard a puzzle with one division is for the
// automatic solver. Plain values, free of any solver's work areas, so that
// they can be kept, copied and handed between threads.
#pragma once

#include <array>

#include "board/board_state.h"

enum class Difficulty {
    NONE,       // the puzzle has no division, more than one, or is unknown
    DEDUCTION,  // the automatic solve finishes without the trial step
    TRIAL,      // the automatic solve needs the trial step
    SEARCH,     // the automatic solve gives up; only the analysis finds it
};

// Two or more divisions count as this many.
inline constexpr int MANY_DIVISIONS = 2;
// The count of an analysis that was stopped before it knew: never a guess.
inline constexpr int DIVISIONS_UNKNOWN = -1;

// A division of the board: for the cell in column c and row r (both from 0),
// the lattice position of the dot whose block holds it.
struct Division {
    std::array<std::array<LatticePos, MAX_BOARD_SIDE>, MAX_BOARD_SIDE> dotOf{};

    const LatticePos& DotOfCell(int x, int y) const { return dotOf[(x - 2) / 2][(y - 2) / 2]; }
};

struct PuzzleAnalysis {
    // 0, 1, MANY_DIVISIONS for two or more, or DIVISIONS_UNKNOWN
    int divisions = 0;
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

// Which cells every division of a board's dots gives to the same dot
// (settled) and which it does not (open), with the division count it comes
// from. With one division every cell is settled; with none, every cell is
// open; an unknown count (stopped) says nothing of any cell.
struct OpenCells {
    // 0, 1, MANY_DIVISIONS for two or more, or DIVISIONS_UNKNOWN
    int divisions = 0;
    int count = 0;  // open cells
    std::array<std::array<bool, MAX_BOARD_SIDE>, MAX_BOARD_SIDE> isOpen{};  // [column][row]

    // Whether the cell at lattice position (x, y) is open.
    bool IsOpen(int x, int y) const { return isOpen[(x - 2) / 2][(y - 2) / 2]; }
};

// A short English name of a difficulty, as korvel-cli prints it; "-" for
// NONE.
const char* DifficultyName(Difficulty difficulty);
