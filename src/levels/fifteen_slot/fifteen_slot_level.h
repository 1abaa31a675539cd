#pragma once

#include "levels/common/level.h"

namespace pellix {

/// The design of levels 3, 5 and 6: a main view "pg1", close-ups behind two hotspot tables and an "end" frame, use
/// targets with a handler each, and panels that open and close at once.
///
/// The art has `back_btn`, the backdrop `panel_mc`, panels `panelN_mc` with a button `closeN`, and the banner.
class FifteenSlotLevel : public Level {
protected:
    /// The time between two frames of a prop's animation.
    static constexpr Duration beat = 300ms;

    /// How a disabled page arrow is dimmed: always alike on a strip of two pages, more deeply on one of three.
    enum class Arrows { twoPages, threePages };

    struct Plan {
        std::vector<std::string> bg1array;   ///< the views behind `hit1`, `hit2`, ... of the main view
        std::vector<std::string> zoomarray;  ///< the views behind `hits1`, `hits2`, ... of the close-ups
        std::string banner;
        Arrows arrows = Arrows::twoPages;
    };

    /// The examine panel `panel<number>_mc`.
    struct Panel {
        int item = 0;
        int number = 0;
        std::vector<FrameWhen> iconFrames;  ///< what the icon shows from the closing on
        std::optional<Flag> spentWhen;      ///< the item leaves the strip at the first closing with this flag set
    };

    /// A dial lock of pieces `s1`, `s2`, ...
    struct Lock {
        int states;
        std::vector<int> target;
        std::vector<Flag> clues;  ///< all must be set
        Flag result;
        int clueItem = 0;  ///< the item that carried the clue, and is spent with the lock
        Advert advert = Advert::no;
        /// Empty for a lock on a prop: the view that is shown is restored instead, which moves the prop on.
        std::string nextView;
    };

    FifteenSlotLevel(Clip& levelClip, Shell& gameShell, Plan plan);

    /// The row of "pg1" for a table of views: it starts the game, arms `hit1`, `hit2`, ... and then runs `arm`.
    Views::View mainView(Action arm = {});
    /// The row of "end", which the exit clip shows when it has opened.
    Views::View endView();
    /// Arms the close-up hotspots `hitsN` of those numbers.
    void zoom(std::initializer_list<int> numbers);
    /// The same for a way that closes: the hotspot is hidden once `done` is set.
    void zoomUntil(bool done, int number);

    /// Returns the panel's clip.
    Clip& addPanel(const Panel& panel);

    /// If the item is selected, takes it off the strip and returns true.
    bool useUp(int item);
    /// Makes a clip a use target: a press with the item selected uses it up and runs `effect`.
    void target(Clip& clip, int item, Action effect);
    /// The same for a part of a prop, whenever the prop comes to that frame.
    void targetOn(Clip& prop, int frame, std::string part, int item, Action effect);

    /// Plays a prop's frames with the back button hidden. `done` runs with the last, whatever view is shown by then.
    void play(Clip& prop, int first, int last, Action done = {});
    /// The same, but the button stays hidden until, one beat after the last frame, a view is shown.
    void playInto(std::string view, Clip& prop, int first, int last, Action done = {});

    void dialLock(Clip& holder, const Lock& lock);

    const Flags& n = picked;  ///< item N has been taken
    Flags h = flags("h");     ///< the panel of item N has been opened

private:
    void initfunction1();

    Plan plan_;
};

}  // namespace pellix
