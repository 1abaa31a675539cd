#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "host/store.h"

namespace pellix {

inline constexpr int levelCount = 8;

/// The seconds and scores of the eight levels, and what the store keeps of them. Levels count from 1.
class Scoreboard {
public:
    explicit Scoreboard(Store sharedObj);

    int timeCount(int level) const { return resultOf(level).timeCount; }
    int gameScore(int level) const { return resultOf(level).gameScore; }
    /// How many levels are open.
    int selectCnt() const { return selectCnt_; }

    /// One more second on that level.
    void timerFunc(int level);
    /// The level is finished: its score follows from its seconds.
    void scoreFunc(int level);
    /// Opens the level after `lev` and writes the store. What was first stored for a level stays, and replaces what
    /// a later play made of it.
    void incFunc(int lev);
    /// Goes back to the stored scores and times.
    void final_refresh();

    std::int64_t overallScore() const;
    /// Minutes and seconds, as in "07:05".
    std::string overallTime() const;

private:
    struct Result {
        int timeCount = 0;
        int gameScore = 0;
        bool finished = false;  ///< in this run
    };

    Result& resultOf(int level) { return results_.at(static_cast<std::size_t>(level - 1)); }
    const Result& resultOf(int level) const { return results_.at(static_cast<std::size_t>(level - 1)); }
    bool load(const std::string& key, int& field);
    void loadSelectCnt();

    Store sharedObj_;
    std::array<Result, levelCount> results_;
    int selectCnt_ = levelCount;
};

}  // namespace pellix
