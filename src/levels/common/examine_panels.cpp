/*
 * Slides the enlarged items in and out over the level and keeps the inventory in step. Opening and
 * closing both go through setOpen, whose list of open items decides which panel takes touches and
 * whether the blocker shows. An icon is hidden while its panel is open and brought up to date at
 * closing.
 */
#include "levels/common/examine_panels.h"

namespace pellix {

ExaminePanels::ExaminePanels(Clip& level, Inventory& inventory, Rules rules)
    : level_(level), inventory_(inventory), rules_(std::move(rules)) {
    level_[rules_.blocker].hide();
}

void ExaminePanels::add(Panel panel) {
    const int item = panel.item;
    Clip& clip = level_[panel.clip];
    clip.hide();
    clip.moveTo(restPlace);
    clip[panel.closeButton].on(rules_.closeOn, [this, item] { close(item); });
    panels_.emplace(item, std::move(panel));
}

void ExaminePanels::open(int item) {
    if ((anyOpen() && !rules_.stacks) || !panels_.contains(item)) {
        return;
    }
    const Panel& panel = panels_.at(item);
    setOpen(item, true);
    inventory_.conceal(item);
    Clip& clip = level_[panel.clip];
    if (rules_.stacks) {
        clip.raise();
    }
    clip.reveal();
    clip.slideTo(openPlace, rules_.slideIn);
    if (panel.onOpen) {
        panel.onOpen();
    }
}

void ExaminePanels::close(int item) {
    // A second touch while the panel slides out finds the item no longer listed, so onClose runs
    // once for an opening.
    if (std::find(open_.begin(), open_.end(), item) == open_.end()) {
        return;
    }
    const Panel& panel = panels_.at(item);
    setOpen(item, false);
    Clip& clip = level_[panel.clip];
    clip.slideTo(restPlace, rules_.slideOut, [&clip] { clip.hide(); });

    showByFlags(inventory_.icon(item), panel.iconFrames);
    if (panel.spentWhen && *panel.spentWhen) {
        // This must precede reveal, which shows an icon only if its item is still held.
        inventory_.remove(item);
    }
    inventory_.reveal(item);
    inventory_.fillnull();
    if (panel.onClose) {
        panel.onClose();
    }
}

void ExaminePanels::setOpen(int item, bool opening) {
    std::erase(open_, item);
    if (opening) {
        open_.push_back(item);
    }
    for (const int each : open_) {
        // With items 2 and 5 opened in that order, only the panel of 5 takes touches; closing it
        // gives them back to 2.
        level_[panels_.at(each).clip].setTouchable(each == open_.back());
    }
    level_[rules_.blocker].setVisible(anyOpen());
    if (rules_.dropsSelection) {
        inventory_.deselect();
    }
    if (rules_.onChange) {
        rules_.onChange(anyOpen());
    }
}

}  // namespace pellix
