/*
 * Decides what a click with a selected item does, what picking an item up does to the strip, and
 * how the panels for examining items behave. A click on a target looks for a row in the table of
 * uses; a fitting row spends its items, sets its flag and moves its prop. Frame scripts on the
 * prop carry on from there and may offer a new item. The logs bypass the table and the ordinary
 * pick-up, since seven of them share one slot.
 */
#include "levels/level2/level2.h"

namespace pellix {
namespace {

// No row of `uses_` has this target, so hitobject() reaches its branch for the logs.
constexpr int bridgeTarget = 1;

}  // namespace

void level2::declareUses() {
    // Rows that share a target are told apart by item and prerequisite. On target 16 the wedge
    // needs `use[21]`, the axe `use[23]` and the pulley `use[24]`, which fixes their order. The
    // axe spends nothing on target 5, because target 16 wants it as well, and the crayon takes the
    // sketchbook with it.
    uses_ = {
        {2, heartKey, use[8], "keytable.ket", 2, Advert::yes},
        {3, crowbar, use[9], "woodopen", 2, Advert::no},
        {4, cog, use[10], "puzp", 2, Advert::yes},
        {5, axe, use[11], "bigwod", 2, Advert::yes, std::nullopt, {}},
        {6, matches, use[12], "place1", 2, Advert::no},
        {7, firKey, use[13], "firstdoor", 2, Advert::yes},
        {8, scissors, use[14], "tab3.t4.thea.thr", 2, Advert::no},
        {9, missingBook, use[15], "book", 2, Advert::yes},
        {10, knife, use[16], "panel3_mc.bag", 3, Advert::no},
        {11, twine, use[17], "panel4_mc.magnet", 2, Advert::no},
        {12, magnetOnTwine, use[18], "applebox", 2, Advert::yes},
        {13, crayon, use[19], "table2", 2, Advert::no, open8, {crayon, sketchbook}},
        {14, ironKey, use[21], "fdoor.kt", 2, Advert::no},
        {15, acornKey, use[22], "do2", 2, Advert::yes},
        {16, wedge, use[23], "fdoor", 3, Advert::no, use[21]},
        {16, axe, use[24], "fdoor", 4, Advert::no, use[23]},
        {16, pulley, use[25], "fdoor", 7, Advert::yes, use[24]},
    };
}

void level2::target(std::string_view path) {
    Clip& clip = at(path);
    // The number is read once, when the target is armed: `applebox.hitstobj12` gives 12. A clip
    // without such a number makes value() throw here and not at the click.
    clip.onClick([this, number = numberIn(clip.name(), "hitstobj").value()] {
        trySelected([&](int item) { hitobject(number, item); });
    });
}

void level2::hitobject(int number, int item) {
    const auto row = std::find_if(uses_.begin(), uses_.end(), [&](const Use& it) {
        // An absent `needs` means no condition; otherwise the dereferenced flag has to be set.
        return it.target == number && it.item == item && (!it.needs || *it.needs);
    });
    if (row != uses_.end()) {
        for (const int spent : row->spends) {
            inventory.remove(spent);
        }
        row->done.set();
        at(row->prop).show(row->frame);
        askFor(row->advert);
    } else if (number == bridgeTarget && item == logs && gvarr) {
        layLog();
    }
}

// Clip numbers are ambiguous: `applebox.thing16` is the knife, but `bigwod.woe.thing16` is a log.
std::optional<int> level2::itemOf(const Clip& clip) const { return isLog(clip) ? std::nullopt : Level::itemOf(clip); }

void level2::addfun(Clip& pickUp) {
    // Logs must leave first, because itemOf() gives nothing for them and value() below would
    // throw.
    if (isLog(pickUp)) {
        addfun1(pickUp);
        return;
    }
    // What is taken out of a panel spends the panel's item, which makes room first.
    static const std::map<int, int> cameOutOf{{magnet, satchel}, {magnetOnTwine, magnet}, {pulley, parcel}};
    if (const auto found = cameOutOf.find(itemOf(pickUp).value()); found != cameOutOf.end()) {
        inventory.remove(found->second);
    }
    Level::addfun(pickUp);
}

void level2::declarePanels() {
    addPanel(1, {.item = sketchbook, .iconFrames = {{open8, 2}}});
    addPanel(2, {.item = cardCase, .iconFrames = {{open9, 2}}});
    addPanel(3, {.item = satchel, .iconFrames = {{open10, 2}, {use[16], 5}}});
    addPanel(4, {.item = magnet, .iconFrames = {{use[17], 2}}});
    // The clue counts as read when the panel closes, not when it opens.
    addPanel(5, {.item = rubbing, .onClose = [this] { cl6.set(); }});
    addPanel(6, {.item = timberTag, .onClose = [this] { cl1.set(); }});
    addPanel(7, {.item = parcel, .iconFrames = {{open18, 2}}});

    const auto opensAtAClick = [this](std::string_view path, const Flag& opened) {
        Clip& thing = at(path);
        thing.onClick([&thing, opened] {
            opened.set();
            thing.off(Touch::click);
            thing.show(2);
        });
    };
    opensAtAClick("panel1_mc.book", open8);
    opensAtAClick("panel2_mc.book1", open9);
    opensAtAClick("panel7_mc.rope", open18);
    offerOn(at("panel7_mc.rope"), 2, "thing25");

    Clip& bag = at("panel3_mc.bag");
    // The satchel goes from frame 1 to 2 at a click, and the knife on target 10 takes it to 3. The
    // timed steps pass through 4 to 5 in 400 ms, where the magnet is offered.
    stepOn(bag, 1, "opb", open10, Touch::click);
    bag.onFrame(2, [this] { target("panel3_mc.bag.hitstobj10"); });
    steps(bag, {{3, 200ms, 4}, {4, 200ms, 5}});
    offerOn(bag, 5, "thing10");

    target("panel4_mc.hitstobj11");
    at("panel4_mc.magnet").onFrame(2, [this] {
        at("panel4_mc.hitstobj11").hide();
        offer(at("panel4_mc.magnet.thing23"));
    });
}

/// Names the panel and its close button by their number. A panel that is sliding away answers no more.
void level2::addPanel(int number, ExaminePanels::Panel panel) {
    panel.clip = numbered("panel", number) + "_mc";
    panel.closeButton = numbered("close", number) + "_mc";
    Clip& clip = at(panel.clip);
    panel.onOpen = [&clip] { clip.setTouchable(true); };
    // The capture copies the panel's own handler before the assignment replaces it, so the wrapper
    // calls that handler and not itself.
    panel.onClose = [&clip, closed = panel.onClose] {
        clip.setTouchable(false);
        if (closed) {
            closed();
        }
    };
    panels.add(std::move(panel));
}

}  // namespace pellix
