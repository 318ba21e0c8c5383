// korvel-cli check and hint: the window's answer check and hint, on files.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "interaction/interaction.h"
#include "io/puzzle_file.h"
#include "support/board_fixture.h"
#include "support/cli_run.h"
#include "support/tool_fixtures.h"

namespace {

namespace fs = std::filesystem;

// Writes straight into the lattice, so unlike SolvingClick it adds no move to the history.
void Wall(int x, int y) { board.lattice[x][y].state = NODE_WALL; }

// The start function fills the global board, which is then saved as the input of both commands. A
// mark of 0,0 means that there is none to show; that node lies in the ring outside the frame.
struct VerdictCase {
    const char* name;
    std::function<void()> start;
    std::string check;  // the line check prints
    std::string hint;   // the line hint prints
};

TEST(CliTools, CheckAndHintPrintTheirVerdicts)
{
    // The two walls at (5,2) and (5,4) complete the two-block puzzle. With the second one left
    // out, check says incomplete and hint names exactly that wall. A wrongly shaded cell is
    // reported by both commands with its position.
    const VerdictCase cases[] = {
        {"correct", [] { StartTwoBlockPuzzle(); Wall(5, 2); Wall(5, 4); }, "check=correct mark=0,0\n",
            "hint=none mark=0,0 rule=-\n"},
        {"incomplete", [] { StartTwoBlockPuzzle(); Wall(5, 2); }, "check=incomplete mark=0,0\n",
            "hint=wall mark=5,4 rule=seeding\n"},
        {"wrong", [] { StartTwoBlockPuzzle(); board.lattice[6][4].state = CELL_WHITE; },
            "check=wrong mark=6,4\n", "hint=wrong mark=6,4 rule=-\n"},
        {"ambiguous", StartAmbiguousPuzzle, "check=ambiguous mark=0,0\n", "hint=common mark=5,4 rule=seeding\n"},
        {"unsolvable", StartUnsolvablePuzzle, "check=unsolvable mark=0,0\n", "hint=unsolvable mark=0,0 rule=-\n"},
    };
    const std::string out = TempPath("hinted.kvs");
    for (const VerdictCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.start();
        const std::string in = SavedBoard("verdict.kvs");
        const CliRun check = RunCli(RunCheck, {in});
        EXPECT_EQ(check.status, EXIT_OK);
        EXPECT_EQ(check.out, c.check);
        // A file left by the case before would make the existence check below pass or fail
        // wrongly.
        fs::remove(out);
        const CliRun hint = RunCli(RunHint, {in, out});
        EXPECT_EQ(hint.status, EXIT_OK);
        EXPECT_EQ(hint.out, c.hint);
        const bool wall = c.hint.starts_with("hint=wall") || c.hint.starts_with("hint=common");
        EXPECT_EQ(fs::exists(out), wall) << "OUT is written for a wall or a common wall only";
        fs::remove(in);
    }
    fs::remove(out);
}

// OUT is IN plus the wall, as a solving move: one more entry in the history,
// MODE_SOLVE_EDITED, and a creation-mode file starts solving first.
TEST(CliTools, HintSavesTheWallAsAMove)
{
    for (const int8_t mode : {MODE_CREATE, MODE_SOLVE, MODE_SOLVE_EDITED}) {
        SCOPED_TRACE(testing::Message() << "mode " << int(mode));
        StartTwoRoundPuzzle();
        board.editMode = mode;
        int movesBefore = 0;
        if (mode == MODE_SOLVE_EDITED) {
            // A move already in the history shows that the hint is appended after it: its entry is
            // then expected at index 1 instead of 0.
            SolvingClick(BUTTON_RIGHT, 2, 2);
            movesBefore = 1;
        }
        const std::string in = SavedBoard("bare.kvs");
        const std::string out = TempPath("hinted.kvs");
        EXPECT_EQ(RunCli(RunHint, {in, out}).out, "hint=wall mark=4,5 rule=seeding\n");
        // Loading replaces the global board. That is harmless, as each round of the loop sets up
        // the puzzle afresh.
        ASSERT_TRUE(LoadPuzzleFile(out, board));
        EXPECT_EQ(board.lattice[4][5].state, NODE_WALL);
        EXPECT_EQ(board.editMode, MODE_SOLVE_EDITED);
        EXPECT_EQ(board.historyCount, movesBefore + 1);
        // History entries count from 0, so the number of earlier moves is also the index of the
        // new one.
        EXPECT_EQ(board.histX[movesBefore], 4);
        EXPECT_EQ(board.histY[movesBefore], 5);
        // One hinted wall does not finish this puzzle, but the saved position must not count as
        // wrong either.
        EXPECT_EQ(RunCli(RunCheck, {out}).out, "check=incomplete mark=0,0\n");
        fs::remove(in);
        fs::remove(out);
    }
}

// The input is valid, so the failure comes from writing, and the message has to name OUT.
TEST(CliTools, UnwritableHintIsAFileError)
{
    StartTwoRoundPuzzle();
    const std::string in = SavedBoard("bare.kvs");
    const std::string out = TempPath("no-such-folder") + "/out.kvs";
    const CliRun run = RunCli(RunHint, {in, out});
    EXPECT_EQ(run.status, EXIT_FILE);
    EXPECT_EQ(run.err.rfind("korvel-cli hint: " + out + ": ", 0), 0u) << run.err;
    fs::remove(in);
}

TEST(CliTools, WrongArgumentsAreUsageErrors)
{
    // For both commands a file too few and a file too many are refused, and check also refuses an
    // option it does not have. None of the files needs to exist.
    const std::pair<CliRunner, CliArgs> calls[] = {
        {RunCheck, {}},
        {RunCheck, {"a.kvs", "b.kvs"}},
        {RunCheck, {"a.kvs", "--show"}},
        {RunHint, {"a.kvs"}},
        {RunHint, {"a.kvs", "b.kvs", "c.kvs"}},
    };
    for (const auto& [command, args] : calls) {
        const CliRun run = RunCli(command, args);
        EXPECT_EQ(run.status, EXIT_USAGE) << run.err;
        EXPECT_NE(run.err.find("Try 'korvel-cli help"), std::string::npos);
    }
}

} // namespace
