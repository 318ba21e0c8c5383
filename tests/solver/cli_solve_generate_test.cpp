/*
 * Runs the generate, solve and analyse commands inside the test process and judges them by exit
 * status, printed text and the files they leave. Generated and solved puzzles are decoded again
 * from disk, so the checks cover what was really saved. The solve tests share the global board
 * with the command: they lay a puzzle there, save it, then disturb or inspect that board around
 * the run. A table of refused command lines closes the set.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "io/puzzle_file.h"
#include "support/board_fixture.h"
#include "support/cli_run.h"

namespace {

namespace fs = std::filesystem;

// Decodes into one static board that every call reuses, but returns a copy, so a later call leaves
// earlier results unchanged.
BoardState ReadBack(const std::string& path)
{
    static BoardState read;
    DecodePuzzle(ReadFileBytes(path), read);
    return read;
}

TEST(CliGenerate, SavesAPuzzleInCreationModeAndTheSameSeedGivesTheSamePuzzle)
{
    const std::string first = TempPath("gen-a.kvs");
    const std::string second = TempPath("gen-b.kvs");
    const CliRun run = RunCli(RunGenerate, {"25", "38", first, "--seed", "42"});
    ASSERT_EQ(run.status, EXIT_OK) << run.err;
    EXPECT_TRUE(std::regex_match(run.out, std::regex("size=25x38 blocks=[0-9]+ seed=42\n"))) << run.out;
    // Here the seed option comes before the positional arguments, so equal files also show that
    // the option's place does not matter.
    ASSERT_EQ(RunCli(RunGenerate, {"--seed", "42", "25", "38", second}).status, EXIT_OK);
    EXPECT_EQ(ReadFileBytes(first), ReadFileBytes(second));

    const BoardState puzzle = ReadBack(first);
    EXPECT_EQ(puzzle.boardWidth, 25);
    EXPECT_EQ(puzzle.boardHeight, 38);
    EXPECT_EQ(puzzle.editMode, MODE_CREATE);
    // Overwrites the second file, while the first still holds the puzzle of seed 42 for the
    // comparison below.
    ASSERT_EQ(RunCli(RunGenerate, {"25", "38", second, "--seed", "43"}).status, EXIT_OK);
    EXPECT_NE(ReadFileBytes(first), ReadFileBytes(second));
    fs::remove(first);
    fs::remove(second);
}

TEST(CliSolve, PrintsTheVerdictAndSavesTheSolvedBoard)
{
    const std::string in = TempPath("solve-in.kvs");
    const std::string out = TempPath("solve-out.kvs");
    StartBoard(6, 6);
    // The dots fit a full division: the top row (6 cells) around (7, 2), the left two columns
    // below it (10) around (3, 8) and the remaining four columns (20) around (9, 8), 36 cells in
    // all.
    PlaceDots({{7, 2, DOT_WHITE}, {3, 8, DOT_BLACK}, {9, 8, DOT_WHITE}});
    SavePuzzleFile(in, board);
    // Set after the save, so the mark exists only in the process's board and not in the input
    // file.
    board.markX = 3;
    board.markY = 4;

    const CliRun run = RunCli(RunSolve, {in, out, "--show"});
    ASSERT_EQ(run.status, EXIT_OK) << run.err;
    // A solve starts with no mark, whatever the process held before.
    EXPECT_EQ(run.out.substr(0, run.out.find('\n') + 1), "status=0 mark=0,0\n");
    EXPECT_NE(run.out.find("|###x###|"), std::string::npos) << run.out;

    const BoardState solved = ReadBack(out);
    EXPECT_EQ(solved.editMode, MODE_AUTO_SOLVED);
    EXPECT_EQ(solved.openCellCount, 0);
    // The solve adds DOT_CLOSED to the dot's value and keeps its colour.
    EXPECT_EQ(solved.lattice[3][8].dot, DOT_BLACK + DOT_CLOSED);
    fs::remove(in);
    fs::remove(out);
}

TEST(CliSolve, SolvesAFileSavedInAnyModeFromItsDots)
{
    const std::string in = TempPath("solve-edited.kvs");
    StartBoard(6, 6);
    // Both dots lie on edges of cell (4, 4): one between it and (4, 2), the other between it and
    // (4, 6). Each needs that cell, hence the mark at 4,4.
    PlaceDots({{4, 3, DOT_WHITE}, {4, 5, DOT_WHITE}});
    board.editMode = MODE_SOLVE_EDITED;
    board.lattice[9][4].state = NODE_WALL;  // a line the user drew
    SavePuzzleFile(in, board);
    const CliRun run = RunCli(RunSolve, {in});
    // A puzzle without a solution is still a successful run; the verdict goes into the printed
    // status, not the exit status.
    EXPECT_EQ(run.status, EXIT_OK);
    EXPECT_EQ(run.out, "status=1 mark=4,4\n");
    // Reads the global board the command worked on: the wall set above must be gone, as only the
    // dots count.
    EXPECT_EQ(board.lattice[9][4].state, NODE_EMPTY);
    fs::remove(in);
}

// One refused command line; name becomes the test's suffix, so it must be unique and hold only
// characters GoogleTest accepts there.
struct UsageCase {
    const char* name;
    int (*command)(const CliArgs&, std::ostream&, std::ostream&);
    CliArgs args;
    int status;
};

class CliSolverUsage : public testing::TestWithParam<UsageCase> {};

// A refusal must leave standard output empty and explain itself on the error stream.
TEST_P(CliSolverUsage, RefusesWithTheRightExitStatus)
{
    const UsageCase& c = GetParam();
    const CliRun run = RunCli(c.command, c.args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err, "");
}

// EXIT_USAGE is for arguments refused as such, EXIT_FILE for well-formed ones whose path fails. In
// GenerateSeedsPastTheLast the seed is the largest 64-bit value, so a second puzzle would have no
// seed left.
INSTANTIATE_TEST_SUITE_P(Cases, CliSolverUsage,
    testing::Values(UsageCase{"SolveWithoutFile", RunSolve, {}, EXIT_USAGE},
        UsageCase{"SolveWithThreeFiles", RunSolve, {"a", "b", "c"}, EXIT_USAGE},
        UsageCase{"SolveUnknownOption", RunSolve, {"a", "--fast"}, EXIT_USAGE},
        UsageCase{"SolveUnreadableFile", RunSolve, {"/nonexistent/puzzle.kvs"}, EXIT_FILE},
        UsageCase{"GenerateTooWide", RunGenerate, {"49", "10", "x.kvs"}, EXIT_USAGE},
        UsageCase{"GenerateNotANumber", RunGenerate, {"ten", "10", "x.kvs"}, EXIT_USAGE},
        UsageCase{"GenerateBadSeed", RunGenerate, {"10", "10", "x.kvs", "--seed", "-1"}, EXIT_USAGE},
        UsageCase{"GenerateMissingOut", RunGenerate, {"10", "10"}, EXIT_USAGE},
        UsageCase{"GenerateNoCount", RunGenerate, {"10", "10", "dir", "--count", "0"}, EXIT_USAGE},
        UsageCase{"GenerateCountTooLarge", RunGenerate, {"10", "10", "dir", "--count", "1000000001"}, EXIT_USAGE},
        UsageCase{"GenerateNoJobs", RunGenerate, {"10", "10", "dir", "--count", "2", "--jobs", "0"}, EXIT_USAGE},
        UsageCase{"GenerateTooManyJobs", RunGenerate, {"10", "10", "dir", "--count", "2", "--jobs", "257"},
            EXIT_USAGE},
        UsageCase{"GenerateSeedsPastTheLast", RunGenerate,
            {"10", "10", "dir", "--seed", "18446744073709551615", "--count", "2"}, EXIT_USAGE},
        UsageCase{"GenerateUnwritable", RunGenerate, {"10", "10", "/nonexistent/dir/x.kvs"}, EXIT_FILE},
        UsageCase{"AnalyseNoJobs", RunAnalyse, {"a.kvs", "b.kvs", "--jobs", "0"}, EXIT_USAGE},
        UsageCase{"AnalyseJobsNotANumber", RunAnalyse, {"a.kvs", "b.kvs", "--jobs", "2x"}, EXIT_USAGE},
        UsageCase{"AnalyseJobsMissing", RunAnalyse, {"a.kvs", "b.kvs", "--jobs"}, EXIT_USAGE}),
    [](const testing::TestParamInfo<UsageCase>& info) { return info.param.name; });

} // namespace
