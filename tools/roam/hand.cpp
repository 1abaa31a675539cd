/*
 * Turns what a player means to do into driver commands, and reads from the clip tree what is on
 * the screen. Touches, waits and keys all pass through attempt, which logs them, so the log is a
 * script of the whole play. Using an item goes from holds through pageTo to a tap on its icon.
 * Between acts, closeOverlays and goBack clear the way.
 */
#include "roam/hand.h"

#include <sstream>

#include "levels/common/examine_panels.h"
#include "stage/hit_test.h"

namespace pellix::roam {
namespace {

constexpr int mostPages = 6;

}  // namespace

bool Hand::attempt(const std::string& command) {
    // Logged before it runs, so a command on which the game fails is still the log's last line.
    log_ += command + '\n';
    const Driver::Answer answer = driver_.run(command);
    if (answer.gameFailed) {
        throw std::runtime_error(answer.json);
    }
    return answer.ok;
}

/// The walkthrough's taps name the level's own clips; only its bare touches can land on whatever lies over the level.
bool Hand::follow(const std::string& line) {
    // A line such as `tap door` has no numbers to read, which does not matter because the point
    // counts only after `down`.
    std::istringstream words(line);
    std::string verb;
    Point point;
    words >> verb >> point.x >> point.y;
    return !(verb == "down" && leavesTheLevel(point)) && attempt(line);
}

bool Hand::isAWayOut(const Clip* clip) {
    return clip != nullptr &&
           (clip->name() == "menuBtn" || clip->name() == "levelSelectBtn" || clip->name() == "yes_btn");
}

bool Hand::leavesTheLevel(Point point) const {
    return !playing() || isAWayOut(clipAt(player.game.stage.root(), point));
}

bool Hand::holds(int item) const {
    const std::vector<int> held = player.progress().held;
    return std::count(held.begin(), held.end(), item) > 0;
}

std::optional<int> Hand::itemOf(const Clip& clip) {
    if (clip.parent() == nullptr || clip.parent()->find("pos1") == nullptr) {
        return std::nullopt;
    }
    return numberIn(clip.name(), clip.name().starts_with("stobj") ? "stobj" : "obj");
}

Clip& Hand::icon(int item) const {
    Clip* found = nullptr;
    level().visit([&](Clip& clip) {
        // The ending alone is not enough: `obj12` also ends in 2, so itemOf has to agree. The item
        // must have an icon in the level, because the result is dereferenced.
        found = clip.name().ends_with(std::to_string(item)) && itemOf(clip) == item ? &clip : found;
    });
    return *found;
}

bool Hand::pageTo(int item) {
    const std::string path = icon(item).path();
    for (const char* arrow : {"next_inv", "prev_inv"}) {
        // The tap in the condition turns the page. An arrow is given up after six taps, when it
        // cannot be tapped, or when the icon is within reach.
        for (int page = 0; page < mostPages && !player.canTap(path) && tap(arrow); ++page) {
        }
    }
    return player.canTap(path);
}

Clip* Hand::openPanel() const {
    if (!playing()) {
        return nullptr;
    }
    const auto& content = level().content();
    const auto top = std::find_if(content.rbegin(), content.rend(), [](const Clip::Content& entry) {
        // The position must match exactly, so a panel that is still on its way does not count as
        // open.
        return entry.child && entry.child->visible() && entry.child->position() == ExaminePanels::openPlace;
    });
    return top == content.rend() ? nullptr : top->child.get();
}

void Hand::closeOverlays() {
    for (bool closed = true; closed && playing();) {
        closed = tap("gamesClose_mc.no_btn") || tap("closeOp") || tap("pla_mc") || tap("homeup_mc.no_btn");
        if (const Clip* panel = closed ? nullptr : openPanel()) {
            // Walks a copy, since the tap on a close button may change the panel's own list.
            for (const Clip::Content& entry : std::vector(panel->content())) {
                closed =
                    closed || (entry.child && entry.child->name().starts_with("close") && tap(entry.child->path()));
            }
        }
        if (closed) {
            rest();
        }
    }
}

bool Hand::goBack() {
    const Clip* button = clipAt(player.game.stage.root(), backButtonPlace);
    // Another clip may cover that place, so only one centred exactly there is taken for the back
    // button.
    const bool there = button != nullptr && touchBox(*button).centre() == backButtonPlace && tap(button->path());
    rest();
    return there;
}

}  // namespace pellix::roam
