#pragma once

#include <functional>
#include <string>
#include <vector>

namespace pellix::nature {

/// The shuffle behind the scrambled starts of the puzzles.
class randomNumber {
public:
    /// Gives reals spread evenly over [0, 1).
    using Source = std::function<double()>;

    /// Each integer from `lowest` to `highest` once. At every draw the first and the last of those left are half as
    /// likely as the others.
    static std::vector<int> generateRandom(int lowest, int highest, const Source& source);

    /// The list in random order. An empty text in front is the filler of a table counted from 1, and is left out.
    static std::vector<std::string> randomize(const std::vector<std::string>& list, const Source& source);
};

}  // namespace pellix::nature
