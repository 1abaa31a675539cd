/*
 * Ties the room together: declareRoom lists the views with their parents and arming code, and a
 * single restore function serves them all. restoreRoom rebuilds the whole room from flags and not
 * just the view that is shown, so a prop seen from several views looks the same in each. The
 * contents of opened props are offered from there too, by handlers that wait for the open frame.
 */
#include "levels/level6/level6.h"

namespace pellix {

void level6::declareRoom() {
    // The item number is also the clip's number: `dart` is 10, so s2 offers object10.
    const auto pickUp = [this](int item) { return [this, item] { offer(at(numbered("object", item))); }; };
    const auto bandstand = [this] {
        zoom({2});
        zoomUntil(ph40, 3);
        offer(at("r_mc.object8"));
    };
    const auto toolboxfun = [this] { open(at("toolbox"), 3, ph12); };
    const auto toolbox = [this, toolboxfun] { target(at("toolbox.hit"), spanner, toolboxfun); };
    const auto bbox_mcfun = [this] { open(at("bbox_mc"), 4, ph18); };
    const auto jackInTheBox = [this, bbox_mcfun] { target(at("bbox_mc"), crank, bbox_mcfun); };
    const auto glassCase = [this] {
        // Entering the view is enough to count as having seen the flowers, which is the clue that
        // armMatLock asks for.
        ph19.set();
        offer(at("object21"));
    };
    const auto tallClock = [this] {
        zoomUntil(ph25, 7);
        offer(at("object9"));
    };

    const std::vector<Views::View> room{
        mainView([this] { armMainView(); }),
        {"s1", "pg1", [this] { armBroom(); }},
        {"s2", "s1", pickUp(dart)},
        {"s3", "pg1", [this] { armGallery(); }},
        {"s4", "pg1", bandstand},
        {"s5", "s4", [this] { armDrums(); }},
        {"s6", "pg1", [this] { armWindow(); }},
        {"s7", "pg1", pickUp(duck)},
        {"s8", "pg1", [this] { armShelf(); }},
        {"s9", "s8", pickUp(fish)},
        {"s10", "s4", [this] { ph24.set(); }},
        {"s11", "pg1", toolbox},
        {"s12", "pg1", [this] { armTable(); }},
        {"s13", "s12", [this] { armBasin(); }},
        {"s15", "s12", [this] { armWheelLock(); }},
        {"s16", "s12", jackInTheBox},
        {"s17", "pg1", glassCase},
        {"s18", "pg1", [this] { armFace(); }},
        {"s19", "pg1", tallClock},
        {"s20", "s19", [this] { armClock(); }},
        {"s21", "pg1", [this] { zoomUntil(ph26, 8); }},
        {"s22", "s21", [this] { armMatLock(); }},
        {"s23", "pg1", [this] { armShirt(); }},
        endView(),
    };
    views.add([this] { restoreRoom(); }, room);
}

/// What an opened prop holds can be taken in any view that shows it.
void level6::offerContents() {
    // Buttons and crosses go through CountedItem, which records each piece by number. The item is
    // captured by reference because its count must be shared, and the piece's name by copy because
    // the argument ends with the call.
    const auto offerPieceOn = [this](std::string_view path, int frame, CountedItem& item, const std::string& piece) {
        Clip& prop = at(path);
        prop.onFrame(frame, [&prop, &item, piece] { item.offer(prop[piece]); });
    };
    offerOn(at("broom_mc"), 2, "object5");
    offerOn(at("r_mc"), 2, "object18");
    offerOn(at("toolbox"), 3, "object13");
    offerOn(at("bbox_mc"), 4, "object23");
    offerOn(at("shirt_mc"), 3, "object15");
    offerPieceOn("smiley_mc.smile", 4, buttons, "button2");
    offerPieceOn("bg1wat.door_mx", 2, buttons, "button3");
    offerPieceOn("mat_mc", 2, crosses, "cross1");
    offerPieceOn("gallery", 3, crosses, "cross2");

    // With its door open, the table has its drawer as a clip of its own, so that either can be opened first.
    Clip& table = at("table_mc");
    // object4 is offered in two places: here for a drawer opened while the door is shut, and below
    // for one opened behind the open door.
    offerOn(table, 3, "object4");
    table.onFrame(4, [this, &table] {
        offer(table["object17"]);
        offerOn(table["drawer"], 3, "object4");
    });
}

void level6::restoreRoom() {
    const auto fitted = [this](const std::string& path, bool isIn) {
        if (Clip* part = scene.find(path)) {
            // Alpha is used and not visibility, as armGallery hangs its press on these same socket
            // clips while they are still empty.
            part->setAlpha(isIn ? 1 : 0);
        }
    };
    const auto marks = [this](std::string_view prefix, const std::vector<Flag>& filled) {
        int number = 0;
        for (const Flag& mark : filled) {
            restore(numbered(prefix, ++number), {{mark, 2}});
        }
    };

    // Called before the frames are set, so that when the toolbox is put on frame 3 the handler for
    // object13 is already there.
    offerContents();
    // armShelf offers this button only in s8, but once taken it must be gone from every view.
    at("button1").setVisible(!bt[1]);
    restore("broom_mc", {{ph1, 2}});
    restore("window_mc.window1", {{ph11, 4}});
    restore("cup_mc1", {{ph31, 3}});
    restore("toolbox", {{ph12, 3}});
    // Later stages come last. With ph41 and ph13 set the basin stands at frame 4, with ph15 as
    // well at 5, and once the crank is taken at 6.
    restore("water_mc", {{ph41, 2}, {ph13, 4}, {ph15, 5}, {n[crank], 6}});
    restore("bbox_mc", {{ph18, 4}});
    restore("smiley_mc.smile", {{ph20, 4}});
    restore("mat_mc", {{ph26, 2}});

    restore("table_mc", {{ph16, 4}});
    // The table goes first, since the separate drawer belongs to its frame 4. With both flags set
    // the table shows 4 and the drawer 3; with ph17 alone the table itself shows 3.
    restore(ph16 ? "table_mc.drawer" : "table_mc", {{ph17, 3}});

    restore("r_mc", {{ph40, 2}});
    marks("r_mc.d", drumsFilled);
    restore("shirt_mc", {{ph30, 3}});
    marks("shirt_mc.s", buttonsSewn);

    restore("gallery", {{ph7, 2}, {ph8, 3}});
    int socket = 0;
    for (const Flag& filled : socketsFilled) {
        fitted(numbered("gallery.s", ++socket), filled);
    }

    restore("bg1wat.door_mx", {{ph25, 2}});
    restore("bg1wat.m1", {{ph25, 2}});
    restore("bg1wat.m2", {{ph25, 2}});
    // The clock's own frame is set only in s20, where armClock waits for frame 2 to start the
    // puzzle.
    if (views.shown() == "s20") {
        restore("clock", {{ph23, 2}});
    }
    fitted("bg1wat.m1", ph21);
    fitted("bg1wat.m2", ph22);
    fitted("clock.s1", ph21);
    fitted("clock.s2", ph22);
}

// `last` must match the frame that restoreRoom gives for the same flag, as with 3 and ph12 for the
// toolbox, or the prop would change its look on the next restore.
void level6::open(ClipRef prop, int last, const Flag& opened) {
    animate(std::move(prop), 2, last, beat, reward(opened));
}

}  // namespace pellix
