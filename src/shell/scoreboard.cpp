/*
 * Keeps seconds and scores per level in memory and reconciles them with the store. Seconds come in
 * through timerFunc, scoreFunc turns them into a score, and incFunc then writes what the store
 * lacks. For a level's first result scoreFunc has to come before incFunc, since an unfinished
 * level has its seconds left out.
 */
#include "shell/scoreboard.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pellix {
namespace {

constexpr int largest = std::numeric_limits<int>::max();

std::string scoreKey(int level) { return "gameScore" + std::to_string(level); }

std::string timeKey(int level) { return "timeCount" + std::to_string(level); }

std::string twoDigits(std::int64_t number) { return (number < 10 ? "0" : "") + std::to_string(number); }

}  // namespace

Scoreboard::Scoreboard(Store sharedObj) : sharedObj_(std::move(sharedObj)) {
    loadSelectCnt();
    final_refresh();
}

/// Anyone can edit the store, so a value that no play could have written counts as absent.
bool Scoreboard::load(const std::string& key, int& field) {
    // A missing key becomes -1 and fails the same test as a negative number. The upper bound keeps
    // the cast to int in range, and a rejected value leaves the field as it was.
    const double value = sharedObj_.get(key).value_or(-1);
    const bool sound = value >= 0 && value <= largest && value == std::floor(value);
    if (sound) {
        field = static_cast<int>(value);
    }
    return sound;
}

void Scoreboard::loadSelectCnt() {
    if (const double value = sharedObj_.get("selectCnt").value_or(-1); value >= 0) {
        // A stored 0 becomes 1 and a stored 12 becomes 8; an absent or negative count changes
        // nothing.
        selectCnt_ = static_cast<int>(std::clamp<double>(value, 1, levelCount));
    }
}

void Scoreboard::timerFunc(int level) {
    int& seconds = resultOf(level).timeCount;
    seconds += seconds < largest ? 1 : 0;
}

void Scoreboard::scoreFunc(int level) {
    Result& result = resultOf(level);
    result.finished = true;
    // Whole-number division: 40 seconds give 125000 and 7 give 714285. No seconds give 0 instead
    // of a division by zero.
    result.gameScore = result.timeCount > 0 ? 50000 * 100 / result.timeCount : 0;
}

void Scoreboard::incFunc(int lev) {
    if (selectCnt_ < levelCount) {
        loadSelectCnt();
        // The count never falls: with 5 levels open, finishing level 2 leaves 5, while finishing
        // level 5 gives 6.
        selectCnt_ = std::clamp(lev + 1, selectCnt_, levelCount);
        sharedObj_.set("selectCnt", selectCnt_);
    }
    for (int level = 1; level <= levelCount; ++level) {
        Result& result = resultOf(level);
        // A successful load overwrites the new score: with 50000 stored, a replay worth 125000
        // goes back to 50000.
        if (result.gameScore > 0 && !load(scoreKey(level), result.gameScore)) {
            sharedObj_.set(scoreKey(level), result.gameScore);
        }
        // The seconds of an abandoned attempt would fix the level's score for good, so they are not written.
        if (result.timeCount > 0 && !load(timeKey(level), result.timeCount) && result.finished) {
            sharedObj_.set(timeKey(level), result.timeCount);
        }
    }
    sharedObj_.flush();
}

void Scoreboard::final_refresh() {
    for (int level = 1; level <= levelCount; ++level) {
        // A level with nothing valid in the store keeps its values in memory.
        load(scoreKey(level), resultOf(level).gameScore);
        load(timeKey(level), resultOf(level).timeCount);
    }
}

std::int64_t Scoreboard::overallScore() const {
    std::int64_t sum = 0;
    for (const Result& result : results_) {
        sum += result.gameScore;
    }
    return sum;
}

std::string Scoreboard::overallTime() const {
    // Eight int totals can exceed an int, hence 64 bits. Minutes do not roll over into hours: 3725
    // seconds give "62:05".
    std::int64_t seconds = 0;
    for (const Result& result : results_) {
        seconds += result.timeCount;
    }
    return twoDigits(seconds / 60) + ':' + twoDigits(seconds % 60);
}

}  // namespace pellix
