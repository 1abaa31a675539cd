#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "stage/clip_ref.h"
#include "stage/layout.h"
#include "stage/scheduler.h"
#include "stage/tweens.h"

namespace pellix {

class Stage;

enum class Touch { press, release, click, move, over, out };

struct Glow {
    std::uint32_t colour = 0xFFFFFF;
    double radius = 0;

    bool operator==(const Glow&) const = default;
};

/// "obj" and 7 give "obj7".
std::string numbered(std::string_view prefix, int number);
/// "obj7" and "obj" give 7; a name of any other form gives nothing.
std::optional<int> numberIn(std::string_view name, std::string_view prefix);

/// A thing on the stage: pictures and further clips, on one or more frames.
///
/// A `Clip&` is good for the whole of the present turn (one touch, delay or tick), even if the clip leaves the stage
/// meanwhile, and in the handlers and scripts of the clip and its descendants. Anywhere else, keep a ClipRef.
class Clip : public std::enable_shared_from_this<Clip> {
public:
    Clip(Stage& stage, Clip* parent, const ClipLayout& layout, std::string name);

    // The tree.

    const std::string& name() const { return name_; }
    /// All instance names from the root, joined by dots.
    std::string path() const;
    Stage& stage() const { return stage_; }
    Clip* parent() const { return parent_; }
    const ClipLayout& layout() const { return layout_; }
    bool onStage() const { return onStage_; }
    /// This clip is `other` or one of its ancestors.
    bool holds(const Clip* other) const;

    /// The descendant at a dotted path of names. Throws ArtMismatch if there is none.
    Clip& operator[](std::string_view path) const;
    /// The same for a descendant that need not be there.
    Clip* find(std::string_view path) const;
    /// Adds a child above all others, for as long as this clip lives.
    Clip& attach(const ClipLayout& layout, std::string name);
    /// Takes a child that `attach` added off the stage, and with it all that it and its descendants have started.
    void detach(const Clip& child);
    /// Calls `visitor` with this clip and all its descendants, parents first.
    void visit(const std::function<void(Clip&)>& visitor);
    /// Calls `watcher` with every descendant, now and whenever one is created, before any script sees it.
    void watch(std::function<void(Clip&)> watcher);
    /// Brings a clip that the art places in front of the siblings raised before it. The raised ones share out the
    /// places that the art gives them, the last raised in front, so none comes over a sibling that the art sets above
    /// them all. The order holds on every frame of the parent.
    void raise();

    /// What the present frame consists of, from back to front: each entry is a part of the layout or a child.
    struct Content {
        const Part* part;
        std::shared_ptr<Clip> child;
    };
    const std::vector<Content>& content() const { return content_; }

    // Frames.

    int frame() const { return frame_; }
    /// Empty on a frame without one.
    std::string label() const;
    /// Stops on that frame and runs its script, unless the clip is there already.
    void show(int frame);
    /// Stops on the labelled frame and runs its script. If the clip is there already, it enters the frame afresh.
    void enter(std::string_view label);
    /// Goes to that frame and then on by one frame a tick, round and round, until it is stopped.
    void playFrom(int frame);
    void stop();
    /// The script to run on every arrival at a frame. One that sends its own clip elsewhere returns right after.
    void onFrame(int frame, Action script);
    void onFrame(std::string_view label, Action script);

    // Looks.

    Point position() const { return position_; }
    double x() const { return position_.x; }
    double y() const { return position_.y; }
    double scale() const { return scale_; }
    /// In degrees, clockwise, from -180 to 180.
    double rotation() const { return rotation_; }
    double alpha() const { return alpha_; }
    bool visible() const { return visible_; }
    /// Visible together with all its parents.
    bool shown() const;
    const std::optional<Glow>& glow() const { return glow_; }
    const std::string& text() const { return text_; }

    void moveTo(Point position);
    void setX(double x) { moveTo({x, y()}); }
    void setY(double y) { moveTo({x(), y}); }
    void setScale(double scale);
    void setRotation(double degrees);
    void setAlpha(double alpha);
    void setVisible(bool visible);
    void hide() { setVisible(false); }
    void reveal() { setVisible(true); }
    void setGlow(std::optional<Glow> glow);
    void setText(std::string text);

    Transform toParent() const { return Transform::of(position_, scale_, rotation_); }
    Transform toStage() const;
    /// The box around the clip's pictures, touch areas and visible children, in its own coordinates.
    Rect extent() const;
    /// The same on the stage.
    Rect bounds() const { return toStage()(extent()); }
    bool overlaps(const Clip& other) const { return bounds().overlaps(other.bounds()); }

    // Touch. A clip has one handler for each kind of touch, so arming it again adds nothing.

    void on(Touch touch, Action handler) { handlers_[touch] = std::move(handler); }
    void onPress(Action handler) { on(Touch::press, std::move(handler)); }
    void onClick(Action handler) { on(Touch::click, std::move(handler)); }
    void off(Touch touch) { handlers_.erase(touch); }
    bool answers(Touch touch) const { return handlers_.contains(touch); }
    void answer(Touch touch) const;
    bool takesTouches() const { return layout_.blocks || !handlers_.empty(); }
    /// An untouchable clip and all within it let touches through.
    void setTouchable(bool touchable) { touchable_ = touchable; }
    bool touchable() const { return touchable_; }

    // Time, and the stage as a whole. All of this ends when the clip leaves the stage.

    TimerId after(Duration delay, Action action);
    TimerId every(Duration period, Action action);
    void cancel(TimerId timer);
    void tween(Tween tween);
    void slideTo(Point position, Duration duration, Action done = {});
    void stopTweens();
    /// Hears that kind of touch wherever it falls. An empty handler stops listening.
    void onStageTouch(Touch touch, Action handler);
    /// Runs once a frame tick. An empty handler stops listening.
    void onTick(Action handler);

private:
    friend class Stage;

    int frameOf(std::string_view label) const;
    void goTo(int frame);
    void arrange(bool afresh);
    void restack();
    void announce(Clip& created) const;
    void runScripts();
    void leaveStage();
    template <class Value>
    void change(Value& field, Value value);

    Stage& stage_;
    Clip* parent_;
    const ClipLayout& layout_;
    std::string name_;
    bool onStage_ = true;
    std::vector<Content> content_;
    std::vector<const Part*> raised_;  ///< children brought forward, the last in front
    std::function<void(Clip&)> watcher_;

    int frame_ = 1;
    int arrivals_ = 0;  ///< counts changes of frame, so that a script's caller sees that it has moved the clip on
    bool scriptDue_ = true;
    std::map<int, Action> scripts_;

    Point position_;
    double scale_ = 1;
    double rotation_;
    double alpha_ = 1;
    bool visible_;
    std::optional<Glow> glow_;
    std::string text_;

    bool touchable_ = true;
    std::map<Touch, Action> handlers_;
};

}  // namespace pellix
