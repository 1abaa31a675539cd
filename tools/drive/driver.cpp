/*
 * Splits a command line into words, has the Player or the stage carry it out, and turns the
 * outcome into one line of JSON. Queries answer straight from the game; commands that act on it
 * first clear the player's list of taps, and their answer gives the points tapped. Bad commands
 * and unmet expectations travel as exceptions up to run(), which makes them an answer with ok
 * false, so that the next line can still be run. PackageError goes on to the caller.
 */
#include "drive/driver.h"

#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "stage/hit_test.h"

namespace pellix {
namespace {

using Json = nlohmann::ordered_json;
using Words = std::vector<std::string>;

double numberFrom(const std::string& word, double lowest, double highest) {
    std::istringstream text(word);
    double number = 0;
    // Reaching the end of the word proves that all of it was the number: 12 passes, 12x does not.
    // Both limits are allowed.
    if (!(text >> number) || !text.eof() || number < lowest || number > highest) {
        throw std::runtime_error('"' + word + "\" is not a number in range");
    }
    return number;
}

Point pointFrom(const Words& words) { return {numberFrom(words[1], -1e6, 1e6), numberFrom(words[2], -1e6, 1e6)}; }

Json toJson(Point point) { return {point.x, point.y}; }

Json toJson(const Rect& box) {
    // Two decimals, so 12.3456 is given as 12.35.
    const auto tidy = [](double value) { return std::round(value * 100) / 100; };
    return {tidy(box.left), tidy(box.top), tidy(box.width), tidy(box.height)};
}

Json controlsOf(const Player& player) {
    // Starts as an array so that a scene without controls gives [] and not null.
    Json controls = Json::array();
    for (const auto& [clip, point] : player.controls()) {
        controls.push_back({{"path", clip->path()}, {"point", toJson(point)}, {"box", toJson(touchBox(*clip))}});
    }
    return {{"controls", controls}};
}

Json describe(const Clip& clip) {
    return {{"path", clip.path()},
            {"frame", clip.frame()},
            {"visible", clip.shown()},
            {"alpha", clip.alpha()},
            {"x", clip.x()},
            {"y", clip.y()},
            {"rotation", clip.rotation()},
            {"glow", clip.glow().has_value()},
            {"text", clip.text()},
            {"origin", toJson(clip.toStage()(Point{}))},
            {"box", toJson(clip.bounds())}};
}

Json stateOf(const Player& player) {
    const Playable::Progress progress = player.progress();
    // Both become arrays at the first push_back; level 1 is at index 0.
    Json timeCount;
    Json gameScore;
    for (int level = 1; level <= levelCount; ++level) {
        timeCount.push_back(player.game.shell.scores().timeCount(level));
        gameScore.push_back(player.game.shell.scores().gameScore(level));
    }
    return {{"page", player.page()},
            {"view", progress.view},
            {"held", progress.held},
            {"flags", progress.flags},
            {"timeCount", timeCount},
            {"gameScore", gameScore},
            {"music", player.host.loopsPlaying},
            {"asked", player.host.asked}};
}

/// `expect page|view|held|interstitials VALUE...`
void expect(const Player& player, const Words& words) {
    const Playable::Progress progress = player.progress();
    const std::string subject = words.size() > 1 ? words[1] : "";
    // Builds the command that would have been right and compares it whole, so order and count
    // matter: with items 3 and 5 held in that order, expect held 3 5 passes and expect held 5 3
    // fails.
    Words found{"expect", subject};
    if (subject == "page" || subject == "view") {
        found.push_back(subject == "page" ? player.page() : progress.view);
    } else if (subject == "held") {
        for (const int item : progress.held) {
            found.push_back(std::to_string(item));
        }
    } else if (subject == "interstitials") {
        found.push_back(std::to_string(std::count(player.host.asked.begin(), player.host.asked.end(), "interstitial")));
    } else {
        throw std::runtime_error("expect takes page, view, held or interstitials");
    }
    if (found != words) {
        throw std::runtime_error("found " + Json(Words(found.begin() + 2, found.end())).dump());
    }
}

Json carryOut(Player& player, Painter& painter, const Words& words) {
    const auto is = [&](std::string_view command, std::size_t arguments) {
        // Checks the count only for the command that matches, and throws if it is wrong; after a
        // true answer, the words it counted can be read by index.
        if (words[0] == command && words.size() != arguments + 1) {
            throw std::runtime_error(words[0] + " takes " + std::to_string(arguments) + " arguments");
        }
        return words[0] == command;
    };
    Stage& stage = player.game.stage;
    if (is("controls", 0)) {
        return controlsOf(player);
    }
    if (is("get", 1)) {
        return describe(player.get(words[1]));
    }
    if (is("state", 0)) {
        return stateOf(player);
    }

    // The queries above leave this list alone; from here on it holds just the taps of this
    // command.
    player.tapped.clear();
    if (is("wait", 1)) {
        player.wait(std::chrono::round<Duration>(1ms * numberFrom(words[1], 0, 1e9)));
    } else if (is("tap", 1)) {
        player.tap(words[1]);
    } else if (is("turn", 2)) {
        player.turn(words[1], static_cast<int>(numberFrom(words[2], 1, mostFrames)));
    } else if (is("sort", 1)) {
        player.sort(words[1]);
    } else if (is("down", 2)) {
        stage.press(pointFrom(words));
    } else if (is("move", 2)) {
        stage.move(pointFrom(words));
    } else if (is("up", 2)) {
        stage.release(pointFrom(words));
    } else if (is("back", 0)) {
        player.game.shell.handleKeys();
    } else if (is("deactivate", 0)) {
        stage.cancelTouch();
        player.game.shell.onDeactivate();
    } else if (is("activate", 0)) {
        player.game.shell.onActivate();
    } else if (is("shot", 1)) {
        painter.paint(stage.drawList()).writePng(words[1]);
    } else if (words[0] == "expect") {
        // Takes a varying number of values, so it does not go through is().
        expect(player, words);
    } else {
        throw std::runtime_error("unknown command \"" + words[0] + '"');
    }
    player.wait({});
    Json answer = Json::object();
    for (const Point point : player.tapped) {
        answer["taps"].push_back(toJson(point));
    }
    return answer;
}

Words wordsOf(const std::string& line) {
    std::istringstream text(line);
    Words words{std::istream_iterator<std::string>(text), {}};
    if (words.size() > 2 && words[0] == "shot") {  // a file's name may hold spaces
        // Cut from the line itself, so that runs of spaces inside the name survive while blanks
        // after it are left out. The search starts past the command, which finds the right place
        // even for a name such as shot 1.png.
        const std::size_t begin = line.find(words[1], line.find("shot") + 4);
        words = {"shot", line.substr(begin, line.rfind(words.back()) + words.back().size() - begin)};
    }
    return words;
}

}  // namespace

Driver::Answer Driver::run(const std::string& line) {
    const Words words = wordsOf(line);
    if (words.empty() || words[0].starts_with('#')) {
        return {};
    }
    Json answer{{"ok", true}};
    bool gameFailed = false;
    try {
        answer.update(carryOut(player_, painter_, words));
    } catch (const PackageError&) {
        throw;  // the game cannot go on
    } catch (const std::exception& error) {
        // The code here and in Player throws runtime_error for a bad command or an unmet
        // expectation, so another type, such as out_of_range, is put down to the game.
        gameFailed = dynamic_cast<const std::runtime_error*>(&error) == nullptr;
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // The -1 keeps the answer on one line, and replace puts a marker for bytes that are not UTF-8,
    // where dump() would otherwise throw.
    return {answer["ok"], answer.dump(-1, ' ', false, Json::error_handler_t::replace), gameFailed};
}

}  // namespace pellix
