/*
 * Moves the stage's time on from one event to the next, and hands out a new draw list when it
 * differs from the last. `advance` runs timers and frame ticks in order of time, with `endTurn`
 * before each to drop the handlers of clips that are gone.
 */
#include "stage/stage.h"

namespace pellix {

Stage::Stage(const ClipLayout& layout) : root_(std::make_shared<Clip>(*this, nullptr, layout, "")) {}

std::optional<Duration> Stage::nextTick() const {
    if (tickListeners_.empty() && playing_.empty()) {
        return std::nullopt;
    }
    // With ticks of 40, 81 becomes 120 and 80 stays 80; the line below then keeps a tick just run
    // from coming again.
    const Duration roundedUp = (now_ + frameTick - Duration{1}) / frameTick * frameTick;
    return std::max(roundedUp, lastTick_ + frameTick);
}

void Stage::advance(Duration time) {
    const Duration end = now_ + time;
    for (;;) {
        endTurn();
        const Duration timer = scheduler_.nextDue().value_or(Duration::max());
        const Duration tick = nextTick().value_or(Duration::max());
        now_ = std::min({timer, tick, end});
        tweens_.update(now_);
        // One event a pass: a timer goes before a tick of the same time, which waits for a later
        // pass.
        if (timer == now_) {
            scheduler_.runNext();
        } else if (tick == now_) {
            lastTick_ = now_;
            playing_.notify();
            tickListeners_.notify();
        } else {
            return;
        }
    }
}

std::optional<Duration> Stage::idleTime() const {
    Duration wake = std::min(scheduler_.nextDue().value_or(Duration::max()), nextTick().value_or(Duration::max()));
    if (tweens_.moving()) {
        // Strictly after now: with ticks of 40, 80 becomes 120 here.
        wake = std::min(wake, (now_ / frameTick + 1) * frameTick);
    }
    return wake == Duration::max() ? std::nullopt : std::optional(wake - now_);
}

void Stage::endTurn() {
    if (retired_.empty()) {
        return;
    }
    scheduler_.prune();
    tweens_.prune();
    tickListeners_.prune();
    playing_.prune();
    for (auto& [touch, listeners] : touchListeners_) {
        listeners.prune();
    }
    retired_.clear();
}

const DrawList* Stage::takeChanges() {
    // The mark is cleared even if the list proves equal below.
    if (!std::exchange(changed_, false)) {
        return nullptr;
    }
    DrawList list = drawList();
    if (list == drawn_) {
        return nullptr;
    }
    return &drawn_.emplace(std::move(list));
}

}  // namespace pellix
