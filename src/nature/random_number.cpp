/*
 * Draws numbers or list entries in random order without repeats, taking its randomness from the
 * source passed in.
 */
#include "nature/random_number.h"

#include <cmath>
#include <cstdint>

namespace pellix::nature {

std::vector<int> randomNumber::generateRandom(int lowest, int highest, const Source& source) {
    std::vector<int> pool;
    // The wider type lets the loop end even when highest is the largest int.
    for (std::int64_t value = lowest; value <= highest; ++value) {
        pool.push_back(static_cast<int>(value));
    }
    std::vector<int> order;
    while (!pool.empty()) {
        // The source must give values from 0 to 1: with four left, 0.5 gives 1.5, rounded to index
        // 2.
        const auto drawn = pool.begin() + std::lround(source() * static_cast<double>(pool.size() - 1));
        order.push_back(*drawn);
        pool.erase(drawn);
    }
    return order;
}

std::vector<std::string> randomNumber::randomize(const std::vector<std::string>& list, const Source& source) {
    // An empty first entry is left out of the result.
    const int start = !list.empty() && list.front().empty() ? 1 : 0;
    std::vector<std::string> shuffled;
    for (const int index : generateRandom(start, static_cast<int>(list.size()) - 1, source)) {
        shuffled.push_back(list[static_cast<std::size_t>(index)]);
    }
    return shuffled;
}

}  // namespace pellix::nature
