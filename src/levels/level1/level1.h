#pragma once

#include "levels/common/level.h"
#include "levels/level1/pause_controls.h"

namespace pellix {

/// The toymaker's attic. An item is used in two steps: any release arms the target of the selected item, and a later
/// press on that target uses it.
class level1 : public Level {
public:
    level1(Clip& levelClip, Shell& gameShell);

private:
    enum Item {
        nestingDoll = 1,  // with the house key inside
        robot,            // gives the paintbrush for a heart
        houseKey,
        book,  // the clue of the number lock
        tin,   // with the cards and the spinning top inside
        cards,
        spinningTop,  // a keepsake, with no use
        owlCard,      // the clue of the owl
        acorn,        // with the sun and the heart inside
        sun,
        heart,
        canvas,  // hides the cracker
        paintbrush,
        cracker,
        note,      // the clue of the switch box
        suitcase,  // the clue of the tile board
        matchbox,
        match,
        leafKey,
    };

    /// One of the two frames between which an unlocked prop goes to and fro.
    struct Side {
        int frame;
        std::string control;  ///< leads to the other side
        Action onArrival;
    };

    struct PanelRow {
        Item item;
        std::string clip;
        std::string closeButton;
        Point exit;            ///< where it slides to at the closing
        std::string mirrored;  ///< the clip whose frame the icon takes then,
        std::set<int> frames;  ///< if it is one of these
    };

    // views.cpp
    void declareViews();
    void enterMainView();
    void restoreAttic();
    void restoreCopies();
    void restoreWeather();
    void bgFunction();

    // props.cpp
    void armOpenable(Clip& prop, int pair, bool unlocked, const Side& opened, const Side& closed);
    void armDollsHouse();
    void armDrawer();
    void armTree();
    void armKite();
    void armLamp();
    void armLighter();
    void armTheatre();
    void lightCandle();
    void escape();

    // puzzles.cpp
    void armNumberLock();
    void armToyDials();
    void armCaps();
    void armPainting();
    void armSwitchBox();
    void armSwitches(Clip& clv);
    bool latch(const std::vector<int>& switches);
    void armTileBoard();

    // panels.cpp
    void declarePanels();
    void panelOpens(const PanelRow& row);
    void panelCloses(const PanelRow& row);
    void armContainers();
    void armClues();
    void armRobot();
    void armMatchbox();
    void selectfn(int item) override;

    void soundChanged() override { pauseControls_.showSound(); }

    // items.cpp
    std::optional<int> itemOf(const Clip& clip) const override;
    void addfun(Clip& pickUp) override;
    void leaveObject();
    void armTarget(Clip& target, int item, Action effect);

    PauseControls pauseControls_;
    bool panelsLocked_ = false;  ///< no icon opens its panel: from an opening until the closing or a find

    const Flags& t = picked;  ///< item N has been taken
    Flags h = flags("h");     ///< item N has been used; the house key and the paintbrush need only be held out

    /// Pair N tells which of its two sides a prop showed last: 1 dolls' house, 2 drawer, 3 kite, 4 switch box,
    /// 5 hollow of the tree, 6 lamp, 7 puppet theatre. The dolls' house, the kite and the theatre show what they hold
    /// on their `close` side.
    Flags open = flags("open");
    Flags close = flags("close");

    Flag c2 = flag("c2");            ///< the book has been read
    Flag re = flag("re");            ///< the number lock is solved
    Flag card1 = flag("card1");      ///< the cards have been dealt
    Flag cluva = flag("cluva");      ///< the owl card has been opened
    Flag phone = flag("phone");      ///< the same, or the robot has been looked at
    Flag pom4 = flag("pom4");        ///< the owl's eyes are right
    Flag puzx = flag("puzx");        ///< the owl's dials are right
    Flag myvar = flag("myvar");      ///< the canvas has been looked at
    Flag cluva1 = flag("cluva1");    ///< the painting is in order
    Flags latched = flags("myvar");  ///< latch N of the switch box has caught
    Flag last2 = flag("last2");      ///< the switch box is solved
    Flag tear = flag("tear");        ///< the candle burns
    Flag bx = flag("bx");            ///< the tile board is solved
    Flag pri1 = flag("pri1");        ///< the first nesting doll is open
    Flag ma = flag("ma");            ///< the second
    Flag acc = flag("acc");          ///< the third
};

}  // namespace pellix
