/*
 * Declares the examine panels and arms the things inside them. Opening a panel locks the others
 * and slides it in; closing it unlocks them, brings the icon up to date and slides the panel out.
 * Inside a panel, a press moves a prop to a new frame, and the handler of that frame offers the
 * items found there or sets a flag, so handlers are registered before the frame can come.
 */
#include "levels/level1/level1.h"

namespace pellix {
namespace {

constexpr Point below = ExaminePanels::restPlace;
constexpr Point farBelow{550.05, 1500};

/// A press on `control` sends `prop` to that frame, and is the last that it answers.
void pressOnce(Clip& control, Clip& prop, int frame) {
    // `control` and `prop` may be the same clip, as with the tin's box.
    control.onPress([&control, &prop, frame] {
        control.off(Touch::press);
        prop.show(frame);
    });
}

}  // namespace

void level1::declarePanels() {
    const auto add = [this](const PanelRow& row) {
        // Both callbacks copy the row, because the rows passed in below are temporaries.
        panels.add({.item = row.item,
                    .clip = row.clip,
                    .closeButton = row.closeButton,
                    .onOpen = [this, row] { panelOpens(row); },
                    .onClose = [this, row] { panelCloses(row); }});
    };
    add({nestingDoll, "pan_mc", "close_mc", below, "pan_mc.pen_mc", {2, 3, 4, 5, 6}});
    add({robot, "pan4_mc", "close3_mc", below, "pan4_mc.pann_mc", {2, 3, 4}});
    add({book, "pan2_mc", "close1_mc", farBelow});
    add({tin, "pan5_mc", "close4_mc", below, "pan5_mc.box_mc", {2}});
    add({cards, "pan6_mc", "close5_mc", below});
    add({owlCard, "pan7_mc", "close6_mc", farBelow, "pan7_mc", {2}});
    add({acorn, "pan8_mc", "close7_mc", below, "pan8_mc.pe", {2}});
    add({canvas, "pan9_mc", "close8_mc", farBelow});
    add({cracker, "pan10_mc", "close9_mc", below, "pan10_mc.shave_mc", {2}});
    add({note, "pan11_mc", "close10_mc", farBelow, "pan11_mc", {2}});
    add({suitcase, "pan13_mc", "close12_mc", farBelow, "pan13_mc", {2}});
    add({matchbox, "pan12_mc", "close11_mc", below, "pan12_mc.matchbox", {11}});

    armCaps();
    armRobot();
    armContainers();
    armClues();
    armPainting();
    armMatchbox();
}

void level1::panelOpens(const PanelRow& row) {
    panelsLocked_ = true;
    at(row.clip).moveTo(below);  // even if it was still on its way out
    at(row.clip).slideTo(ExaminePanels::openPlace, 500ms);
    if (row.item == book) {
        // The clue counts as read from the opening on, not from the closing.
        c2.set();
    } else if (row.item == canvas) {
        myvar.set();
    } else if (row.item == tin) {
        inventory.reveal(tin);
    }
}

void level1::panelCloses(const PanelRow& row) {
    panelsLocked_ = false;
    Clip& panel = at(row.clip);
    Clip& icon = inventory.icon(row.item);
    // The icon follows listed frames alone. A robot closed on frame 3 gives its icon frame 3;
    // closed on frame 6, which is not listed, it leaves the icon to whatever it showed before.
    if (!row.mirrored.empty() && row.frames.contains(at(row.mirrored).frame())) {
        icon.show(at(row.mirrored).frame());
    }
    if (row.item == robot) {
        phone.set();
    } else if (row.item == cards) {
        showByFlags(icon, {{card1, 2}});
    } else if (row.item == canvas) {
        showByFlags(icon, {{myvar, 2}, {h[paintbrush], 3}, {cluva1, 4}});
    } else if (row.item == cracker) {
        // This is also the row's exit, so the cracker vanishes at once and the slide below has no
        // way to go.
        panel.moveTo(below);
    } else if (row.item == suitcase) {
        panel.moveTo({353.7, below.y});
    }
    panel.slideTo(row.exit, 1s, [&panel] { panel.hide(); });
}

void level1::selectfn(int item) {
    // While a panel is open, a press on an icon just selects the item. That is how the heart can
    // be used on the robot's open panel.
    if (!panelsLocked_) {
        panels.open(item);
    }
    inventory.select(item);
}

void level1::armContainers() {
    Clip& box = at("pan5_mc.box_mc");
    pressOnce(box, box, 2);
    box.onFrame(2, [this, &box] {
        offer(box["sobj6_mc"]);
        offer(box["sobj7_mc"]);
    });

    Clip& pack = at("pan6_mc.st_mc");
    pressOnce(pack, pack, 2);
    pack.onFrame(2, [this, &pack] {
        Clip& deal = pack["cards"];
        deal.onFrame(2, [this, &deal] { animate(deal, 2, 7, 100ms, [this] { card1.set(); }); });
        offerOn(deal, 7, "sobj8_mc");
        // Comes after both handlers are set. Reaching frame 2 starts the deal, whose last frame,
        // 7, offers the owl card and sets card1.
        deal.playFrom(1);
    });

    Clip& pe = at("pan8_mc.pe");
    pressOnce(pe["pet_mc"], pe, 2);
    pe.onFrame(2, [this, &pe] {
        offer(pe["sobj10_mc"]);
        offer(pe["sobj11_mc"]);
    });

    Clip& shave = at("pan10_mc.shave_mc");
    pressOnce(shave["sha_mc"], shave, 2);
    offerOn(shave, 2, "sobj15_mc");
}

/// These panels show their clue on their own frame 2.
void level1::armClues() {
    pressOnce(at("pan7_mc.surp_mc"), at("pan7_mc"), 2);
    pressOnce(at("pan11_mc.pape"), at("pan11_mc"), 2);
    pressOnce(at("pan13_mc.sut_mc"), at("pan13_mc"), 2);
    // The flags are set when the card is opened up, so looking at the closed card is not enough
    // for cluva.
    at("pan7_mc").onFrame(2, [this] {
        phone.set();
        cluva.set();
    });
}

/// Its hatch opens, and then its shutter; frame 4 waits for the heart.
void level1::armRobot() {
    Clip& pann = at("pan4_mc.pann_mc");
    pressOnce(pann, pann, 2);
    // The second press runs frames 3 to 4. Using the heart then runs 5 to 6, and frame 6 offers
    // the paintbrush.
    pann.onFrame(2, [this, &pann] { pann["pann2_mc"].onPress([this, &pann] { animate(pann, 3, 4, 400ms); }); });
    offerOn(pann, 6, "sobj13_mc");
}

void level1::armMatchbox() {
    Clip& box = at("pan12_mc.matchbox");
    pressOnce(box, box, 2);
    // One press sets off the whole chain: frame 2, half a second later frame 3, and after another
    // half second the run from 4 to 11.
    box.onFrame(2, [&box] { box.after(500ms, [&box] { box.show(3); }); });
    box.onFrame(3, [&box] { box.after(500ms, [&box] { box.playFrom(4); }); });
    box.onFrame(11, [this, &box] {
        // Holds the box open on the frame that carries the match, which is also the one that the
        // icon takes over at the closing.
        box.stop();
        offer(box["sobj18_mc"]);
    });
}

}  // namespace pellix
