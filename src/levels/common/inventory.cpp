/*
 * Keeps the held items packed towards the front of the slots and shows them five to a page. Adding
 * and removing change the item numbers in the slots, move_inv closes a gap, and placeIcons puts
 * the icons where their slots' clips stand, so slots have to be moved before icons. Whether the
 * next arrow is enabled is not stored but read back from the visibility of its cover.
 */
#include "levels/common/inventory.h"

namespace pellix {
namespace {

constexpr std::size_t slotsOnAPage = 5;
constexpr Point parked{0.45, -428.6};  // for the slots of earlier pages
constexpr Glow glowVarh{.colour = 0xFFFFFF, .radius = 7};
// In some levels a slot glows on after its item is used. Kept faint, that does not pass for a selection.
constexpr Glow slotGlow{.colour = 0xFFFFFF, .radius = 1.2};

}  // namespace

Inventory::Inventory(Clip& level, Rules rules) : level_(level), rules_(std::move(rules)), strip_(level[rules_.strip]) {
    // Counting ends at the first missing number. The laid-out position is recorded here, before
    // paging moves the slot.
    for (int number = 1; Clip* slot = strip_.find(numbered("pos", number)); ++number) {
        slots_.push_back({slot, slot->position()});
    }
    if (slots_.empty() || slots_.size() % slotsOnAPage != 0) {  // a slot is missing, and the rest go uncounted
        throw ArtMismatch("the slots of the strip, pos1 to pos" + std::to_string(slots_.size()) +
                          ", fill no whole page");
    }
    strip_.visit([this](Clip& clip) {
        // Only direct children of the strip count as icons, so a nested clip with a matching name
        // is left alone.
        if (clip.parent() == &strip_ && numberIn(clip.name(), rules_.iconPrefix)) {
            clip.hide();
        }
    });
    setArrow("prev_inv", rules_.prevCover, false, rules_.dim);
    setArrow("next_inv", rules_.nextCover, false, rules_.dim);
    if (rules_.paged) {
        // On page 0 the subtraction wraps round to the largest size_t, which turnTo rejects as
        // beyond the last page.
        level_["prev_inv"].onPress([this] { turnTo(scount1_ - 1); });
        level_["next_inv"].onPress([this] { turnTo(scount1_ + 1); });
    }
}

void Inventory::onIconPress(const std::function<void(int)>& handler) {
    strip_.visit([&](Clip& clip) {
        if (const auto item = numberIn(clip.name(), rules_.iconPrefix); item && clip.parent() == &strip_) {
            clip.onPress([handler, item] { handler(*item); });
        }
    });
}

void Inventory::hide() {
    strip_.hide();
    level_["prev_inv"].hide();
    level_["next_inv"].hide();
}

const Inventory::Slot* Inventory::slotOf(int item) const {
    const auto found = std::find_if(slots_.begin(), slots_.end(), [item](const Slot& s) { return s.objId == item; });
    return found == slots_.end() ? nullptr : &*found;
}

std::vector<int> Inventory::held() const {
    std::vector<int> items;
    for (const Slot& slot : slots_) {
        if (slot.objId != 0) {
            items.push_back(slot.objId);
        }
    }
    return items;
}

void Inventory::addstorage(int item) {
    const auto space = std::find_if(slots_.begin(), slots_.end(), [](const Slot& slot) { return slot.objId == 0; });
    if (space == slots_.end()) {
        throw ArtMismatch("the strip has too few slots");
    }
    // An item that was ever held is not added again, even after its removal. The search for space
    // comes first, so a full strip throws for such an item too.
    if (everHeld_.insert(item).second) {
        space->objId = item;
        // The slot must carry the item by now, or reveal would keep the icon hidden.
        reveal(item);
        move_inv();
    }
}

void Inventory::remove(std::initializer_list<int> items) {
    bool removed = false;
    for (Slot& slot : slots_) {
        if (std::find(items.begin(), items.end(), slot.objId) != items.end()) {
            conceal(slot.objId);
            selected_ = selected_ == slot.objId ? 0 : selected_;
            slot.objId = 0;
            removed = true;
        }
    }
    if (removed) {
        move_inv();
    }
}

/// The items behind the first free slot move down one by one, as far as the next free one.
void Inventory::move_inv() {
    auto gap = std::find_if(slots_.begin(), slots_.end(), [](const Slot& slot) { return slot.objId == 0; });
    const auto firstGap = gap;
    // Slots 3, 0, 7, 8, 0 become 3, 7, 8, 0, 0. In 3, 0, 0, 8 nothing moves, because the neighbour
    // of the first gap is empty as well. On a full strip gap is the end and the loop doesn't run.
    for (; slots_.end() - gap > 1 && gap[1].objId != 0; ++gap) {
        std::swap(gap[0].objId, gap[1].objId);
    }
    placeIcons();
    const bool enabled = nextEnabled();
    // Needs an item in the sixth slot, and either an arrow that was already enabled or a gap that
    // this call has moved.
    const bool overrun = rules_.overruns && slots_.size() > slotsOnAPage && slots_[slotsOnAPage].objId != 0 &&
                         (enabled || gap != firstGap);
    // Only a change reaches setArrow, so a disabled arrow that turnTo left at dimAhead keeps that
    // alpha.
    if (const bool more = overrun || followingPageHoldsAnItem(); more != enabled) {
        setArrow("next_inv", rules_.nextCover, more, rules_.dim);
    }
}

void Inventory::turnTo(std::size_t page) {
    if (page >= slots_.size() / slotsOnAPage) {
        return;
    }
    const bool ahead = page > scount1_ && page >= 2;
    // A step to or from the fourth page on leaves an overrunning arrow as it was; a step back to the second lights it.
    const bool overrun =
        rules_.overruns && (std::max(page, scount1_) >= 3 ? nextEnabled() : page == 1 && scount1_ == 2);
    // The comparisons of the old page with the new one have to come before this line, and
    // followingPageHoldsAnItem after it.
    scount1_ = page;
    const std::size_t first = page * slotsOnAPage;
    for (std::size_t index = 0; index < slots_.size(); ++index) {
        // On page 1 the slots with index 0 to 4 are parked, index 5 takes the home of index 0, and
        // index 10 that of index 5.
        slots_[index].clip->moveTo(index < first ? parked : slots_[index - first].home);
    }
    placeIcons();
    setArrow("prev_inv", rules_.prevCover, page > 0, rules_.dim);
    setArrow("next_inv", rules_.nextCover, overrun || followingPageHoldsAnItem(), ahead ? rules_.dimAhead : rules_.dim);
}

void Inventory::placeIcons() const {
    for (const Slot& slot : slots_) {
        if (slot.objId != 0) {
            icon(slot.objId).moveTo(slot.clip->position());
        }
    }
}

bool Inventory::followingPageHoldsAnItem() const {
    const std::size_t following = (scount1_ + 1) * slotsOnAPage;
    // Only the first slot of the next page is looked at: with page 0 shown, that is index 5.
    return rules_.paged && following < slots_.size() && slots_[following].objId != 0;
}

bool Inventory::nextEnabled() const { return !level_[rules_.nextCover].visible(); }

void Inventory::setArrow(std::string_view arrow, const std::string& cover, bool enabled, double dim) const {
    level_[arrow].setAlpha(enabled ? 1 : dim);
    // nextEnabled reads this visibility as the arrow's state, so cover and alpha must change
    // together.
    level_[cover].setVisible(!enabled);
}

void Inventory::select(int item) {
    if (const Slot* slot = slotOf(item)) {
        // This clears the glow of the whole strip, so it has to run before the new glow is set. An
        // item that is not held leaves the old selection and glow alone.
        fillnull();
        selected_ = item;
        icon(item).setGlow(glowVarh);
        slot->clip->setGlow(slotGlow);
    }
}

void Inventory::fillnull() const {
    strip_.visit([](Clip& clip) { clip.setGlow(std::nullopt); });
}

}  // namespace pellix
