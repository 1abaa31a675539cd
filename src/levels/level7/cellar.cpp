/*
 * Declares the cellar's main view and its close-ups, and restores the props they share. The door
 * links the two halves of the level: use 3 puts it on frame 2, use 4 takes it to frame 6, and only
 * that frame arms the way to "s1".
 */
#include "levels/level7/level7.h"

namespace pellix {

void level7::declareCellar() {
    const auto mainView = [this] {
        enterMainView({"s2", "s2", "s3", "s5", "s6"});
        // The fifth zoom leads to the door's close-up. It goes once the door is forced, leaving
        // the door's own hotspot to lead onward.
        at("hit5").setVisible(!use[4]);
        at("door").onFrame(6, [this] { hotspot("door.secbg", "s1"); });
    };
    const auto workbench = [this] {
        offer(at("object2"));
        stepOn(at("greenbott"), 1, "bott", ph1);
        offerOn(at("greenbott"), 2, "object1");
    };
    const auto brazier = [this] {
        hotspotUntil(use[2], "hita1", "s20");
        offerOn(at("firecups.firecups1"), 5, "object5");
    };

    const std::vector<Views::View> cellar{
        {"bg1", "", mainView},
        {"s2", "bg1", workbench},
        {"s3", "bg1", [this] { offer(at("object3")); }},
        {"s5", "bg1", brazier},
        {"s20", "s5", [this] { target(at("hitobj2")); }},
        {"s6", "bg1", [this] { armDoor(); }},
    };
    views.add([this] { restoreCellar(); }, cellar);
}

void level7::restoreCellar() {
    restore("greenbott", {{ph1, 2}});
    restore("firecups.firecups1", {{use[2], 5}});
    restore("door", {{use[3], 2}, {use[4], 6}});
    if (use[5]) {
        at("door.beyond").show(2);  // the aviary, lit
    }
}

void level7::armDoor() {
    target(at("hitobj3"));
    at("door").onFrame(2, [this] {
        target(at("door.hitobj4"));
        views.showBackButton(!inventory.holds(mallet));  // with the mallet at hand, the job is finished here
    });
}

}  // namespace pellix
