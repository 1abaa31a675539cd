/*
 * Reads a picture's size from its WebP header at once and decodes the pixels only on request, into
 * memory that the caller provides. The object keeps just a pointer, so the bytes must outlive it.
 */
#include "host/desktop/webp.h"

#include <webp/decode.h>

#include "stage/package.h"

namespace pellix {

Webp::Webp(std::string_view bytes) : data_(reinterpret_cast<const std::uint8_t*>(bytes.data())), size_(bytes.size()) {
    if (WebPGetInfo(data_, size_, &width_, &height_) == 0) {
        throw PackageError("a picture is damaged");
    }
}

void Webp::decode(std::uint32_t* out, Alpha alpha) const {
    WebPDecoderConfig config;
    WebPInitDecoderConfig(&config);
    config.options.use_threads = 1;
    config.output.colorspace = alpha == Alpha::premultiplied ? MODE_bgrA : MODE_BGRA;
    config.output.is_external_memory = 1;
    // The output must have room for width times height pixels, without padding between rows.
    config.output.u.RGBA = {reinterpret_cast<std::uint8_t*>(out), width_ * 4, pixels() * 4};
    if (WebPDecode(data_, size_, &config) != VP8_STATUS_OK) {
        throw PackageError("a picture is damaged");
    }
}

}  // namespace pellix
