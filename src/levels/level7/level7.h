#pragma once

#include "levels/thirty_slot/thirty_slot_level.h"

namespace pellix {

/// The bird-keeper's cellar, and behind its door the aviary with the way out.
class level7 : public ThirtySlotLevel {
public:
    level7(Clip& levelClip, Shell& gameShell);

private:
    enum Item {
        bottle = 1,  // with a match inside
        mallet,
        corkscrew,
        match,
        poker,  // red hot, from the brazier
        scraper,
        smallKey,
        hammer,
        scroll,  // the clue of the bird box
        tile,    // the missing piece of the cupboard's picture
        tally,   // the clue of the key safe
        gateKey,
    };

    void declareCellar();
    void declareAviary();
    void declarePanels();
    void declareUses();
    void restoreCellar();
    void restoreAviary();
    void armDoor();
    void armSticker();
    void armBirdLock();
    void armCupboardPicture();

    Flag ph1 = flag("ph1");  ///< the wicker case stands open
    Flag ph2 = flag("ph2");  ///< the foil is off the bottle's cork
    Flag ph3 = flag("ph3");  ///< the loose boards behind the poster are off
    Flag ph4 = flag("ph4");  ///< the hammer has been swung at the plaster
    Flag ph5 = flag("ph5");  ///< the scroll has been read
    Flag ph6 = flag("ph6");  ///< the tally has been read

    Flag opentarget = flag("opentarget");  ///< the bird box stands open
    Flag openbird = flag("openbird");      ///< the cupboard stands open
    Flag openwood = flag("openwood");      ///< the key safe stands open
};

}  // namespace pellix
