#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace pellix {

// Reading a value recurses into it, and so does whatever walks it later, so a value that nests too deep would overrun
// the stack. These readers give nothing for bytes that nest deeper than `depth` arrays and objects, and they stop
// reading there. Nor do they give anything for bytes that are not sound or that go on after the value.

std::optional<nlohmann::json> readJson(std::string_view text, int depth);
std::optional<nlohmann::json> readMessagePack(std::string_view bytes, int depth);

}  // namespace pellix
