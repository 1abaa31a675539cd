#include "levels/level1/level1.h"

namespace pellix {

/// Beside the pick-up clips `sobjN_mc` there are pictures and shadows of items, which go when the item is taken.
std::optional<int> level1::itemOf(const Clip& clip) const {
    static const std::map<std::string, int> likenesses{
        {"penn", nestingDoll}, {"shad", robot}, {"shak", robot}, {"pap", book}, {"sugf", cards},
        {"cutt", spinningTop}, {"yel", sun},    {"red", heart},  {"pok", note},
    };
    if (const auto found = likenesses.find(clip.name()); found != likenesses.end()) {
        return found->second;
    }
    return numberIn(std::string_view(clip.name()).substr(0, clip.name().rfind("_mc")), "sobj");
}

void level1::addfun(Clip& pickUp) {
    /// An item has served, and leaves the strip, once all that it leads to has been taken.
    static const std::map<Item, std::vector<Item>> yields{
        {nestingDoll, {houseKey}}, {robot, {paintbrush}},        {book, {tin}},         {tin, {cards, spinningTop}},
        {cards, {owlCard}},        {owlCard, {acorn}},           {acorn, {sun, heart}}, {canvas, {cracker}},
        {cracker, {note}},         {note, {suitcase, matchbox}}, {suitcase, {leafKey}}, {matchbox, {match}},
    };
    static const std::set<int> leavePanelsLocked{nestingDoll, robot, houseKey, spinningTop, heart, suitcase};

    const int item = itemOf(pickUp).value();
    t[item].set();
    panelsLocked_ = panelsLocked_ && leavePanelsLocked.contains(item);
    for (const auto& [source, finds] : yields) {
        if (std::all_of(finds.begin(), finds.end(), [this](Item find) -> bool { return t[find]; })) {
            inventory.remove(source);
        }
    }
    scene.visit([this, item](Clip& clip) {
        if (itemOf(clip) == item) {
            clip.hide();
        }
    });
    inventory.addstorage(item);

    if ((item == suitcase || item == matchbox) && t[suitcase] && t[matchbox]) {
        views.show("s15");
    }
}

/// Every release arms the target of the selected item. A target exists only on the frame and in the view that want it.
void level1::leaveObject() {
    const auto arm = [this](std::string_view path, Action effect) {
        if (Clip* target = scene.find(path)) {
            armTarget(*target, inventory.selected(), std::move(effect));
        }
    };
    switch (inventory.selected()) {
        case houseKey:
            if (views.shown() == "s4") {
                h[houseKey].set();
            }
            arm("lock.lock1", [this] {
                at("lock").show(2);
                at("lock").after(500ms, [this] { views.show("s3"); });
                shell.interAdFun();
            });
            break;
        case sun:
            arm("ki.kite", [this] {
                at("ki").show(2);
                shell.interAdFun();
            });
            break;
        case heart:
            arm("pan4_mc.pann_mc.piece", [this] { animate(at("pan4_mc.pann_mc"), 5, 6, 500ms); });
            break;
        case paintbrush:
            h[paintbrush].set();
            arm("pan9_mc.paint.pai", [this] { at("pan9_mc.paint").show(2); });
            break;
        case match:
            arm("lighter_mc.light.candle", [this] {
                lightCandle();
                shell.interAdFun();
            });
            break;
        case leafKey:
            arm("tree", [this] {
                escape();
                shell.interAdFun();
            });
            break;
        default:
            break;
    }
}

/// The next press on the target uses that item, whichever is selected by then.
void level1::armTarget(Clip& target, int item, Action effect) {
    target.onPress([this, &target, item, effect = std::move(effect)] {
        target.off(Touch::press);
        inventory.remove(item);
        effect();
    });
}

}  // namespace pellix
