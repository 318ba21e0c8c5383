#include "solver/hint.h"

#include <optional>

#include "solver/answer_check.h"
#include "solver/passes.h"
#include "solver/written_nodes.h"

namespace {

// The player's board, while the deduction uses the board.
BoardState playerBoard;

// The first boundary in scan order that `deduced` has as a wall and the
// player has not drawn.
std::optional<LatticePos> FirstNewWall(const Division& division, const BoardState& deduced)
{
    for (int x = 2; x <= 2 * board.boardWidth; ++x)
        for (int y = 2; y <= 2 * board.boardHeight; ++y)
            if (IsEdgePosition(x, y) && deduced.lattice[x][y].state == NODE_WALL
                && playerBoard.lattice[x][y].state != NODE_WALL && IsBoundary(division, x, y))
                return LatticePos{x, y};
    return std::nullopt;
}

// Draws the player's walls that are boundaries into the seeded puzzle; they
// cut the floods as the solver's own walls do. Open marks are left out: the
// solver sets them only between cells a block already owns, and an open
// edge beside an unowned cell would stop a block's flood.
void DrawCorrectWalls(const Division& division)
{
    for (int x = 2; x <= 2 * board.boardWidth; ++x)
        for (int y = 2; y <= 2 * board.boardHeight; ++y)
            if (IsEdgePosition(x, y) && playerBoard.lattice[x][y].state == NODE_WALL && IsBoundary(division, x, y)
                && board.lattice[x][y].state == NODE_EMPTY)
                board.lattice[x][y].state = NODE_WALL;
}

std::optional<LatticePos> DeducedWall(const Division& division)
{
    playerBoard = board;
    StopNotingWrites();
    board.statusCode = STATUS_NONE;
    SeedRegions();
    std::optional<LatticePos> wall;
    if (board.statusCode == STATUS_NONE) {
        DrawCorrectWalls(division);
        // The automatic solve's steps, watched for the first new wall.
        for (SolveStep step = SolveStep::ROUND; !wall && step != SolveStep::DONE;) {
            step = TakeSolveStep(step);
            wall = FirstNewWall(division, board);
        }
    }
    board = playerBoard;
    return wall;
}

} // namespace

Hint FindHint(const PuzzleAnalysis& analysis)
{
    const AnswerJudgement judgement = JudgeAnswer(analysis);
    switch (judgement.verdict) {
    case AnswerVerdict::UNSOLVABLE: return {HintKind::UNSOLVABLE, {}};
    case AnswerVerdict::AMBIGUOUS: return {HintKind::AMBIGUOUS, {}};
    case AnswerVerdict::WRONG: return {HintKind::WRONG, judgement.mark};
    case AnswerVerdict::CORRECT: return {HintKind::NONE, {}};
    case AnswerVerdict::INCOMPLETE: break;
    }
    if (const auto wall = DeducedWall(analysis.first))
        return {HintKind::WALL, *wall};
    // Deduction stalls on a puzzle beyond the solver, which leaves the
    // boundaries in plain scan order.
    if (const auto missing = FirstMissingBoundary(analysis.first))
        return {HintKind::WALL, *missing};
    return {HintKind::NONE, {}};
}

const char* HintKindName(HintKind kind)
{
    switch (kind) {
    case HintKind::WALL: return "wall";
    case HintKind::WRONG: return "wrong";
    case HintKind::NONE: return "none";
    case HintKind::AMBIGUOUS: return "ambiguous";
    case HintKind::UNSOLVABLE: return "unsolvable";
    }
    return "-";
}
