/*
 * Moves pieces between the scene and one shared inventory item, keeping the count in hand apart
 * from the total found.
 */
#include "levels/level6/counted_item.h"

namespace pellix {

void CountedItem::offer(Clip& piece) {
    const Flag taken = rules_.taken[numberIn(piece.name(), rules_.prefix).value()];
    piece.setVisible(!taken);
    piece.onPress([this, &piece, taken] {
        piece.hide();
        taken.set();
        ++rules_.found;
        count(1);
        inventory_.addstorage(rules_.item);
    });
}

bool CountedItem::useOne() {
    // `found` never falls, so with three buttons found the second and third can still be used
    // after `inHand` drops to 2 and 1.
    if (inventory_.selected() != rules_.item || rules_.found < rules_.pieces) {
        return false;
    }
    inventory_.deselect();
    inventory_.icon(rules_.item).setGlow(std::nullopt);
    count(-1);
    return true;
}

bool CountedItem::removeIfSpent() {
    if (rules_.inHand > 0 || !inventory_.holds(rules_.item)) {
        return false;
    }
    inventory_.remove(rules_.item);
    return true;
}

void CountedItem::count(int change) {
    rules_.inHand += change;
    inventory_.icon(rules_.item)[rules_.countField].setText(std::to_string(rules_.inHand));
}

}  // namespace pellix
