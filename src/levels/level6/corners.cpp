#include "levels/level6/level6.h"

namespace pellix {

void level6::armMainView() {
    hotspotUntil(!ph11, "hit_k", "s7");
    target(at("hit_tree"), acornKey, [this] { playInto("end", at("tree"), 2, 2); });
}

void level6::armBroom() {
    zoom({1});
    Clip& broom = at("broom_mc");
    broom.onPress([this, &broom] {
        ph1.set();
        broom.show(2);
    });
}

void level6::armWindow() {
    const auto lookAround = [this] {
        ph11.set();
        views.show("pg1");
    };
    Clip& window = at("window_mc.window1");
    target(window, shears,
           [this, &window, lookAround] { play(window, 2, 4, [this, lookAround] { after(beat, lookAround); }); });
}

void level6::armShelf() {
    buttons.offer(at("button1"));
    for (const char* pickUp : {"cup_mc.object19", "object20", "object7"}) {
        offer(at(pickUp));
    }
    Clip& cup = at("cup_mc1");
    target(cup, corkscrew, [this, &cup] { open(cup, 3, ph31); });
    cup.onFrame(3, [this] { hotspot("cup_mc1.hit_ki", "s9"); });
}

void level6::armTable() {
    zoom({4, 5});
    zoomUntil(ph16, 6);
    Clip& keyhole = at("hitma");
    keyhole.setVisible(!n[drawerKey] || inventory.holds(drawerKey));
    target(keyhole, drawerKey, [this, &keyhole] {
        keyhole.hide();
        open(at(ph16 ? "table_mc.drawer" : "table_mc"), 3, ph17);
    });
}

void level6::armBasin() {
    offer(at("object11"));
    Clip& water = at("water_mc");
    target(water["hit"], tapWheel, [this, &water] { open(water, 2, ph41); });
    water.onFrame(2, [this, &water] {
        water["hit_k"].onPress([this, &water] {
            animate(water, 3, 4, beat, [this] {
                ph13.set();
                views.restore();
            });
        });
    });
    water.onFrame(4, [this, &water] {
        offer(water["object22"]);
        Clip& lily = water["hit_mc"];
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
    target(face, redNose, [this, &face] {
        play(face, 2, 4, [this] {
            ph20.set();
            views.restore();
        });
    });
}

void level6::armDrums() {
    const auto hatfun = [this] {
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
            if (Clip* place = scene.find(name)) {
                place->hide();
            }
        }
        open(at("shirt_mc"), 3, ph30);
    };
    int number = 0;
    for (const Flag& sewn : buttonsSewn) {
        Clip& place = at(numbered("hit_bt", ++number));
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
