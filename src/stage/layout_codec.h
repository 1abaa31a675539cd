#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "stage/layout.h"

namespace pellix {

/// A clip tree as the package stores it.
std::string encodeLayout(const ClipLayout& layout);
/// Nothing if the bytes are damaged, or if they make no sense as a clip tree: a frame count, a frame, a kind of part
/// or a character out of its range, a number that is not finite or lies farther out than any place, a picture that
/// `isPicture` denies, or far more bytes, parts or values than any scene has. The bytes are counted before any is read.
std::optional<ClipLayout> decodeLayout(std::string_view bytes, const std::function<bool(PictureId)>& isPicture);

}  // namespace pellix
