#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "stage/clip.h"
#include "stage/draw_list.h"
#include "stage/listeners.h"

namespace pellix {

/// The display runtime: it is given touches and elapsed time, and gives back what to draw.
class Stage {
public:
    /// The layout must outlive the stage.
    explicit Stage(const ClipLayout& layout);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    Clip& root() const { return *root_; }

    // Time.

    Duration now() const { return now_; }
    /// Lets time pass, running all that falls due in it. `advance({})` runs the zero delays.
    void advance(Duration time);
    /// How long a host may sleep if no touch comes; nothing if it may sleep for ever.
    std::optional<Duration> idleTime() const;
    /// Nothing is sliding or fading towards a place where it will rest.
    bool settled() const { return !tweens_.underWay(); }

    // The one finger, or the mouse, in stage coordinates.

    /// Ignored while the finger is down already.
    void press(Point point);
    void move(Point point);
    void release(Point point);
    /// The device took the touch away: a release that clicks nothing.
    void cancelTouch();
    /// Where the finger is, for the handler that is running.
    Point finger() const { return finger_; }

    // The picture.

    /// The draw list if it differs from the one that this returned last.
    const DrawList* takeChanges();
    DrawList drawList() const { return drawListOf(*root_); }

private:
    friend class Clip;

    /// Notes that the clip's looks have changed.
    void noteChange(const Clip& clip) { changed_ = changed_ || clip.shown(); }
    /// Keeps a removed clip alive until the turn ends, for the code that is still running on it.
    void retire(std::shared_ptr<Clip> clip) { retired_.push_back(std::move(clip)); }
    void endTurn();

    std::optional<Duration> nextTick() const;
    std::vector<ClipRef> clipsUnderFinger() const;
    void send(Touch touch, const std::vector<ClipRef>& clips);
    void hover(const std::vector<ClipRef>& clips);
    void lift(bool clicks);

    Duration now_{};
    Duration lastTick_{};
    Scheduler scheduler_;
    Tweens tweens_{scheduler_};
    Listeners tickListeners_;
    Listeners playing_;
    std::map<Touch, Listeners> touchListeners_;

    Point finger_;
    bool down_ = false;
    std::vector<ClipRef> pressed_;
    std::vector<ClipRef> hovered_;

    bool changed_ = true;
    std::optional<DrawList> drawn_;
    std::vector<std::shared_ptr<Clip>> retired_;
    std::shared_ptr<Clip> root_;
};

}  // namespace pellix
