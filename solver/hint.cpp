#include "solver/hint.h"

#include <memory>
#include <optional>
#include <vector>

#include "solver/answer_check.h"
#include "solver/hint_choice.h"
#include "solver/passes.h"

namespace {

// The walls a hint may draw: boundaries of the one division; on a puzzle
// with more, boundaries of both divisions the analysis found. With more
// than one division the deduction alone makes a wall common to all; the
// two known ones check it once more.
struct HintedDivisions {
    const Division& first;
    const Division* second = nullptr;

    bool HaveBoundary(int x, int y) const
    {
        return IsBoundary(first, x, y) && (second == nullptr || IsBoundary(*second, x, y));
    }
};

// The edges inside the frame for which `keep(x, y)` holds, in scan order.
template <typename Keep>
std::vector<LatticePos> EdgesWhere(const BoardState& board, Keep keep)
{
    std::vector<LatticePos> edges;
    for (int x = 2; x <= 2 * board.boardWidth; ++x)
        for (int y = 2; y <= 2 * board.boardHeight; ++y)
            if (IsEdgePosition(x, y) && keep(x, y))
                edges.push_back({x, y});
    return edges;
}

// The edges that deduction has walled and the player has left blank.
std::vector<LatticePos> NewWalls(const BoardState& player, const BoardState& deduced, const HintedDivisions& divisions)
{
    return EdgesWhere(player, [&](int x, int y) {
        return deduced.lattice[x][y].state == NODE_WALL && player.lattice[x][y].state == NODE_EMPTY
            && divisions.HaveBoundary(x, y);
    });
}

// The boundaries of the division that the player has left blank.
std::vector<LatticePos> MissingBoundaries(const BoardState& player, const Division& division)
{
    return EdgesWhere(player,
        [&](int x, int y) { return player.lattice[x][y].state == NODE_EMPTY && IsBoundary(division, x, y); });
}

// Draws the player's walls that are boundaries into the seeded puzzle; they
// cut the floods as the solver's own walls do. Open marks are left out: the
// solver sets them only between cells a block already owns, and an open
// edge beside an unowned cell would stop a block's flood.
void DrawCorrectWalls(const BoardState& player, const Division& division, BoardState& deduced)
{
    const auto correct = [&](int x, int y) {
        return player.lattice[x][y].state == NODE_WALL && deduced.lattice[x][y].state == NODE_EMPTY
            && IsBoundary(division, x, y);
    };
    for (const LatticePos wall : EdgesWhere(player, correct))
        deduced.lattice[wall.x][wall.y].state = NODE_WALL;
}

// The rule behind a wall that the deduction drew. Where the cells on both
// sides belonged to different blocks before the wall was drawn, the wall is
// told by the later of their claims: the earlier cell was known before, so
// the later one is what the player learns. A cell claimed as the mirror of
// another is known only through its block. Otherwise the wall can only be
// the mirror of another wall.
HintRule RuleOfWall(const DeductionRecord& record, const BoardState& deduced, LatticePos edge)
{
    const auto [a, b] = CellsBeside(edge);
    const int ownerA = deduced.lattice[a.x][a.y].owner;
    const int ownerB = deduced.lattice[b.x][b.y].owner;
    const int32_t walled = record.order[edge.x][edge.y];
    const bool sidesKnown = ownerA > 0 && ownerB > 0 && ownerA != ownerB && record.order[a.x][a.y] < walled
        && record.order[b.x][b.y] < walled;
    if (!sidesKnown)
        return HintRule::SYMMETRY;
    const LatticePos later = record.order[a.x][a.y] > record.order[b.x][b.y] ? a : b;
    switch (record.claimedBy[later.x][later.y]) {
    case Deduction::SEEDING: return HintRule::SEEDING;
    case Deduction::REACH: return HintRule::REACH;
    case Deduction::EXPANSION: return HintRule::EXPANSION;
    case Deduction::TRIAL: return HintRule::TRIAL;
    case Deduction::MIRROR:
    case Deduction::NONE: break;
    }
    return HintRule::BETWEEN_BLOCKS;
}

// The wall of the earliest deduction step that walls an edge the player
// left blank, chosen as ChooseHintWall does, with its rule; none when
// deduction stalls or meets a contradiction first. With `playersWalls`
// the deduction starts from the player's walls that are boundaries of the
// one division.
std::optional<Hint> DeducedWall(const BoardState& player, const HintedDivisions& divisions, bool playersWalls,
    SolveContext& solve)
{
    // A hint is asked for now and then; a copy for each costs little beside
    // the deduction.
    const auto deduced = std::make_unique<BoardState>(player);
    const auto record = std::make_unique<DeductionRecord>();
    solve.board = deduced.get();
    solve.record = record.get();
    solve.written.Stop();
    deduced->statusCode = STATUS_NONE;
    SeedRegions(solve);
    const LatticePos focus = HintFocus(player);
    std::optional<Hint> hint;
    if (deduced->statusCode == STATUS_NONE) {
        if (playersWalls)
            DrawCorrectWalls(player, divisions.first, *deduced);
        // The automatic solve's steps, watched for the first that walls a
        // new edge. A step that meets a contradiction proves nothing.
        for (SolveStep step = SolveStep::ROUND; !hint && step != SolveStep::DONE;) {
            step = TakeSolveStep(solve, step);
            if (deduced->statusCode == STATUS_INVALID)
                break;
            const std::vector<LatticePos> walls = NewWalls(player, *deduced, divisions);
            if (walls.empty())
                continue;
            const LatticePos at = ChooseHintWall(player, divisions.first, focus, walls);
            hint = Hint{HintKind::WALL, at, RuleOfWall(*record, *deduced, at)};
        }
    }
    solve.board = nullptr;
    solve.record = nullptr;
    return hint;
}

Hint UniqueHint(const BoardState& board, const Division& division, SolveContext& solve)
{
    if (const auto wall = DeducedWall(board, {division}, true, solve))
        return *wall;
    // Deduction stalls on a puzzle beyond the solver; the one division
    // still knows every boundary.
    const std::vector<LatticePos> missing = MissingBoundaries(board, division);
    if (missing.empty())
        return {HintKind::NONE, {}};
    return {HintKind::WALL, ChooseHintWall(board, division, HintFocus(board), missing), HintRule::ANALYSIS};
}

Hint CommonWallHint(const BoardState& board, const PuzzleAnalysis& analysis, SolveContext& solve)
{
    // The player's walls may belong to one division and not to another, so
    // the deduction starts from the dots alone.
    std::optional<Hint> wall = DeducedWall(board, {analysis.first, &analysis.second}, false, solve);
    if (!wall)
        return {HintKind::AMBIGUOUS, {}};
    wall->kind = HintKind::COMMON_WALL;
    return *wall;
}

} // namespace

