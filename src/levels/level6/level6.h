#pragma once

#include "levels/fifteen_slot/fifteen_slot_level.h"
#include "levels/level6/counted_item.h"

namespace pellix {

/// The showman's garden room. The way out is a door in the old tree, and its key lies in a walnut.
class level6 : public FifteenSlotLevel {
public:
    level6(Clip& levelClip, Shell& gameShell);

private:
    enum Item {
        duck = 1,  // the five tin animals of the shooting gallery, in the order of its sockets
        fish,
        rabbit,
        elephant,
        horse,
        button,  // three, for the shirt
        tapWheel,
        redNose,
        shears,
        dart,
        conjurorsBox,  // with the rabbit inside
        cross,         // two, for the drums
        casket,        // with the walnut inside
        cards,         // the clue of the gallery's lock
        playbill,      // the clue of the wheel lock
        crank,
        nutcracker,
        spanner,
        bigHand,
        balloon,  // with the cards inside
        drawerKey,
        corkscrew,
        smallHand,
        acornKey,
    };

    void addfun(Clip& pickUp) override;

    // The five panels.
    void declarePanels();

    // The room as a whole.
    void declareRoom();
    void restoreRoom();
    void offerContents();
    /// Plays a prop from frame 2 to `last` and then sets `opened`, wherever the player has gone meanwhile.
    void open(ClipRef prop, int last, const Flag& opened);

    // Its corners.
    void armMainView();
    void armBroom();
    void armWindow();
    void armShelf();
    void armTable();
    void armBasin();
    void armFace();
    void armDrums();
    void armShirt();

    // Its puzzles.
    void armGallery();
    void armClock();
    void armWheelLock();
    void armMatLock();

    Flags bt = flags("bt");  ///< button N has been taken
    Flags cs = flags("cs");  ///< cross N has been taken
    int btcount = 0;         ///< buttons in hand
    int btcnt = 0;           ///< buttons taken so far
    int cscount = 0;         ///< crosses in hand
    int cscnt = 0;           ///< crosses taken so far
    CountedItem buttons{inventory,
                        {.item = button,
                         .pieces = 3,
                         .prefix = "button",
                         .countField = "txt1",
                         .taken = bt,
                         .inHand = btcount,
                         .found = btcnt}};
    CountedItem crosses{inventory,
                        {.item = cross,
                         .pieces = 2,
                         .prefix = "cross",
                         .countField = "txt",
                         .taken = cs,
                         .inHand = cscount,
                         .found = cscnt}};

    Flag ph1 = flag("ph1");    ///< the broom is moved aside
    Flag ph2 = flag("ph2");    ///< the gallery has its duck
    Flag ph3 = flag("ph3");    ///< its fish
    Flag ph4 = flag("ph4");    ///< its rabbit
    Flag ph5 = flag("ph5");    ///< its elephant
    Flag ph6 = flag("ph6");    ///< its horse
    Flag ph7 = flag("ph7");    ///< the gallery shows its lock
    Flag ph8 = flag("ph8");    ///< that lock is solved
    Flag ph9 = flag("ph9");    ///< the left drum has its cross
    Flag ph10 = flag("ph10");  ///< the right drum has its cross
    Flag ph11 = flag("ph11");  ///< the window stands open
    Flag ph12 = flag("ph12");  ///< the toolbox stands open
    Flag ph13 = flag("ph13");  ///< the basin is full
    Flag ph14 = flag("ph14");  ///< taking the corkscrew has led back to the table
    Flag ph15 = flag("ph15");  ///< the water lily is open
    Flag ph16 = flag("ph16");  ///< the wheel lock is solved, and the table's door stands open
    Flag ph17 = flag("ph17");  ///< the table's drawer stands open
    Flag ph18 = flag("ph18");  ///< the jack is out of his box
    Flag ph19 = flag("ph19");  ///< the flowers in the glass case have been seen
    Flag ph20 = flag("ph20");  ///< the painted face has opened its mouth
    Flag ph21 = flag("ph21");  ///< the clock has its big hand
    Flag ph22 = flag("ph22");  ///< it has its small hand
    Flag ph23 = flag("ph23");  ///< its hands can be turned
    Flag ph24 = flag("ph24");  ///< the time of the show has been seen
    Flag ph25 = flag("ph25");  ///< the clock is set, and its door stands open
    Flag ph26 = flag("ph26");  ///< the mat is unrolled
    Flag ph27 = flag("ph27");  ///< the shirt has its top button
    Flag ph28 = flag("ph28");  ///< its middle button
    Flag ph29 = flag("ph29");  ///< its bottom button
    Flag ph30 = flag("ph30");  ///< its pocket is open
    Flag ph31 = flag("ph31");  ///< the big cup is uncorked
    Flag ph32 = flag("ph32");  ///< the conjuror's box is open
    Flag ph33 = flag("ph33");  ///< the casket is open
    Flag ph34 = flag("ph34");  ///< the walnut is cracked
    Flag ph35 = flag("ph35");  ///< the cards are spread out
    Flag ph36 = flag("ph36");  ///< the balloon is burst
    Flag ph37 = flag("ph37");  ///< the playbill is unfolded
    Flag ph40 = flag("ph40");  ///< the hat between the drums has risen
    Flag ph41 = flag("ph41");  ///< the tap has its wheel

    const std::vector<Flag> socketsFilled{ph2, ph3, ph4, ph5, ph6};
    const std::vector<Flag> drumsFilled{ph9, ph10};
    const std::vector<Flag> buttonsSewn{ph27, ph28, ph29};
};

}  // namespace pellix
