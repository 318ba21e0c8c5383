/*
 * Checks how commands report failure, both in the exit status and in the text on standard error. A
 * table runs several commands through RunCli with a path that cannot be read or written and holds
 * each message to the same shape. Exceptions are tested through RunGuarded with small stand-alone
 * runners, since no real command is needed to throw one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "io/puzzle_file.h"
#include "support/board_fixture.h"
#include "support/cli_run.h"

namespace {

namespace fs = std::filesystem;

struct FileErrorCase {
    const char* name;
    const char* command;
    CliRunner run;
    CliArgs args;
    std::string badPath;  // the path the message must name
};

// Every file error is one line "korvel-cli COMMAND: PATH: reason", exit 2.
TEST(CliErrors, FileErrorsShareOneShape)
{
    StartBoard(6, 6);
    const std::string good = TempPath("good.kvs");
    SavePuzzleFile(good, board);
    std::string mode7 = EncodePuzzle(board);
    mode7[0] = 7;
    const std::string refused = TempPath("mode7.kvs");
    std::ofstream(refused, std::ios::binary) << mode7;
    const std::string missing = TempPath("missing.kvs");
    // The parent folder does not exist, so opening this path for writing fails.
    const std::string unwritable = TempPath("no-such-folder") + "/out.kvs";

    const FileErrorCase cases[] = {
        {"info, missing file", "info", RunInfo, {missing}, missing},
        {"info, refused file", "info", RunInfo, {refused}, refused},
        {"solve, refused file", "solve", RunSolve, {refused}, refused},
        {"solve, unwritable result", "solve", RunSolve, {good, unwritable}, unwritable},
        {"generate, unwritable result", "generate", RunGenerate, {"6", "6", unwritable}, unwritable},
        {"check, missing file", "check", RunCheck, {missing}, missing},
        {"hint, refused file", "hint", RunHint, {refused, good}, refused},
    };
    for (const FileErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run = RunCli(c.run, c.args);
        EXPECT_EQ(run.status, EXIT_FILE);
        const std::string prefix = std::string("korvel-cli ") + c.command + ": " + c.badPath + ": ";
        // A search that may only match at position 0 tests for a prefix.
        EXPECT_EQ(run.err.rfind(prefix, 0), 0u) << run.err;
        // The 1 stands for the closing newline, so at least one character of reason must follow
        // the prefix.
        EXPECT_GT(run.err.size(), prefix.size() + 1) << "no reason given";
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
    fs::remove(good);
    fs::remove(refused);
}

// Only file errors exit 2: an exception escaping a command is a fault of the
// program, not of the user's file.
TEST(CliErrors, AnEscapingExceptionIsAnInternalError)
{
    // The return type has to be spelled out, because a body that only throws would be deduced as
    // void.
    const CliRunner throws = [](const CliArgs&, std::ostream&, std::ostream&) -> int {
        throw std::logic_error("region table overflow");
    };
    std::ostringstream out, err;
    EXPECT_EQ(RunGuarded("solve", throws, {}, out, err), EXIT_INTERNAL);
    EXPECT_EQ(err.str(), "korvel-cli solve: internal error: region table overflow\n");

    const CliRunner succeeds = [](const CliArgs&, std::ostream&, std::ostream&) { return EXIT_OK; };
    EXPECT_EQ(RunGuarded("info", succeeds, {}, out, err), EXIT_OK);
}

} // namespace
