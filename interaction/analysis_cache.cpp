/*
 * Remembers one analysis together with the board size and dots it was made for. Keep overwrites
 * that single entry, and Find returns it only while size and dots still match, so walls, shading
 * and owners play no part.
 */
#include "interaction/analysis_cache.h"

// Only the interior is compared: dots stand nowhere else.
const PuzzleAnalysis* AnalysisCache::Find(const BoardState& board) const
{
    if (!valid_ || width_ != board.boardWidth || height_ != board.boardHeight)
        return nullptr;
    for (int x = 2; x <= 2 * board.boardWidth; ++x)
        for (int y = 2; y <= 2 * board.boardHeight; ++y)
            if (dots_[x][y] != board.lattice[x][y].dot % DOT_CLOSED)
                return nullptr;
    // Points into the cache itself, so the next Keep that stores something changes what the caller
    // sees.
    return &analysis_;
}

void AnalysisCache::Keep(const BoardState& board, const PuzzleAnalysis& analysis)
{
    // Returning before any write leaves the earlier entry whole and still findable.
    if (analysis.divisions == DIVISIONS_UNKNOWN)
        return;
    width_ = board.boardWidth;
    height_ = board.boardHeight;
    for (int x = 2; x <= 2 * board.boardWidth; ++x)
        for (int y = 2; y <= 2 * board.boardHeight; ++y)
            dots_[x][y] = static_cast<int8_t>(board.lattice[x][y].dot % DOT_CLOSED);
    analysis_ = analysis;
    valid_ = true;
}
