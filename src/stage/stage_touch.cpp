/*
 * Turns what the one finger does into touches for clips. A touch goes to the clip that is hit,
 * then to its parents, then to the stage's listeners for it. The press keeps its clips in
 * pressed_, so that lift can tell what was clicked, and hovered_ holds the clips last told of the
 * finger, so that over and out go just to those reached or left.
 */
#include "stage/hit_test.h"
#include "stage/stage.h"

namespace pellix {
namespace {

/// Those of `clips` that are among `others`, or those that are not.
std::vector<ClipRef> select(std::vector<ClipRef> clips, bool among, const std::vector<ClipRef>& others) {
    std::erase_if(clips, [&](const ClipRef& clip) {
        const auto same = [&](const ClipRef& other) { return other.get() == clip.get(); };
        return std::any_of(others.begin(), others.end(), same) != among;
    });
    return clips;
}

}  // namespace

/// The clip that takes the touch, then its parents.
std::vector<ClipRef> Stage::clipsUnderFinger() const {
    std::vector<ClipRef> clips;
    for (Clip* clip = clipAt(*root_, finger_); clip != nullptr; clip = clip->parent()) {
        clips.emplace_back(*clip);
    }
    return clips;
}

void Stage::send(Touch touch, const std::vector<ClipRef>& clips) {
    for (const ClipRef& ref : clips) {
        // A handler that ran earlier in this loop may have removed the clip, and then the
        // reference gives null.
        if (const Clip* clip = ref.get()) {
            clip->answer(touch);
        }
    }
    touchListeners_[touch].notify();
}

void Stage::hover(const std::vector<ClipRef>& clips) {
    const std::vector<ClipRef> before = std::exchange(hovered_, clips);
    if (const auto left = select(before, false, clips); !left.empty()) {
        send(Touch::out, left);
    }
    if (const auto reached = select(clips, false, before); !reached.empty()) {
        send(Touch::over, reached);
    }
}

void Stage::press(Point point) {
    if (std::exchange(down_, true)) {
        return;
    }
    finger_ = point;
    pressed_ = clipsUnderFinger();
    hover(pressed_);
    send(Touch::press, pressed_);
    endTurn();
}

void Stage::move(Point point) {
    finger_ = point;
    const std::vector<ClipRef> clips = clipsUnderFinger();
    hover(clips);
    send(Touch::move, clips);
    endTurn();
}

void Stage::release(Point point) {
    finger_ = point;
    lift(true);
}

void Stage::cancelTouch() {
    if (down_) {
        move(finger_);  // a drag may wait for its first move before it listens for the release
    }
    lift(false);
}

void Stage::lift(bool clicks) {
    if (!std::exchange(down_, false)) {
        return;
    }
    const std::vector<ClipRef> clips = clipsUnderFinger();
    send(Touch::release, clips);
    if (clicks) {
        // A click needs the clip under the finger at both ends. Pressing one button and letting go
        // on its neighbour clicks just the parents that they share.
        send(Touch::click, select(clips, true, pressed_));
    }
    hover({});
    endTurn();
}

}  // namespace pellix
