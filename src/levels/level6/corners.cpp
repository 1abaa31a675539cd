/*
 * Arms the room's corners, one method for each view, when declareRoom's table calls for it.
 * Handlers record progress in flags, and restoreRoom shows the same progress on the next visit, so
 * a frame chosen here has to agree with the one given there. Several props give up their contents
 * through the frame handlers of offerContents, not here.
 */
#include "levels/level6/level6.h"

namespace pellix {

void level6::armMainView() {
    // The condition is the one that ends the hotspot, so `!ph11` keeps s7 closed until the window
    // is open.
    hotspotUntil(!ph11, "hit_k", "s7");
    const auto hit_treefun = [this] { playInto("end", at("tree"), 2, 2); };
    target(at("hit_tree"), acornKey, hit_treefun);
}

void level6::armBroom() {
    zoom({1});
    Clip& broom = at("broom_mc");
    const auto broom_mcfun = [this, &broom] {
        ph1.set();
        broom.show(2);
    };
    broom.onPress(broom_mcfun);
}

void level6::armWindow() {
    const auto lookAround = [this] {
        // Set before pg1 is shown, since armMainView reads ph11 to decide on the way to s7.
        ph11.set();
        views.show("pg1");
    };
    Clip& window = at("window_mc.window1");
    const auto windowfunc = [this, &window, lookAround] {
        play(window, 2, 4, [this, lookAround] { after(beat, lookAround); });
    };
    target(window, shears, windowfunc);
}

void level6::armShelf() {
    buttons.offer(at("button1"));
    for (const char* pickUp : {"cup_mc.object19", "object20", "object7"}) {
        offer(at(pickUp));
    }
    Clip& cup = at("cup_mc1");
    const auto cup_mc1fun = [this, &cup] { open(cup, 3, ph31); };
    target(cup, corkscrew, cup_mc1fun);
    cup.onFrame(3, [this] { hotspot("cup_mc1.hit_ki", "s9"); });
}

void level6::armTable() {
    zoom({4, 5});
    zoomUntil(ph16, 6);
    Clip& keyhole = at("hitma");
    // Shown while the key is still to be found or is in hand, and hidden once it has been taken
    // and used.
    keyhole.setVisible(!n[drawerKey] || inventory.holds(drawerKey));
    const auto hitmafunc = [this, &keyhole] {
        keyhole.hide();
        // ph16 is read when the key is used, because the wheel lock may be solved before or after
        // the drawer is opened.
        open(at(ph16 ? "table_mc.drawer" : "table_mc"), 3, ph17);
    };
    target(keyhole, drawerKey, hitmafunc);
}

void level6::armBasin() {
    offer(at("object11"));
    Clip& water = at("water_mc");
    const auto waterfunc = [this, &water] { open(water, 2, ph41); };
    target(water["hit"], tapWheel, waterfunc);
    water.onFrame(
        2, [this, &water] { water["hit_k"].onPress([this, &water] { animate(water, 3, 4, beat, reward(ph13)); }); });
    water.onFrame(4, [this, &water] {
        offer(water["object22"]);
        Clip& lily = water["hit_mc"];
        // Read when frame 4 is reached. Taking the corkscrew sends the player to s12 through
        // addfun, so the lily can be pressed on the next visit.
        lily.setVisible(n[corkscrew]);
        lily.onPress([this, &water] {
            ph15.set();
            water.show(5);
        });
    });
    offerOn(water, 5, "object16");
}

void level6::armFace() {
    Clip& face = at("smiley_mc.smile");
    const auto smileyfun = [this, &face] { play(face, 2, 4, reward(ph20)); };
    target(face, redNose, smileyfun);
}

void level6::armDrums() {
    const auto hatfun = [this] {
        // After the first of two crosses one is still in hand, so nothing happens. After the
        // second the item goes and the hat rises, and a further call returns false.
        if (crosses.removeIfSpent()) {
            ph40.set();
            views.show("s4");
        }
    };
    int number = 0;
    for (const Flag& filled : drumsFilled) {
        Clip& drum = at(numbered("drum", ++number));
        showByFlags(drum, {{filled, 2}});
        drum.onPress([this, &drum, filled, hatfun] {
            // `filled` is tested first, so that pressing a finished drum does not cost a cross.
            if (!filled && crosses.useOne()) {
                filled.set();
                drum.show(2);
                after(beat, hatfun);
            }
        });
    }
}

void level6::armShirt() {
    const auto shirtopen = [this] {
        if (!buttons.removeIfSpent()) {
            return;
        }
        for (const char* name : {"hit_bt1", "hit_bt2", "hit_bt3"}) {
            // A beat has passed since the press, and the place may no longer be in the scene.
            if (Clip* place = scene.find(name)) {
                place->hide();
            }
        }
        open(at("shirt_mc"), 3, ph30);
    };
    int number = 0;
    for (const Flag& sewn : buttonsSewn) {
        Clip& place = at(numbered("hit_bt", ++number));
        // A sewn place stays while the button item is held, so a press on it can still start
        // shirtopen.
        place.setVisible(!sewn || inventory.holds(button));
        place.onPress([this, sewn, shirtopen] {
            if (!sewn && buttons.useOne()) {
                sewn.set();
                views.restore();
            }
            after(beat, shirtopen);
        });
    }
}

}  // namespace pellix
