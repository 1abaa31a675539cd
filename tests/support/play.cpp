/*
 * Feeds commands to the game's driver and reads the walkthrough files that supply them. follow and
 * skipTo share the cursor nextLine_, so a test can play one stretch, pass over another and go on
 * from there. The cursor counts lines from the top of the named file and is not reset when another
 * name is given.
 */
#include "support/play.h"

#include <sstream>

#include "host/desktop/files.h"

namespace pellix {
namespace {

// A separator at the end adds no empty part and an empty text gives no parts, but "a;;b" gives an
// empty one in the middle.
std::vector<std::string> split(const std::string& text, char at) {
    std::vector<std::string> parts;
    std::istringstream stream(text);
    for (std::string part; std::getline(stream, part, at);) {
        parts.push_back(part);
    }
    return parts;
}

}  // namespace

const Package& gamePackage() {
    static const Package package(readFile(PELLIX_PACKAGE));
    return package;
}

std::filesystem::path walkthroughFolder() { return PELLIX_WALKTHROUGHS; }

std::vector<std::string> walkthroughNames() {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(walkthroughFolder())) {
        // Directories are listed in no fixed order; the set sorts the names.
        names.insert(entry.path().stem());
    }
    return {names.begin(), names.end()};
}

std::vector<std::string> walkthrough(const std::string& name) {
    return split(readFile(walkthroughFolder() / (name + ".txt")), '\n');
}

void Play::run(const std::string& commands) {
    // A line that starts with '#' goes to the driver whole, so a semicolon in it does not split
    // it.
    for (const std::string& command : commands.starts_with('#') ? std::vector{commands} : split(commands, ';')) {
        if (const Driver::Answer answer = driver_.run(command); !answer.ok) {
            throw std::runtime_error(command + " in view " + progress().view + ": " + answer.json);
        }
    }
}

void Play::skipTo(const std::string& name, const std::string& stop) {
    const std::vector<std::string> lines = walkthrough(name);
    while (nextLine_ < lines.size() && (stop.empty() || !lines[nextLine_].starts_with(stop))) {
        ++nextLine_;
    }
    if (!stop.empty() && nextLine_ == lines.size()) {
        throw std::runtime_error(name + " has no further line \"" + stop + '"');
    }
}

void Play::follow(const std::string& name, const std::string& stop) {
    const std::vector<std::string> lines = walkthrough(name);
    // Kept before skipTo moves the cursor. A missing stop line thus throws before anything is
    // played, and the stop line itself is left for the next call.
    std::size_t line = nextLine_;
    skipTo(name, stop);
    for (; line < nextLine_; ++line) {
        run(lines[line]);
    }
}

bool Play::isSet(const std::string& flag) const {
    const std::vector<std::string> flags = progress().flags;
    return std::count(flags.begin(), flags.end(), flag) > 0;
}

}  // namespace pellix
