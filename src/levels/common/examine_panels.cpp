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
    if (anyOpen() || !panels_.contains(item)) {
        return;
    }
    const Panel& panel = panels_.at(item);
    setOpen(item);
    inventory_.conceal(item);
    Clip& clip = level_[panel.clip];
    clip.reveal();
    clip.slideTo(openPlace, rules_.slideIn);
    if (panel.onOpen) {
        panel.onOpen();
    }
}

void ExaminePanels::switchTo(int item) {
    if (anyOpen() && panels_.contains(item)) {
        close(openItem_);
    }
    open(item);
}

void ExaminePanels::close(int item) {
    if (openItem_ != item) {
        return;
    }
    const Panel& panel = panels_.at(item);
    setOpen(0);
    Clip& clip = level_[panel.clip];
    clip.slideTo(restPlace, rules_.slideOut, [&clip] { clip.hide(); });

    showByFlags(inventory_.icon(item), panel.iconFrames);
    if (panel.spentWhen && *panel.spentWhen) {
        inventory_.remove(item);
    }
    inventory_.reveal(item);
    inventory_.fillnull();
    if (panel.onClose) {
        panel.onClose();
    }
}

void ExaminePanels::setOpen(int item) {
    openItem_ = item;
    level_[rules_.blocker].setVisible(anyOpen());
    if (rules_.dropsSelection) {
        inventory_.deselect();
    }
    if (rules_.onChange) {
        rules_.onChange(anyOpen());
    }
}

}  // namespace pellix
