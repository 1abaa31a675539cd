/*
 * Keeps timers in a map sorted by due time and then by id, so the first one is the next to run.
 */
#include "stage/scheduler.h"

namespace pellix {

TimerId Scheduler::start(ClipRef owner, Duration due, Duration period, Action action) {
    const TimerId id{++started_};
    timers_[{due, id}] = {std::move(owner), period, std::move(action)};
    return id;
}

void Scheduler::cancel(TimerId timer) {
    std::erase_if(timers_, [timer](const auto& entry) { return entry.first.second == timer; });
}

void Scheduler::prune() {
    std::erase_if(timers_, [](const auto& entry) { return entry.second.owner.get() == nullptr; });
}

std::optional<Duration> Scheduler::nextDue() const {
    return timers_.empty() ? std::nullopt : std::optional(timers_.begin()->first.first);
}

void Scheduler::runNext() {
    const auto [due, id] = timers_.begin()->first;
    const Timer timer = std::move(timers_.begin()->second);
    timers_.erase(timers_.begin());
    if (timer.owner.get() == nullptr) {
        return;
    }
    // Counting from `due` rather than from the present keeps an interval from drifting.
    if (timer.period > Duration::zero()) {
        timers_[{due + timer.period, id}] = timer;
    }
    // Comes last, with an interval already entered again under its old id, so the action can
    // cancel its own timer.
    timer.action();
}

}  // namespace pellix
