// korvel-cli's --time-limit: an analysis that reaches it says it does not
// know, never guesses, and the command still succeeds.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/cli_run.h"
#include "support/solver_fixtures.h"

namespace {

namespace fs = std::filesystem;

// Gone before the search can look at the clock: every analysis of a puzzle
// that needs a search reaches it.
constexpr const char* TINY_LIMIT = "0.000000001";

// 25 x 38 of large blocks: over a hundred trials of cells with two dots,
// each propagated on its own, before the count is known.
std::string PuzzleThatNeedsASearch()
{
    LayGeneratedPuzzle(25, 38, 1, BlockSizes::LARGE);
    return SavedBoard("needs-a-search.kvs");
}

struct UnknownCase {
    const char* name;
    CliRunner run;
    CliArgs args;
    std::string out;
};

TEST(CliTimeLimit, AnAnalysisThatReachesItIsUnknownAndWritesNothing)
{
    const std::string in = PuzzleThatNeedsASearch();
    const std::string written = TempPath("written.kvs");
    const UnknownCase cases[] = {
        {"analyse", RunAnalyse, {in, "--time-limit", TINY_LIMIT, "--first", written, "--show"},
            "solutions=unknown difficulty=-\n"},
        {"check", RunCheck, {in, "--time-limit", TINY_LIMIT}, "check=unknown mark=0,0\n"},
        {"hint", RunHint, {"--time-limit", TINY_LIMIT, in, written}, "hint=unknown mark=0,0 rule=-\n"},
        {"analyse, open cells", RunAnalyse, {in, "--settled", "--time-limit", TINY_LIMIT},
            "solutions=unknown difficulty=- open=unknown\n"},
        {"suggest", RunSuggest, {in, written, "--time-limit", TINY_LIMIT}, "suggest=unknown\n"},
        {"analyse, several files", RunAnalyse, {in, in, "--time-limit", TINY_LIMIT},
            in + ": solutions=unknown difficulty=-\n" + in + ": solutions=unknown difficulty=-\n"},
    };
    for (const UnknownCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run = RunCli(c.run, c.args);
        EXPECT_EQ(run.status, EXIT_OK) << run.err;
        EXPECT_EQ(run.out, c.out);
        EXPECT_FALSE(fs::exists(written));
    }
    // Without the option the same analysis runs to its end.
    EXPECT_EQ(RunCli(RunAnalyse, {in}).out, "solutions=2 difficulty=-\n");
    fs::remove(in);
}

TEST(CliTimeLimit, RefusesAnythingButAPositiveNumberOfSeconds)
{
    struct Command {
        const char* name;
        CliRunner run;
        CliArgs files;
    };
    const Command commands[] = {{"analyse", RunAnalyse, {"a.kvs"}}, {"check", RunCheck, {"a.kvs"}},
        {"hint", RunHint, {"a.kvs", "b.kvs"}}, {"suggest", RunSuggest, {"a.kvs"}}};
    for (const char* value : {"0", "-1", "0.0", "1e-3", "inf", "nan", "1000000001", "", "2s"}) {
        for (const Command& command : commands) {
            SCOPED_TRACE(testing::Message() << command.name << " --time-limit '" << value << "'");
            CliArgs args = command.files;
            args.insert(args.end(), {"--time-limit", value});
            const CliRun run = RunCli(command.run, args);
            EXPECT_EQ(run.status, EXIT_USAGE);
            EXPECT_NE(run.err.find("--time-limit needs a number of seconds"), std::string::npos) << run.err;
        }
    }
    EXPECT_EQ(RunCli(RunCheck, {"a.kvs", "--time-limit"}).status, EXIT_USAGE) << "the value is missing";
}

} // namespace
