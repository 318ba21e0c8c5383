#include <ostream>

#include "cli_commands.h"

int RunSolve(const CliArgs&, std::ostream&, std::ostream& err)
{
    err << "korvel-cli solve: not available yet\n";
    return EXIT_USAGE;
}
