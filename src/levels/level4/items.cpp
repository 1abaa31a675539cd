/*
 * Handles the cabin's items: the panels that enlarge them and the table of what each can be used
 * on. A press on a target passes the selected item to useOn, which looks for a row of uses_ with
 * that clip name and item whose needs are met. The row's effect then changes the scene and sets
 * the flags that later rows need, so wood, match and water must follow one another.
 */
#include "levels/level4/level4.h"

namespace pellix {

void level4::declarePanels() {
    const auto turnsOver = [](Clip& enlarged, const Flag& turned) {
        enlarged.onPress([&enlarged, turned] {
            turned.set();
            enlarged.show(2);
        });
    };
    panels.add({.item = card, .clip = "panel1", .closeButton = "close1", .iconFrames = {{a9, 2}}});
    turnsOver(at("panel1.obj3"), a9);

    panels.add({.item = token, .clip = "panel2", .closeButton = "close2", .iconFrames = {{a11, 2}}});
    turnsOver(at("panel2.obj5"), a11);

    panels.add({.item = matchbox,
                .clip = "panel3",
                .closeButton = "close3",
                .iconFrames = {{a13, 2}, {a14, 4}},
                .spentWhen = temp[match]});
    Clip& box = at("panel3.matchbox");
    stepOn(box, 1, "obj2", a13);
    // The press is armed on frame 2 only, after the box is ajar. The run through 3 to 4 ends by
    // setting a14, whose icon frame is 4 too, and frame 4 offers the match.
    box.onFrame(
        2, [this, &box] { box["mhit1"].onPress([this, &box] { animate(box, 3, 4, 100ms, [this] { a14.set(); }); }); });
    offerOn(box, 4, "stobj9");
}

void level4::declareUses() {
    const auto layFire = [this] {
        a6.set();
        at("stovehit").hide();
        at("stove").show(2);
    };
    // Two rows share eyehit1: the glass eye needs b2, the done flag of the screwdriver's row, and
    // a9, so the card must have been turned over first.
    uses_ = {
        {"stovehit", firewood, {}, b1, Advert::no, layFire},
        {"onhit", match, {a6}, b4, Advert::yes, [this] { stepStove(3, a15); }},
        {"waterhit", water, {a6, a15}, b5, Advert::no, [this] { stepStove(5, a16); }},
        {"eyehit1", screwdriver, {}, b2, Advert::yes, [this] { unscrewEye(); }},
        {"eyehit1", glassEye, {b2, a9}, a18, Advert::yes, [this] { setGlassEye(); }},
        {"doorhit", key, {t5}, b6, Advert::no, [this] { unlockDoor(); }},
    };
}

void level4::addfun(Clip& pickUp) {
    Level::addfun(pickUp);
    // The order of the two pick-ups does not matter, and th3 keeps later ones from pulling the
    // player back to z8.
    if (temp[glassEye] && temp[card] && !th3) {
        th3.set();
        views.show("z8");
    }
}

void level4::target(Clip& clip) {
    clip.onPress([this, &clip] { trySelected([&](int item) { useOn(clip.name(), item); }); });
}

void level4::useOn(const std::string& targetName, int item) {
    // If no row fits, nothing happens and the item stays in the strip, as with water before the
    // range burns.
    const auto use = std::find_if(uses_.begin(), uses_.end(), [&](const Use& it) {
        return it.target == targetName && it.item == item && !it.done && allSet(it.needs);
    });
    if (use != uses_.end()) {
        // Setting done first bars a second use and lets a restore started by the effect see it:
        // restoreCabin reads a18, the glass eye's done flag.
        use->done.set();
        use->effect();
        inventory.remove(item);
        askFor(use->advert);
    }
}

/// Shows the match or the jug at work on that frame, and a moment later what came of it.
void level4::stepStove(int frame, const Flag& reached) {
    at("stove").show(frame);
    after(100ms, reward(reached));
}

void level4::unscrewEye() {
    views.showBackButton(false);
    animate(at("deer.eye1"), 2, 6, 100ms, [this] {
        // a7 has to be set before the restore, which picks frame 6 of the eye by it. The back
        // button stays hidden until then, so the player cannot leave in mid-run.
        a7.set();
        views.restore();
        views.restoreBackButton();
    });
}

void level4::setGlassEye() {
    inventory.remove({glassEye, card});
    at("deer.eye1").show(1);
    at("deer.glassEye").reveal();
    after(200ms, [this] { views.show("z8"); });
}

void level4::unlockDoor() {
    animate(at("door_mc"), 2, 3, 200ms, [this] {
        a20.set();
        at("stop_panel").reveal();
        after(200ms, [this] { views.show("bg1"); });
    });
}

}  // namespace pellix
