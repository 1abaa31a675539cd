#include "levels/level1/level1.h"

namespace pellix {
namespace {

constexpr Point farBelow{550.05, 1500};

/// A press on `control` sends `prop` to that frame, and is the last that it answers.
void pressOnce(Clip& control, Clip& prop, int frame) {
    control.onPress([&control, &prop, frame] {
        control.off(Touch::press);
        prop.show(frame);
    });
}

}  // namespace

void level1::declarePanels() {
    struct Row {
        ExaminePanels::Panel panel;
        std::string mirrored;  ///< the clip whose frame the icon takes at the closing,
        std::set<int> frames;  ///< if it is one of these
        Point exit = ExaminePanels::restPlace;
    };
    const auto noteRobotSeen = [this] { phone.set(); };
    const auto keepTinIcon = [this] { inventory.reveal(tin); };
    const auto snapAway = [this] { at("pan10_mc").moveTo(ExaminePanels::restPlace); };
    const auto jumpAway = [this] { at("pan13_mc").moveTo({353.7, ExaminePanels::restPlace.y}); };
    const std::vector<FrameWhen> canvasIcon{{myvar, 2}, {h[paintbrush], 3}, {cluva1, 4}};

    const std::vector<Row> rows{
        {{nestingDoll, "pan_mc", "close_mc"}, "pan_mc.pen_mc", {2, 3, 4, 5, 6}},
        {{.item = robot, .clip = "pan4_mc", .closeButton = "close3_mc", .onClose = noteRobotSeen},
         "pan4_mc.pann_mc",
         {2, 3, 4}},
        {.panel = {.item = book, .clip = "pan2_mc", .closeButton = "close1_mc", .onOpen = [this] { c2.set(); }},
         .exit = farBelow},
        {{.item = tin, .clip = "pan5_mc", .closeButton = "close4_mc", .onOpen = keepTinIcon}, "pan5_mc.box_mc", {2}},
        {{cards, "pan6_mc", "close5_mc", {{card1, 2}}}},
        {.panel = {owlCard, "pan7_mc", "close6_mc", {{cluva, 2}}}, .exit = farBelow},
        {{acorn, "pan8_mc", "close7_mc"}, "pan8_mc.pe", {2}},
        {.panel = {.item = canvas,
                   .clip = "pan9_mc",
                   .closeButton = "close8_mc",
                   .iconFrames = canvasIcon,
                   .onOpen = [this] { myvar.set(); }},
         .exit = farBelow},
        {{.item = cracker, .clip = "pan10_mc", .closeButton = "close9_mc", .onClose = snapAway},
         "pan10_mc.shave_mc",
         {2}},
        {{note, "pan11_mc", "close10_mc"}, "pan11_mc", {2}, farBelow},
        {{.item = suitcase, .clip = "pan13_mc", .closeButton = "close12_mc", .onClose = jumpAway},
         "pan13_mc",
         {2},
         farBelow},
        {{matchbox, "pan12_mc", "close11_mc"}, "pan12_mc.matchbox", {11}},
    };
    for (const Row& row : rows) {
        Clip& clip = at(row.panel.clip);
        ExaminePanels::Panel panel = row.panel;
        panel.onOpen = [this, &clip, ownStep = row.panel.onOpen] {
            panelsLocked_ = true;
            clip.moveTo(ExaminePanels::restPlace);  // even if it was still on its way out
            clip.slideTo(ExaminePanels::openPlace, 500ms);
            if (ownStep) {
                ownStep();
            }
        };
        panel.onClose = [this, &clip, row] {
            panelsLocked_ = false;
            if (!row.mirrored.empty() && row.frames.contains(at(row.mirrored).frame())) {
                inventory.icon(row.panel.item).show(at(row.mirrored).frame());
            }
            if (row.panel.onClose) {
                row.panel.onClose();
            }
            clip.slideTo(row.exit, 1s, [&clip] { clip.hide(); });
        };
        panels.add(std::move(panel));
    }

    armCaps();
    armRobot();
    armContainers();
    armClues();
    armPainting();
    armMatchbox();
}

void level1::selectfn(int item) {
    if (!panelsLocked_) {
        panels.switchTo(item);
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
    at("pan7_mc").onFrame(2, [this] {
        phone.set();
        cluva.set();
    });
}

/// Its hatch opens, and then its shutter; frame 4 waits for the heart.
void level1::armRobot() {
    Clip& pann = at("pan4_mc.pann_mc");
    pressOnce(pann, pann, 2);
    pann.onFrame(2, [this, &pann] { pann["pann2_mc"].onPress([this, &pann] { animate(pann, 3, 4, 400ms); }); });
    offerOn(pann, 6, "sobj13_mc");
}

void level1::armMatchbox() {
    Clip& box = at("pan12_mc.matchbox");
    pressOnce(box, box, 2);
    box.onFrame(2, [&box] { box.after(500ms, [&box] { box.show(3); }); });
    box.onFrame(3, [&box] { box.after(500ms, [&box] { box.playFrom(4); }); });
    box.onFrame(11, [this, &box] {
        box.stop();
        offer(box["sobj18_mc"]);
    });
}

}  // namespace pellix
