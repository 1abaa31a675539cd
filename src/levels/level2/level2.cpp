#include "levels/level2/level2.h"

#include "levels/common/dial_lock.h"

namespace pellix {

level2::level2(Clip& levelClip, Shell& gameShell)
    : Level(levelClip, gameShell,
            {.views = {.backButton = "back_btn"},
             .pickUps = {.prefix = "thing", .pickedFlags = "th", .takeOn = Touch::click},
             .strip = {.strip = "storagedevice",
                       .iconPrefix = "stobj",
                       .nextCover = "nhit",
                       .prevCover = "phit",
                       .overruns = true},
             .panels = {.blocker = "panel_stop_mc", .slideIn = 500ms, .slideOut = 500ms},
             .end = {.banner = "levelCompleted2"}}),
      objArray(shell.generateRandom(1, 5)) {
    declareWorkshop();
    declareParlour();
    declareRavine();
    declarePanels();
    declareUses();
    armLogTip();
    at("next_btn").onPress([this] { followArrow(nextbg); });
    at("prev_btn").onPress([this] { followArrow(prevbg); });
}

/// Shows the room arrow that the view has, if any.
void level2::currentbg() {
    const std::string view = views.shown();
    at("next_btn").setVisible(view == "bg1" || view == "zoom1");
    at("prev_btn").setVisible(view == "bg2");
}

void level2::followArrow(std::vector<std::string>& labels) {
    if (!labels.empty()) {
        const std::string view = labels.back();
        labels.pop_back();
        views.show(view);
    }
}

/// The named hotspots answer a click, where the numbered ones of the two rooms answer a press.
void level2::clickTo(std::string_view path, std::string view, bool closed) {
    hotspotUntil(closed, path, std::move(view), Touch::click);
}

/// The steps end with the prop's view: the next entry restores the last frame from the flags.
void level2::steps(Clip& prop, const std::vector<Step>& table) {
    for (const Step& step : table) {
        prop.onFrame(step.from, [&prop, step] {
            prop.after(step.delay, [&prop, step] {
                if (prop.frame() == step.from) {  // a further use may have moved it on meanwhile
                    prop.show(step.to);
                }
            });
        });
    }
}

/// A door with the key in its lock gives way to the view that shows it open.
void level2::leadsOn(Clip& door, std::string view) {
    door.onFrame(2, [this, &door, view = std::move(view)] { door.after(300ms, [this, view] { views.show(view); }); });
}

void level2::dialLock(Clip& holder, const Lock& lock) {
    DialLock{.pieces = lock.pieces,
             .states = lock.states,
             .target = lock.target,
             .stepOn = Touch::click,
             .clue = [clue = lock.clue]() -> bool { return clue; },
             .delay = 300ms,
             .onSolved = reward(lock.result, lock.clueItem, lock.nextView)}
        .arm(holder, scene);
}

}  // namespace pellix
