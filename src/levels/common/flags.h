#pragma once

#include <set>
#include <string>

#include "stage/clip.h"

namespace pellix {

/// The names of those flags of a level that are set.
using FlagSet = std::set<std::string>;

/// One fact about a play of a level, false at first. A copy stands for the same fact, so tables can hold flags.
class Flag {
public:
    Flag(FlagSet& all, std::string name) : all_(&all), name_(std::move(name)) {}

    operator bool() const { return all_->contains(name_); }  // NOLINT(google-explicit-constructor): reads as a bool
    void set() const { all_->insert(name_); }
    void clear() const { all_->erase(name_); }

private:
    FlagSet* all_;
    std::string name_;
};

/// A numbered family of flags: `use[3]` is the flag "use3".
class Flags {
public:
    Flags(FlagSet& all, std::string prefix) : all_(&all), prefix_(std::move(prefix)) {}

    Flag operator[](int number) const { return {*all_, numbered(prefix_, number)}; }

private:
    FlagSet* all_;
    std::string prefix_;
};

inline bool allSet(const std::vector<Flag>& flags) {
    return std::all_of(flags.begin(), flags.end(), [](const Flag& flag) -> bool { return flag; });
}

/// The frame that a clip shows once a flag is set.
struct FrameWhen {
    Flag flag;
    int frame;
};

/// Sends the clip through the frames of those flags that are set, in the order given, so the last one decides.
inline void showByFlags(Clip& clip, const std::vector<FrameWhen>& steps) {
    for (const FrameWhen& step : steps) {
        if (step.flag) {
            clip.show(step.frame);
        }
    }
}

}  // namespace pellix
