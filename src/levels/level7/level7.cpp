/*
 * Builds the level by declaring its views, its item panels and the table that says which item
 * works on which target. The handlers for panel clips are bound once here, not on each entry to a
 * view. The effects in the table run later, after the base class has set the use flag.
 */
#include "levels/level7/level7.h"

namespace pellix {

level7::level7(Clip& levelClip, Shell& gameShell) : ThirtySlotLevel(levelClip, gameShell, "levelpage") {
    declareCellar();
    declareAviary();
    declarePanels();
    declareUses();
}

void level7::declarePanels() {
    panels.add({.item = bottle,
                .clip = "panel1_mc",
                .closeButton = "close1",
                .iconFrames = {{ph2, 2}, {use[1], 5}},
                .spentWhen = n[match]});
    // The bottle goes from foil at frame 1 to corkscrew target at 2; use 1 then plays 3 to 5, and
    // frame 5 offers the match.
    Clip& greenbott = at("panel1_mc.greenbott");
    stepOn(greenbott, 1, "bottle", ph2);
    targetOn(greenbott, 2, "hitobj1");
    offerOn(greenbott, 5, "object4");

    panels.add({.item = scroll, .clip = "panel2_mc", .closeButton = "close2", .iconFrames = {{ph5, 2}}});
    stepOn(at("panel2_mc.content"), 1, "clues", ph5);

    panels.add({.item = tally, .clip = "panel3_mc", .closeButton = "close3", .iconFrames = {{ph6, 2}}});
    stepOn(at("panel3_mc.content"), 1, "wwood", ph6);
}

void level7::declareUses() {
    // The poker stays wedged behind the door's bar until the mallet has driven it home.
    const auto wedgePoker = [this] {
        at("door").show(2);
        inventory.conceal(poker);
    };
    const auto forceDoor = [this] {
        play(at("door"), 3, 6, [this] {
            // Gives back what wedgePoker concealed, since the poker is still needed for target 5.
            inventory.reveal(poker);
            views.showBackButton(true);
        });
    };
    const auto fitTile = [this] {
        at("birds").show(2);
        armCupboardPicture();
    };

    // An item with two rows, such as the poker with 3 and 5, stays in the strip until both are
    // done.
    setUses({
        {1, corkscrew, Advert::yes, [this] { play(at("panel1_mc.greenbott"), 3, 5); }},
        {2, match, Advert::yes, [this] { playInto("s5", at("firecups.firecups1"), 2, 4); }},
        {3, poker, Advert::yes, wedgePoker},
        {4, mallet, Advert::no, forceDoor},
        {5, poker, Advert::no, [this] { views.restore(); }},
        {6, scraper, Advert::yes, [this] { at("sticker").show(2); }},
        {7, hammer, Advert::no, [this] { at("sticker").show(4); }},
        {8, smallKey, Advert::no, [this] { playInto("s10", at("cluecupboard"), 2, 4); }},
        {9, gateKey, Advert::yes, [this] { playInto("s18", at("escapeway"), 2, 4); }},
        {10, tile, Advert::yes, fitTile},
    });
}

}  // namespace pellix
