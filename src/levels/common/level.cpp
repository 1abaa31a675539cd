/*
 * Joins views, inventory, panels and the end sequence into one playable level, and carries out the
 * steps in which levels are written. Hotspots show views, a taken pick-up sets its flag and goes
 * to the inventory, and an icon press selects the item and opens its panel. The flags carry the
 * progress, and taken pick-ups are hidden by them.
 */
#include "levels/common/level.h"

namespace pellix {

// Members are initialised in the order of their declaration, so scene and inventory must stay
// declared ahead of the views and panels that take them.
Level::Level(Clip& levelClip, Shell& gameShell, const Design& design)
    : pickUps_(design.pickUps),
      scene(levelClip),
      shell(gameShell),
      views(scene, design.views),
      inventory(scene, design.strip),
      panels(scene, inventory, design.panels),
      levelEnd(scene, shell, design.end),
      picked(flagsSet_, design.pickUps.pickedFlags) {}

void Level::start() {
    scene.watch([this](Clip& clip) {
        if (const auto item = itemOf(clip); item && picked[*item]) {
            clip.hide();
        }
    });
    views.show(scene.label());
}

Playable::Progress Level::progress() const {
    return {views.shown(), inventory.held(), {flagsSet_.begin(), flagsSet_.end()}};
}

void Level::startGame() {
    shell.coverOptions(false);
    // The exchange returns the old value, so later calls only uncover the options button.
    if (!std::exchange(gameStart_, true)) {
        shell.startClock();
        inventory.onIconPress([this](int item) { selectfn(item); });
    }
}

void Level::hotspot(std::string_view path, std::string view, Touch on) {
    at(path).on(on, [this, view = std::move(view)] { views.show(view); });
}

void Level::hotspotUntil(bool done, std::string_view path, std::string view, Touch on) {
    hotspot(path, std::move(view), on);
    at(path).setVisible(!done);
}

void Level::hotspots(std::string_view prefix, const std::vector<std::string>& table, Touch on) {
    int number = 0;
    for (const std::string& view : table) {
        hotspot(numbered(prefix, ++number), view, on);
    }
}

void Level::offer(Clip& pickUp) {
    pickUp.on(pickUps_.takeOn, [this, &pickUp] { addfun(pickUp); });
}

void Level::offerOn(Clip& prop, int frame, std::string pickUp) {
    // The pick-up is looked up when the frame is reached, so it need not exist before.
    prop.onFrame(frame, [this, &prop, pickUp = std::move(pickUp)] { offer(prop[pickUp]); });
}

// NOLINTNEXTLINE(readability-convert-member-functions-to-static): one of the words in which levels are written
void Level::stepOn(Clip& prop, int frame, std::string part, Flag done, Touch on) {
    prop.onFrame(frame, [&prop, frame, part = std::move(part), done = std::move(done), on] {
        prop[part].on(on, [&prop, frame, done] {
            if (prop.frame() == frame) {  // the part may span later frames, where it must not undo anything
                // The flag is set before the frame changes, so whatever runs on arrival at the
                // next frame finds it set.
                done.set();
                prop.show(frame + 1);
            }
        });
    });
}

void Level::animate(ClipRef prop, int first, int last, Duration step, Action done) {
    if (Clip* clip = prop.get()) {
        clip->show(first);
    }
    if (first < last) {
        // Frames 3 to 5 with a step of 100 ms: 3 shows now, 4 after 100 ms, 5 after 200 ms, and
        // done runs in the same call as 5.
        after(step, [=, this, prop = std::move(prop), done = std::move(done)] {
            animate(prop, first + 1, last, step, done);
        });
    } else if (done) {
        done();
    }
}

void Level::trySelected(const std::function<void(int)>& use) {
    if (const int item = inventory.selected(); item != 0) {
        // Runs while the item is still selected; the selection ends afterwards, whatever came of
        // it.
        use(item);
        inventory.deselect();
        inventory.fillnull();
    }
}

void Level::askFor(Advert advert) {
    if (advert == Advert::yes) {
        shell.interAdFun();
    }
}

Action Level::reward(Flag result, int clueItem, std::string nextView) {
    return [this, result = std::move(result), clueItem, nextView = std::move(nextView)] {
        // The flag comes first, because restoring a view may read it.
        result.set();
        if (clueItem != 0) {
            inventory.remove(clueItem);
        }
        if (nextView.empty()) {
            views.restore();
        } else {
            views.show(nextView);
        }
    };
}

void Level::addfun(Clip& pickUp) {
    // Throws std::bad_optional_access for a clip that gives no item.
    const int item = itemOf(pickUp).value();
    pickUp.hide();
    picked[item].set();
    inventory.addstorage(item);
}

void Level::selectfn(int item) {
    // Selecting comes first, because opening a panel may drop the selection again.
    inventory.select(item);
    panels.open(item);
}

}  // namespace pellix
