/*
 * Holds what the subcommands share: loading into the global board, and error messages paired with
 * the exit status to return.
 */
#include <algorithm>
#include <exception>
#include <ostream>

#include "board/board_document.h"
#include "cli_commands.h"
#include "io/puzzle_file.h"

int RunGuarded(const char* command, CliRunner run, const CliArgs& args, std::ostream& out, std::ostream& err)
{
    try {
        return run(args, out, err);
    } catch (const std::exception& e) {
        err << "korvel-cli " << command << ": internal error: " << e.what() << '\n';
    } catch (...) {
        // A thrown value that is not a std::exception has no text to add.
        err << "korvel-cli " << command << ": internal error\n";
    }
    return EXIT_INTERNAL;
}

bool LoadForCli(const char* command, const std::string& path, std::ostream& err)
{
    std::string whyNot;
    // `whyNot` is passed on unchanged, so it must already begin with the path, as FileError
    // expects.
    if (LoadPuzzleFile(path, board, &whyNot))
        return true;
    FileError(command, whyNot, err);
    return false;
}

int FileError(const char* command, const std::string& pathAndReason, std::ostream& err)
{
    err << "korvel-cli " << command << ": " << pathAndReason << '\n';
    return EXIT_FILE;
}

int UsageError(const char* command, const std::string& problem, std::ostream& err)
{
    err << "korvel-cli " << command << ": " << problem << "\n"
        << "Try 'korvel-cli help " << command << "'.\n";
    return EXIT_USAGE;
}

bool WantsHelp(const CliArgs& args)
{
    // Whole arguments are compared, wherever they stand: `--first -h` also asks for help.
    return std::any_of(args.begin(), args.end(), [](const std::string& a) { return a == "-h" || a == "--help"; });
}
