#pragma once

#include "drive/driver.h"

namespace pellix::roam {

inline constexpr Point backButtonPlace{58, 642};

/// A play of one level, with what any player can tell from the screen. All that it does is kept as driver commands.
class Hand {
public:
    Hand(const Package& package, std::uint32_t seed) : player(package, {.seed = seed}), driver_(player, package) {}

    /// False if the finger cannot do that now. Throws if the game itself fails.
    bool attempt(const std::string& command);
    bool tap(const std::string& path) { return player.canTap(path) && attempt("tap " + path); }
    /// Does a line of the walkthrough as a player who means to finish the level would: a touch that would land on a
    /// way out of it, such as a menu that chance has left open, is left undone.
    bool follow(const std::string& line);
    void wait(int milliseconds) { attempt("wait " + std::to_string(milliseconds)); }
    /// Waits for longer than any animation or slide takes.
    void rest() { wait(2500); }

    bool playing() const { return player.page() == "addlevel"; }
    /// The menus' buttons and the confirmations' yes, which lead out of the level.
    static bool isAWayOut(const Clip* clip);
    /// A touch there would leave the level, or the level has been left already.
    bool leavesTheLevel(Point point) const;
    std::string view() const { return player.progress().view; }
    bool holds(int item) const;

    /// The item whose icon this is, if it is one.
    static std::optional<int> itemOf(const Clip& clip);
    Clip& icon(int item) const;
    /// Pages through the strip until a finger reaches the icon.
    bool pageTo(int item);
    bool select(int item) { return holds(item) && pageTo(item) && tap(icon(item).path()); }

    /// The examine panel that is open, if any.
    Clip* openPanel() const;
    /// Closes whatever lies over the view: panels, pauses, questions, the options.
    void closeOverlays();
    /// False where there is no back button.
    bool goBack();

    const std::string& log() const { return log_; }

    Player player;

private:
    Clip& level() const { return player.game.stage.root()["cont_mc.bgClip"]; }

    Driver driver_;
    std::string log_;
};

}  // namespace pellix::roam
