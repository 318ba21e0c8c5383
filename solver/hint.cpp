#include "solver/hint.h"

#include <memory>
#include <optional>

#include "solver/answer_check.h"
#include "solver/passes.h"

namespace {

// The first boundary in scan order that `deduced` has as a wall and the
// player has not drawn.
std::optional<LatticePos> FirstNewWall(const BoardState& player, const Division& division, const BoardState& deduced)
{
    for (int x = 2; x <= 2 * player.boardWidth; ++x)
        for (int y = 2; y <= 2 * player.boardHeight; ++y)
            if (IsEdgePosition(x, y) && deduced.lattice[x][y].state == NODE_WALL
                && player.lattice[x][y].state != NODE_WALL && IsBoundary(division, x, y))
                return LatticePos{x, y};
    return std::nullopt;
}

// Draws the player's walls that are boundaries into the seeded puzzle; they
// cut the floods as the solver's own walls do. Open marks are left out: the
// solver sets them only between cells a block already owns, and an open
// edge beside an unowned cell would stop a block's flood.
void DrawCorrectWalls(const BoardState& player, const Division& division, BoardState& deduced)
{
    for (int x = 2; x <= 2 * player.boardWidth; ++x)
        for (int y = 2; y <= 2 * player.boardHeight; ++y)
            if (IsEdgePosition(x, y) && player.lattice[x][y].state == NODE_WALL && IsBoundary(division, x, y)
                && deduced.lattice[x][y].state == NODE_EMPTY)
                deduced.lattice[x][y].state = NODE_WALL;
}

std::optional<LatticePos> DeducedWall(const BoardState& player, const Division& division, SolveContext& solve)
{
    // A hint is asked for now and then; a copy for each costs little beside
    // the deduction.
    const auto deduced = std::make_unique<BoardState>(player);
    solve.board = deduced.get();
    solve.written.Stop();
    deduced->statusCode = STATUS_NONE;
    SeedRegions(solve);
    std::optional<LatticePos> wall;
    if (deduced->statusCode == STATUS_NONE) {
        DrawCorrectWalls(player, division, *deduced);
        // The automatic solve's steps, watched for the first new wall.
        for (SolveStep step = SolveStep::ROUND; !wall && step != SolveStep::DONE;) {
            step = TakeSolveStep(solve, step);
            wall = FirstNewWall(player, division, *deduced);
        }
    }
    solve.board = nullptr;
    return wall;
}

} // namespace

Hint FindHint(const BoardState& board, const PuzzleAnalysis& analysis, SolveContext& solve)
{
    const AnswerJudgement judgement = JudgeAnswer(board, analysis);
    switch (judgement.verdict) {
    case AnswerVerdict::UNSOLVABLE: return {HintKind::UNSOLVABLE, {}};
    case AnswerVerdict::AMBIGUOUS: return {HintKind::AMBIGUOUS, {}};
    case AnswerVerdict::UNKNOWN: return {HintKind::UNKNOWN, {}};
    case AnswerVerdict::WRONG: return {HintKind::WRONG, judgement.mark};
    case AnswerVerdict::CORRECT: return {HintKind::NONE, {}};
    case AnswerVerdict::INCOMPLETE: break;
    }
    if (const auto wall = DeducedWall(board, analysis.first, solve))
        return {HintKind::WALL, *wall};
    // Deduction stalls on a puzzle beyond the solver, which leaves the
    // boundaries in plain scan order.
    if (const auto missing = FirstMissingBoundary(board, analysis.first))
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
    case HintKind::UNKNOWN: return "unknown";
    }
    return "-";
}
