// A progress line for a long batch on a terminal: how many items are done,
// how fast and how long the rest will take, redrawn in place on stderr.
#pragma once

#include <chrono>
#include <iosfwd>
#include <string>

// The line's text, e.g. "123/500 puzzles, 45.2/s, 0:08 left"; the rate and
// time left appear once an item is done.
std::string ProgressText(int done, int total, double elapsedSeconds);

// Silent unless `err` is the process's stderr and that is a terminal, so
// that pipes and logs receive no control characters.
class ProgressLine {
public:
    ProgressLine(std::ostream& err, int total);

    // Redraws the line with `done` items done, at most ten times a second.
    void Update(int done);

    // Erases the line, so that other output starts on a clean line.
    void Clear();

private:
    using Clock = std::chrono::steady_clock;

    std::ostream& err_;
    const bool shown_;
    const int total_;
    const Clock::time_point start_ = Clock::now();
    Clock::time_point lastDrawn_{};
    bool drawn_ = false;
};
