#pragma once

#include <map>
#include <vector>

#include "stage/clip.h"

namespace pellix {

/// The views of a level, which are the labelled frames of its clip, with the back stack and the back button.
class Views {
public:
    struct Rules {
        std::string backButton = "backbtn";
        Touch backOn = Touch::press;
        Duration backDelay{};  ///< between the touch and the step back
    };

    struct View {
        std::string label;
        std::string parent;  ///< where the back button leads; empty for a main view, which has none
        Action arm;          ///< arms the view's own controls; if it shows another view, it returns right after
    };

    Views(Clip& level, Rules rules);

    /// Adds the views of one place. They are cameras on one drawing, so they all have all its props, and one
    /// `restore` puts those into the states that the flags call for. It runs after a view's `arm`.
    void add(const Action& restore, const std::vector<View>& views);

    /// Enters a view, afresh if it is shown already.
    void show(std::string_view label) { level_.enter(label); }
    std::string shown() const { return level_.label(); }
    /// Applies the flags again to the view that is shown, after a delayed step has changed them.
    void restore() const;

    /// Hiding the button also calls off a step back that is still waiting for its delay.
    void showBackButton(bool visible);
    /// Shows the button again, unless the view shown by now has none.
    void restoreBackButton() { showBackButton(hasParent_); }

private:
    void enter(const View& view);
    void backfun();
    void stepBack();

    Clip& level_;
    Rules rules_;
    std::map<std::string, Action> restores_;
    std::vector<std::string> backArray_;
    std::vector<TimerId> pendingSteps_;
    int entries_ = 0;
    bool hasParent_ = false;  ///< of the view shown
};

}  // namespace pellix
