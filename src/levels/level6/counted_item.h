#pragma once

#include "levels/common/flags.h"
#include "levels/common/inventory.h"

namespace pellix {

/// Like pieces that share one item, one icon and one slot. The icon shows how many are in hand, and none can be used
/// before all have been found.
class CountedItem {
public:
    struct Rules {
        int item;
        int pieces;
        std::string prefix;      ///< of the pick-up clips: "button2" is piece 2
        std::string countField;  ///< the text on the icon
        Flags taken;             ///< by piece number
        int& inHand;
        int& found;
    };

    CountedItem(Inventory& inventory, Rules rules) : inventory_(inventory), rules_(std::move(rules)) {}

    /// Lets the player take a piece, or hides it if it has been taken.
    void offer(Clip& piece);
    /// If the item is complete and selected, gives up one piece and the selection, and returns true.
    bool useOne();
    /// Takes the item off the strip once its last piece is used. Returns true the one time that it does.
    bool removeIfSpent();

private:
    void count(int change);

    Inventory& inventory_;
    Rules rules_;
};

}  // namespace pellix
