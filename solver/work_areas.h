// The solver's work areas: fixed-size storage that a solve context holds for
// its whole life and that carries no meaning between calls, so that a solve
// never allocates. Grids are indexed [x][y] by lattice position; only the
// part inside the frame (2..2W by 2..2H) is cleared and used.
#pragma once

#include <array>
#include <cstdint>

#include "board/board_state.h"

using VisitGrid = std::array<std::array<int32_t, LATTICE_DIM>, LATTICE_DIM>;

// Lists hold 100 entries. A flood on a large board can find more; the count
// keeps growing past the last stored entry, which is all the callers need,
// since they act only on counts of 0, 1 and 2.
inline constexpr int FLOOD_LIST_CAPACITY = 100;

struct ReacherEntry {
    int32_t region = 0;
    int32_t colour = 0;
};

struct ReacherList {
    std::array<ReacherEntry, FLOOD_LIST_CAPACITY> entries{};
    int32_t count = 0;  // 100 when the flood was abandoned
};

// A flood keeps its start cell and the cells where it had a choice here, and
// gives up once more than 1495 choices are saved.
inline constexpr int BRANCH_QUEUE_SIZE = 1500;
inline constexpr int MAX_SAVED_BRANCHES = 1495;
// floodScore and reacher count of a flood that gave up.
inline constexpr int32_t FLOOD_ABANDONED = 100;
// floodScore added for each dot a region flood meets.
inline constexpr int32_t DOT_SCORE = 10;

struct BranchPoint {
    uint8_t x = 0;
    uint8_t y = 0;
};

using BranchQueue = std::array<BranchPoint, BRANCH_QUEUE_SIZE>;

struct SolveWorkAreas {
    // 1 once a pass has given a cell to a region or decided an edge; the
    // drivers clear it at the start of each round of passes.
    int32_t changedFlag = 0;

    BranchQueue branchQueue{};

    // Region floods are numbered on across passes, and each cell keeps the
    // number of the last flood that visited it: a number below the first
    // flood of the current pass means not visited in this pass. So the grid
    // never needs clearing, and a flood can tell its own cells from an
    // earlier flood's. (Within a solve the pass may also mark a whole piece
    // at once; see region_flood.cpp.)
    VisitGrid regionVisited{};
    int32_t regionFloodNumber = 0;  // number of the latest region flood
    // Set when the latest region flood met a cell of its own region that an
    // earlier flood of the pass had visited: it saw only part of its piece.
    bool floodMetEarlierFlood = false;

    int32_t floodScore = 0;
    std::array<LatticePos, FLOOD_LIST_CAPACITY> candidateList{};
    int32_t candidateCount = 0;

    VisitGrid unownedVisited{};
    ReacherList reacherList;

    // The trial step's own flood storage: the propagation inside a trial
    // runs the unowned-reach pass, which rewrites reacherList.
    VisitGrid trialVisited{};
    ReacherList trialReacherList;
};

// Sets the inner part of a grid (2..2W by 2..2H of the board's size) to 0.
void ClearInnerGrid(const BoardState& board, VisitGrid& grid);

// Whether a lattice position is a position inside the board's frame.
inline bool IsInsideFrame(const BoardState& board, int x, int y)
{
    return x >= 2 && x <= 2 * board.boardWidth && y >= 2 && y <= 2 * board.boardHeight;
}
