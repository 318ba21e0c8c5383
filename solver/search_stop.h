// How the division search heeds a stop signal: it counts its work and reads
// the signal (a clock read among other things) only after every so much, so
// that a stop takes effect within a fraction of a millisecond at a cost too
// small to measure.
#pragma once

#include "solver/stop_signal.h"

namespace division_search {

class SearchStop {
public:
    // Steps of work between two reads of the signal; a step is about one
    // cell visited, and this many take a few tenths of a millisecond.
    static constexpr int POLL_STEPS = 1 << 13;

    // Reads the signal at the first step, so that a stop given before the
    // search started is heeded at once.
    void Start(const StopSignal& signal)
    {
        this->signal = &signal;
        stepsLeft = 0;
        stopped = false;
    }

    // Counts `steps` more steps of work.
    void Spend(int steps)
    {
        stepsLeft -= steps;
        if (stepsLeft <= 0 && !stopped) {
            stepsLeft = POLL_STEPS;
            stopped = signal->Requested();
        }
    }

    // Whether the signal has asked to stop, as last read.
    bool Stopped() const { return stopped; }

private:
    const StopSignal* signal = nullptr;
    int stepsLeft = POLL_STEPS;
    bool stopped = false;
};

} // namespace division_search
