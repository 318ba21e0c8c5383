/*
 * Runs the info command on saved boards and checks its header lines, its picture and its errors.
 * Good and damaged files both start from the global board, which is set up, then saved or encoded
 * to bytes. On failure nothing may reach standard output, and standard error gets a single line
 * naming the file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "interaction/interaction.h"
#include "io/puzzle_file.h"
#include "support/board_fixture.h"
#include "support/cli_run.h"

namespace {

namespace fs = std::filesystem;

TEST(CliInfo, ShowsTheHeaderAndTheBoard)
{
    StartBoard(10, 10);
    PlaceDots({{2, 2, DOT_WHITE}, {7, 5, DOT_BLACK}});
    board.editMode = MODE_SOLVE;
    // All three clicks hit the same line, yet each counts as a move. They leave a wall at (4,5),
    // which is the "---" left of the black dot in the last picture check.
    for (int move = 0; move < 3; ++move)
        SolvingClick(BUTTON_LEFT, 4, 5);
    const std::string path = TempPath("dots.kvs");
    SavePuzzleFile(path, board);

    const CliRun run = RunCli(RunInfo, {path});
    EXPECT_EQ(run.status, EXIT_OK);
    EXPECT_EQ(run.err, "");
    EXPECT_NE(run.out.find("size:        10 x 10 cells"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("mode:        2 (solving, moves recorded)"), std::string::npos);
    EXPECT_NE(run.out.find("layout:      2"), std::string::npos);
    EXPECT_NE(run.out.find("moves:       3"), std::string::npos);
    EXPECT_NE(run.out.find("| o "), std::string::npos);
    EXPECT_NE(run.out.find("+---+   @   +"), std::string::npos);
    fs::remove(path);
}

TEST(CliInfo, UnreadableFilesExitTwoWithOneLineNamingTheFile)
{
    StartBoard(10, 10);
    std::string good = EncodePuzzle(board);
    std::string wide = good;
    wide[2] = 60;
    // No bytes at all, a file cut off after 700 bytes, and one of full length with a single byte
    // changed.
    const std::pair<const char*, std::string> files[] = {
        {"empty.kvs", ""},
        {"truncated.kvs", good.substr(0, 700)},
        {"wide.kvs", wide},
    };
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        const std::string path = TempPath(name);
        std::ofstream(path, std::ios::binary) << bytes;
        const CliRun run = RunCli(RunInfo, {path});
        EXPECT_EQ(run.status, EXIT_FILE);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_NE(run.err.find(path), std::string::npos) << run.err;
        fs::remove(path);
    }
    EXPECT_EQ(RunCli(RunInfo, {TempPath("missing.kvs")}).status, EXIT_FILE);
}

TEST(CliInfo, WrongArgumentsAreAUsageError)
{
    EXPECT_EQ(RunCli(RunInfo, {}).status, EXIT_USAGE);
    // Neither file is created here; the status is a usage error, not a file error, so the
    // arguments are judged before any file is opened.
    EXPECT_EQ(RunCli(RunInfo, {"a.kvs", "b.kvs"}).status, EXIT_USAGE);
}

} // namespace
