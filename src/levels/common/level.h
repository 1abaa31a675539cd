#pragma once

#include "levels/common/contract.h"
#include "levels/common/examine_panels.h"
#include "levels/common/flags.h"
#include "levels/common/inventory.h"
#include "levels/common/level_end.h"
#include "levels/common/views.h"

namespace pellix {

/// What every level is made of, and the words in which a level is written. A level's constructor declares its views,
/// panels and uses; all progress then lives in its flags.
class Level : public Playable {
public:
    void start() override;
    Progress progress() const override;

protected:
    enum class Advert { no, yes };

    struct PickUpRules {
        std::string prefix = "object";  ///< of the pick-up clips: "object4" gives item 4
        std::string pickedFlags = "n";
        Touch takeOn = Touch::press;
    };

    /// The names and manners in which the levels differ.
    struct Design {
        Views::Rules views;
        PickUpRules pickUps;
        Inventory::Rules strip;
        ExaminePanels::Rules panels;
        LevelEnd::Rules end;
    };

    Level(Clip& levelClip, Shell& gameShell, const Design& design);

    Flag flag(std::string name) { return {flagsSet_, std::move(name)}; }
    Flags flags(std::string prefix) { return {flagsSet_, std::move(prefix)}; }

    /// A clip of the level or of the view that is shown, by its dotted path.
    Clip& at(std::string_view path) const { return scene[path]; }
    /// Sends a prop to the frame of the last of these flags that is set, through the frames of the others.
    void restore(std::string_view prop, const std::vector<FrameWhen>& steps) const { showByFlags(at(prop), steps); }

    /// Makes a clip lead to a view.
    void hotspot(std::string_view path, std::string view, Touch on = Touch::press);
    /// The same for a way that closes: the clip is hidden once `done` is set.
    void hotspotUntil(bool done, std::string_view path, std::string view, Touch on = Touch::press);
    /// Makes `prefix`1, `prefix`2, ... lead to the views of a table.
    void hotspots(std::string_view prefix, const std::vector<std::string>& table, Touch on = Touch::press);

    /// Lets the player take a pick-up clip. Those of taken items are hidden wherever they turn up, offered or not.
    void offer(Clip& pickUp);
    /// Offers a pick-up clip whenever its prop comes to that frame.
    void offerOn(Clip& prop, int frame, std::string pickUp);
    /// On that frame of a prop, a touch on one of its parts sets a flag and moves the prop on by one frame.
    void stepOn(Clip& prop, int frame, std::string part, Flag done, Touch on = Touch::press);

    /// A delay that belongs to the level, so it runs whatever view is shown by then.
    void after(Duration delay, Action action) { scene.after(delay, std::move(action)); }
    /// Shows frame `first` now and one more every `step`; `done` runs right after `last` is shown. The steps keep
    /// their times, and `done` runs, even if the prop has left with its view.
    void animate(ClipRef prop, int first, int last, Duration step, Action done = {});

    /// For a touch on a use target in the levels where any such touch ends the selection, whether the item fits or not.
    void trySelected(const std::function<void(int item)>& use);
    void askFor(Advert advert);
    /// What a solved lock or a finished step does: sets its result, spends the item that carried its clue (0 for
    /// none), and shows a view or, given none, restores the one that is shown.
    Action reward(Flag result, int clueItem = 0, std::string nextView = {});

    /// Starts the level's clock and lets the icons answer, the first time; always uncovers the options button.
    void startGame();

    /// The item that a clip offers, if it is a pick-up clip.
    virtual std::optional<int> itemOf(const Clip& clip) const { return numberIn(clip.name(), pickUps_.prefix); }
    /// Takes the item of a pick-up clip.
    virtual void addfun(Clip& pickUp);
    /// A press on an item's icon: selects it, and opens its panel if it has one.
    virtual void selectfn(int item);

private:
    FlagSet flagsSet_;
    PickUpRules pickUps_;
    bool gameStart_ = false;

protected:
    Clip& scene;
    Shell& shell;
    Views views;
    Inventory inventory;
    ExaminePanels panels;
    LevelEnd levelEnd;
    Flags picked;  ///< by item number
};

}  // namespace pellix
