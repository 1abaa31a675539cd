#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "stage/layout.h"

namespace pellix {

/// A clip tree as the package stores it.
std::string encodeLayout(const ClipLayout& layout);
/// Nothing if the bytes are damaged.
std::optional<ClipLayout> decodeLayout(std::string_view bytes);

}  // namespace pellix
