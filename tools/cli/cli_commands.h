// The subcommands of korvel-cli. Each takes its arguments (without the
// program and subcommand names) and two streams, and returns the exit status,
// so tests can run them in-process.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

using CliArgs = std::vector<std::string>;

inline constexpr int EXIT_OK = 0;
inline constexpr int EXIT_USAGE = 1;
inline constexpr int EXIT_FILE = 2;
inline constexpr int EXIT_NOT_FOUND = 4;  // generate found no puzzle of the kind asked for

struct CliCommand {
    const char* name;
    const char* usage;    // arguments, after "korvel-cli NAME"
    const char* summary;  // one line for the overview
    const char* details;  // further lines for "korvel-cli help NAME", may be empty
    int (*run)(const CliArgs& args, std::ostream& out, std::ostream& err);
};

int RunInfo(const CliArgs& args, std::ostream& out, std::ostream& err);
int RunSolve(const CliArgs& args, std::ostream& out, std::ostream& err);
int RunAnalyse(const CliArgs& args, std::ostream& out, std::ostream& err);
int RunGenerate(const CliArgs& args, std::ostream& out, std::ostream& err);
int RunRender(const CliArgs& args, std::ostream& out, std::ostream& err);
int RunPrint(const CliArgs& args, std::ostream& out, std::ostream& err);

// Loads `path` into the board; on failure writes one line naming the file and
// the reason to `err` and returns false.
bool LoadForCli(const std::string& path, std::ostream& err);

// Writes the usage line of a command to `err` and returns EXIT_USAGE.
int UsageError(const char* command, const std::string& problem, std::ostream& err);

// True when `args` asks for help (-h or --help anywhere).
bool WantsHelp(const CliArgs& args);
