/*
 * Turns option text into checked values and sorts a command's arguments into files and a time
 * limit. The parsers store a result only after their checks pass, so a refused value leaves the
 * caller's variable as it was.
 */
#include "cli_options.h"

#include <algorithm>
#include <cmath>
#include <thread>

bool ParseTimeLimit(const std::string& text, TimeLimit& limit)
{
    double value = 0;
    const char* end = text.data() + text.size();
    // The fixed format takes no exponent: 2.5 is read whole, but 1e3 stops at the e and is refused
    // because ptr is not at the end.
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    // "inf" and "nan" parse as numbers but are no limit anyone means.
    if (ec != std::errc() || ptr != end || !std::isfinite(value) || value <= 0 || value > MAX_TIME_LIMIT_SECONDS)
        return false;
    limit = value;
    return true;
}

bool ParseJobs(const std::string& text, int& jobs)
{
    int value = 0;
    if (!ParseNumber(text, value) || value < 1 || value > MAX_JOBS)
        return false;
    jobs = value;
    return true;
}

int DefaultJobs()
{
    // hardware_concurrency may not know, and then says 0.
    const unsigned cores = std::thread::hardware_concurrency();
    return cores == 0 ? 1 : static_cast<int>(std::min<unsigned>(cores, MAX_JOBS));
}

StopSignal StartTimeLimit(const TimeLimit& limit)
{
    return limit ? StopSignal::After(*limit) : StopSignal::Never();
}

int ReadFilesAndTimeLimit(const char* command, const CliArgs& args, CliArgs& files, TimeLimit& limit,
    std::ostream& err)
{
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--time-limit") {
            // TakeValue moves i onto the value, so the loop does not take it for a file. A
            // repeated option keeps the last value.
            if (!TakeValue(args, i, ParseTimeLimit, limit))
                return UsageError(command, TIME_LIMIT_USAGE, err);
        } else if (args[i].size() > 1 && args[i][0] == '-') {
            return UsageError(command, "unknown option '" + args[i] + "'", err);
        } else {
            // A lone "-" also lands here, as an option needs more than one character.
            files.push_back(args[i]);
        }
    }
    return EXIT_OK;
}
