#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace pellix {

// Reading a value recurses into it, and so does whatever walks it later, so a value that nests too deep would overrun
// the stack. This reader gives nothing for bytes that nest deeper than `depth` arrays and objects, and it stops
// reading there. Nor does it give anything for bytes that are not sound or that go on after the value.

std::optional<nlohmann::json> readMessagePack(std::string_view bytes, int depth);

}  // namespace pellix
