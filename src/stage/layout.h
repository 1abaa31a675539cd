#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "stage/damage.h"
#include "stage/geometry.h"

namespace pellix {

/// The frames of a clip on which one of its parts exists: bit 0 stands for frame 1.
using FrameSet = std::uint64_t;
inline constexpr FrameSet everyFrame = ~FrameSet{0};
inline constexpr int mostFrames = 64;

constexpr FrameSet frameBit(int frame) { return FrameSet{1} << (frame - 1); }

/// The number of an entry of the package.
using PictureId = int;

struct Glyph {
    PictureId picture = -1;  ///< none for a space
    Rect box;
    double advance = 0;
};

/// The characters that one text field can show.
struct Font {
    std::map<char, Glyph> glyphs;
    double anchor = 0;  ///< the share of the text's width that lies left of the origin
};

struct Part;

/// A clip as the art lays it out. Every rectangle is relative to the clip's origin.
struct ClipLayout {
    std::string name;
    Point position;
    double rotation = 0;
    bool visible = true;
    bool blocks = false;  ///< takes touches even without a handler
    int frameCount = 1;
    std::map<std::string, int, std::less<>> labels;
    std::optional<Rect> window;  ///< nothing outside it is drawn or touched
    std::optional<Font> font;
    std::vector<Part> parts;  ///< from back to front
};

struct Part {
    enum class Kind { picture, touchArea, clip };

    Kind kind = Kind::picture;
    FrameSet frames = everyFrame;
    Rect box;
    PictureId picture = -1;
    ClipLayout clip;
};

}  // namespace pellix
