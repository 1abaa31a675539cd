#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "stage/clip_ref.h"
#include "stage/duration.h"

namespace pellix {

/// The handle of a delay or an interval. `TimerId{}` is none.
enum class TimerId : std::uint64_t {};

/// Delays and intervals, run in the order of their due times and, at equal times, in the order of starting.
class Scheduler {
public:
    /// A `period` above zero makes an interval.
    TimerId start(ClipRef owner, Duration due, Duration period, Action action);
    void cancel(TimerId timer);
    /// Forgets the timers whose owners are gone.
    void prune();

    std::optional<Duration> nextDue() const;
    void runNext();

private:
    struct Timer {
        ClipRef owner;
        Duration period;
        Action action;
    };

    std::map<std::pair<Duration, TimerId>, Timer> timers_;
    std::uint64_t started_ = 0;
};

}  // namespace pellix
