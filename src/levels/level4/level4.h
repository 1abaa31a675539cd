#pragma once

#include "levels/common/dial_lock.h"
#include "levels/common/level.h"

namespace pellix {

/// The trapper's cabin. The deer's head and the locked drawers yield what the range needs; its steam shows how the
/// mounted fish must lie, and they uncover the last lock, which holds the key of the door.
class level4 : public Level {
public:
    level4(Clip& levelClip, Shell& gameShell);

private:
    enum Item {
        screwdriver = 1,
        matchbox,
        card,  // shows what the glass eye is for
        firewood,
        token,  // the clue of the antler drawer
        key,
        water,
        glassEye,
        match,
    };

    /// What happens, once, when `item` is used on the clip named `target`. The item leaves the strip.
    struct Use {
        std::string target;
        Item item;
        std::vector<Flag> needs;
        Flag done;
        Advert advert;
        Action effect;
    };

    // level4.cpp: the views.
    static Design design(Clip& levelClip);
    void declareViews();
    void restoreCabin();
    void enterMainView();
    void startfun();
    void armAxes();
    void armKitchen();
    void armStove();
    void armChest();
    void armFirstEye();

    // items.cpp: taking, examining and using.
    void declarePanels();
    void declareUses();
    void addfun(Clip& pickUp) override;
    void target(Clip& clip);
    void useOn(const std::string& targetName, int item);
    void stepStove(int frame, const Flag& reached);
    void unscrewEye();
    void setGlassEye();
    void unlockDoor();

    // locks.cpp: the dial locks and the fish.
    void dialLock(std::string_view holder, DialLock lock, std::vector<Flag> clues, Action open);
    void puz1();
    void puzzle2();
    void puzzle3();
    void puzzle5();
    void armFishRow();
    void armFishDial(int fish);
    bool checkFish();

    std::vector<Use> uses_;
    bool ini_ = false;  ///< the start routine has run

    const Flags& temp = picked;  ///< item N has been taken

    Flag a1 = flag("a1");    ///< the axes are parted
    Flag a2 = flag("a2");    ///< the tracks behind them have been read
    Flag a3 = flag("a3");    ///< the dresser's drawer stands open
    Flag a4 = flag("a4");    ///< the figures in the window's frost have been read
    Flag a5 = flag("a5");    ///< the snowflake drawer stands open
    Flag a6 = flag("a6");    ///< the wood is in the range
    Flag a7 = flag("a7");    ///< the deer's first eye is open
    Flag a9 = flag("a9");    ///< the card has been turned over
    Flag a10 = flag("a10");  ///< the deer's second eye is open
    Flag a11 = flag("a11");  ///< the token has been turned over
    Flag a12 = flag("a12");  ///< the antler drawer stands open
    Flag a13 = flag("a13");  ///< the matchbox is ajar
    Flag a14 = flag("a14");  ///< the matchbox is wide open
    Flag a15 = flag("a15");  ///< the range burns
    Flag a16 = flag("a16");  ///< the pot steams
    Flag a18 = flag("a18");  ///< the glass eye is set
    Flag a19 = flag("a19");  ///< the dresser's cupboard stands open
    Flag a20 = flag("a20");  ///< the door is unlocked

    Flag b1 = flag("b1");  ///< the firewood has been used
    Flag b2 = flag("b2");  ///< the screwdriver has been used
    Flag b4 = flag("b4");  ///< the match has been used
    Flag b5 = flag("b5");  ///< the water has been used
    Flag b6 = flag("b6");  ///< the key has been used

    Flags t = flags("t");    ///< fish N, from 1 to 4, lies right; the first does as soon as it has been seen
    Flag t5 = flag("t5");    ///< the door's discs are solved
    Flag t6 = flag("t6");    ///< the shutter over the discs is open
    Flag t7 = flag("t7");    ///< the niche behind the discs is open
    Flag th3 = flag("th3");  ///< the view has drawn back from the emptied eye
};

}  // namespace pellix
