/*
 * Turns a plan of view names into hotspots, and gives derived levels ready steps for panels, item
 * use, prop animations and dial locks. Most steps leave callbacks that run later from presses,
 * frames or timers, so the level and its clips must outlive them. Animations hide the back button
 * first and leave it to the last frame, or to the next view, to bring it back.
 */
#include "levels/fifteen_slot/fifteen_slot_level.h"

#include "levels/common/dial_lock.h"

namespace pellix {

// The base is built before plan_, so the arrows and the banner are read while the plan still holds
// them; the move comes last.
FifteenSlotLevel::FifteenSlotLevel(Clip& levelClip, Shell& gameShell, Plan plan)
    : Level(levelClip, gameShell,
            {.views = {.backButton = "back_btn", .backOn = Touch::click, .backDelay = 100ms},
             .strip = {.dim = plan.arrows == Arrows::threePages ? 0.5 : 0.58},
             .panels = {.blocker = "panel_mc", .closeOn = Touch::press, .dropsSelection = false},
             .end = {.banner = plan.banner}}),
      plan_(std::move(plan)) {}

Views::View FifteenSlotLevel::mainView(Action arm) {
    return {"pg1", "", [this, arm = std::move(arm)] {
                initfunction1();
                if (arm) {
                    arm();
                }
            }};
}

void FifteenSlotLevel::initfunction1() {
    hotspots("hit", plan_.bg1array);
    startGame();
}

Views::View FifteenSlotLevel::endView() {
    return {"end", "", [this] { levelEnd.run(); }};
}

void FifteenSlotLevel::zoom(std::initializer_list<int> numbers) {
    for (const int number : numbers) {
        zoomUntil(false, number);
    }
}

void FifteenSlotLevel::zoomUntil(bool done, int number) {
    // Hotspot numbers start at 1 and the table at 0, so `hits3` leads to zoomarray[2]. A number
    // outside the table makes at() throw.
    hotspotUntil(done, numbered("hits", number), plan_.zoomarray.at(static_cast<std::size_t>(number - 1)));
}

Clip& FifteenSlotLevel::addPanel(const Panel& panel) {
    const std::string clip = numbered("panel", panel.number) + "_mc";
    panels.add({.item = panel.item,
                .clip = clip,
                .closeButton = numbered("close", panel.number),
                .iconFrames = panel.iconFrames,
                .spentWhen = panel.spentWhen,
                .onOpen = [opened = h[panel.item]] { opened.set(); }});
    return at(clip);
}

bool FifteenSlotLevel::useUp(int item) {
    if (inventory.selected() != item) {
        return false;
    }
    inventory.remove(item);
    return true;
}

void FifteenSlotLevel::target(Clip& clip, int item, Action effect) {
    // The selection is compared at the press, not when the target is armed. The item is already
    // off the strip when the effect runs.
    clip.onPress([this, item, effect = std::move(effect)] {
        if (useUp(item)) {
            effect();
        }
    });
}

void FifteenSlotLevel::targetOn(Clip& prop, int frame, std::string part, int item, Action effect) {
    prop.onFrame(frame, [this, &prop, part = std::move(part), item, effect = std::move(effect)] {
        // The part is looked up afresh at each arrival on the frame, and the effect is copied,
        // since the prop may come back to it.
        target(prop[part], item, effect);
    });
}

void FifteenSlotLevel::play(Clip& prop, int first, int last, Action done) {
    views.showBackButton(false);
    animate(prop, first, last, beat, [this, done = std::move(done)] {
        // The button returns before `done` runs, so a `done` that starts another animation can
        // hide it again.
        views.restoreBackButton();
        if (done) {
            done();
        }
    });
}

void FifteenSlotLevel::playInto(std::string view, Clip& prop, int first, int last, Action done) {
    views.showBackButton(false);
    animate(prop, first, last, beat, [this, view = std::move(view), done = std::move(done)] {
        if (done) {
            done();
        }
        after(beat, [this, view] { views.show(view); });
    });
}

void FifteenSlotLevel::dialLock(Clip& holder, const Lock& lock) {
    if (lock.result) {
        return;
    }
    // Holds its own copy of the lock, since the caller's may be gone by the time a dial is turned.
    const auto counts = [lock] { return !lock.result && allSet(lock.clues); };
    const auto matched = [this, advert = lock.advert] { askFor(advert); };
    DialLock{.pieces = "s",
             .states = lock.states,
             .target = lock.target,
             .armDelay = 300ms,
             .clue = counts,
             .onMatch = matched,
             .delay = 100ms,
             .onSolved = reward(lock.result, lock.clueItem, lock.nextView)}
        .arm(holder, scene);
}

}  // namespace pellix
