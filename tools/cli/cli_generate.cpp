/*
 * Makes puzzles from a size and a seed and saves them. RunGenerate checks the arguments first, so
 * a usage error is reported before anything is generated. It then goes to GenerateOne for a single
 * file or to GenerateBatch when --count was given. PuzzleMaker picks the generator by the order:
 * one for any puzzle, the other for puzzles with one solution.
 */
#include "cli_generate.h"

#include <limits>
#include <memory>
#include <ostream>
#include <random>

#include "cli_commands.h"
#include "cli_options.h"
#include "io/puzzle_file.h"

namespace {

// Compares with the names DifficultyName gives, so the words accepted are those printed. On
// failure `difficulty` keeps its value.
bool ParseDifficulty(const std::string& text, Difficulty& difficulty)
{
    for (const Difficulty grade : {Difficulty::DEDUCTION, Difficulty::TRIAL, Difficulty::SEARCH}) {
        if (text == DifficultyName(grade)) {
            difficulty = grade;
            return true;
        }
    }
    return false;
}

// Far below the largest int, so that counting the items of a batch never
// overflows, however many workers count past the last one.
constexpr int MAX_COUNT = 1'000'000'000;

// Zero is refused because RunGenerate uses a count of 0 for "no --count".
bool ParseCount(const std::string& text, int& count)
{
    return ParseNumber(text, count) && count >= 1 && count <= MAX_COUNT;
}

uint64_t RandomSeed()
{
    std::random_device device;
    // Each draw gives 32 bits, so two are joined. The cast must come before the shift, since a
    // 32-bit value cannot be shifted by 32. A high half of 1 and a low half of 2 give 4294967298.
    return (static_cast<uint64_t>(device()) << 32) | device();
}

int GenerateOne(const PuzzleOrder& order, uint64_t seed, const std::string& outPath, std::ostream& out,
    std::ostream& err)
{
    // Written to its own board: the command needs none loaded.
    const auto puzzle = std::make_unique<BoardState>();
    const int blocks = PuzzleMaker().Make(order, seed, *puzzle);
    // Zero blocks means the generator gave up; the output file is then not touched.
    if (blocks == 0) {
        err << "korvel-cli generate: " << NoPuzzleFound(order) << " for " << order.width << 'x' << order.height
            << " within " << UNIQUE_PUZZLE_ATTEMPTS << " tries; try another size or seed\n";
        return EXIT_NOT_FOUND;
    }
    try {
        SavePuzzleFile(outPath, *puzzle);
    } catch (const PuzzleFileError& e) {
        return FileError("generate", e.what(), err);
    }
    // The seed is printed even when it was drawn at random, so that the same puzzle can be asked
    // for again with --seed.
    out << "size=" << order.width << 'x' << order.height << " blocks=" << blocks << " seed=" << seed << '\n';
    return EXIT_OK;
}

} // namespace

int PuzzleMaker::Make(const PuzzleOrder& order, uint64_t seed, BoardState& puzzle)
{
    // The random generator takes no difficulty; RunGenerate has already refused --any together
    // with one.
    return order.any ? random_->Generate(puzzle, order.width, order.height, seed)
                     : unique_->Generate(puzzle, order.width, order.height, seed, order.difficulty);
}

std::string PuzzleMaker::GradeWord(const PuzzleOrder& order, const BoardState& puzzle)
{
    if (order.any)
        return "any";
    // The puzzle is graded only when no difficulty was asked for. Otherwise the generator was
    // already bound to the one in the order, and its name is used directly.
    return DifficultyName(order.difficulty == Difficulty::NONE ? grader_->Grade(puzzle) : order.difficulty);
}

std::string NoPuzzleFound(const PuzzleOrder& order)
{
    // The space belongs to the grade, so that leaving the grade out does not leave two: "no trial
    // puzzle with..." or "no puzzle with...".
    const std::string grade =
        order.difficulty == Difficulty::NONE ? "" : std::string(DifficultyName(order.difficulty)) + " ";
    return "no " + grade + "puzzle with one solution found";
}

int RunGenerate(const CliArgs& args, std::ostream& out, std::ostream& err)
{
    CliArgs positional;
    PuzzleOrder order;
    // Kept apart from the seed because 0 is a valid seed.
    bool seeded = false;
    uint64_t seed = 0;
    int count = 0;
    int jobs = DefaultJobs();
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--seed") {
            if (!TakeValue(args, i, ParseNumber<uint64_t>, seed))
                return UsageError("generate", "--seed needs a whole number from 0 to 18446744073709551615", err);
            seeded = true;
        } else if (args[i] == "--difficulty") {
            if (!TakeValue(args, i, ParseDifficulty, order.difficulty))
                return UsageError("generate", "--difficulty needs deduction, trial or search", err);
        } else if (args[i] == "--any") {
            order.any = true;
        } else if (args[i] == "--count") {
            if (!TakeValue(args, i, ParseCount, count))
                return UsageError("generate", "--count needs a whole number from 1 to 1000000000", err);
        } else if (args[i] == "--jobs") {
            if (!TakeValue(args, i, ParseJobs, jobs))
                return UsageError("generate", JOBS_USAGE, err);
        } else if (args[i].size() > 1 && args[i][0] == '-') {
            return UsageError("generate", "unknown option '" + args[i] + "'", err);
        } else {
            positional.push_back(args[i]);
        }
    }
    if (positional.size() != 3)
        return UsageError("generate", "expects W, H and OUT", err);
    if (!ParseNumber(positional[0], order.width) || !ParseNumber(positional[1], order.height) || order.width < 1
        || order.width > MAX_BOARD_SIDE || order.height < 1 || order.height > MAX_BOARD_SIDE)
        return UsageError("generate", "W and H must be whole numbers from 1 to " + std::to_string(MAX_BOARD_SIDE),
            err);
    if (order.any && order.difficulty != Difficulty::NONE)
        return UsageError("generate", "--any and --difficulty do not go together", err);
    if (!seeded)  // a random start of a batch leaves room for its seeds
        seed = count > 0 ? RandomSeed() >> 1 : RandomSeed();
    if (count == 0)
        return GenerateOne(order, seed, positional[2], out, err);
    // Written as a subtraction, since seed + count - 1 could itself wrap round. With the seed
    // 18446744073709551614 one more seed is left, so a count of 2 passes and 3 is refused. A
    // random start was halved above and always passes.
    if (static_cast<uint64_t>(count - 1) > std::numeric_limits<uint64_t>::max() - seed)
        return UsageError("generate", "the seeds of --seed and --count go past 18446744073709551615", err);
    return GenerateBatch(order, seed, count, jobs, positional[2], out, err);
}
