#include "stage/layout_codec.h"

#include <cmath>
#include <limits>

#include "stage/json_reader.h"

namespace pellix {
namespace {

using Json = nlohmann::json;

constexpr int deepestLayout = 128;  // the baker's deepest clip tree is 19 deep
constexpr std::size_t clipFields = 11;
constexpr int lastKind = static_cast<int>(Part::Kind::clip);

// Far beyond the baker's farthest coordinate, which lies some 14,000 from its clip's origin, yet near enough that
// whatever is drawn there still has a size in whole pixels.
constexpr double farthest = 1e6;
// Some six times what the baker writes, whose largest scene has some 40,000 values and 3,000 parts. A package whose
// every scene comes close to both, all of them read and kept, still takes a few hundred megabytes at most; and a clip
// of that many parts still changes frames in a few hundredths of a second.
constexpr std::size_t mostValues = std::size_t{1} << 18;
constexpr std::size_t mostParts = std::size_t{1} << 14;
// A string of the scene is copied twice on its way into the clip tree, whatever its length. The baker's largest scene
// has 118,551 bytes and its longest string 15; this is some nine times that scene, and room for the values above.
constexpr std::size_t mostBytes = std::size_t{1} << 20;

/// Thrown for sound MessagePack that is no clip tree.
struct NotAClip {};

/// The array, which has `count` elements unless that is none.
const Json& arrayOf(const Json& json, std::optional<std::size_t> count = std::nullopt) {
    if (!json.is_array() || (count && json.size() != *count)) {
        throw NotAClip{};
    }
    return json;
}

/// An integer from `least` to `most`.
int whole(const Json& json, int least, int most) {
    // An unsigned integer is compared as such first, since one above the largest signed one would read as negative.
    if (json.is_number_unsigned() ? json.get<std::uint64_t>() > static_cast<std::uint64_t>(most)
                                  : !json.is_number_integer()) {
        throw NotAClip{};
    }
    const auto value = json.get<std::int64_t>();
    if (value < least || value > most) {
        throw NotAClip{};
    }
    return static_cast<int>(value);
}

/// A finite number, no farther from zero than any place.
double real(const Json& json) {
    const double value = json.is_number() ? json.get<double>() : std::numeric_limits<double>::quiet_NaN();
    if (!std::isfinite(value) || std::abs(value) > farthest) {
        throw NotAClip{};
    }
    return value;
}

Json encode(const Rect& r) { return {r.left, r.top, r.width, r.height}; }

Rect decodeRect(const Json& json) {
    const Json& r = arrayOf(json, 4);
    return {real(r[0]), real(r[1]), real(r[2]), real(r[3])};
}

Json encode(const Font& font) {
    Json glyphs = Json::array();
    for (const auto& [character, glyph] : font.glyphs) {
        glyphs.push_back({character, glyph.picture, encode(glyph.box), glyph.advance});
    }
    return {font.anchor, glyphs};
}

Json encode(const ClipLayout& clip) {
    Json parts = Json::array();
    for (const Part& part : clip.parts) {
        parts.push_back({part.kind, part.frames, part.picture,
                         part.kind == Part::Kind::clip ? encode(part.clip) : encode(part.box)});
    }
    return {clip.name,
            clip.position.x,
            clip.position.y,
            clip.rotation,
            clip.visible,
            clip.blocks,
            clip.frameCount,
            clip.labels,
            clip.window ? encode(*clip.window) : Json(),
            clip.font ? encode(*clip.font) : Json(),
            parts};
}

/// Reads a clip tree, and counts its parts as it goes.
class Decoder {
public:
    explicit Decoder(const std::function<bool(PictureId)>& isPicture) : isPicture_(isPicture) {}

    ClipLayout clip(const Json& json) {
        const Json& field = arrayOf(json, clipFields);
        ClipLayout clip{.name = field[0].get<std::string>(),
                        .position = {real(field[1]), real(field[2])},
                        .rotation = real(field[3]),
                        .visible = field[4].get<bool>(),
                        .blocks = field[5].get<bool>(),
                        .frameCount = whole(field[6], 1, mostFrames)};
        if (!field[7].is_object()) {
            throw NotAClip{};
        }
        for (const auto& label : field[7].items()) {
            clip.labels.emplace(label.key(), whole(label.value(), 1, clip.frameCount));
        }
        if (!field[8].is_null()) {
            clip.window = decodeRect(field[8]);
        }
        if (!field[9].is_null()) {
            clip.font = font(field[9]);
        }
        for (const Json& part : arrayOf(field[10])) {
            clip.parts.push_back(this->part(part));
        }
        return clip;
    }

private:
    Part part(const Json& json) {
        const Json& field = arrayOf(json, 4);
        if (++parts_ > mostParts || !field[1].is_number_unsigned()) {
            throw NotAClip{};
        }
        Part part{.kind = static_cast<Part::Kind>(whole(field[0], 0, lastKind)),
                  .frames = field[1].get<FrameSet>(),
                  .picture = pictureOrNone(field[2])};
        if ((part.kind == Part::Kind::picture) != (part.picture >= 0)) {  // only a picture shows one
            throw NotAClip{};
        }
        if (part.kind == Part::Kind::clip) {
            part.clip = clip(field[3]);
        } else {
            part.box = decodeRect(field[3]);
        }
        return part;
    }

    Font font(const Json& json) const {
        const Json& field = arrayOf(json, 2);
        Font font{.anchor = real(field[0])};
        for (const Json& glyph : arrayOf(field[1])) {
            const Json& entry = arrayOf(glyph, 4);
            const int character = whole(entry[0], std::numeric_limits<char>::min(), std::numeric_limits<char>::max());
            font.glyphs[static_cast<char>(character)] = {pictureOrNone(entry[1]), decodeRect(entry[2]), real(entry[3])};
        }
        return font;
    }

    /// -1 for none, or else an entry of the package that is a picture.
    PictureId pictureOrNone(const Json& json) const {
        const PictureId picture = whole(json, -1, std::numeric_limits<PictureId>::max());
        if (picture != -1 && !isPicture_(picture)) {
            throw NotAClip{};
        }
        return picture;
    }

    const std::function<bool(PictureId)>& isPicture_;
    std::size_t parts_ = 0;  ///< in the whole tree so far
};

}  // namespace

std::string encodeLayout(const ClipLayout& layout) {
    std::string bytes;
    Json::to_msgpack(encode(layout), bytes);
    return bytes;
}

std::optional<ClipLayout> decodeLayout(std::string_view bytes, const std::function<bool(PictureId)>& isPicture) {
    if (bytes.size() > mostBytes) {
        return std::nullopt;
    }
    try {
        if (const std::optional<Json> json = readMessagePack(bytes, deepestLayout, mostValues)) {
            return Decoder(isPicture).clip(*json);
        }
    } catch (const Json::exception&) {
    } catch (const NotAClip&) {
    }
    return std::nullopt;
}

}  // namespace pellix
