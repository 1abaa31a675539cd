/*
 * Builds the laboratory level and declares its item panels and uses. Inside a panel, presses and
 * uses move a clip from frame to frame until an item is offered; taking that item marks the
 * panel's own item as spent. The effects of the uses only move props, because the use flag is
 * already set when they run.
 */
#include "levels/level8/level8.h"

namespace pellix {

level8::level8(Clip& levelClip, Shell& gameShell) : ThirtySlotLevel(levelClip, gameShell, "escapepage") {
    declareRoom();
    declareCupboards();
    declarePanels();
    declareUses();
}

void level8::declarePanels() {
    panels.add({.item = matchbox,
                .clip = "panel1_mc",
                .closeButton = "close1",
                .iconFrames = {{ph2, 2}, {ph3, 3}, {ph4, 5}},
                .spentWhen = n[match]});
    // Three presses open the box, take out the match and strike it. Frame 4 runs on to 5 by
    // itself, which is why the icon for ph4 is 5 and not 4.
    Clip& box = at("panel1_mc.content");
    stepOn(box, 1, "matchbox", ph2);
    stepOn(box, 2, "matchbox1", ph3);
    stepOn(box, 3, "matchbox2", ph4);
    box.onFrame(4, [this, &box] { play(box, 4, 5); });
    offerOn(box, 5, "object7");

    panels.add({.item = tubeCase, .clip = "panel2_mc", .closeButton = "close2", .iconFrames = {{ph6, 2}}});
    stepOn(at("panel2_mc.content"), 1, "clrclue", ph6);

    panels.add({.item = candle,
                .clip = "panel3_mc",
                .closeButton = "close3",
                .iconFrames = {{use[8], 5}},
                .spentWhen = n[smallKey]});
    target(at("panel3_mc.hitobj8"));
    offerOn(at("panel3_mc.candle"), 5, "object10");

    panels.add({.item = tablet, .clip = "panel4_mc", .closeButton = "close4", .iconFrames = {{ph7, 2}}});
    stepOn(at("panel4_mc.content"), 1, "wdclue", ph7);

    panels.add({.item = parcel,
                .clip = "panel5_mc",
                .closeButton = "close5",
                .iconFrames = {{use[11], 2}, {ph8, 3}},
                .spentWhen = n[weight]});
    // The shears bring the parcel to frame 2, pressing the tie sets ph8, and frame 3 offers the
    // weight.
    target(at("panel5_mc.hitobj11"));
    stepOn(at("panel5_mc.weight1"), 2, "tiee", ph8);
    offerOn(at("panel5_mc.weight1"), 3, "object15");
}

void level8::declareUses() {
    // The match also serves target 8, so it is hidden only while the burner is being lit and comes
    // back after 2 * 300 = 600ms.
    const auto lightBurner = [this] {
        inventory.conceal(match);
        playInto("bg1", at("smokeglass"), 6, 8);
        after(2 * beat, [this] { inventory.reveal(match); });
    };
    // "s6" is shown anew a beat later; its handler for frame 2 of the board then opens the way to
    // "s7".
    const auto fitBulb = [this] {
        at("powers").show(2);
        after(beat, [this] { views.show("s6"); });
    };

    // The four screwdriver rows may be done in any order. Effects ending in playInto() stop one
    // frame short of the resting state: the potion plays 2 to 4, and the restore in "s10" shows 5.
    setUses({
        {1, screwdriver, Advert::yes, [this] { unscrew(1); }},
        {2, screwdriver, Advert::no, [this] { unscrew(2); }},
        {3, screwdriver, Advert::yes, [this] { unscrew(3); }},
        {4, screwdriver, Advert::no, [this] { unscrew(4); }},
        {5, tile, Advert::yes, [this] { at("puzzswap").show(2); }},
        {6, potion, Advert::yes, [this] { playInto("s10", at("smokeglass"), 2, 4); }},
        {7, match, Advert::no, lightBurner},
        {8, match, Advert::yes, [this] { play(at("panel3_mc.candle"), 2, 5); }},
        {9, smallKey, Advert::yes, [this] { at("keybox").show(3); }},
        {10, crank, Advert::yes, [this] { playInto("s18", at("cupboard2.woodcup"), 2, 4); }},
        {11, shears, Advert::no, [this] { at("panel5_mc.weight1").show(2); }},
        {12, weight, Advert::yes, [this] { at("escapeway.door").show(2); }},
        {13, bulb, Advert::no, fitBulb},
        {14, woodenCog, Advert::yes, [this] { at("woodfix").show(2); }},
        {15, ironKey, Advert::yes, [this] { play(at("cupboard2.weightcup"), 4, 7); }},
    });
}

}  // namespace pellix
