#include "solver/analysis.h"

#include "solver/division_search.h"
#include "solver/solver.h"

namespace {

// The board as the caller had it, while the grading solve uses the board.
BoardState savedBoard;

} // namespace

Difficulty GradeUniquePuzzle()
{
    savedBoard = board;
    RunAutoSolve();
    const bool solved = board.statusCode == STATUS_NONE;
    const bool usedTrials = TrialStepsOfLastSolve() > 0;
    board = savedBoard;
    if (!solved)
        return Difficulty::SEARCH;
    return usedTrials ? Difficulty::TRIAL : Difficulty::DEDUCTION;
}

PuzzleAnalysis AnalysePuzzle()
{
    PuzzleAnalysis analysis;
    static DivisionSearch search;
    analysis.divisions = search.Count(board, analysis.first, analysis.second);
    if (analysis.divisions == 1)
        analysis.difficulty = GradeUniquePuzzle();
    return analysis;
}

void LayDivision(const Division& division)
{
    const int lastX = 2 * board.boardWidth;
    const int lastY = 2 * board.boardHeight;
    // Region ids go to the dots in scan order, as seeding gives them; a dot
    // off a cell centre also carries its id on its own node.
    int regions = 0;
    for (int x = 2; x <= lastX; ++x) {
        for (int y = 2; y <= lastY; ++y) {
            LatticeNode& node = board.lattice[x][y];
            node.state = NODE_EMPTY;
            node.owner = 0;
            node.dot %= DOT_CLOSED;
            if (node.dot != DOT_NONE) {
                node.owner = ++regions;
                node.dot += DOT_CLOSED;
            }
        }
    }
    for (int x = 2; x <= lastX; x += 2) {
        for (int y = 2; y <= lastY; y += 2) {
            const LatticePos dot = division.DotOfCell(x, y);
            const LatticeNode& dotNode = board.lattice[dot.x][dot.y];
            board.lattice[x][y].state = dotNode.dot % DOT_CLOSED + 1;
            board.lattice[x][y].owner = dotNode.owner;
        }
    }
    for (int x = 2; x <= lastX; ++x) {
        for (int y = 2; y <= lastY; ++y) {
            if (!IsEdgePosition(x, y))
                continue;
            const bool vertical = x % 2 != 0;
            const int before = vertical ? board.lattice[x - 1][y].owner : board.lattice[x][y - 1].owner;
            const int after = vertical ? board.lattice[x + 1][y].owner : board.lattice[x][y + 1].owner;
            board.lattice[x][y].state = before == after ? NODE_OPEN : NODE_WALL;
        }
    }
    board.openCellCount = 0;
    board.statusCode = STATUS_NONE;
    board.editMode = MODE_AUTO_SOLVED;
}

const char* DifficultyName(Difficulty difficulty)
{
    switch (difficulty) {
    case Difficulty::DEDUCTION: return "deduction";
    case Difficulty::TRIAL: return "trial";
    case Difficulty::SEARCH: return "search";
    case Difficulty::NONE: break;
    }
    return "-";
}
