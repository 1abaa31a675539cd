#pragma once

#include <list>
#include <optional>

#include "stage/clip_ref.h"
#include "stage/duration.h"
#include "stage/geometry.h"
#include "stage/scheduler.h"

namespace pellix {

/// A glide of a clip to the values given, fast at first and slowing down.
struct Tween {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> scale;
    std::optional<double> alpha;
    Duration duration{};
    Action done;  ///< not run if the tween is replaced or stopped

    bool endless = false;
    Duration repeatDelay{};  ///< the rest before each repeat
    bool yoyo = false;       ///< every second repeat runs backwards
};

/// The tweens that are running.
class Tweens {
public:
    explicit Tweens(Scheduler& scheduler) : scheduler_(scheduler) {}

    /// Takes over the properties that it names from the clip's earlier tweens.
    void start(Clip& clip, Tween tween, Duration now);
    void stop(const Clip& clip);
    /// Puts every clip where it belongs at that time.
    void update(Duration now);
    /// Forgets the tweens whose clips are gone.
    void prune();

    /// Something that can be seen is gliding.
    bool moving() const;
    /// Something is on its way to a place where it will rest.
    bool underWay() const;

private:
    struct Running {
        ClipRef clip;
        Tween from;
        Tween to;
        Duration start;
        TimerId end{};
    };

    void finish(std::list<Running>::iterator running);
    template <class Predicate>
    void dropIf(Predicate ended);

    Scheduler& scheduler_;
    std::list<Running> running_;
};

}  // namespace pellix
