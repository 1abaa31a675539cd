/*
 * Implements the clip tree: lookup by dotted path, adding and removing children, and the passing
 * on of touches, timers and tweens. Parents own their children through shared pointers, while
 * ClipRef watches a clip without owning it. A new child is announced to the watchers above it, and
 * a leaving one is marked off stage with all its descendants before the stage takes it over.
 * Timers, tweens and listeners are kept by the stage, with the clip as their owner.
 */
#include "stage/clip.h"

#include <charconv>

#include "stage/stage.h"

namespace pellix {

std::string numbered(std::string_view prefix, int number) { return std::string(prefix) + std::to_string(number); }

std::optional<int> numberIn(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix)) {
        return std::nullopt;
    }
    int number = 0;
    const char* end = name.data() + name.size();
    const auto [stop, error] = std::from_chars(name.data() + prefix.size(), end, number);
    // The digits must reach the end of the name: "obj7a" stops early, while "obj" alone and a
    // number too large for an int report an error.
    return error == std::errc{} && stop == end ? std::optional(number) : std::nullopt;
}

// Needs a clip that a shared pointer already owns; taken within the clip's own constructor, the
// reference would stay empty.
ClipRef::ClipRef(Clip& clip) : clip_(clip.weak_from_this()) {}

Clip* ClipRef::get() const {
    const auto clip = clip_.lock();
    // A clip that has left the stage may still exist for a while, so being alive is not enough.
    return clip && clip->onStage() ? clip.get() : nullptr;
}

Clip::Clip(Stage& stage, Clip* parent, const ClipLayout& layout, std::string name)
    : stage_(stage),
      parent_(parent),
      layout_(layout),
      name_(std::move(name)),
      position_(layout.position),
      rotation_(layout.rotation),
      visible_(layout.visible) {
    arrange(false);
}

std::string Clip::path() const {
    const std::string above = parent_ != nullptr ? parent_->path() : "";
    return above.empty() ? name_ : above + '.' + name_;
}

// Climbs from `other` through its parents; running past the root gives null and so false.
bool Clip::holds(const Clip* other) const { return other != nullptr && (other == this || holds(other->parent_)); }

Clip* Clip::find(std::string_view path) const {
    const std::size_t dot = path.find('.');
    for (const Content& entry : content_) {
        if (entry.child && entry.child->name_ == path.substr(0, dot)) {
            // The first child of that name decides: if the rest of the path is missing there,
            // later siblings of the same name are not tried.
            return dot == std::string_view::npos ? entry.child.get() : entry.child->find(path.substr(dot + 1));
        }
    }
    return nullptr;
}

Clip& Clip::operator[](std::string_view path) const {
    Clip* found = find(path);
    if (found == nullptr) {
        throw ArtMismatch("no clip \"" + std::string(path) + "\" in \"" + this->path() + "\" on frame " +
                          std::to_string(frame_) + ' ' + label());
    }
    return *found;
}

Clip& Clip::attach(const ClipLayout& layout, std::string name) {
    const auto child = std::make_shared<Clip>(stage_, this, layout, std::move(name));
    // The null part marks a child that the layout does not place; detach looks for that mark, and
    // raise passes such a child over. The child keeps a reference to its layout, which must
    // therefore outlive it.
    content_.push_back({nullptr, child});
    announce(*child);
    stage_.noteChange(*this);
    return *child;
}

void Clip::detach(const Clip& child) {
    const auto entry = std::find_if(content_.begin(), content_.end(), [&child](const Content& it) {
        return it.part == nullptr && it.child.get() == &child;
    });
    if (entry != content_.end()) {
        stage_.noteChange(*this);
        // Keeps the child alive once its entry is erased, as leaveStage needs an owner to hand on.
        const std::shared_ptr<Clip> leaving = entry->child;
        content_.erase(entry);
        leaving->leaveStage();
    }
}

void Clip::raise() {
    if (parent_ == nullptr) {
        return;
    }
    Clip& parent = *parent_;
    const auto entry = std::find_if(parent.content_.begin(), parent.content_.end(),
                                    [this](const Content& it) { return it.child.get() == this; });
    if (entry->part != nullptr) {
        // Erasing before appending keeps one entry for each part, so raising a clip again moves it
        // to the front of the order.
        std::erase(parent.raised_, entry->part);
        parent.raised_.push_back(entry->part);
        parent.restack();
        stage_.noteChange(parent);
    }
}

void Clip::visit(const std::function<void(Clip&)>& visitor) {
    visitor(*this);
    // Runs over a copy, since a visitor may add or remove children. The copy also keeps removed
    // ones alive until the loop is done.
    for (const Content& entry : std::vector(content_)) {
        if (entry.child) {
            entry.child->visit(visitor);
        }
    }
}

void Clip::watch(std::function<void(Clip&)> watcher) {
    watcher_ = std::move(watcher);
    // The first call is for this clip itself, and a new watcher replaces the one before it.
    visit(watcher_);
}

void Clip::announce(Clip& created) const {
    // Begins with the new child's parent and goes up to the root, so every watcher on the way sees
    // the whole new subtree.
    for (const Clip* above = this; above != nullptr; above = above->parent_) {
        if (above->watcher_) {
            created.visit(above->watcher_);
        }
    }
}

void Clip::leaveStage() {
    // Marked at once for the whole subtree, so that references and touches refuse these clips even
    // within the present turn.
    visit([](Clip& clip) { clip.onStage_ = false; });
    stage_.retire(shared_from_this());
}

void Clip::answer(Touch touch) const {
    if (const auto found = handlers_.find(touch); onStage_ && found != handlers_.end()) {
        const Action handler = found->second;  // a copy, since a handler may disarm its own clip
        handler();
    }
}

TimerId Clip::after(Duration delay, Action action) {
    return stage_.scheduler_.start(*this, stage_.now() + delay, {}, std::move(action));
}

TimerId Clip::every(Duration period, Action action) {
    // The first call is due a full period from now, so a clock that is cancelled and started again
    // begins a fresh second.
    return stage_.scheduler_.start(*this, stage_.now() + period, period, std::move(action));
}

void Clip::cancel(TimerId timer) { stage_.scheduler_.cancel(timer); }

void Clip::tween(Tween tween) { stage_.tweens_.start(*this, std::move(tween), stage_.now()); }

void Clip::slideTo(Point position, Duration duration, Action done) {
    tween({.x = position.x, .y = position.y, .duration = duration, .done = std::move(done)});
}

void Clip::stopTweens() { stage_.tweens_.stop(*this); }

void Clip::onStageTouch(Touch touch, Action handler) { stage_.touchListeners_[touch].set(*this, std::move(handler)); }

void Clip::onTick(Action handler) { stage_.tickListeners_.set(*this, std::move(handler)); }

}  // namespace pellix
