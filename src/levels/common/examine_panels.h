#pragma once

#include <map>

#include "levels/common/flags.h"
#include "levels/common/inventory.h"

namespace pellix {

/// The panels that show an item enlarged. One is open at a time, and each keeps its content as it was left.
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
    /// Opens the item's panel, if it has one and none is open.
    void open(int item);
    /// Closes whichever panel is open to make way for the item's, if it has one.
    void switchTo(int item);
    bool anyOpen() const { return openItem_ != 0; }

private:
    void close(int item);
    void setOpen(int item);

    Clip& level_;
    Inventory& inventory_;
    Rules rules_;
    std::map<int, Panel> panels_;
    int openItem_ = 0;
};

}  // namespace pellix
