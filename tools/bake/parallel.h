#pragma once

#include <functional>
#include <string_view>

namespace pellix::bake {

/// Runs `job(0)` to `job(count - 1)` on all cores and reports progress on standard error. Rethrows the first failure.
void inParallel(std::string_view activity, std::size_t count, const std::function<void(std::size_t)>& job);

}  // namespace pellix::bake
