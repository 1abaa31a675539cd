#pragma once

#include "levels/fifteen_slot/fifteen_slot_level.h"

namespace pellix {

/// The clockmaker's study. The key of its door lies in a musical box that lacks four of its parts.
class level3 : public FifteenSlotLevel {
public:
    level3(Clip& levelClip, Shell& gameShell);

private:
    enum Item {
        musicalBox = 1,
        cogwheel,
        cylinder,
        winder,
        purse,  // with the screwdriver inside
        book,   // hollow, with the tin inside
        screwdriver,
        dancer,
        tin,  // screwed shut, with the dancer tied down inside
        scissors,
        hammer,
        doorKey,
        leafKey,  // from the brass tree, for the cupboard
    };

    void declareStudy();
    void restoreStudy();
    void armMainView();
    void armTable();
    void armDoorCorner();
    void armPiggyBank();
    void armDial(std::string_view face, const Flag& result);

    void declareMusicalBox();
    void declareContainers();

    Flag ph1 = flag("ph1");    ///< the screen is switched on
    Flag ph2 = flag("ph2");    ///< the screen's picture of the three dials has been seen
    Flag ph3 = flag("ph3");    ///< the first symbol of the table's lock has been seen
    Flag ph4 = flag("ph4");    ///< the second
    Flag ph5 = flag("ph5");    ///< the third
    Flag ph6 = flag("ph6");    ///< the fourth
    Flag ph7 = flag("ph7");    ///< the tree's left dial is set
    Flag ph8 = flag("ph8");    ///< its top dial is set
    Flag ph9 = flag("ph9");    ///< its right dial is set
    Flag ph10 = flag("ph10");  ///< the tree is in bloom, and its top dial stands open
    Flag ph11 = flag("ph11");  ///< the table's drawer stands open
    Flag ph12 = flag("ph12");  ///< the book is open
    Flag ph14 = flag("ph14");  ///< the purse is open
    Flag ph15 = flag("ph15");  ///< the tin is unscrewed
    Flag ph16 = flag("ph16");  ///< the musical box has its cogwheel
    Flag ph17 = flag("ph17");  ///< it has its cylinder
    Flag ph18 = flag("ph18");  ///< it has its winder
    Flag ph19 = flag("ph19");  ///< it is wound up, and the dancer's stage has risen
    Flag ph20 = flag("ph20");  ///< the dancer has danced, and its drawer is unlatched
    Flag ph21 = flag("ph21");  ///< its drawer is pulled out
    Flag ph22 = flag("ph22");  ///< the dancer is cut free
    Flag ph24 = flag("ph24");  ///< the piggy bank is broken
    Flag ph25 = flag("ph25");  ///< the cupboard's drawer stands open
};

}  // namespace pellix