Hint FindHint(const BoardState& board, const PuzzleAnalysis& analysis, SolveContext& solve)
{
    const AnswerJudgement judgement = JudgeAnswer(board, analysis);
    switch (judgement.verdict) {
    case AnswerVerdict::UNSOLVABLE: return {HintKind::UNSOLVABLE, {}};
    case AnswerVerdict::AMBIGUOUS: return CommonWallHint(board, analysis, solve);
    case AnswerVerdict::UNKNOWN: return {HintKind::UNKNOWN, {}};
    case AnswerVerdict::WRONG: return {HintKind::WRONG, judgement.mark};
    case AnswerVerdict::CORRECT: return {HintKind::NONE, {}};
    case AnswerVerdict::INCOMPLETE: break;
    }
    return UniqueHint(board, analysis.first, solve);
}

const char* HintKindName(HintKind kind)
{
    switch (kind) {
    case HintKind::WALL: return "wall";
    case HintKind::COMMON_WALL: return "common";
    case HintKind::WRONG: return "wrong";
    case HintKind::NONE: return "none";
    case HintKind::AMBIGUOUS: return "ambiguous";
    case HintKind::UNSOLVABLE: return "unsolvable";
    case HintKind::UNKNOWN: return "unknown";
    }
    return "-";
}

const char* HintRuleName(HintRule rule)
{
    switch (rule) {
    case HintRule::SEEDING: return "seeding";
    case HintRule::BETWEEN_BLOCKS: return "between";
    case HintRule::SYMMETRY: return "symmetry";
    case HintRule::REACH: return "reach";
    case HintRule::EXPANSION: return "expansion";
    case HintRule::TRIAL: return "trial";
    case HintRule::ANALYSIS: return "analysis";
    case HintRule::NONE: break;
    }
    return "-";
}
