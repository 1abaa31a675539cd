#pragma once

#include <webp/encode.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace pellix {

/// The kinds of WebP that the encoder writes, by their first chunk: "VP8 ", "VP8X" and "VP8L".
enum class WebpKind { lossy, lossyWithAlpha, lossless };

/// A sound picture of one colour.
inline std::string webpOf(int width, int height, WebpKind kind = WebpKind::lossless) {
    const std::uint32_t colour = kind == WebpKind::lossyWithAlpha ? 0x80604020 : 0xff604020;
    const std::vector<std::uint32_t> pixels(std::size_t(width) * std::size_t(height), colour);
    const auto* data = reinterpret_cast<const std::uint8_t*>(pixels.data());  // blue, green, red and alpha
    std::uint8_t* bytes = nullptr;
    const std::size_t size = kind == WebpKind::lossless ? WebPEncodeLosslessBGRA(data, width, height, width * 4, &bytes)
                                                        : WebPEncodeBGRA(data, width, height, width * 4, 50, &bytes);
    std::string webp(reinterpret_cast<const char*>(bytes), size);
    WebPFree(bytes);
    if (webp.empty()) {
        throw std::runtime_error("the picture could not be encoded");
    }
    return webp;
}

}  // namespace pellix
