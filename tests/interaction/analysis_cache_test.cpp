// The analysis is kept per dot layout and size, so that a move never waits
// for it.
#include <gtest/gtest.h>

#include <functional>

#include "interaction/analysis_cache.h"
#include "interaction/puzzle_tools.h"
#include "support/board_fixture.h"
#include "support/solver_fixtures.h"
#include "support/tool_fixtures.h"

namespace {

// Fills in the count of divisions alone, which is the field these tests tell one analysis from
// another by.
PuzzleAnalysis AnalysisOf(int divisions)
{
    PuzzleAnalysis analysis;
    analysis.divisions = divisions;
    return analysis;
}

TEST(AnalysisCache, FindsTheKeptAnalysisUntilTheDotsOrSizeChange)
{
    struct Case {
        const char* name;
        std::function<void()> change;
        bool kept;
    };
    const Case cases[] = {
        {"a wall", [] { board.lattice[5][2].state = NODE_WALL; }, true},
        {"the automatic solve's closed dots", [] { SolveBoard(); }, true},
        {"a recoloured dot", [] { board.lattice[6][3].dot = DOT_WHITE; }, false},
        {"a dot taken away", [] { board.lattice[3][3].dot = DOT_NONE; }, false},
        {"the same dots on a taller board",
            [] {
                // The height is set before the reset and the dots are laid again after it, so the
                // size is what makes this lookup miss.
                board.boardHeight = 3;
                ResetBoard(board);
                PlaceDots({{3, 3, DOT_WHITE}, {6, 3, DOT_BLACK}});
            },
            false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnalysisCache cache;
        StartTwoBlockPuzzle();
        // A miss on the new cache shows that a later hit can come only from the Keep below, not
        // from an earlier case.
        EXPECT_EQ(cache.Find(board), nullptr);
        cache.Keep(board, AnalysisOf(1));
        c.change();
        const PuzzleAnalysis* found = cache.Find(board);
        EXPECT_EQ(found != nullptr, c.kept);
        // The pointer is null in the cases that expect a miss, so the count is read only after a
        // hit.
        if (found) {
            EXPECT_EQ(found->divisions, 1);
        }
    }
}

TEST(AnalysisCache, KeepsNoStoppedAnalysis)
{
    AnalysisCache cache;
    StartTwoBlockPuzzle();
    // A stopped search has no verdict on the dots; kept, it would answer later lookups as if it
    // had one.
    cache.Keep(board, AnalysisOf(DIVISIONS_UNKNOWN));
    EXPECT_EQ(cache.Find(board), nullptr);
}

TEST(BoardAnalysis, AnalysesEachLayoutOnce)
{
    StartTwoBlockPuzzle();
    EXPECT_EQ(BoardAnalysis().divisions, 1);
    EXPECT_TRUE(BoardAnalysisIsKept());
    // A wall is a player's mark and not part of the dot layout, so the analysis must still be
    // found.
    board.lattice[5][2].state = NODE_WALL;
    EXPECT_TRUE(BoardAnalysisIsKept());

    StartAmbiguousPuzzle();
    EXPECT_FALSE(BoardAnalysisIsKept());
    EXPECT_EQ(BoardAnalysis().divisions, MANY_DIVISIONS);
    EXPECT_TRUE(BoardAnalysisIsKept());
}

} // namespace
