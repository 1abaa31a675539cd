#pragma once

#include <chrono>
#include <cstdint>

namespace pellix {

using namespace std::chrono_literals;

/// Stage time, in thirds of a millisecond, so that both a millisecond and a frame tick are whole numbers.
using Duration = std::chrono::duration<std::int64_t, std::ratio<1, 3000>>;

inline constexpr Duration frameTick = Duration{1s} / 60;

}  // namespace pellix
