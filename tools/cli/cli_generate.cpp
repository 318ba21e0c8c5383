#include <charconv>
#include <memory>
#include <ostream>
#include <random>

#include "cli_commands.h"
#include "io/puzzle_file.h"
#include "solver/unique_puzzle.h"

namespace {

template <class Number>
bool ParseNumber(const std::string& text, Number& value)
{
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && !text.empty();
}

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

uint64_t RandomSeed()
{
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) | device();
}

} // namespace

int RunGenerate(const CliArgs& args, std::ostream& out, std::ostream& err)
{
    std::vector<std::string> positional;
    bool seeded = false;
    bool any = false;
    bool graded = false;
    uint64_t seed = 0;
    Difficulty difficulty = Difficulty::NONE;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--seed") {
            if (i + 1 == args.size() || !ParseNumber(args[i + 1], seed))
                return UsageError("generate", "--seed needs a whole number from 0 to 18446744073709551615", err);
            seeded = true;
            ++i;
        } else if (args[i] == "--difficulty") {
            if (i + 1 == args.size() || !ParseDifficulty(args[i + 1], difficulty))
                return UsageError("generate", "--difficulty needs deduction, trial or search", err);
            graded = true;
            ++i;
        } else if (args[i] == "--any") {
            any = true;
        } else if (args[i].size() > 1 && args[i][0] == '-') {
            return UsageError("generate", "unknown option '" + args[i] + "'", err);
        } else {
            positional.push_back(args[i]);
        }
    }
    if (positional.size() != 3)
        return UsageError("generate", "expects W, H and OUT", err);
    int width = 0;
    int height = 0;
    if (!ParseNumber(positional[0], width) || !ParseNumber(positional[1], height) || width < 1
        || width > MAX_BOARD_SIDE || height < 1 || height > MAX_BOARD_SIDE)
        return UsageError("generate", "W and H must be whole numbers from 1 to " + std::to_string(MAX_BOARD_SIDE),
            err);
    if (any && graded)
        return UsageError("generate", "--any and --difficulty do not go together", err);
    if (!seeded)
        seed = RandomSeed();

    // Written to its own board: the command needs none loaded.
    const auto puzzle = std::make_unique<BoardState>();
    const int blocks = any ? PuzzleGenerator().Generate(*puzzle, width, height, seed)
                           : UniquePuzzleGenerator().Generate(*puzzle, width, height, seed, difficulty);
    if (blocks == 0) {
        err << "korvel-cli generate: no " << (graded ? std::string(DifficultyName(difficulty)) + " " : "")
            << "puzzle with one solution found for " << width << 'x' << height << " within "
            << UNIQUE_PUZZLE_ATTEMPTS << " tries; try another size or seed\n";
        return EXIT_NOT_FOUND;
    }
    try {
        SavePuzzleFile(positional[2], *puzzle);
    } catch (const PuzzleFileError& e) {
        return FileError("generate", e.what(), err);
    }
    out << "size=" << width << 'x' << height << " blocks=" << blocks << " seed=" << seed << '\n';
    return EXIT_OK;
}
