#pragma once

#include "levels/common/level.h"

namespace pellix {

/// The woodcutter's lodge: a workshop, a parlour with the way out, and the ravine between them.
class level2 : public Level {
public:
    level2(Clip& levelClip, Shell& gameShell);

private:
    enum Item {
        timberTag = 1,  // the clue of the workbench
        crowbar,
        wedge,
        cog = 5,
        sketchbook,
        cardCase,  // the clue of the bookcase's cabinet
        parcel,    // with the pulley inside
        satchel,   // with the magnet sewn in
        magnet,
        firKey,    // of the workshop's door
        ironKey,   // of the way out
        acornKey,  // of the parlour's door on the ravine
        heartKey,  // of the axe rack
        logs,      // all seven share one slot
        knife,
        scissors,
        axe,
        crayon,
        twine,
        matches,
        missingBook,
        magnetOnTwine,
        rubbing,  // the clue of the cupboard
        pulley,
    };

    /// What happens when `item` is used on the target `hitstobj<target>`: `done` is set and `prop` goes to `frame`.
    struct Use {
        int target;
        Item item;
        Flag done;
        std::string prop;
        int frame;
        Advert advert;
        std::optional<Flag> needs;
        std::vector<int> spends{item};  ///< the items that leave the strip
    };

    /// A dial lock that waits for its clue.
    struct Lock {
        std::string pieces;
        int states;
        std::vector<int> target;
        Flag clue;
        Flag result;
        std::string nextView;
        int clueItem = 0;  ///< the item that carried the clue, and is spent with the lock
    };

    /// A prop waits on frame `from` for `delay`, and then goes to frame `to`.
    struct Step {
        int from;
        Duration delay;
        int to;
    };

    // level2.cpp: what all three places need.
    void currentbg();
    void followArrow(std::vector<std::string>& labels);
    void clickTo(std::string_view path, std::string view, bool closed = false);
    static void steps(Clip& prop, const std::vector<Step>& table);
    void leadsOn(Clip& door, std::string view);
    void dialLock(Clip& holder, const Lock& lock);

    // items.cpp
    void declareUses();
    void declarePanels();
    void addPanel(int number, ExaminePanels::Panel panel);
    void target(std::string_view path);
    void hitobject(int number, int item);
    std::optional<int> itemOf(const Clip& clip) const override;
    void addfun(Clip& pickUp) override;

    // logs.cpp
    static bool isLog(const Clip& clip);
    void hideTakenLogs();
    void addfun1(Clip& log);
    void layLog();
    void armLogTip();

    // workshop.cpp
    void declareWorkshop();
    void restoreWorkshop();
    void armCupboard();
    void armSawbuck();
    void restoreFirBox();
    void armFirLock();
    Clip* firBox() const;

    // parlour.cpp
    void declareParlour();
    void restoreParlour();
    void armWayOut();

    // ravine.cpp
    void declareRavine();
    void restoreRavine();

    std::vector<Use> uses_;
    std::vector<std::string> nextbg;  ///< where the next room arrow leads: one label for each entry of the workshop
    std::vector<std::string> prevbg;  ///< the same for the previous arrow and the parlour
    std::vector<int> objArray;        ///< how the five firs stand at first, for the whole play
    int gcout = 0;                    ///< logs in hand

    const Flags& th = picked;    ///< item N has been taken
    Flags g = flags("g");        ///< the log `thingN` has been taken
    Flag gvarr = flag("gvarr");  ///< all seven have
    Flags use = flags("use");    ///< 1 to 7: that many logs lie in the bridge; for the others see the table of uses

    Flag cl1 = flag("cl1");  ///< the timber tag has been read
    Flag cl2 = flag("cl2");  ///< the mushroom chart has been seen
    Flag cl3 = flag("cl3");  ///< the stove's leaves glow
    Flag cl4 = flag("cl4");  ///< the painting has been seen
    Flag cl6 = flag("cl6");  ///< the rubbing has been read
    Flag cl8 = flag("cl8");  ///< the tree round has been seen

    Flag open1 = flag("open1");    ///< the toolbox stands open
    Flag open2 = flag("open2");    ///< the workbench's drawer does
    Flag open3 = flag("open3");    ///< the desk's drawer
    Flag open4 = flag("open4");    ///< the strongbox
    Flag open5 = flag("open5");    ///< the commode's drawer
    Flag open6 = flag("open6");    ///< the sewing table
    Flag open7 = flag("open7");    ///< the low table's drawer
    Flag open8 = flag("open8");    ///< the sketchbook
    Flag open9 = flag("open9");    ///< the card case
    Flag open10 = flag("open10");  ///< the satchel
    Flag open12 = flag("open12");  ///< the bookcase's cabinet
    Flag open13 = flag("open13");  ///< the cupboard
    Flag open14 = flag("open14");  ///< the casket in the cupboard
    Flag open17 = flag("open17");  ///< the box of the five firs
    Flag open18 = flag("open18");  ///< the parcel
};

}  // namespace pellix
