// Which of several walls a hint shows: the next step from where the player
// works, not the first in scan order.
#pragma once

#include <utility>
#include <vector>

#include "board/board_state.h"
#include "solver/division.h"

// The two cells an edge parts: above and below a horizontal edge, left and
// right of a vertical one.
inline std::pair<LatticePos, LatticePos> CellsBeside(LatticePos edge)
{
    if (edge.x % 2 != 0)
        return {{edge.x - 1, edge.y}, {edge.x + 1, edge.y}};
    return {{edge.x, edge.y - 1}, {edge.x, edge.y + 1}};
}

// Where the player works: the position of the newest recorded move, or the
// board's centre when no move is recorded.
LatticePos HintFocus(const BoardState& board);

// Of the candidate edges, given in scan order, the one nearest `focus`; of
// equally near ones the one beside the smallest block of the division (the
// smaller of the two blocks it parts), then the first. Needs at least one
// candidate.
LatticePos ChooseHintWall(const BoardState& board, const Division& division, LatticePos focus,
    const std::vector<LatticePos>& candidates);
