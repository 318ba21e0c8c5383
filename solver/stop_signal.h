// How a caller stops a long computation: a flag that any thread may set, and
// an optional deadline. The computation polls Requested() often enough that
// a stop takes effect within a few milliseconds, and then reports that it
// does not know rather than guessing.
#pragma once

#include <atomic>
#include <chrono>
#include <optional>

struct StopSignal {
    using Clock = std::chrono::steady_clock;

    const std::atomic<bool>* cancel = nullptr;  // stop once it holds true
    std::optional<Clock::time_point> deadline;  // stop once it has passed

    // A signal that never stops anything.
    static StopSignal Never() { return {}; }

    // Stops after `seconds` from now (and on `flag`, when given).
    static StopSignal After(double seconds, const std::atomic<bool>* flag = nullptr)
    {
        const auto span = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
        return {flag, Clock::now() + span};
    }

    bool Requested() const
    {
        if (cancel && cancel->load(std::memory_order_relaxed))
            return true;
        return deadline && Clock::now() >= *deadline;
    }
};
