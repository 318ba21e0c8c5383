// The options that several korvel-cli commands share, and reading the
// numbers that options and arguments carry.
#pragma once

#include <charconv>
#include <optional>
#include <string>

#include "cli_commands.h"
#include "solver/stop_signal.h"

// Beyond this many seconds a limit makes no difference, and the deadline
// still fits the clock.
inline constexpr double MAX_TIME_LIMIT_SECONDS = 1e9;
// Each worker of a batch holds a few megabytes of work areas.
inline constexpr int MAX_JOBS = 256;

inline constexpr const char* TIME_LIMIT_USAGE = "--time-limit needs a number of seconds above 0, at most 1e9";
inline constexpr const char* JOBS_USAGE = "--jobs needs a whole number from 1 to 256";

// A whole number that is all of `text`.
template <class Number>
bool ParseNumber(const std::string& text, Number& value)
{
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && !text.empty();
}

// How long one analysis may take; none means no limit.
using TimeLimit = std::optional<double>;

// --time-limit's value: a decimal number of seconds above 0.
bool ParseTimeLimit(const std::string& text, TimeLimit& limit);

// --jobs's value: 1 to MAX_JOBS.
bool ParseJobs(const std::string& text, int& jobs);

// The number of cores, at least 1 and at most MAX_JOBS: what --jobs is when
// not given.
int DefaultJobs();

// A stop signal whose deadline is the limit from now; one that never stops
// without a limit.
StopSignal StartTimeLimit(const TimeLimit& limit);

// Reads the value of the option at args[i] with `parse` and steps past it;
// false when the value is missing or `parse` refuses it.
template <class Parse, class Value>
bool TakeValue(const CliArgs& args, size_t& i, Parse parse, Value& value)
{
    if (i + 1 == args.size() || !parse(args[i + 1], value))
        return false;
    ++i;
    return true;
}

// Reads the arguments of a command that takes files and --time-limit only.
// Returns EXIT_OK, or reports a usage error and returns EXIT_USAGE.
int ReadFilesAndTimeLimit(const char* command, const CliArgs& args, CliArgs& files, TimeLimit& limit,
    std::ostream& err);
