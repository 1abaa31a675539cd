#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/driver.h"

namespace pellix {

/// The package that the game's build has baked.
const Package& gamePackage();

std::filesystem::path walkthroughFolder();
/// The names of the files in tests/walkthroughs, without ".txt", and the lines of one.
std::vector<std::string> walkthroughNames();
std::vector<std::string> walkthrough(const std::string& name);

/// A play of the real game for a test.
class Play : public Player {
public:
    explicit Play(const HeadlessHost::Options& options = {}, LevelTable levels = allLevels())
        : Player(gamePackage(), options, std::move(levels)) {}

    /// Runs driver commands, parted by semicolons. Throws at the first that fails.
    void run(const std::string& commands);
    /// Plays a walkthrough on from where this last stopped, up to the next line that starts with `stop`, or to its end.
    void follow(const std::string& name, const std::string& stop = "");
    /// Moves on in the walkthrough to such a line without playing, for a test that has done that stretch its own way.
    void skipTo(const std::string& name, const std::string& stop);

    bool isSet(const std::string& flag) const;
    long timesAsked(const std::string& what) const { return std::count(host.asked.begin(), host.asked.end(), what); }

private:
    Driver driver_{*this, gamePackage()};
    std::size_t nextLine_ = 0;
};

}  // namespace pellix
