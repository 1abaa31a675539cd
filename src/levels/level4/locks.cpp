#include "levels/level4/level4.h"

namespace pellix {
namespace {

constexpr int fishStates = 4;
constexpr Glow solvedGlow{.colour = 0x663300, .radius = 4};

}  // namespace

/// These locks keep turning after a match, and look for their clues only when the delay is over.
void level4::dialLock(std::string_view holder, DialLock lock, std::vector<Flag> clues, Action open) {
    lock.freezes = false;
    lock.onMatch = [this] { shell.interAdFun(); };
    lock.onSolved = [clues = std::move(clues), open = std::move(open)] {
        if (allSet(clues)) {
            open();
        }
    };
    lock.arm(at(holder), scene);
}

void level4::puz1() {
    const DialLock tracks{.pieces = "f", .states = 3, .target = {1, 3, 2}, .stepOn = Touch::click, .delay = 200ms};
    dialLock("puz1", tracks, {a2}, reward(a3, 0, "z3"));
}

void level4::puzzle2() {
    const DialLock figures{.pieces = "n", .states = 10, .target = {4, 5, 8, 9}, .delay = 100ms};
    dialLock("pz2", figures, {a4}, reward(a5, 0, "z11"));
}

void level4::puzzle3() {
    const DialLock landmarks{.pieces = "s", .states = 3, .target = {2, 1, 3}, .delay = 100ms};
    dialLock("puzzle3", landmarks, {a11}, reward(a12, token, "z11"));
}

void level4::puzzle5() {
    const DialLock discs{.pieces = "j", .states = 4, .target = {1, 1, 1}, .start = {2, 3, 2}, .delay = 100ms};
    dialLock("puzzle5", discs, {t[1], t[2], t[3], t[4], t6}, reward(t5, 0, "z23"));
}

void level4::armFishRow() {
    t[1].set();
    if (checkFish()) {
        return;
    }
    for (int fish = 2; fish <= 4; ++fish) {
        if (!t[fish]) {
            hotspot(numbered("fish", fish), numbered("z", 15 + fish), Touch::click);
        }
    }
}

/// Fish N lies right on frame N, but counts only once the steam has shown it.
void level4::armFishDial(int fish) {
    Clip& dial = at(numbered("fsh", fish));
    dial.onPress([this, &dial, fish] {
        dial.show(dial.frame() % fishStates + 1);
        if (a16 && dial.frame() == fish) {
            dial.setGlow(solvedGlow);
            dial.off(Touch::press);
            t[fish].set();
            views.restore();
            after(100ms, [this] { checkFish(); });
        }
    });
}

/// Moves on to the door if all four fish lie right, and says whether it did.
bool level4::checkFish() {
    const bool solved = allSet({t[1], t[2], t[3], t[4]});
    if (solved) {
        views.show("z21");
    }
    return solved;
}

}  // namespace pellix
