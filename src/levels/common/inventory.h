#pragma once

#include <set>
#include <vector>

#include "stage/clip.h"

namespace pellix {

/// The inventory strip: slots `pos1`, `pos2`, ..., an icon for each item, five slots to a page, and the selection.
/// Items and slots count from 1; item 0 is none.
class Inventory {
public:
    struct Rules {
        std::string strip = "inventory";
        std::string iconPrefix = "obj";
        std::string nextCover = "next_hit";
        std::string prevCover = "prev_hit";
        bool paged = true;  ///< false if all slots are in view, and the arrows never answer
        /// The next arrow may also lead to an empty page: once items beyond the first page have closed a gap, and after
        /// a step back to the second page. A step to or from a page beyond the third leaves it as it was.
        bool overruns = false;

        double dim = 0.58;       ///< the alpha of a disabled arrow
        double dimAhead = 0.58;  ///< that of the next arrow after a step forward to the third page or beyond
    };

    Inventory(Clip& level, Rules rules);

    /// What a press on the icon of a held item does.
    void onIconPress(const std::function<void(int item)>& handler);
    Clip& icon(int item) const { return strip_[numbered(rules_.iconPrefix, item)]; }
    /// Hides the strip and its arrows, for the end of the level.
    void hide();

    /// Puts the item on the first free slot, unless it is held or has been.
    void addstorage(int item);
    /// Takes items off the strip for good and closes the gap. Those that are not held are passed over.
    /// Of two neighbours that leave together the gap stays until the next item comes.
    void remove(std::initializer_list<int> items);
    void remove(int item) { remove({item}); }
    bool holds(int item) const { return slotOf(item) != nullptr; }
    /// In slot order.
    std::vector<int> held() const;

    /// Hides an icon while its item is in the player's hand or in its panel. The item keeps its slot.
    void conceal(int item) const { icon(item).hide(); }
    /// Shows it again, unless the item has left meanwhile.
    void reveal(int item) const { icon(item).setVisible(holds(item)); }

    /// Moves the selection and its glow to the item and its slot.
    void select(int item);
    int selected() const { return selected_; }
    /// Ends the selection and leaves the glow.
    void deselect() { selected_ = 0; }
    /// Takes the glow off and leaves the selection.
    void fillnull() const;

private:
    struct Slot {
        Clip* clip;
        Point home;  ///< where the art lays it out
        int objId = 0;
    };

    const Slot* slotOf(int item) const;
    void move_inv();
    void turnTo(std::size_t page);
    void placeIcons() const;
    bool followingPageHoldsAnItem() const;
    bool nextEnabled() const;
    void setArrow(std::string_view arrow, const std::string& cover, bool enabled, double dim) const;

    Clip& level_;
    Rules rules_;
    Clip& strip_;
    std::vector<Slot> slots_;
    std::set<int> everHeld_;
    std::size_t scount1_ = 0;  ///< the page shown, from 0
    int selected_ = 0;
};

}  // namespace pellix
