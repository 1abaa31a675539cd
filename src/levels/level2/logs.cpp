#include <array>

#include "levels/level2/level2.h"

namespace pellix {
namespace {

/// The pick-up clips of the logs have the same names as those of other items, and are told apart by where they lie.
constexpr std::array<std::string_view, 7> logPaths{
    "woodopen.thing15", "bigwod.woe.thing16", "bigwod.thing17", "loft.thing18",
    "basket.thing19",   "ecub.thing20",       "cg.cg1.thing21",
};
constexpr int allLogs = logPaths.size();

int numberOf(const Clip& log) { return numberIn(log.name(), "thing").value(); }

}  // namespace

bool level2::isLog(const Clip& clip) {
    const std::string path = clip.path();
    return std::any_of(logPaths.begin(), logPaths.end(), [&](std::string_view log) { return path.ends_with(log); });
}

void level2::hideTakenLogs() {
    for (const std::string_view path : logPaths) {
        if (Clip* log = scene.find(path)) {
            log->setVisible(!g[numberOf(*log)]);
        }
    }
}

void level2::addfun1(Clip& log) {
    log.hide();
    g[numberOf(log)].set();
    if (++gcout == allLogs) {
        gvarr.set();
    }
    if (gcout == 1) {
        inventory.addstorage(logs);
    }
}

void level2::layLog() {
    const int laid = allLogs - --gcout;
    use[laid].set();
    at("bridge").show(laid + 1);
    if (gcout == 0) {
        inventory.remove(logs);
    }
}

/// The tip stands beside the icon, clear of the finger that is on it.
void level2::armLogTip() {
    Clip& icon = inventory.icon(logs);
    Clip& ntm = at("ntm");
    icon.on(Touch::over, [this, &icon, &ntm] {
        ntm["tmc_txt"].setText(std::to_string(gcout) + (gcout == 1 ? " Wooden log" : " Wooden logs"));
        ntm.setY(icon.y());
        ntm.reveal();
    });
    icon.on(Touch::out, [&ntm] { ntm.hide(); });
}

}  // namespace pellix
