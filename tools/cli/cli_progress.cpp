/*
 * Builds and redraws one status line from the number of items done and the time since
 * construction. Update and Clear share drawn_, which tells whether the line is on screen: Clear
 * resets it, so the next Update draws without waiting for the interval.
 */
#include "cli_progress.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <iostream>

namespace {

constexpr auto REDRAW_INTERVAL = std::chrono::milliseconds(100);
// Back to the line's start, and erase to its end.
constexpr const char* ERASE_LINE = "\r\033[K";

// "m:ss", or "h:mm:ss" from an hour on.
std::string Duration(double seconds)
{
    // Rounded before the form is chosen, so 3599.6 seconds give 1:00:00 and not 60:00; 3725
    // seconds give 1:02:05.
    const long total = std::lround(seconds);
    char text[32];
    if (total >= 3600)
        std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", total / 3600, total / 60 % 60, total % 60);
    else
        std::snprintf(text, sizeof text, "%ld:%02ld", total / 60, total % 60);
    return text;
}

} // namespace

std::string ProgressText(int done, int total, double elapsedSeconds)
{
    std::string text = std::to_string(done) + '/' + std::to_string(total) + " puzzles";
    // Either zero would leave no usable rate, and the time left is divided by it.
    if (done == 0 || elapsedSeconds <= 0)
        return text;
    const double rate = done / elapsedSeconds;
    char rateText[32];
    std::snprintf(rateText, sizeof rateText, "%.1f/s", rate);
    // With 123 of 500 done at 45.2/s, the 377 left need about 8.3 seconds, shown as 0:08.
    return text + ", " + rateText + ", " + Duration((total - done) / rate) + " left";
}

ProgressLine::ProgressLine(std::ostream& err, int total)
    : err_(err), shown_(&err == &std::cerr && ::isatty(STDERR_FILENO)), total_(total)
{
}

void ProgressLine::Update(int done)
{
    const Clock::time_point now = Clock::now();
    // The last item is drawn even within the interval, so the line reaches the full count.
    if (!shown_ || (drawn_ && now - lastDrawn_ < REDRAW_INTERVAL && done < total_))
        return;
    const double elapsed = std::chrono::duration<double>(now - start_).count();
    err_ << ERASE_LINE << "korvel-cli generate: " << ProgressText(done, total_, elapsed) << std::flush;
    lastDrawn_ = now;
    drawn_ = true;
}

void ProgressLine::Clear()
{
    if (!drawn_)
        return;
    err_ << ERASE_LINE << std::flush;
    drawn_ = false;
}
