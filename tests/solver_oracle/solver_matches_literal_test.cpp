// The solver must give exactly the results of the step-by-step algorithm:
// the same verdict, mark, open-cell count and lattice, node for node.
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "literal_solver.h"
#include "solver/puzzle_generator.h"
#include "solver/solver.h"
#include "support/board_fixture.h"
#include "support/solver_fixtures.h"

namespace {

std::string Difference(const BoardState& fast, const BoardState& literal)
{
    std::ostringstream out;
    if (fast.statusCode != literal.statusCode)
        out << "status " << fast.statusCode << " vs " << literal.statusCode << '\n';
    if (fast.markX != literal.markX || fast.markY != literal.markY)
        out << "mark (" << fast.markX << ", " << fast.markY << ") vs (" << literal.markX << ", " << literal.markY
            << ")\n";
    if (fast.openCellCount != literal.openCellCount)
        out << "open cells " << fast.openCellCount << " vs " << literal.openCellCount << '\n';
    for (int x = 0; x <= 2 * fast.boardWidth + 2; ++x) {
        for (int y = 0; y <= 2 * fast.boardHeight + 2; ++y) {
            const LatticeNode& a = fast.lattice[x][y];
            const LatticeNode& b = literal.lattice[x][y];
            if (a.state != b.state || a.dot != b.dot || a.owner != b.owner) {
                out << "node (" << x << ", " << y << "): " << a.state << '/' << a.dot << '/' << a.owner << " vs "
                    << b.state << '/' << b.dot << '/' << b.owner << '\n';
                return out.str();
            }
        }
    }
    if (!out.str().empty())
        out << "solver:\n" << BoardPicture(fast) << "step by step:\n" << BoardPicture(literal);
    return out.str();
}

// Solves the board's puzzle both ways; returns the verdict.
int ExpectSameSolve()
{
    static BoardState puzzle, fast;
    puzzle = board;
    SolveBoard();
    fast = board;
    board = puzzle;
    literal::RunAutoSolve();
    const std::string difference = Difference(fast, board);
    EXPECT_EQ(difference, "") << "puzzle:\n" << BoardPicture(puzzle);
    return fast.statusCode;
}

struct Sizes {
    int width, height, puzzles;
};

TEST(SolverMatchesLiteral, OnGeneratedPuzzles)
{
    const Sizes sizes[] = {{6, 6, 60}, {10, 10, 40}, {7, 15, 20}, {20, 20, 6}, {25, 38, 2}};
    int verdicts[3] = {};
    for (const Sizes& s : sizes) {
        for (const BlockSizes blocks : {BlockSizes::MIXED, BlockSizes::SMALL, BlockSizes::LARGE}) {
            for (int seed = 0; seed < s.puzzles; ++seed) {
                SCOPED_TRACE(testing::Message() << s.width << " x " << s.height << " seed " << seed << " blocks "
                                                << static_cast<int>(blocks));
                LayGeneratedPuzzle(s.width, s.height, 1000 + seed, blocks);
                const int verdict = ExpectSameSolve();
                if (verdict >= 0 && verdict < 3)
                    ++verdicts[verdict];
                if (HasFailure())
                    return;
            }
        }
    }
    // The comparison means something only if it covered every outcome the
    // generator's puzzles reach.
    EXPECT_GT(verdicts[STATUS_NONE], 0);
    EXPECT_GT(verdicts[STATUS_UNSOLVABLE], 0);
}

// A random dot somewhere inside the frame: a cell centre, an edge or a vertex.
void PlaceRandomDot(std::mt19937& random, int32_t dot)
{
    const int x = 2 + static_cast<int>(random() % (2 * board.boardWidth - 1));
    const int y = 2 + static_cast<int>(random() % (2 * board.boardHeight - 1));
    board.lattice[x][y].dot = dot;
}

// Removes the n-th dot in scan order, if there is one.
void RemoveDot(int n)
{
    for (int x = 2; x <= 2 * board.boardWidth; ++x)
        for (int y = 2; y <= 2 * board.boardHeight; ++y)
            if (board.lattice[x][y].dot > 0 && n-- == 0) {
                board.lattice[x][y].dot = DOT_NONE;
                return;
            }
}

TEST(SolverMatchesLiteral, OnRandomAndDamagedPuzzles)
{
    std::mt19937 random(4242);
    int verdicts[3] = {};
    for (int round = 0; round < 2000; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        const int width = 1 + static_cast<int>(random() % 10);
        const int height = 1 + static_cast<int>(random() % 10);
        if (round % 2 == 0) {
            // Dots anywhere, sparse or dense.
            StartBoard(width, height);
            const int dots = 1 + static_cast<int>(random() % (width * height / 2 + 1));
            for (int i = 0; i < dots; ++i)
                PlaceRandomDot(random, 1 + static_cast<int>(random() % 2));
        } else {
            // A puzzle that has a solution, then damaged: a dot removed,
            // added or recoloured.
            LayGeneratedPuzzle(width, height, random(), round % 3 == 0 ? BlockSizes::SMALL : BlockSizes::MIXED);
            switch (random() % 3) {
            case 0: RemoveDot(static_cast<int>(random() % 8)); break;
            case 1: PlaceRandomDot(random, 1 + static_cast<int>(random() % 2)); break;
            default: break;
            }
        }
        // Leftovers of an earlier solve must not matter.
        if (round % 5 == 0)
            board.lattice[2][2].state = CELL_BLACK;
        const int verdict = ExpectSameSolve();
        if (verdict >= 0 && verdict < 3)
            ++verdicts[verdict];
        if (HasFailure())
            return;
    }
    // The comparison means something only if it covered every outcome.
    EXPECT_GT(verdicts[STATUS_NONE], 100);
    EXPECT_GT(verdicts[STATUS_INVALID], 100);
    EXPECT_GT(verdicts[STATUS_UNSOLVABLE], 20);
}

// On boards of more than 1496 cells a flood can give up, and the solver takes
// its shortcuts only where it can tell that no flood would: whole puzzles,
// whose forced-expansion floods stay short, and puzzles with 40 to 45 % of
// their dots taken away, which leave unowned areas of more than 1496 cells.
TEST(SolverMatchesLiteral, OnBoardsWhereFloodsCanGiveUp)
{
    struct Case {
        int width, height;
        BlockSizes blocks;
        uint64_t seed;
        double removedShare;
    };
    const Case cases[] = {
        {39, 39, BlockSizes::MIXED, 3, 0},
        {39, 39, BlockSizes::MIXED, 4, 0},
        {39, 39, BlockSizes::SMALL, 4, 0},
        {48, 48, BlockSizes::MIXED, 16, 0.44},
        {48, 48, BlockSizes::SMALL, 3, 0.43},
        {48, 48, BlockSizes::LARGE, 2, 0.42},
        {48, 48, BlockSizes::LARGE, 5, 0.45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " seed " << c.seed << " blocks "
                                        << static_cast<int>(c.blocks) << " dots removed " << c.removedShare);
        LayGeneratedPuzzle(c.width, c.height, c.seed, c.blocks);
        RemoveDots(board, c.removedShare, c.seed);
        ExpectSameSolve();
    }
}

// Floods over more than 1496 cells give up: two dots far apart on an empty
// 48 x 48 board.
TEST(SolverMatchesLiteral, WhenFloodsGiveUp)
{
    StartBoard(10, 10);
    board.boardWidth = 48;
    board.boardHeight = 48;
    ResetBoard(board);
    PlaceDots({{49, 49, DOT_WHITE}, {3, 3, DOT_BLACK}});
    ExpectSameSolve();
}

} // namespace
