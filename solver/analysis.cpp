/*
 * Counts the divisions of a puzzle, grades a puzzle that has just one, and writes a division onto
 * a board. The exact search supplies the count and the divisions, while the automatic solver runs
 * only for the grade and on a scratch copy, so the caller's board keeps its marks. Laying a
 * division needs no analyser and rewrites the given board in place.
 */
#include "solver/analysis.h"

#include "solver/solver.h"

PuzzleAnalyser::PuzzleAnalyser()
    : solve_(std::make_unique<SolveContext>()),
      scratch_(std::make_unique<BoardState>()),
      first_(std::make_unique<Division>()),
      second_(std::make_unique<Division>())
{
}

// Defined here because unique_ptr needs the complete SolveContext to delete it, and the header
// only declares that type.
PuzzleAnalyser::~PuzzleAnalyser() = default;

Difficulty PuzzleAnalyser::Grade(const BoardState& board)
{
    *scratch_ = board;
    RunAutoSolve(*scratch_, *solve_);
    // A status left by the solver outranks its trial count: the grade is then SEARCH even if trial
    // steps were taken.
    if (scratch_->statusCode != STATUS_NONE)
        return Difficulty::SEARCH;
    return solve_->trialSteps > 0 ? Difficulty::TRIAL : Difficulty::DEDUCTION;
}

int PuzzleAnalyser::CountDivisions(const BoardState& board, const StopSignal& stop)
{
    return search_.Count(board, *first_, *second_, stop);
}

PuzzleAnalysis PuzzleAnalyser::Analyse(const BoardState& board, const StopSignal& stop)
{
    PuzzleAnalysis analysis;
    analysis.divisions = search_.Count(board, analysis.first, analysis.second, stop);
    // Any other count, a stopped search included, keeps the default difficulty NONE.
    if (analysis.divisions == 1)
        analysis.difficulty = Grade(board);
    return analysis;
}

void LayDivision(BoardState& board, const Division& division)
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
            // Strips the closed part first, so that a dot that was already closed is not closed
            // twice below.
            node.dot %= DOT_CLOSED;
            if (node.dot != DOT_NONE) {
                node.owner = ++regions;
                node.dot += DOT_CLOSED;
            }
        }
    }
    // Needs the first pass to be complete: a cell copies the id from its dot's node, which may
    // come later in scan order.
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
            // An odd x puts the edge between left and right cells, an even x between upper and
            // lower ones: edge (3, 2) compares cells (2, 2) and (4, 2).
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
