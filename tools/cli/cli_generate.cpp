#include <ostream>

#include "cli_commands.h"

int RunGenerate(const CliArgs&, std::ostream&, std::ostream& err)
{
    err << "korvel-cli generate: not available yet\n";
    return EXIT_USAGE;
}
