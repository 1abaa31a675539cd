/*
 * Learns the acts of a walkthrough by playing it on a game of its own. The Road constructor first
 * keeps every line that is not an `expect`, then has a Surveyor play them in order and fill in the
 * acts, the ways and the range of lines inside the level. Each line is noted before it runs,
 * because the view and the clip must be those that the touch met. A change of view is looked for
 * afterwards.
 */
#include "roam/road.h"

#include <sstream>

#include "roam/hand.h"

namespace pellix::roam {
namespace {

/// Plays a walkthrough and notes its acts. Selecting, paging and closing panels are not acts but their setting.
class Surveyor {
public:
    Surveyor(const Package& package, Road& road) : hand_(package, 1), road_(road) {}

    void play(std::size_t index) {
        const std::string& line = road_.lines[index];
        const bool inLevel = hand_.playing();
        const bool touch = line.starts_with("tap ") || line.starts_with("turn ") || line.starts_with("sort ");
        if (inLevel) {
            // Zero stands for not found yet, so the first line played inside the level sets it and
            // later lines leave it alone.
            road_.firstInLevel = road_.firstInLevel == 0 ? index : road_.firstInLevel;
            road_.lastInLevel = index;
            noteOpenPanel();
        }
        if (inLevel && line.starts_with("tap ")) {
            noteTap(line, *hand_.player.reachable(line.substr(4)).clip);
        } else if (inLevel && (touch || line.starts_with("down "))) {
            addAct({line});
        } else if (inLevel && (line.starts_with("move ") || line.starts_with("up "))) {
            // A drag is one act: `down` starts it, then `move` and `up` join it, so an act must
            // already be there.
            road_.acts.back().commands.push_back(line);
        }
        if (!hand_.attempt(line)) {
            throw std::runtime_error("the walkthrough fails at line " + std::to_string(index + 1));
        }
        // While lastTap_ is set, the last act is that very tap, so its view is where the tap was
        // made. The new view may appear only some waits later; the exchange credits it to the tap
        // once.
        if (!lastTap_.empty() && hand_.playing() && hand_.view() != road_.acts.back().view) {
            road_.ways[road_.acts.back().view][std::exchange(lastTap_, "")] = hand_.view();
        }
    }

private:
    void addAct(std::vector<std::string> commands) {
        road_.acts.push_back({hand_.view(), panelItem_, selected_, std::move(commands)});
        lastTap_.clear();
    }

    /// A panel that has come to rest belongs to the icon pressed last.
    void noteOpenPanel() {
        if (hand_.openPanel() == nullptr) {
            panelItem_ = 0;
        } else if (panelItem_ == 0) {
            // If icon 3 was selected and icon 5 then opened its panel, panelItem_ becomes 5 and
            // selected_ goes back to 3. The empty act records the opening itself.
            panelItem_ = selected_;
            selected_ = std::exchange(selectedBefore_, 0);
            addAct({});
        }
    }

    void noteTap(const std::string& line, const Clip& clip) {
        if (const auto item = Hand::itemOf(clip)) {
            selectedBefore_ = std::exchange(selected_, *item);
            lastTap_.clear();
        } else if (!clip.name().ends_with("_inv") && !(panelItem_ != 0 && clip.name().starts_with("close"))) {
            // The strip's arrows, such as `next_inv`, and the close button of an item's panel
            // leave no act, because the finisher pages and closes for itself.
            addAct({line});
            lastTap_ = clip.path();
        }
    }

    Hand hand_;
    Road& road_;
    int panelItem_ = 0;
    int selected_ = 0;
    int selectedBefore_ = 0;
    std::string lastTap_;
};

}  // namespace

Road::Road(const Package& package, const std::string& walkthrough) {
    std::istringstream text(walkthrough);
    for (std::string line; std::getline(text, line);) {
        if (!line.starts_with("expect ")) {
            lines.push_back(line);
        }
    }
    Surveyor surveyor(package, *this);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        surveyor.play(index);
    }
}

}  // namespace pellix::roam
