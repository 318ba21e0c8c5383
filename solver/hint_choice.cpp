#include "solver/hint_choice.h"

#include <algorithm>

#include "solver/work_areas.h"

namespace {

int SquaredDistance(LatticePos a, LatticePos b)
{
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

// The cells of each block of the division, by the lattice position of its
// dot.
class BlockCells {
public:
    BlockCells(const BoardState& board, const Division& division) : division_(division)
    {
        for (int x = 2; x <= 2 * board.boardWidth; x += 2)
            for (int y = 2; y <= 2 * board.boardHeight; y += 2)
                ++cells_[Index(division.DotOfCell(x, y))];
    }

    // The smaller of the two blocks that the edge parts.
    int SmallerBeside(LatticePos edge) const
    {
        const auto [a, b] = CellsBeside(edge);
        return std::min(CellsOfBlockAt(a), CellsOfBlockAt(b));
    }

private:
    static int Index(LatticePos dot) { return dot.x * LATTICE_DIM + dot.y; }
    int CellsOfBlockAt(LatticePos cell) const { return cells_[Index(division_.DotOfCell(cell.x, cell.y))]; }

    const Division& division_;
    std::vector<int> cells_ = std::vector<int>(LATTICE_DIM * LATTICE_DIM, 0);
};

} // namespace

LatticePos HintFocus(const BoardState& board)
{
    // A file in any other mode may carry a stale history, and any history
    // may name a position off the board.
    const int moves = board.historyCount;
    if (board.editMode == MODE_SOLVE_EDITED && moves > 0 && moves <= HISTORY_CAPACITY) {
        const LatticePos last{board.histX[moves - 1], board.histY[moves - 1]};
        if (IsInsideFrame(board, last.x, last.y))
            return last;
    }
    return {board.boardWidth + 1, board.boardHeight + 1};
}

LatticePos ChooseHintWall(const BoardState& board, const Division& division, LatticePos focus,
    const std::vector<LatticePos>& candidates)
{
    const BlockCells blocks(board, division);
    const auto order = [&](LatticePos edge) {
        return std::pair{SquaredDistance(edge, focus), blocks.SmallerBeside(edge)};
    };
    // min_element keeps the first of equals, which is the first in scan order.
    return *std::min_element(candidates.begin(), candidates.end(),
        [&](LatticePos a, LatticePos b) { return order(a) < order(b); });
}
