// The subcommands of korvel-cli. Each takes its arguments (without the
// program and subcommand names) and two streams, and returns the exit status,
// so tests can run them in-process.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

using CliArgs = std::vector<std::string>;
using CliRunner = int (*)(const CliArgs& args, std::ostream& out, std::ostream& err);

inline constexpr int EXIT_OK = 0;
inline constexpr int EXIT_USAGE = 1;
inline constexpr int EXIT_FILE = 2;       // a file cannot be read, accepted or written
inline constexpr int EXIT_INTERNAL = 3;   // anything else went wrong: a fault of the program
inline constexpr int EXIT_NOT_FOUND = 4;  // generate found no puzzle of the kind asked for

struct CliCommand {
    const char* name;
    const char* usage;    // arguments, after "korvel-cli NAME"
    const char* summary;  // one line for the overview
    const char* details;  // further lines for "korvel-cli help NAME", may be empty
    CliRunner run;
};

int RunInfo(const CliArgs& args, std::ostream& out, std::ostream& err);
int RunSolve(const CliArgs& args, std::ostream& out, std::ostream& err);
int RunAnalyse(const CliArgs& args, std::ostream& out, std::ostream& err);
int RunCheck(const CliArgs& args, std::ostream& out, std::ostream& err);
int RunHint(const CliArgs& args, std::ostream& out, std::ostream& err);
int RunSuggest(const CliArgs& args, std::ostream& out, std::ostream& err);
int RunGenerate(const CliArgs& args, std::ostream& out, std::ostream& err);
int RunRender(const CliArgs& args, std::ostream& out, std::ostream& err);
int RunPrint(const CliArgs& args, std::ostream& out, std::ostream& err);

// Runs a command; an exception that escapes it is a fault of the program,
// reported as "korvel-cli COMMAND: internal error: ..." with EXIT_INTERNAL.
int RunGuarded(const char* command, CliRunner run, const CliArgs& args, std::ostream& out, std::ostream& err);

// Loads `path` into the board; on failure reports it as FileError does and
// returns false.
bool LoadForCli(const char* command, const std::string& path, std::ostream& err);

// Writes the one line "korvel-cli COMMAND: PATH: reason" to `err` and returns
// EXIT_FILE. `pathAndReason` is "PATH: reason".
int FileError(const char* command, const std::string& pathAndReason, std::ostream& err);

// Writes the usage line of a command to `err` and returns EXIT_USAGE.
int UsageError(const char* command, const std::string& problem, std::ostream& err);

// True when `args` asks for help (-h or --help anywhere).
bool WantsHelp(const CliArgs& args);
