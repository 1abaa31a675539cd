#pragma once

#include "game/game.h"
#include "host/headless/headless_host.h"

namespace pellix {

/// The real game on the headless host, and a finger that finds clips by name. It only ever plays.
/// What cannot be done throws std::runtime_error.
class Player {
public:
    explicit Player(const Package& package, const HeadlessHost::Options& options = {}, LevelTable levels = allLevels())
        : host(options), game(host, package, std::move(levels)) {}

    /// The one clip that a path names, shown or not. A path may leave out any ancestors.
    Clip& get(const std::string& path) const;
    /// Presses and releases where a finger really reaches the one reachable clip that the path names.
    void tap(const std::string& path);
    /// The path names a clip that answers and that a finger can reach.
    bool canTap(const std::string& path) const;
    /// Taps a dial until it shows that frame.
    void turn(const std::string& path, int frame);
    /// Taps the tiles of a swap puzzle in pairs until each shows its own number.
    void sort(const std::string& path);
    void wait(Duration time) { game.stage.advance(time); }

    struct Control {
        Clip* clip;
        Point point;
    };
    /// Every clip that answers a press or a click and that a finger can reach.
    std::vector<Control> controls() const;
    /// What `tap` would touch.
    Control reachable(const std::string& path) const;

    std::string page() const { return game.stage.root().label(); }
    /// Empty outside a level.
    Playable::Progress progress() const;

    std::vector<Point> tapped;  ///< where the taps so far fell
    HeadlessHost host;
    Game game;

private:
    std::vector<Clip*> named(const std::string& path) const;
    void tapAt(Point point);
};

}  // namespace pellix
