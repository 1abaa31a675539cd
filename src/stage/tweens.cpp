/*
 * Glides clips from where they stand to the values a tween names. start records the starting
 * values and books a timer for the end, update places the clips for the time given, and finish
 * puts a clip exactly on its target and runs done. An endless tween has no timer and runs until it
 * is stopped, replaced or pruned.
 */
#include "stage/tweens.h"

#include <array>

#include "stage/clip.h"

namespace pellix {
namespace {

struct Property {
    std::optional<double> Tween::*value;
    void (Clip::*set)(double);
};

constexpr std::array properties{Property{&Tween::x, &Clip::setX}, Property{&Tween::y, &Clip::setY},
                                Property{&Tween::scale, &Clip::setScale}, Property{&Tween::alpha, &Clip::setAlpha}};

/// How far along its way a tween is, from 0 to 1.
double progress(const Tween& tween, Duration elapsed) {
    bool backwards = false;
    if (tween.endless) {
        const Duration round = tween.duration + tween.repeatDelay;
        // With a duration of 100, a rest of 50 and yoyo, an elapsed 175 is 25 into round 1, which
        // runs backwards: time is 0.25 and the share 1 - 0.0625 = 0.9375. In the rest, time stays
        // 1, so the clip waits at the end it has reached.
        backwards = tween.yoyo && (elapsed / round) % 2 == 1;
        elapsed %= round;
    }
    const double time = elapsed >= tween.duration ? 1 : 1.0 * elapsed / tween.duration;
    const double left = backwards ? time : 1 - time;
    return 1 - left * left;
}

void place(Clip& clip, const Tween& from, const Tween& to, double share) {
    for (const Property& property : properties) {
        if (const auto& target = to.*property.value) {
            (clip.*property.set)(*(from.*property.value) * (1 - share) + *target * share);
        }
    }
}

}  // namespace

template <class Predicate>
void Tweens::dropIf(Predicate ended) {
    running_.remove_if([&](Running& running) {
        const bool drop = ended(running);
        if (drop) {
            // The timer's action holds an iterator to this entry, so it must not outlive it.
            scheduler_.cancel(running.end);
        }
        return drop;
    });
}

void Tweens::start(Clip& clip, Tween tween, Duration now) {
    // A new tween of x takes x from an earlier one of x and y, which goes on with y and still runs
    // its done. An earlier tween left with no property is dropped.
    dropIf([&](Running& earlier) {
        if (earlier.clip.get() != &clip) {
            return false;
        }
        bool anyLeft = false;
        for (const Property& property : properties) {
            if (tween.*property.value) {
                (earlier.to.*property.value).reset();
            }
            anyLeft = anyLeft || (earlier.to.*property.value).has_value();
        }
        return !anyLeft;
    });

    const Tween from{.x = clip.x(), .y = clip.y(), .scale = clip.scale(), .alpha = clip.alpha()};
    const auto running = running_.insert(running_.end(), {clip, from, std::move(tween), now});
    if (running->to.duration == Duration::zero()) {
        finish(running);
    } else if (!running->to.endless) {
        running->end = scheduler_.start(clip, now + running->to.duration, {}, [this, running] { finish(running); });
    }
}

void Tweens::finish(std::list<Running>::iterator running) {
    // The entry leaves the list before done runs, as done may itself start or stop tweens.
    const Running ended = std::move(*running);
    running_.erase(running);
    if (Clip* clip = ended.clip.get()) {
        place(*clip, ended.from, ended.to, 1);
        if (ended.to.done) {
            ended.to.done();
        }
    }
}

void Tweens::stop(const Clip& clip) {
    dropIf([&](const Running& running) { return running.clip.get() == &clip; });
}

void Tweens::prune() {
    dropIf([](const Running& running) { return running.clip.get() == nullptr; });
}

void Tweens::update(Duration now) {
    for (const Running& running : running_) {
        if (Clip* clip = running.clip.get()) {
            place(*clip, running.from, running.to, progress(running.to, now - running.start));
        }
    }
}

bool Tweens::moving() const {
    return std::any_of(running_.begin(), running_.end(), [](const Running& running) {
        const Clip* clip = running.clip.get();
        // An endless tween beyond the stage's edge does not count, but one that ends counts
        // wherever its clip is.
        return clip != nullptr && clip->shown() && (!running.to.endless || clip->bounds().overlaps(stageRect));
    });
}

bool Tweens::underWay() const {
    return std::any_of(running_.begin(), running_.end(), [](const Running& running) { return !running.to.endless; });
}

}  // namespace pellix
