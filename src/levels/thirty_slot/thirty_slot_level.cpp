/*
 * Carries the behaviour that levels 7 and 8 share: item targets, blocked animations, puzzles and
 * the exit. A press on a target leads through trySelected() to hitfunction(), which looks up the
 * pair of target and item, records the use and runs its effect. Effects mostly call play() or
 * playInto(), which keep touches off until the props have come to rest. The flags are what lasts;
 * the clips are set from them.
 */
#include "levels/thirty_slot/thirty_slot_level.h"

#include "levels/common/dial_lock.h"
#include "levels/common/swap_puzzle.h"

namespace pellix {
namespace {

// The number in the clip's name is also the index into the use flags. A name without one fails
// here, as value() is called unchecked.
int numberOf(const Clip& hitobj) { return numberIn(hitobj.name(), "hitobj").value(); }

}  // namespace

ThirtySlotLevel::ThirtySlotLevel(Clip& levelClip, Shell& gameShell, const std::string& nextPage)
    : Level(levelClip, gameShell,
            {.strip = {.dim = 0.5},
             .panels = {.blocker = "panel_stop",
                        .slideIn = 1s,
                        .slideOut = 1s,
                        .onChange = [&gameShell](bool open) { gameShell.coverOptions(open); }},
             .end = {.storeFirst = false, .nextPage = nextPage}}) {}

void ThirtySlotLevel::enterMainView(const std::vector<std::string>& zoomarr) {
    after(0ms, [this] {
        startGame();
        block(false);
    });
    hotspots("hit", zoomarr);
}

void ThirtySlotLevel::target(Clip& hitobj) {
    hitobj.setVisible(!use[numberOf(hitobj)]);
    hitobj.onPress([this, &hitobj] { trySelected([&](int item) { hitfunction(hitobj, item); }); });
}

void ThirtySlotLevel::targetOn(Clip& prop, int frame, std::string hitobj) {
    prop.onFrame(frame, [this, &prop, hitobj = std::move(hitobj)] { target(prop[hitobj]); });
}

void ThirtySlotLevel::hitfunction(Clip& hitobj, int item) {
    const auto row = std::find_if(uses_.begin(), uses_.end(),
                                  [&](const Use& it) { return it.target == numberOf(hitobj) && it.item == item; });
    if (row != uses_.end()) {
        // The flag comes first because both the test for the last use and the effect read it. With
        // only target 3 done, the poker is kept for 5; after 5 it is removed. An item with no row
        // for this target changes nothing.
        use[row->target].set();
        hitobj.hide();
        if (std::all_of(uses_.begin(), uses_.end(), [&](const Use& it) { return it.item != item || use[it.target]; })) {
            inventory.remove(item);
        }
        row->effect();
        askFor(row->advert);
    }
}

void ThirtySlotLevel::play(Clip& prop, int first, int last, Action done) {
    block(true);
    animate(prop, first, last, beat, [this, done = std::move(done)] {
        // Unblocks before calling done, since done may be escape(), whose own block has to stay.
        block(false);
        if (done) {
            done();
        }
    });
}

void ThirtySlotLevel::playInto(std::string view, Clip& prop, int first, int last) {
    block(true);
    animate(prop, first, last, beat, [this, view = std::move(view)] {
        // Touches stay blocked for this extra beat too, so nothing can be pressed between the last
        // frame and the new view.
        after(beat, [this, view] {
            block(false);
            views.show(view);
        });
    });
}

void ThirtySlotLevel::dialLock(Clip& holder, const Lock& lock) {
    // Callers pass the lock as a temporary, so whatever runs later holds copies of its members and
    // not a reference to it.
    const auto matched = [this, onMatch = lock.onMatch] {
        if (onMatch) {
            onMatch();
        }
        shell.interAdFun();
    };
    DialLock{.pieces = "z",
             .states = lock.states,
             .target = lock.target,
             .armDelay = 300ms,
             .clue = [clue = lock.clue]() -> bool { return clue; },
             .onMatch = matched,
             .delay = lock.delay,
             .onSolved = reward(lock.result, lock.clueItem, lock.nextView)}
        .arm(holder, scene);
}

void ThirtySlotLevel::swapPuzzle(Clip& holder, int tiles, const Flag& result, const std::string& nextView) {
    SwapPuzzle{.tiles = "s",
               .start = shell.generateRandom(1, tiles),
               .onMatch = [this] { shell.interAdFun(); },
               .delay = beat,
               .onSolved = reward(result, 0, nextView)}
        .arm(holder, scene);
}

void ThirtySlotLevel::escape() {
    // Nothing lifts this block again; it covers the 400ms before the level's end runs.
    block(true);
    views.showBackButton(false);
    shell.hideOptions();
    after(400ms, [this] { levelEnd.run(); });
}

}  // namespace pellix
