/*
 * Runs a view's code whenever the level comes to its frame, and keeps the trail for the back
 * button. An entry records the view's parent, sets the button, arms the view and then restores its
 * props; a step back takes the latest parent off the trail and shows it.
 */
#include "levels/common/views.h"

namespace pellix {

Views::Views(Clip& level, Rules rules) : level_(level), rules_(std::move(rules)) {
    level_[rules_.backButton].on(rules_.backOn, [this] { backfun(); });
}

void Views::add(const Action& restore, const std::vector<View>& views) {
    for (const View& view : views) {
        restores_[view.label] = restore;
        level_.onFrame(view.label, [this, view] { enter(view); });
    }
}

void Views::enter(const View& view) {
    const int entry = ++entries_;
    hasParent_ = !view.parent.empty();
    if (hasParent_) {
        backArray_.push_back(view.parent);
    }
    restoreBackButton();
    if (view.arm) {
        view.arm();
    }
    // If arm has led to another view, that entry has raised the counter and done its own
    // restoring, so this older one leaves it out.
    if (entry == entries_) {
        restore();
    }
}

void Views::restore() const {
    const auto found = restores_.find(shown());
    if (found == restores_.end()) {  // the level came to the frame by a view's label, so the art labels it twice
        throw ArtMismatch("frame " + std::to_string(level_.frame()) + " of \"" + level_.path() + "\" is labelled \"" +
                          shown() + "\", which is no view");
    }
    if (const Action& restorePlace = found->second) {
        restorePlace();
    }
}

void Views::showBackButton(bool visible) {
    level_[rules_.backButton].setVisible(visible);
    if (!visible) {
        // Steps back that are still waiting are cancelled, so none fires after the button is
        // hidden.
        for (const TimerId step : std::exchange(pendingSteps_, {})) {
            level_.cancel(step);
        }
    }
}

void Views::backfun() {
    if (rules_.backDelay == Duration::zero()) {
        stepBack();
    } else {
        pendingSteps_.push_back(level_.after(rules_.backDelay, [this] { stepBack(); }));
    }
}

void Views::stepBack() {
    if (!backArray_.empty()) {
        // A copy, because pop_back destroys the element and show may push to the same array.
        const std::string parent = backArray_.back();
        backArray_.pop_back();
        show(parent);
    }
}

}  // namespace pellix
