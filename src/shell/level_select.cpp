#include "shell/level_select.h"

#include <array>

#include "shell/scoreboard.h"

namespace pellix {
namespace {

constexpr std::array stops{Point{60, -24.9}, Point{-1000, -24.9}, Point{-2000, -24.9}, Point{-3000, -24.9}};
constexpr int lastStop = stops.size() - 1;

Point placeOf(int stop) { return stops.at(static_cast<std::size_t>(stop)); }

// The arrows are named after the way the strip moves, not the levels: `nextlevel` leads back to level 1.
void showArrows(Clip& page, int stop) {
    page["nextlevel"].setVisible(stop > 0);
    page["prevlevel"].setVisible(stop < lastStop);
}

/// Does nothing while the strip is between two stops.
void slide(Clip& page, int by) {
    Clip& strip = page["coml.comlevel"];
    for (int stop = std::max(0, by); stop <= std::min(lastStop, lastStop + by); ++stop) {
        if (strip.x() == placeOf(stop - by).x) {
            showArrows(page, stop);
            strip.slideTo(placeOf(stop), 1s);
        }
    }
}

}  // namespace

void LevelSelect::enter(Clip& page, const std::function<bool(int)>& open, const std::function<void(int)>& chosen) {
    Clip& strip = page["coml.comlevel"];
    strip.moveTo(placeOf(hfj_));
    showArrows(page, hfj_);
    page["nextlevel"].onPress([&page] { slide(page, -1); });
    page["prevlevel"].onPress([&page] { slide(page, +1); });

    for (int level = 1; level <= levelCount; ++level) {
        if (open(level)) {
            Clip& button = strip[numbered("levl", level)];
            button.show(2);
            button.onPress([this, chosen, level] {
                hfj_ = (level - 1) / 2;
                chosen(level);
            });
        }
    }
}

}  // namespace pellix
