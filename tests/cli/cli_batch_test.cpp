// korvel-cli's batches: analyse with several files and generate --count,
// spread over threads, print and write the same whatever --jobs is.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <stdexcept>

#include "cli_batch.h"
#include "cli_progress.h"
#include "support/cli_run.h"
#include "support/solver_fixtures.h"
#include "support/tool_fixtures.h"

namespace {

namespace fs = std::filesystem;

using FileContents = std::map<std::string, std::string>;  // name to bytes, none for a folder

// The map sorts by name, so two folders compare equal whatever order the directory iterator lists
// them in.
FileContents FilesIn(const fs::path& folder)
{
    FileContents files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        files[entry.path().filename().string()] = entry.is_regular_file() ? ReadFileBytes(entry.path().string()) : "";
    return files;
}

CliArgs With(CliArgs args, const CliArgs& more)
{
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// Item 0 finishes only after all the others: the results still come in item
// order.
TEST(CliBatch, DeliversInItemOrderWhateverFinishesFirst)
{
    constexpr int COUNT = 6;
    std::atomic<int> othersDone = 0;
    const auto makeWorker = [&] {
        return [&](int item) {
            // Item 0 spins until the five others have been counted, so it needs a second thread to
            // run them meanwhile; with a single job this test would never end.
            if (item == 0)
                while (othersDone.load() < COUNT - 1)
                    std::this_thread::yield();
            else
                ++othersDone;
            return item * 10;
        };
    };
    // A plain vector is enough only if deliveries never overlap, unlike the counter above, which
    // the workers share and which is therefore atomic.
    std::vector<std::pair<int, int>> delivered;
    RunInOrder(COUNT, 2, makeWorker, [&](int item, int result) { delivered.emplace_back(item, result); });
    EXPECT_EQ(delivered, (std::vector<std::pair<int, int>>{{0, 0}, {1, 10}, {2, 20}, {3, 30}, {4, 40}, {5, 50}}));
}

TEST(CliBatch, AnExceptionEndsTheBatchAndReachesTheCaller)
{
    const auto makeWorker = [] {
        return [](int item) {
            if (item == 3)
                throw std::runtime_error("item 3");
            return item;
        };
    };
    std::vector<int> delivered;
    EXPECT_THROW(RunInOrder(100, 2, makeWorker, [&](int item, int) { delivered.push_back(item); }),
        std::runtime_error);
    // Results before the failing item are still delivered, and nothing after it is, even if the
    // other thread had already finished item 4.
    EXPECT_EQ(delivered, (std::vector<int>{0, 1, 2}));
}

TEST(CliAnalyseBatch, PrintsOneLinePerFileInTheOrderGiven)
{
    // The first file's analysis takes longest, so other jobs finish theirs
    // before it.
    LayGeneratedPuzzle(25, 38, 1, BlockSizes::LARGE);
    const std::string slow = SavedBoard("slow.kvs");
    StartTwoBlockPuzzle();
    const std::string unique = SavedBoard("unique.kvs");
    StartAmbiguousPuzzle();
    const std::string ambiguous = SavedBoard("ambiguous.kvs");
    StartUnsolvablePuzzle();
    const std::string unsolvable = SavedBoard("unsolvable.kvs");
    std::string mode7 = EncodePuzzle(board);
    // The first byte holds the edit mode, so this file is complete but refused for its value.
    mode7[0] = 7;
    const std::string refused = TempPath("mode7.kvs");
    // The temporary stream closes at the end of the statement, so the bytes are on disk before a
    // command reads them.
    std::ofstream(refused, std::ios::binary) << mode7;
    const std::string missing = TempPath("missing.kvs");

    // The two files that fail stand between good ones, to show that an error neither ends the
    // batch nor moves the lines after it.
    const CliArgs files = {slow, unique, missing, ambiguous, refused, unsolvable};
    const std::string expected = slow + ": solutions=2 difficulty=-\n"                      //
                                 + unique + ": solutions=1 difficulty=deduction\n"          //
                                 + missing + ": error: No such file or directory\n"         //
                                 + ambiguous + ": solutions=2 difficulty=-\n"               //
                                 + refused + ": error: the edit mode 7 is outside 0 to 3\n" //
                                 + unsolvable + ": solutions=0 difficulty=-\n";
    for (const char* jobs : {"1", "2", "5"}) {
        SCOPED_TRACE(testing::Message() << "--jobs " << jobs);
        const CliRun run = RunCli(RunAnalyse, With(files, {"--jobs", jobs}));
        // One unreadable file is enough to change the exit status, yet its error goes to standard
        // output, in its place among the results, and standard error stays empty.
        EXPECT_EQ(run.status, EXIT_FILE);
        EXPECT_EQ(run.out, expected);
        EXPECT_EQ(run.err, "");
    }
    EXPECT_EQ(RunCli(RunAnalyse, {unique, ambiguous}).status, EXIT_OK) << "every file was read";
    EXPECT_EQ(RunCli(RunAnalyse, {unique, "--jobs", "2"}).out, "solutions=1 difficulty=deduction\n")
        << "one file prints as it always has";
    // These options are accepted for a single file only.
    for (const char* single : {"--show", "--first", "--second"}) {
        SCOPED_TRACE(single);
        EXPECT_EQ(RunCli(RunAnalyse, {unique, ambiguous, single, TempPath("division.kvs")}).status, EXIT_USAGE);
    }
    // The missing file is in this list too; fs::remove just returns false for it.
    for (const std::string& file : files)
        fs::remove(file);
}

// The batch's puzzles are those of the seeds one by one, whatever --jobs is,
// each named by the grade it has.
TEST(CliGenerateBatch, TheSameFilesForEveryNumberOfJobs)
{
    const fs::path oneJob = TempPath("batch-one-job");
    // Neither of the two lower folders exists, so the command has to create the whole path.
    const fs::path twoJobs = fs::path(TempPath("batch-two-jobs")) / "created" / "too";
    // Eight puzzles from seed 10 on use the seeds 10 to 17, one each.
    const CliArgs order = {"6", "6", "--seed", "10", "--count", "8"};
    const CliRun first = RunCli(RunGenerate, With(order, {oneJob.string(), "--jobs", "1"}));
    const CliRun second = RunCli(RunGenerate, With(order, {twoJobs.string(), "--jobs", "2"}));
    ASSERT_EQ(first.status, EXIT_OK) << first.err;
    ASSERT_EQ(second.status, EXIT_OK) << second.err;
    EXPECT_EQ(first.out, "size=6x6 puzzles=8 seeds=10-17\n");
    EXPECT_EQ(second.out, first.out);
    EXPECT_EQ(first.err + second.err, "") << "no progress line where stderr is no terminal";

    const FileContents made = FilesIn(oneJob);
    EXPECT_EQ(FilesIn(twoJobs), made);
    ASSERT_EQ(made.size(), 8u);
    // Seeds are padded to six digits in the name. The pattern takes the four zeros apart from the
    // rest, so 000010 yields "10", ready to be passed to --seed.
    const std::regex name("6x6-(deduction|trial|search)-0000([0-9]+)\\.kvs");
    const std::string single = TempPath("single.kvs");
    for (const auto& [file, bytes] : made) {
        SCOPED_TRACE(file);
        std::smatch parts;
        ASSERT_TRUE(std::regex_match(file, parts, name));
        // Making the puzzle again alone, from nothing but its seed, must give the same bytes: a
        // batch carries no state from one puzzle to the next.
        ASSERT_EQ(RunCli(RunGenerate, {"6", "6", single, "--seed", parts[2]}).status, EXIT_OK);
        EXPECT_EQ(ReadFileBytes(single), bytes);
        // The grade in the file name is compared with what an independent analysis of the file
        // says.
        EXPECT_EQ(RunCli(RunAnalyse, {single}).out, "solutions=1 difficulty=" + parts[1].str() + "\n");
    }
    fs::remove_all(oneJob);
    // Two steps up from "too" is batch-two-jobs, so the folders created on the way go as well.
    fs::remove_all(twoJobs.parent_path().parent_path());
    fs::remove(single);
}

// One generate batch and everything it should leave behind. The names in files must be in
// alphabetical order, since they are compared with the sorted keys of FilesIn, and a blocking
// folder is listed there like a file.
struct BatchCase {
    const char* name;
    CliArgs args;                    // W H FOLDER come first
    std::string blocking;            // a folder made in the way of this file, or empty
    int status;
    std::string out;                 // a pattern; FOLDER stands for the folder
    std::vector<std::string> files;  // what the folder receives
};

TEST(CliGenerateBatch, NamesGradesAndReportsWhatFailed)
{
    const BatchCase cases[] = {
        {"grade asked for", {"6", "6", "--difficulty", "trial", "--seed", "3", "--count", "2"}, "", EXIT_OK,
            "size=6x6 puzzles=2 seeds=3-4\n", {"6x6-trial-000003.kvs", "6x6-trial-000004.kvs"}},
        {"any division", {"6", "6", "--any", "--seed", "3", "--count", "2"}, "", EXIT_OK,
            "size=6x6 puzzles=2 seeds=3-4\n", {"6x6-any-000003.kvs", "6x6-any-000004.kvs"}},
        // No 2 x 2 puzzle needs a search.
        {"no puzzle of the grade", {"2", "2", "--difficulty", "search", "--seed", "5", "--count", "2"}, "",
            EXIT_NOT_FOUND,
            "seed=5: error: no search puzzle with one solution found within 5000 tries\n"
            "seed=6: error: no search puzzle with one solution found within 5000 tries\n"
            "size=2x2 puzzles=0 seeds=5-6\n",
            {}},
        {"a file that cannot be written", {"6", "6", "--difficulty", "deduction", "--seed", "1", "--count", "2"},
            "6x6-deduction-000001.kvs", EXIT_FILE,
            "FOLDER/6x6-deduction-000001.kvs: error: .+\nsize=6x6 puzzles=1 seeds=1-2\n",
            {"6x6-deduction-000001.kvs", "6x6-deduction-000002.kvs"}},
    };
    const fs::path folder = TempPath("batch");
    for (const BatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without the folder, so files of the case before cannot be taken for its
        // own.
        fs::remove_all(folder);
        // A folder with the name of the puzzle file makes opening that file for writing fail,
        // while the other seed's file can still be written. The summary then counts one puzzle but
        // names both seeds.
        if (!c.blocking.empty())
            fs::create_directories(folder / c.blocking);
        CliArgs args = c.args;
        // The folder is the third positional argument, so it goes in after W and H and before the
        // options.
        args.insert(args.begin() + 2, folder.string());
        const CliRun run = RunCli(RunGenerate, args);
        EXPECT_EQ(run.status, c.status) << run.err;
        // The path becomes part of the pattern unescaped, so its dots match any character.
        // regex_match then has to cover the whole output, not just a part of it.
        const std::regex out(std::regex_replace(c.out, std::regex("FOLDER"), folder.string()));
        EXPECT_TRUE(std::regex_match(run.out, out)) << run.out;
        std::vector<std::string> made;
        // The directory iterator throws on a missing folder, so this also requires the folder to
        // exist when no puzzle was found.
        for (const auto& [file, bytes] : FilesIn(folder))
            made.push_back(file);
        EXPECT_EQ(made, c.files);
    }
    fs::remove_all(folder);
}

TEST(CliGenerateBatch, AFolderThatIsAFileIsAFileError)
{
    const std::string file = TempPath("not-a-folder");
    std::ofstream(file) << "x";
    const CliRun run = RunCli(RunGenerate, {"6", "6", file, "--count", "2"});
    // With no folder to write to, the error is reported once on standard error, not per seed on
    // standard output.
    EXPECT_EQ(run.status, EXIT_FILE);
    EXPECT_EQ(run.err, "korvel-cli generate: " + file + ": Not a directory\n");
    fs::remove(file);
}

TEST(CliProgress, TellsTheCountTheRateAndTheTimeLeft)
{
    struct ProgressCase {
        int done;
        int total;
        double elapsed;
        const char* text;
    };
    // The time left is the remaining count divided by the rate so far: 999 puzzles at 2.0/s are
    // 499.5 s, shown as 8:20, and 99990 at 10.0/s are 9999 s, shown as 2:46:39. With nothing done
    // there is no rate, so only the count appears.
    const ProgressCase cases[] = {
        {0, 10, 0.0, "0/10 puzzles"},
        {5, 10, 2.0, "5/10 puzzles, 2.5/s, 0:02 left"},
        {1, 1000, 0.5, "1/1000 puzzles, 2.0/s, 8:20 left"},
        {10, 100000, 1.0, "10/100000 puzzles, 10.0/s, 2:46:39 left"},
        {10, 10, 4.0, "10/10 puzzles, 2.5/s, 0:00 left"},
    };
    for (const ProgressCase& c : cases)
        EXPECT_EQ(ProgressText(c.done, c.total, c.elapsed), c.text);
}

} // namespace
