// Areas of unowned cells with the open regions that border each.
//
// Which regions could take an unowned cell depends only on its area (the
// regions bordering it across an edge that is not a wall, with an open dot)
// and on the cell itself (its mirror through each such dot must be a free
// cell of the board). Labelling each area once, and again only after a claim
// has cut into it, gives the same count as flooding the whole area from
// every cell, at a fraction of the cost. The flood's order matters only for
// which of several regions comes first, and for a flood that gives up,
// which needs an area of more than 1496 cells; such areas are flooded.
//
// Within a solve the labels of the unowned-reach pass outlive the pass: the
// solver's own operations report every claim, every decided edge and every
// closed dot, and each of these drops the labels it may have made wrong
// (a closed dot is simply passed over wherever it is listed). A
// cell also remembers the two regions that last proved it open to more than
// one owner; while its area keeps its label and both mirrors stay free, they
// still do.
#pragma once

#include <array>

#include "solver/solve_index.h"

struct ReachTally {
    int count = 0;
    ReacherEntry first;
    ReacherEntry second;
    bool flooded = false;  // the count came from a flood that filled the list
};

class UnownedAreaIndex {
public:
    // Drops every label; call whenever the lattice may have changed other
    // than through claims reported to Claiming.
    void Forget();

    // Reports of the solver's operations: a claimed cell, an edge decided.
    void CellClaimed(int x, int y);
    void EdgeDecided(int ex, int ey);

    // The regions that could take the unowned cell (x, y), counted up to
    // `stopAt`. An area too large for the shortcut is flooded with `visited`
    // and `list`.
    ReachTally Count(int x, int y, int stopAt, VisitGrid& visited, ReacherList& list);

private:
    struct Border {
        int32_t region;
        int32_t colour;
        int32_t dotX;
        int32_t dotY;
        int32_t offCentre;  // how far the dot stands from the middle of the board
    };
    static constexpr int MAX_CELLS = MAX_BOARD_SIDE * MAX_BOARD_SIDE;
    static constexpr int POOL_SIZE = 8 * MAX_CELLS;
    // Up to this size no flood of the area can save more than 1495 choices:
    // every saved choice is followed by a step to a cell not visited before.
    static constexpr int LARGEST_SHORTCUT_AREA = MAX_SAVED_BRANCHES + 1;

    bool MirrorFree(const Border& border, int x, int y) const;
    int AreaOf(int x, int y);
    bool WitnessesHold(int x, int y, int area) const;
    int Label(int x, int y);
    void MarkStale(int x, int y);
    void AddBorder(int area, const LatticeNode& neighbour);
    void PutCentralDotsFirst(int area);

    VisitGrid areaOf_{};
    VisitGrid labelEpoch_{};
    int32_t epoch_ = 1;
    int areaCount_ = 0;
    std::array<int32_t, MAX_CELLS> areaSize_{};
    std::array<int32_t, MAX_CELLS> borderStart_{};
    std::array<int32_t, MAX_CELLS> borderCount_{};
    std::array<bool, MAX_CELLS> stale_{};
    std::array<int32_t, MAX_CELLS> areaLabel_{};
    std::array<Border, POOL_SIZE> pool_{};
    int poolUsed_ = 0;
    std::array<int32_t, MAX_REGIONS + 1> regionSeenBy_{};
    int32_t labelNumber_ = 0;
    std::array<GridPos, MAX_CELLS> stack_{};
    // Per cell: the label of its area when its witnesses were found, and the
    // witnesses' places in the pool.
    VisitGrid witnessLabel_{};
    VisitGrid witnessFirst_{};
    VisitGrid witnessSecond_{};
};

// The unowned-reach pass's index, told of every change within a solve.
extern UnownedAreaIndex reachAreas;
