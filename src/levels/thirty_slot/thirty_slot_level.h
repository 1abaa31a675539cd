#pragma once

#include "levels/common/level.h"

namespace pellix {

/// The design of levels 7 and 8: a main view "bg1", one table of uses for all use targets, panels that slide in and
/// out over a second, and puzzles that each ask for an interstitial.
class ThirtySlotLevel : public Level {
protected:
    /// The time between two frames of a prop's animation.
    static constexpr Duration beat = 300ms;

    /// What happens when `item` is used on the target `hitobj<target>`. The use sets the flag `use[target]` and hides
    /// the target. An item with several uses leaves the strip at the last of them.
    struct Use {
        int target;
        int item;
        Advert advert;
        Action effect;
    };

    /// A dial lock of pieces `z1`, `z2`, ...
    struct Lock {
        int states;
        std::vector<int> target;
        Flag clue;
        Flag result;
        Duration delay = beat;
        int clueItem = 0;  ///< the item that carried the clue, and is spent with the lock
        std::string nextView;
        Action onMatch;
    };

    ThirtySlotLevel(Clip& levelClip, Shell& gameShell, const std::string& nextPage);

    /// What "bg1" does on every entry. `zoomarr` holds the views behind `hit1`, `hit2`, ...
    void enterMainView(const std::vector<std::string>& zoomarr);

    void setUses(std::vector<Use> uses) { uses_ = std::move(uses); }
    /// Lets a use target take items; hides it if it has had its item.
    void target(Clip& hitobj);
    /// The same whenever its prop comes to that frame.
    void targetOn(Clip& prop, int frame, std::string hitobj);

    /// Shows or hides `stop_mc`, which swallows every touch on the level.
    void block(bool blocked) { at("stop_mc").setVisible(blocked); }
    /// Plays a prop's frames behind the blocker.
    void play(Clip& prop, int first, int last, Action done = {});
    /// The same, and one beat after the last frame shows a view, whose prop carries on from there.
    void playInto(std::string view, Clip& prop, int first, int last);

    void dialLock(Clip& holder, const Lock& lock);
    /// Shuffles the tiles `s1`, `s2`, ... and lets the player sort them.
    void swapPuzzle(Clip& holder, int tiles, const Flag& result, const std::string& nextView);

    /// The exit clip has come to its last frame.
    void escape();

    const Flags& n = picked;   ///< item N has been taken
    Flags use = flags("use");  ///< target N has had its item

private:
    void hitfunction(Clip& hitobj, int item);

    std::vector<Use> uses_;
};

}  // namespace pellix
