// Analyses kept by dot layout. The window asks for the analysis of its board
// after every move; the analysis itself can take far longer than a move may,
// so it runs once per dot layout and is then only looked up.
#pragma once

#include <array>
#include <cstdint>

#include "board/board_state.h"
#include "solver/division.h"

class AnalysisCache {
public:
    // The analysis kept for the board's size and dots (a closed dot counts as
    // its colour), or none.
    const PuzzleAnalysis* Find(const BoardState& board) const;

    // Keeps the analysis of the board's puzzle in place of any other; an
    // unknown one (a stopped analysis) is not kept.
    void Keep(const BoardState& board, const PuzzleAnalysis& analysis);

private:
    bool valid_ = false;
    int width_ = 0;
    int height_ = 0;
    std::array<std::array<int8_t, LATTICE_DIM>, LATTICE_DIM> dots_{};
    PuzzleAnalysis analysis_;
};
