#pragma once

#include <map>

#include "levels/common/flags.h"
#include "levels/common/inventory.h"

namespace pellix {

/// The panels that show an item enlarged. Each keeps its content as it was left.
class ExaminePanels {
public:
    static constexpr Point openPlace{550.05, 319.4};
    static constexpr Point restPlace{550.05, 1287.4};

    struct Rules {
        std::string blocker;  ///< the clip that covers the view behind an open panel
        Duration slideIn{};
        Duration slideOut{};
        Touch closeOn = Touch::click;
        bool dropsSelection = true;  ///< opening and closing leave no item selected
        /// A panel may open over those that are open, which wait beneath it, untouched, until it closes. Otherwise
        /// one is open at a time.
        bool stacks = false;
        std::function<void(bool open)> onChange;
    };

    struct Panel {
        int item = 0;
        std::string clip;
        std::string closeButton;
        std::vector<FrameWhen> iconFrames;  ///< what the icon shows from the closing on
        std::optional<Flag> spentWhen;      ///< the item leaves the strip at the first closing with this flag set
        Action onOpen;
        Action onClose;
    };

    ExaminePanels(Clip& level, Inventory& inventory, Rules rules);

    void add(Panel panel);
    /// Opens the item's panel in front, if it has one and none is open or panels stack.
    void open(int item);
    bool anyOpen() const { return !open_.empty(); }

private:
    void close(int item);
    /// Takes the item's panel out of those that are open, and puts it back in front if `opening`.
    void setOpen(int item, bool opening);

    Clip& level_;
    Inventory& inventory_;
    Rules rules_;
    std::map<int, Panel> panels_;
    std::vector<int> open_;  ///< the items whose panels are open, the one in front last
};

}  // namespace pellix
