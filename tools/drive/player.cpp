/*
 * Plays the game as a finger would: finds a clip by its path, looks for a stage point where a
 * touch gets through to it, and presses and releases there. named() lists the clips that a path
 * fits, get() insists on a single one, and reachable() on a single one that can be touched;
 * tapping, turning and sorting build on these. Taps go through tapAt(), which notes each point in
 * tapped for the caller to read.
 */
#include "drive/player.h"

#include "stage/hit_test.h"

namespace pellix {
namespace {

bool armed(const Clip& clip) { return clip.answers(Touch::press) || clip.answers(Touch::click); }

/// The last name is the clip's own, and the others are those of ancestors, in order.
bool matches(const Clip& clip, std::string_view path) {
    // Ancestors in between may be left out: menu.play fits a play inside panel inside menu, as
    // panel is passed over on the way up. The clip's own name may not be passed over.
    for (const Clip* at = &clip; at != nullptr; at = at->parent()) {
        const std::size_t dot = path.rfind('.');
        if (at->name() == path.substr(dot + 1)) {
            if (dot == std::string_view::npos) {
                // Keeps an empty path from fitting a clip without a name.
                return !path.empty();
            }
            path = path.substr(0, dot);
        } else if (at == &clip) {
            break;
        }
    }
    return false;
}

/// Points all over a square of side 1 about the origin, the nearest to its centre first.
std::vector<Point> probes() {
    // Gives 21 by 21 points with offsets up to 10/21, so none lies on the edge of the square. The
    // stable sort keeps ties in row order, so the points are tried in the same order each run.
    constexpr int steps = 10;
    std::vector<Point> offsets;
    for (int row = -steps; row <= steps; ++row) {
        for (int column = -steps; column <= steps; ++column) {
            offsets.push_back({column / (2.0 * steps + 1), row / (2.0 * steps + 1)});
        }
    }
    std::stable_sort(offsets.begin(), offsets.end(),
                     [](Point a, Point b) { return a.x * a.x + a.y * a.y < b.x * b.x + b.y * b.y; });
    return offsets;
}

/// A point where a touch goes to the clip itself or, failing that, to one of its children. A clip that is not armed
/// counts as reached where it lies on top and the touch goes to no other control.
std::optional<Point> reach(Clip& clip) {
    const Rect box = touchBox(clip) & stageRect;
    if (!clip.shown() || box.empty()) {
        return std::nullopt;
    }
    Clip& root = clip.stage().root();
    std::optional<Point> throughChild;
    static const std::vector<Point> offsets = probes();
    for (const Point offset : offsets) {
        const Point point{std::floor(box.centre().x + offset.x * box.width),
                          std::floor(box.centre().y + offset.y * box.height)};
        const Clip* top = clipAt(root, point, &clip);
        if (top == &clip) {
            // Asked again without naming the clip, to see who really takes the touch. An armed
            // taker that does not hold the clip rules the point out.
            const Clip* taker = clipAt(root, point);
            if (taker == nullptr || taker->holds(&clip) || !armed(*taker)) {
                return point;
            }
        } else if (clip.holds(top) && !throughChild) {
            throughChild = point;
        }
    }
    return throughChild;
}

[[noreturn]] void ambiguous(const std::string& path, const Clip& one, const Clip& other) {
    throw std::runtime_error('"' + path + "\" names both " + one.path() + " and " + other.path());
}

}  // namespace

std::vector<Clip*> Player::named(const std::string& path) const {
    // An exact path from the root wins at once, so a clip deeper down with the same name cannot
    // make it ambiguous.
    if (Clip* whole = game.stage.root().find(path)) {
        return {whole};
    }
    std::vector<Clip*> clips;
    game.stage.root().visit([&](Clip& clip) {
        if (matches(clip, path)) {
            clips.push_back(&clip);
        }
    });
    if (clips.empty()) {
        throw std::runtime_error("there is no \"" + path + '"');
    }
    return clips;
}

Clip& Player::get(const std::string& path) const {
    const std::vector<Clip*> clips = named(path);
    if (clips.size() > 1) {
        ambiguous(path, *clips[0], *clips[1]);
    }
    return *clips.front();
}

Player::Control Player::reachable(const std::string& path) const {
    std::vector<Control> found;
    const std::vector<Clip*> clips = named(path);
    for (Clip* clip : clips) {
        // Only clips that can be touched count: of two clips called play, one of them hidden, the
        // other is taken, where get() would throw.
        if (const auto point = reach(*clip)) {
            found.push_back({clip, *point});
        }
    }
    if (found.empty()) {
        const Clip& clip = *clips.front();
        throw std::runtime_error(clip.path() + (!clip.shown()                         ? " is hidden"
                                                : !touchBox(clip).overlaps(stageRect) ? " is off the stage"
                                                                                      : " is covered"));
    }
    if (found.size() > 1) {
        ambiguous(path, *found[0].clip, *found[1].clip);
    }
    return found.front();
}

void Player::tapAt(Point point) {
    tapped.push_back(point);
    // Drops a touch that an earlier command left down, so that this press starts afresh.
    game.stage.cancelTouch();
    game.stage.press(point);
    game.stage.release(point);
    wait({});
}

bool Player::canTap(const std::string& path) const {
    bool found = false;
    game.stage.root().visit([&](Clip& clip) { found = found || (matches(clip, path) && armed(clip) && reach(clip)); });
    return found;
}

void Player::tap(const std::string& path) { tapAt(reachable(path).point); }

void Player::turn(const std::string& path, int frame) {
    const Control control = reachable(path);
    // A tap may remove the clip, so it is watched through a ClipRef, and its loss ends the loop as
    // the right frame does. A dial already at the frame is not tapped, though it must be
    // reachable.
    const ClipRef dial = *control.clip;
    for (int taps = 0; dial.get() != nullptr && dial.get()->frame() != frame; ++taps) {
        if (taps == mostFrames) {
            throw std::runtime_error(path + " does not come to frame " + std::to_string(frame));
        }
        tapAt(control.point);
    }
}

void Player::sort(const std::string& path) {
    std::vector<std::string> tiles;
    for (const Clip::Content& entry : get(path).content()) {
        if (entry.child && armed(*entry.child)) {
            tiles.push_back(entry.child->path());
        }
    }
    if (tiles.empty()) {
        throw std::runtime_error(path + " has no tiles that answer");
    }
    // The number is cut off, so board.tile12 gives board.tile; a tile showing frame 5 then belongs
    // at board.tile5.
    const std::string prefix = tiles.front().substr(0, tiles.front().find_last_not_of("0123456789") + 1);
    tap(tiles.front());  // twice, which swaps nothing but solves a puzzle that starts in order
    tap(tiles.front());
    for (std::size_t round = 0; round < tiles.size(); ++round) {
        for (const std::string& tile : tiles) {
            // Tapping a tile and then its home swaps them. With frames 2, 3, 1, tile 1 swaps with
            // tile 2 to give 3, 2, 1, and tile 3 with tile 1 to give 1, 2, 3. Later rounds then
            // find each tile at home and tap nothing.
            if (const std::string home = numbered(prefix, get(tile).frame()); home != tile) {
                tap(tile);
                tap(home);
                if (numbered(prefix, get(home).frame()) != home) {
                    tap(home);  // a tile was held from before, so this one now is
                }
            }
        }
    }
}

std::vector<Player::Control> Player::controls() const {
    std::vector<Control> found;
    game.stage.root().visit([&](Clip& clip) {
        // Tests armed() first, as reach() may try all 441 points for a clip.
        if (const auto point = armed(clip) ? reach(clip) : std::nullopt) {
            found.push_back({&clip, *point});
        }
    });
    return found;
}

Playable::Progress Player::progress() const {
    const Playable* level = game.shell.level();
    return level != nullptr ? level->progress() : Playable::Progress{};
}

}  // namespace pellix
