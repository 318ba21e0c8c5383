#include <algorithm>
#include <ostream>

#include "cli_commands.h"
#include "io/puzzle_file.h"

bool LoadForCli(const std::string& path, std::ostream& err)
{
    std::string whyNot;
    if (LoadPuzzleFile(path, &whyNot))
        return true;
    err << "korvel-cli: cannot read " << whyNot << '\n';
    return false;
}

int UsageError(const char* command, const std::string& problem, std::ostream& err)
{
    err << "korvel-cli " << command << ": " << problem << "\n"
        << "Try 'korvel-cli help " << command << "'.\n";
    return EXIT_USAGE;
}

bool WantsHelp(const CliArgs& args)
{
    return std::any_of(args.begin(), args.end(), [](const std::string& a) { return a == "-h" || a == "--help"; });
}
