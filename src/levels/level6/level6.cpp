/*
 * Sets up the level and the five inventory panels, some of which hold further items. Each panel is
 * worked through by frames: a press or a tool sets a flag and shows the next frame, and the last
 * frame may offer an item.
 */
#include "levels/level6/level6.h"

namespace pellix {

level6::level6(Clip& levelClip, Shell& gameShell)
    : FifteenSlotLevel(levelClip, gameShell,
                       {.bg1array = {"s1", "s3", "s4", "s6", "s8", "s11", "s12", "s17", "s18", "s19", "s21", "s23"},
                        .zoomarray = {"s2", "s10", "s5", "s13", "s16", "s15", "s20", "s22"},
                        .banner = "levelCompleted6",
                        .arrows = Arrows::threePages}) {
    declareRoom();
    declarePanels();
}

void level6::addfun(Clip& pickUp) {
    FifteenSlotLevel::addfun(pickUp);
    // The base call comes first so that `n` already counts this pick-up. ph14 then limits the jump
    // to s12 to one time, as `n[corkscrew]` stays true for later pick-ups.
    if (n[corkscrew] && !ph14) {
        ph14.set();
        views.show("s12");
    }
}

void level6::declarePanels() {
    Clip& box = addPanel({.item = conjurorsBox, .number = 1, .spentWhen = n[rabbit]})["box_mc"];
    stepOn(box, 1, "hit", ph32);
    offerOn(box, 2, "object3");

    Clip& nut = addPanel(
        {.item = casket, .number = 2, .iconFrames = {{ph33, 2}, {ph34, 3}}, .spentWhen = n[acornKey]})["obj13"];
    stepOn(nut, 1, "hit", ph33);
    targetOn(nut, 2, "hit1", nutcracker, [this, &nut] {
        ph34.set();
        nut.show(3);
    });
    offerOn(nut, 3, "object24");

    stepOn(addPanel({.item = cards, .number = 3, .iconFrames = {{ph35, 2}}})["obj14"], 1, "hit", ph35);

    Clip& toy = addPanel({.item = balloon, .number = 4, .iconFrames = {{ph36, 4}}, .spentWhen = n[cards]})["content"];
    targetOn(toy, 1, "hit", dart, [this, &toy] {
        // Set before the animation, so the burst is recorded even if the frames have not finished.
        ph36.set();
        animate(toy, 2, 4, beat);
    });
    offerOn(toy, 4, "object14");

    Clip& bill = addPanel({.item = playbill, .number = 5, .iconFrames = {{ph37, 2}}})["obj15"];
    bill.onPress([this, &bill] {
        ph37.set();
        bill.show(2);
    });
}

}  // namespace pellix
