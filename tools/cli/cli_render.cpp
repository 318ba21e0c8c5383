#include <ostream>

#include "cli_commands.h"

int RunRender(const CliArgs&, std::ostream&, std::ostream& err)
{
    err << "korvel-cli render: not available yet\n";
    return EXIT_USAGE;
}

int RunPrint(const CliArgs&, std::ostream&, std::ostream& err)
{
    err << "korvel-cli print: not available yet\n";
    return EXIT_USAGE;
}
