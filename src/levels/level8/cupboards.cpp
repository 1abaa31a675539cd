/*
 * Declares the two cupboards with the puzzles that open them, and restores their doors and
 * contents. These views register restoreLaboratory(), which calls restoreCupboards() at its end,
 * so the room and the cupboards are always brought up to date together. A solved puzzle sets an
 * open flag; the flag selects the frame of the matching cup, and the frame handler there offers
 * what lies inside. Near and distant pictures of one puzzle are separate clips that follow the
 * same flags.
 */
#include "levels/level8/level8.h"
#include "levels/thirty_slot/sequence_lock.h"

namespace pellix {

void level8::declareCupboards() {
    // The clip names are built from the enum values: bulb is 4 and potion is 5, so that cup must
    // contain object4 and object5. Renumbering Item breaks the lookup.
    const auto offerBoth = [this](Clip& cup, int frame, Item one, Item other) {
        cup.onFrame(frame, [this, &cup, one, other] {
            offer(cup[numbered("object", one)]);
            offer(cup[numbered("object", other)]);
        });
    };
    const auto bothCupboards = [this, offerBoth] {
        hotspotUntil(opentree, "hita2", "s5");
        hotspotUntil(opennumber, "hita3", "s8");
        hotspotUntil(opensymbol, "hita5", "s13");
        hotspot("hita7", "s18");
        offerBoth(at("cupboard1.bulbcup"), 2, bulb, potion);
        offerOn(at("cupboard1.matchcup"), 2, "object6");
        offerBoth(at("cupboard1.symcups"), 2, tubeCase, candle);
    };
    const auto treePicture = [this] {
        target(at("hitobj5"));
        at("puzzswap").onFrame(2, [this] { swapPuzzle(at("puzzswap.puzzlegswap"), 9, opentree, "s4"); });
        restore("puzzswap", {{use[5], 2}});
    };
    // The clue here is use[13], the fitted bulb, so no item is spent when the lock opens.
    const auto numberLock = [this] {
        dialLock(at("puzzleg1"),
                 {.states = 10, .target = {6, 4, 5, 10}, .clue = use[13], .result = opennumber, .nextView = "s4"});
    };
    const auto smokeLock = [this] {
        dialLock(at("puzzleg2"),
                 {.states = 4, .target = {4, 2, 1, 3}, .clue = ph5, .result = opensymbol, .nextView = "s4"});
    };
    const auto sideboard = [this, offerBoth] {
        hotspotUntil(use[10], "hita8", "s19");
        // This close-up stays open until the iron key is taken, not just until the lever is
        // pulled, because the key is picked up inside it.
        hotspotUntil(n[ironKey], "hita9", "s21");
        offerBoth(at("cupboard2.woodcup"), 5, woodenCog, tablet);
        targetOn(at("cupboard2.weightcup"), 3, "hitobj15");
        offerOn(at("cupboard2.weightcup"), 7, "object14");
    };

    const std::vector<Views::View> cupboards{
        {"s4", "bg1", bothCupboards},
        {"s5", "s4", treePicture},
        {"s8", "s4", numberLock},
        {"s13", "s4", smokeLock},
        {"s18", "s4", sideboard},
        {"s19", "s18", [this] { target(at("hitobj10")); }},
        {"s21", "s18", [this] { armWoodfix(); }},
    };
    views.add([this] { restoreLaboratory(); }, cupboards);
}

void level8::restoreCupboards() {
    // The two puzzles on the doors are clips of their own in the views that show them from near.
    if (Clip* puzzswap = scene.find("cupboard1.bulbcup.puzzswap")) {
        showByFlags(*puzzswap, {{use[5], 2}});
    }
    if (Clip* woodfix = scene.find("cupboard2.weightcup.woodfix")) {
        showByFlags(*woodfix, {{use[14], 2}});
    }

    // The emptied picture is the frame after the open one: the wooden cup opens at 5 and shows 6
    // only when both cog and tablet are taken. A closed cup is left as it is.
    const auto restoreCup = [this](std::string_view cup, bool open, int openFrame, bool emptied) {
        if (open) {
            at(cup).show(emptied ? openFrame + 1 : openFrame);
        }
    };
    restoreCup("cupboard1.bulbcup", opentree, 2, n[bulb] && n[potion]);
    restoreCup("cupboard1.matchcup", opennumber, 2, n[matchbox]);
    restoreCup("cupboard1.symcups", opensymbol, 2, n[tubeCase] && n[candle]);
    restoreCup("cupboard2.woodcup", use[10], 5, n[woodenCog] && n[tablet]);
    restore("cupboard2.weightcup", {{openwood, 2}, {n[ironKey], 3}, {use[15], 7}});
}

/// With its cog in place the sequence lock can be played, and its lever opens the hatch over the iron key.
void level8::armWoodfix() {
    Clip& woodfix = at("woodfix");
    const auto pullLever = [this, &woodfix] {
        openwood.set();
        // The tablet is removed by hand, as SequenceLock takes no clue item to spend, unlike
        // dialLock().
        inventory.remove(tablet);
        woodfix.show(3);
    };
    target(at("hitobj14"));
    woodfix.onFrame(2, [this, &woodfix, pullLever] {
        SequenceLock{.buttons = 6,
                     .length = 4,
                     .clue = [this]() -> bool { return ph7; },
                     .onMatch = [this] { shell.interAdFun(); },
                     .onSolved = pullLever}
            .arm(woodfix["puzzleg4"]);
    });
    woodfix.onFrame(3, [this, &woodfix] {
        Clip& keycupp = woodfix["keycupp"];
        offerOn(keycupp, 3, "object16");
        if (ph10) {
            keycupp.show(3);
        } else {
            // The hatch opens by animation once; ph10 then sends later visits straight to frame 3.
            play(keycupp, 2, 3, [this] { ph10.set(); });
        }
    });
    // Comes last, so that the handlers for frames 2 and 3 are in place when the recorded frame is
    // shown.
    showByFlags(woodfix, {{use[14], 2}, {openwood, 3}});
}

}  // namespace pellix
