#pragma once

#include <cstdint>
#include <string_view>

namespace pellix {

/// A picture of the package. Throws PackageError if it is damaged.
class Webp {
public:
    enum class Alpha { straight, premultiplied };

    explicit Webp(std::string_view bytes);

    int width() const { return width_; }
    int height() const { return height_; }
    std::size_t pixels() const { return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_); }

    /// Writes `pixels()` ARGB pixels, row after row.
    void decode(std::uint32_t* out, Alpha alpha) const;

private:
    const std::uint8_t* data_;
    std::size_t size_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace pellix
