// One more dot that leaves a puzzle with exactly one division: for an
// author whose puzzle still has several, the place where a single white dot
// settles the rest.
//
// Every lattice position a dot may stand on (a cell centre, an edge or a
// vertex, 2..2W by 2..2H) without one is tried in a fixed order, and the
// first whose board has one division, as the division search counts it, is
// the answer. The order: positions inside larger open areas first (the
// 4-connected areas of open cells, solver/division.h; a position is inside
// one when all the cells around it are), and among equals the scan order,
// x outer and y inner, as marks are named elsewhere. So the answer is
// exact and the same every time, and "none" means no position works.
#pragma once

#include <memory>

#include "board/board_state.h"
#include "solver/division.h"
#include "solver/division_search.h"
#include "solver/stop_signal.h"

enum class DotSuggestionKind {
    FOUND,    // a dot at `at` leaves exactly one division
    NONE,     // no single added dot does
    UNKNOWN,  // stopped before it knew
};

struct DotSuggestion {
    DotSuggestionKind kind = DotSuggestionKind::NONE;
    LatticePos at;  // meaningful for FOUND
};

// A finder and its work areas (a division search and a scratch board),
// allocated once and reused. One finder serves one thread at a time.
class UniqueDotFinder {
public:
    UniqueDotFinder();
    ~UniqueDotFinder();
    UniqueDotFinder(const UniqueDotFinder&) = delete;
    UniqueDotFinder& operator=(const UniqueDotFinder&) = delete;

    // Reads the size and dots of `board`; UNKNOWN once `stop` asks it to stop.
    DotSuggestion Find(const BoardState& board, const StopSignal& stop = {});

private:
    DivisionSearch search_;
    std::unique_ptr<BoardState> scratch_;
    std::unique_ptr<OpenCells> open_;
    std::unique_ptr<Division> first_;
    std::unique_ptr<Division> second_;
};
