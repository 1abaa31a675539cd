/*
 * Lists the level's views with what arms each on entry, and redraws from the flags what the shown
 * view contains. An entry arms the live prop of its own view, while the restoring step brings the
 * copies, the weather and the darkness into line with the recorded progress. Because a view holds
 * only some of these clips, most are looked up first and skipped when absent.
 */
#include "levels/level1/decorations.h"
#include "levels/level1/level1.h"

namespace pellix {

void level1::declareViews() {
    const auto drum = [this] {
        offer(at("sobj1_mc"));
        decorations::jackInTheBox(at("jack"));
    };
    const auto toyChest = [this] {
        offer(at("sobj2_mc"));
        decorations::blinker(at("teddy"));
    };

    // A row gives the view's name, the view behind it and its entry action. `s5` lies behind `s3`,
    // the dolls' house, and not directly behind the main view.
    const std::vector<Views::View> attic{
        {"s1", "", [this] { enterMainView(); }},
        {"s2", "s1", drum},
        {"s3", "s1", [this] { armDollsHouse(); }},
        {"s4", "s1", {}},
        {"s5", "s3", [this] { offer(at("sobj4_mc")); }},
        {"s6", "s1", [this] { armDrawer(); }},
        {"s7", "s1", [this] { armNumberLock(); }},
        {"s8", "s1", [this] { armTree(); }},
        {"s9", "s1", [this] { armToyDials(); }},
        {"s10", "s1", toyChest},
        {"s11", "s1", [this] { armKite(); }},
        {"s12", "s1", [this] { armSwitchBox(); }},
        {"s13", "s1", {}},
        {"s14", "s1", [this] { armLamp(); }},
        {"s15", "s1", [this] { armLighter(); }},
        {"s16", "s1", [this] { armTheatre(); }},
        {"s17", "s1", [this] { armTileBoard(); }},
        {"hom", "", {}},
    };
    views.add([this] { restoreAttic(); }, attic);
}

void level1::enterMainView() {
    startGame();
    // The place in the list decides the hotspot: `s14` comes ninth and so belongs to `hit9`, which
    // bgFunction() exchanges with `hik`.
    hotspots("hit", {"s2", "s3", "s6", "s8", "s10", "s11", "s12", "s16", "s14"});
    hotspot("hik", "s15");

    decorations::jackInTheBox(at("jack"));
    decorations::blockTower(at("blocks"));
    decorations::bunting(at("bunting"));
    decorations::pinwheel(at("pinwheel"));
    decorations::blinker(at("cat"));
    decorations::blinker(at("teddy"));
}

void level1::restoreAttic() {
    restore("dol_mc", {{t[matchbox], 2}});
    restoreCopies();
    restoreWeather();
    // bgFunction() fetches its clips without testing for them, so it is kept to the main view.
    if (views.shown() == "s1") {
        bgFunction();
    }
}

/// Outside its own view a prop is shown by a copy, which answers no press.
void level1::restoreCopies() {
    const auto mirror = [this](std::string_view path, int atFirst, const std::vector<FrameWhen>& steps) {
        if (Clip* copy = scene.find(path)) {
            copy->show(atFirst);
            showByFlags(*copy, steps);
        }
    };
    mirror("kith", 3, {{h[houseKey], 1}, {close[1], 2}});
    mirror("po", 3, {{open[3], 1}, {close[3], 2}});
    mirror("treet.tre1", 1, {{open[5], 2}});
    mirror("ligh", 1, {{h[match], 3}, {open[6], 2}});
    mirror("ped", 1, {{close[7], 2}});
    mirror("ped.sed", 1, {{bx, 2}});
    // In `s6` this is the live drawer, placed by armDrawer() on frame 2 or 3. Mirroring would move
    // it to frame 1.
    if (views.shown() != "s6") {
        mirror("draw_mc.draw1_mc", 1, {{open[2], 2}});
    }
    mirror("draw_mc.draw1_mc.kou_mc", 1, {{re, 2}});
    // In `s12` the box is live, and its script for frame 1 clears `open[4]`. Showing that frame
    // from here could wipe the record of an open box.
    if (views.shown() != "s12") {
        mirror("clv", 1, {{open[4], 2}});
    }
    if (Clip* pilotLight = scene.find("blo")) {
        pilotLight->setVisible(last2);
    }
}

/// The weather worsens as the play goes on, in the views that show it.
void level1::restoreWeather() {
    if (Clip* weather = scene.find("blk")) {
        weather->setVisible(t[owlCard] && !t[leafKey]);
        showByFlags(*weather, {{t[owlCard], 2}, {t[cracker], 3}, {t[matchbox], 4}, {tear, 1}});
    }
}

/// From the finding of the matchbox until the candle burns it is so dark that only the lamp and the switch box can be
/// reached.
void level1::bgFunction() {
    // lightCandle() sets `tear` half a second after the match is used, and then has the views
    // restored.
    const bool dark = t[matchbox] && !tear;
    at("block").setVisible(dark);
    at("hik").setVisible(dark);
    at("hit9").setVisible(!dark);
}

}  // namespace pellix
