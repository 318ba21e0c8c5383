// Runs a korvel-cli subcommand in-process and captures what it prints.
#pragma once

#include <sstream>
#include <string>

#include "cli_commands.h"

struct CliRun {
    int status;
    std::string out;
    std::string err;
};

inline CliRun RunCli(int (*command)(const CliArgs&, std::ostream&, std::ostream&), const CliArgs& args)
{
    std::ostringstream out, err;
    const int status = command(args, out, err);
    return {status, out.str(), err.str()};
}
