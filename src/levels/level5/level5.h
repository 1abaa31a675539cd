#pragma once

#include "levels/fifteen_slot/fifteen_slot_level.h"

namespace pellix {

/// The painter's studio. The key of its door lies in a cabinet, whose code is hidden behind three colour panels.
class level5 : public FifteenSlotLevel {
public:
    level5(Clip& levelClip, Shell& gameShell);

private:
    enum Item {
        yellowTriangle = 1,
        blueDisc,
        redSquare,
        doorKey,
        coin,
        bulb,
        quill,
        matches,
        sketch,  // of the sixteen tiles on the easel
    };

    /// A panel of the colour board. Its glass opens it, and the receptacle behind it then wants an item of its own.
    struct Colour {
        int number;  ///< of its blocker `bN`, its hotspot `hitN` and its receptacle `sN`
        std::string prop;
        Item glass;
        Flag opened;
        std::string view;  ///< the receptacle's
        Item filling;
        Flag filled;
    };

    void declareStudio();
    void restoreStudio();
    void restoreCabinet();
    void openOnPress(std::string_view prop, const Flag& opened);
    void armFireplace();
    void armEasel();
    void armPaintBox();

    void declareReceptacles();
    void restoreBoard();
    void armBoard();
    void blockAllBut(const Colour& opening);
    void unblock();

    Flag ph1 = flag("ph1");    ///< the photo is turned over, and shows the code of the chair
    Flag ph2 = flag("ph2");    ///< the rag is pulled off the stool
    Flag ph3 = flag("ph3");    ///< the fire has burnt down
    Flag ph4 = flag("ph4");    ///< the code of the cupboard has been seen on the fireback
    Flag ph5 = flag("ph5");    ///< the cupboard's drawer stands open
    Flag ph6 = flag("ph6");    ///< the case on the easel stands open
    Flag ph7 = flag("ph7");    ///< the loose stone is out of the wall
    Flag ph8 = flag("ph8");    ///< the paint box's first dial is set
    Flag ph9 = flag("ph9");    ///< its second dial is set
    Flag ph10 = flag("ph10");  ///< it stands open
    Flag ph11 = flag("ph11");  ///< the blue panel is open
    Flag ph12 = flag("ph12");  ///< the yellow panel is open
    Flag ph13 = flag("ph13");  ///< the red panel is open
    Flag ph14 = flag("ph14");  ///< the lamp behind the blue panel has its bulb
    Flag ph15 = flag("ph15");  ///< the inkwell behind the yellow panel has its quill
    Flag ph16 = flag("ph16");  ///< the theatre behind the red panel has its coin
    Flag ph17 = flag("ph17");  ///< the cabinet stands open
    Flag ph18 = flag("ph18");  ///< the chair's drawer stands open

    const std::vector<Colour> colours_{
        {1, "board_mc.blue", blueDisc, ph11, "s14", bulb, ph14},
        {2, "board_mc.yellow", yellowTriangle, ph12, "s15", quill, ph15},
        {3, "board_mc.red", redSquare, ph13, "s16", coin, ph16},
    };
};

}  // namespace pellix
