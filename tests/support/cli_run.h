// Runs a korvel-cli subcommand in-process and captures what it prints.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "board/board_document.h"
#include "cli_commands.h"
#include "io/puzzle_file.h"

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

// A file name in the test's temporary folder, unique to this process.
inline std::string TempPath(const std::string& name)
{
    return (std::filesystem::path(testing::TempDir()) / (std::to_string(::getpid()) + "-" + name)).string();
}

// Saves the test board as it stands now to TempPath(name).
inline std::string SavedBoard(const std::string& name)
{
    const std::string path = TempPath(name);
    SavePuzzleFile(path, board);
    return path;
}
