#pragma once

#include "levels/thirty_slot/thirty_slot_level.h"

namespace pellix {

/// The inventor's laboratory, whose counterweighted door is the way out of the house.
class level8 : public ThirtySlotLevel {
public:
    level8(Clip& levelClip, Shell& gameShell);

private:
    enum Item {
        screwdriver = 1,
        shears,
        tile,  // the missing piece of the tree picture
        bulb,
        potion,
        matchbox,
        match,     // burning
        tubeCase,  // the clue of the key box
        candle,    // with the small key cast into it
        smallKey,
        crank,
        woodenCog,
        tablet,  // the clue of the sequence lock
        parcel,  // with the weight inside
        weight,
        ironKey,
    };

    static constexpr int screws = 4;  ///< of the photo frame: the use targets 1 to 4

    void declareRoom();
    void declareCupboards();
    void declarePanels();
    void declareUses();

    void restoreLaboratory();
    void restoreCupboards();
    void restoreSmokeglass();

    bool allScrewsOut() const { return use[1] && use[2] && use[3] && use[4]; }
    Clip& screw(int number) const { return at(numbered("photoframe.scrow", number)); }
    void unscrew(int number);
    void armSmoke();
    void armDoor();
    void armWoodfix();

    Flag ph1 = flag("ph1");    ///< the back of the photo frame is open
    Flag ph2 = flag("ph2");    ///< the matchbox is open
    Flag ph3 = flag("ph3");    ///< the match is out of the box
    Flag ph4 = flag("ph4");    ///< the match has been struck
    Flag ph5 = flag("ph5");    ///< the smoke has formed its signs
    Flag ph6 = flag("ph6");    ///< the tube case has been opened
    Flag ph7 = flag("ph7");    ///< the tablet has been read
    Flag ph8 = flag("ph8");    ///< the parcel is unwrapped
    Flag ph9 = flag("ph9");    ///< the door has been raised
    Flag ph10 = flag("ph10");  ///< the hatch over the iron key is open

    Flag opentree = flag("opentree");      ///< the door with the tree picture stands open
    Flag opennumber = flag("opennumber");  ///< the flap with the number lock is down
    Flag opensymbol = flag("opensymbol");  ///< the flap with the smoke signs is down
    Flag opencolors = flag("opencolors");  ///< the outer door of the key box stands open
    Flag openwood = flag("openwood");      ///< the lever of the sequence lock has been pulled
};

}  // namespace pellix
