#include "solver/answer_check.h"

namespace {

// The shade a cell of the dot at `dot` takes: a dot's value plus 1.
int32_t ShadeOfBlock(const GridPos& dot)
{
    return board.lattice[dot.x][dot.y].dot % DOT_CLOSED + 1;
}

bool IsWrongMark(const Division& division, int x, int y)
{
    const int32_t state = board.lattice[x][y].state;
    if (IsCellPosition(x, y))
        return state != NODE_EMPTY && state != ShadeOfBlock(division.DotOfCell(x, y));
    if (!IsEdgePosition(x, y))
        return false;
    const bool boundary = IsBoundary(division, x, y);
    return (state == NODE_WALL && !boundary) || (state == NODE_OPEN && boundary);
}

bool EveryBoundaryDrawn(const Division& division)
{
    for (int x = 2; x <= 2 * board.boardWidth; ++x)
        for (int y = 2; y <= 2 * board.boardHeight; ++y)
            if (IsEdgePosition(x, y) && board.lattice[x][y].state != NODE_WALL && IsBoundary(division, x, y))
                return false;
    return true;
}

} // namespace

bool IsBoundary(const Division& division, int x, int y)
{
    const bool vertical = x % 2 != 0;
    const GridPos& before = vertical ? division.DotOfCell(x - 1, y) : division.DotOfCell(x, y - 1);
    const GridPos& after = vertical ? division.DotOfCell(x + 1, y) : division.DotOfCell(x, y + 1);
    return !(before == after);
}

std::optional<LatticePos> FirstWrongMark(const Division& division)
{
    for (int x = 2; x <= 2 * board.boardWidth; ++x)
        for (int y = 2; y <= 2 * board.boardHeight; ++y)
            if (IsWrongMark(division, x, y))
                return LatticePos{x, y};
    return std::nullopt;
}

AnswerJudgement JudgeAnswer(const PuzzleAnalysis& analysis)
{
    if (analysis.divisions == 0)
        return {AnswerVerdict::UNSOLVABLE, {}};
    if (analysis.divisions == MANY_DIVISIONS)
        return {AnswerVerdict::AMBIGUOUS, {}};
    if (const auto wrong = FirstWrongMark(analysis.first))
        return {AnswerVerdict::WRONG, *wrong};
    if (!EveryBoundaryDrawn(analysis.first))
        return {AnswerVerdict::INCOMPLETE, {}};
    return {AnswerVerdict::CORRECT, {}};
}

const char* AnswerVerdictName(AnswerVerdict verdict)
{
    switch (verdict) {
    case AnswerVerdict::CORRECT: return "correct";
    case AnswerVerdict::INCOMPLETE: return "incomplete";
    case AnswerVerdict::WRONG: return "wrong";
    case AnswerVerdict::AMBIGUOUS: return "ambiguous";
    case AnswerVerdict::UNSOLVABLE: return "unsolvable";
    }
    return "-";
}
