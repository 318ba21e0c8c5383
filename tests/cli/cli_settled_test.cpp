// korvel-cli analyse --settled and suggest: the open cells of a puzzle and
// one more dot that leaves it one division, on files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "io/puzzle_file.h"
#include "support/board_fixture.h"
#include "support/cli_run.h"
#include "support/tool_fixtures.h"

namespace {

namespace fs = std::filesystem;

// The puzzle one dot settles, in a hand-solved state, so that suggest's OUT
// has to go back to creation mode.
void StartHandSolvedPuzzleOneDotSettles()
{
    StartPuzzleOneDotSettles();
    board.editMode = MODE_SOLVE_EDITED;
    board.lattice[3][2].state = NODE_WALL;
}

struct SettledCase {
    const char* name;
    std::function<void()> start;
    std::string analyse;  // the line analyse --settled prints
    std::string suggest;  // the line suggest prints
};

TEST(CliSettled, AnalyseCountsTheOpenCellsAndSuggestFindsTheDot)
{
    const SettledCase cases[] = {
        {"unique", StartTwoBlockPuzzle, "solutions=1 difficulty=deduction open=0\n", "suggest=none\n"},
        {"ambiguous", StartAmbiguousPuzzle, "solutions=2 difficulty=- open=4\n", "suggest=none\n"},
        {"settled by one dot", StartHandSolvedPuzzleOneDotSettles, "solutions=2 difficulty=- open=4\n", "suggest=9,2\n"},
        {"unsolvable", StartUnsolvablePuzzle, "solutions=0 difficulty=- open=9\n", "suggest=6,6\n"},
    };
    const std::string out = TempPath("suggested.kvs");
    for (const SettledCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.start();
        const std::string in = SavedBoard("settled.kvs");
        const CliRun analyse = RunCli(RunAnalyse, {in, "--settled"});
        EXPECT_EQ(analyse.status, EXIT_OK);
        EXPECT_EQ(analyse.out, c.analyse);
        fs::remove(out);
        const CliRun suggest = RunCli(RunSuggest, {in, out});
        EXPECT_EQ(suggest.status, EXIT_OK);
        EXPECT_EQ(suggest.out, c.suggest);
        EXPECT_EQ(fs::exists(out), c.suggest != "suggest=none\n") << "OUT is written for a dot only";
        fs::remove(in);
    }
}

TEST(CliSettled, SuggestedFileHoldsTheWhiteDotInCreationModeAndHasOneDivision)
{
    StartHandSolvedPuzzleOneDotSettles();
    const std::string in = SavedBoard("one-dot.kvs");
    const std::string out = TempPath("one-dot-added.kvs");
    ASSERT_EQ(RunCli(RunSuggest, {in, out}).out, "suggest=9,2\n");
    BoardState suggested;
    ASSERT_TRUE(LoadPuzzleFile(out, suggested));
    EXPECT_EQ(suggested.editMode, MODE_CREATE);
    EXPECT_EQ(suggested.lattice[9][2].dot, DOT_WHITE);
    EXPECT_EQ(suggested.lattice[3][2].state, NODE_EMPTY) << "the hand solution's marks are gone";
    EXPECT_EQ(RunCli(RunAnalyse, {out}).out, "solutions=1 difficulty=deduction\n");
    fs::remove(in);
    fs::remove(out);
}

// --show marks the open cells, and only them, in both divisions.
TEST(CliSettled, ShowMarksTheOpenCells)
{
    StartAmbiguousPuzzle();
    const std::string in = SavedBoard("show.kvs");
    const std::string shown = RunCli(RunAnalyse, {in, "--settled", "--show"}).out;
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '*'), 0) << shown;
    // Four open cells, two ?s each, in two pictures, and one ? in each title.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '?'), 2 * 4 * 2 + 2) << shown;
    fs::remove(in);
}

TEST(CliSettled, SuggestRefusesWrongArguments)
{
    for (const CliArgs& args : {CliArgs{}, CliArgs{"a.kvs", "b.kvs", "c.kvs"}, CliArgs{"a.kvs", "--quick"}}) {
        const CliRun run = RunCli(RunSuggest, args);
        EXPECT_EQ(run.status, EXIT_USAGE);
        EXPECT_TRUE(run.err.starts_with("korvel-cli suggest: ")) << run.err;
    }
}

} // namespace
