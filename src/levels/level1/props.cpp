#include "levels/level1/level1.h"

namespace pellix {

/// Lets a prop go between its two sides, records in its pair of flags which it shows, and puts it back on the side
/// where it was left. One that has only just been unlocked opens.
void level1::armOpenable(Clip& prop, int pair, bool unlocked, const Side& opened, const Side& closed) {
    const auto script = [&prop](const Side& side, const Side& other, const Flag& here, const Flag& there) {
        prop.onFrame(side.frame, [&prop, side, otherFrame = other.frame, here, there] {
            here.set();
            there.clear();
            prop[side.control].onPress([&prop, otherFrame] { prop.show(otherFrame); });
            if (side.onArrival) {
                side.onArrival();
            }
        });
    };
    script(opened, closed, open[pair], close[pair]);
    script(closed, opened, close[pair], open[pair]);

    if (close[pair]) {
        prop.show(closed.frame);
    } else if (open[pair] || unlocked) {
        prop.show(opened.frame);
    }
}

void level1::armDollsHouse() {
    hotspotUntil(h[houseKey], "kit_mc", "s4");
    armOpenable(at("kitha"), 1, h[houseKey], {2, "doo_mc"}, {3, "doo1_mc", [this] { hotspot("kitha.paphit", "s5"); }});
}

void level1::armDrawer() {
    hotspotUntil(re, "num_mc", "s7");
    Clip& drawer = at("draw_mc.draw1_mc");
    const auto offerTin = [this, &drawer] { offer(drawer["sobj5_mc"]); };
    const auto showNumbers = [&drawer] { drawer["kou_mc"].show(2); };
    armOpenable(drawer, 2, re, {2, "hit2_mc", offerTin}, {3, "hit9_mc", showNumbers});
}

void level1::armTree() {
    const bool unlocked = puzx && pom4 && phone;
    hotspotUntil(unlocked, "owl_mc", "s9");
    restore("tree_mc.toys.h1", {{puzx, 2}});
    restore("tree_mc.toys.h2", {{puzx, 2}});
    armOpenable(at("tree_mc"), 5, unlocked, {2, "uh_mc", [this] { offer(at("tree_mc.sobj9_mc")); }}, {3, "uh1_mc"});
}

void level1::armKite() {
    armOpenable(at("ki"), 3, false, {2, "amp"}, {3, "close_mc", [this] { offer(at("ki.sobj12_mc")); }});
}

/// The lamp as it is seen by day. Its door opens and shuts before the lighting too, but that is not remembered.
void level1::armLamp() {
    Clip& lam1 = at("lam1");
    lam1.onFrame(1, [&lam1] { lam1["fd"].onPress([&lam1] { lam1.show(2); }); });
    lam1.onFrame(2, [&lam1] { lam1["ds1"].onPress([&lam1] { lam1.show(1); }); });
    armOpenable(lam1, 6, false, {4, "ds5"}, {3, "ds4"});
}

/// The lamp as it is seen in the storm. There is no way back until its candle has been lit.
void level1::armLighter() {
    Clip& lighter = at("lighter_mc");
    views.showBackButton(h[match]);
    if (h[match]) {
        lighter.show(3);
    } else {
        lighter.onPress([&lighter] {
            lighter.off(Touch::press);
            lighter.show(2);
        });
    }
    armOpenable(lighter, 6, false, {4, "dos"}, {5, "dos1"});
}

/// The flame catches whatever view is shown by then, since the storm does not pass without it.
void level1::lightCandle() {
    views.showBackButton(true);
    h[match].set();
    at("lighter_mc").show(3);
    after(500ms, [this] {
        tear.set();
        open[6].set();
        if (Clip* lighter = scene.find("lighter_mc")) {
            lighter->show(4);
        }
        views.restore();
    });
}

void level1::armTheatre() {
    hotspotUntil(bx, "hit", "s17");
    Clip& per = at("per");
    if (bx) {
        per["sed"].show(2);
        per["thre"].reveal();
        per["thre"].onPress([&per] { per.show(2); });
    }
    armOpenable(per, 7, false, {2, "thre1", [&per] { per["sed1"].show(2); }},
                {3, "clo", [this, &per] { offer(per["sobj19_mc"]); }});
}

void level1::escape() {
    h[leafKey].set();
    at("treet").show(2);
    at("dol_mc").hide();
    inventory.hide();
    at("stopActoin2").reveal();
    levelEnd.run();
}

}  // namespace pellix
