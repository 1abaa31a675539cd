/*
 * Sets up the third level: the constructor passes its view lists to FifteenSlotLevel, then
 * declares the study and the panels of four items that can be opened. In a panel the current frame
 * decides which act is possible, and the act sets a ph flag that also picks the item's icon frame.
 * The last frame offers the content, whose number matches the Item enumeration, as object7 is the
 * screwdriver.
 */
#include "levels/level3/level3.h"

namespace pellix {

level3::level3(Clip& levelClip, Shell& gameShell)
    : FifteenSlotLevel(
          levelClip, gameShell,
          {.bg1array = {"s2", "s6", "s7", "s8", "s9", "s10", "s14", "s16", "s17", "s19", "s21"},
           .zoomarray = {"s6", "s3", "s4", "s5", "s14", "s11", "s12", "s13", "s15", "s18", "s20", "s17", "s19", "s16"},
           .banner = "levelCompleted3"}) {
    declareStudy();
    declareMusicalBox();
    declareContainers();
}

void level3::declareMusicalBox() {
    Clip& box = addPanel({.item = musicalBox,
                          .number = 1,
                          .iconFrames = {{ph16, 2}, {ph17, 3}, {ph18, 4}, {ph19, 5}, {ph20, 7}, {ph21, 8}},
                          .spentWhen = n[doorKey]})["content"];
    // One number serves as frame and as clip name: fit(2, cylinder, ph17) takes the cylinder on
    // hit2, sets ph17 and shows frame 3, where only the winder fits.
    const auto fit = [this, &box](int frame, int part, const Flag& fitted) {
        targetOn(box, frame, numbered("hit", frame), part, [&box, frame, fitted] {
            fitted.set();
            box.show(frame + 1);
        });
    };
    fit(1, cogwheel, ph16);
    fit(2, cylinder, ph17);
    fit(3, winder, ph18);
    stepOn(box, 4, "hit4", ph19);
    targetOn(box, 5, "hit5", dancer, [this, &box] { animate(box, 6, 7, beat, [this] { ph20.set(); }); });
    stepOn(box, 7, "hitop", ph21);
    offerOn(box, 8, "object12");
}

void level3::declareContainers() {
    Clip& bag =
        addPanel({.item = purse, .number = 2, .iconFrames = {{ph14, 2}}, .spentWhen = n[screwdriver]})["content"];
    stepOn(bag, 1, "hitma", ph14);
    offerOn(bag, 2, "object7");

    Clip& volume = addPanel({.item = book, .number = 4, .iconFrames = {{ph12, 2}}, .spentWhen = n[tin]})["content"];
    stepOn(volume, 1, "hit_mc", ph12);
    offerOn(volume, 2, "object9");

    Clip& can =
        addPanel({.item = tin, .number = 3, .iconFrames = {{ph15, 3}, {ph22, 4}}, .spentWhen = n[dancer]})["content"];
    targetOn(can, 1, "hitj1", screwdriver, [this, &can] {
        // The flag is set before the animation, not at its end; only frame 4, where the run stops,
        // accepts the scissors.
        ph15.set();
        animate(can, 2, 4, beat);
    });
    targetOn(can, 4, "hitj", scissors, [this, &can] {
        ph22.set();
        can.show(5);
    });
    offerOn(can, 5, "object8");
}

}  // namespace pellix
