#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace pellix {

// Reading a value recurses into it, and so does whatever walks it later, so a value that nests too deep would overrun
// the stack. These readers give nothing for bytes that nest deeper than `depth` arrays and objects, and they stop
// reading there. Nor do they give anything for bytes that are not sound or that go on after the value.

std::optional<nlohmann::json> readJson(std::string_view text, int depth);
/// A byte of MessagePack can be a whole value, such as an empty object, which takes a hundred times as much memory once
/// it is read: this reader also gives nothing for bytes of more than `values` values and keys in all, and stops reading
/// there.
std::optional<nlohmann::json> readMessagePack(std::string_view bytes, int depth, std::size_t values);

}  // namespace pellix
