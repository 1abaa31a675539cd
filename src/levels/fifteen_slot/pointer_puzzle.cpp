/*
 * Runs a drag puzzle as a cycle of touch handlers: a press starts the drag, moves turn the
 * pointer, and the release tests its angle. After a release either all pointers are armed again
 * or, once all count, their presses are taken off and the final action is scheduled. The set of
 * counting pointers is shared by all the handlers of one showing.
 */
#include "levels/fifteen_slot/pointer_puzzle.h"

#include <set>

#include "stage/stage.h"

namespace pellix {
namespace {

/// The direction from a pointer's pivot to a point on the stage, in whole degrees clockwise from the right.
double bearing(const Clip& pointer, Point onStage) {
    // The point is brought into the space of the pointer's parent, where its position and rotation
    // are measured.
    const Point way = pointer.parent()->toStage().inverse()(onStage) - pointer.position();
    return std::floor(std::atan2(way.y, way.x) * 180 / std::numbers::pi + 0.5);
}

/// One showing of a puzzle. The handlers of its pointers keep it alive.
class Showing : public std::enable_shared_from_this<Showing> {
public:
    Showing(PointerPuzzle rules, Clip& face, Clip& level) : rules_(std::move(rules)), face_(face), level_(level) {}

    void startfun() {
        for (const Pointer& pointer : rules_.pointers) {
            face_[pointer.clip].onPress(handler(&Showing::grab, pointer));
        }
    }

private:
    using Pointer = PointerPuzzle::Pointer;

    Action handler(void (Showing::*step)(const Pointer&), const Pointer& pointer) {
        // The captured reference points into rules_.pointers, so that vector must not change once
        // handlers exist.
        return [self = shared_from_this(), step, &pointer] { (*self.*step)(pointer); };
    }

    void grab(const Pointer& pointer) {
        Clip& clip = face_[pointer.clip];
        // A pointer that was right stops counting as soon as it is grabbed, and has to pass the
        // test again.
        counting_.erase(pointer.clip);
        clip.off(Touch::press);
        clip.onStageTouch(Touch::move, handler(&Showing::follow, pointer));
        if (!rules_.releaseNeedsMove) {
            clip.onStageTouch(Touch::release, handler(&Showing::letGo, pointer));
        }
    }

    void follow(const Pointer& pointer) {
        Clip& clip = face_[pointer.clip];
        clip.setRotation(bearing(clip, clip.stage().finger()) + pointer.offset);
        clip.onStageTouch(Touch::release, handler(&Showing::letGo, pointer));
    }

    void letGo(const Pointer& pointer) {
        Clip& clip = face_[pointer.clip];
        clip.onStageTouch(Touch::move, {});
        clip.onStageTouch(Touch::release, {});
        // Taking off the offset gives the direction pointed to. If that is 175 and the target lies
        // at -175, the miss is 350, which remainder() turns into -10, within the tolerance of 12.
        const double miss = clip.rotation() - pointer.offset - bearing(clip, face_[pointer.target].bounds().centre());
        if (std::abs(std::remainder(miss, 360)) <= PointerPuzzle::tolerance && (!rules_.clue || rules_.clue())) {
            counting_.insert(pointer.clip);
        }
        // The set holds clip names, so the sizes can match only if no two pointers share a clip.
        if (counting_.size() == rules_.pointers.size()) {
            finalfun();
        } else {
            startfun();
        }
    }

    void finalfun() {
        for (const Pointer& pointer : rules_.pointers) {
            face_[pointer.clip].off(Touch::press);
        }
        level_.after(rules_.delay, rules_.watchFunc);
    }

    PointerPuzzle rules_;
    Clip& face_;
    Clip& level_;
    std::set<std::string> counting_;
};

}  // namespace

// The showing gets its own copy of the rules, so the puzzle may be a temporary.
void PointerPuzzle::arm(Clip& face, Clip& level) const { std::make_shared<Showing>(*this, face, level)->startfun(); }

}  // namespace pellix
