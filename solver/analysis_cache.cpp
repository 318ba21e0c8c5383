/*
 * Keeps one analysis together with the size and dot colours it was made for. Each request compares
 * these with the global board and analyses again only when they differ.
 */
#include "solver/analysis_cache.h"

#include <array>

namespace {

using DotLayout = std::array<std::array<int8_t, LATTICE_DIM>, LATTICE_DIM>;

struct KeptAnalysis {
    bool valid = false;
    int width = 0;
    int height = 0;
    DotLayout dots{};
    PuzzleAnalysis analysis;
};

KeptAnalysis kept;

// Only the interior is compared: dots stand nowhere else.
bool LayoutIsKept()
{
    if (!kept.valid || kept.width != board.boardWidth || kept.height != board.boardHeight)
        return false;
    for (int x = 2; x <= 2 * board.boardWidth; ++x)
        for (int y = 2; y <= 2 * board.boardHeight; ++y)
            if (kept.dots[x][y] != board.lattice[x][y].dot % DOT_CLOSED)
                return false;
    return true;
}

void KeepLayout()
{
    kept.width = board.boardWidth;
    kept.height = board.boardHeight;
    // Values outside the current size may be left from a larger board; they are not compared,
    // because a size change already fails the match.
    for (int x = 2; x <= 2 * board.boardWidth; ++x)
        for (int y = 2; y <= 2 * board.boardHeight; ++y)
            kept.dots[x][y] = static_cast<int8_t>(board.lattice[x][y].dot % DOT_CLOSED);
}

} // namespace

// The reference points into the single kept entry, so a later call that analyses anew overwrites
// what the caller still holds.
const PuzzleAnalysis& BoardAnalysis()
{
    if (!LayoutIsKept()) {
        kept.analysis = AnalysePuzzle();
        KeepLayout();
        kept.valid = true;
    }
    return kept.analysis;
}

bool BoardAnalysisIsKept() { return LayoutIsKept(); }
