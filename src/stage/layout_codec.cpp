#include "stage/layout_codec.h"

#include "stage/json_reader.h"

namespace pellix {
namespace {

using Json = nlohmann::json;

constexpr int deepestLayout = 128;  // the baker's deepest clip tree is 19 deep
constexpr std::size_t clipFields = 11;

/// Thrown for sound MessagePack that is no clip tree.
struct NotAClip {};

Json encode(const Rect& r) { return {r.left, r.top, r.width, r.height}; }

Rect decodeRect(const Json& json) { return {json.at(0), json.at(1), json.at(2), json.at(3)}; }

Json encode(const Font& font) {
    Json glyphs = Json::array();
    for (const auto& [character, glyph] : font.glyphs) {
        glyphs.push_back({character, glyph.picture, encode(glyph.box), glyph.advance});
    }
    return {font.anchor, glyphs};
}

Font decodeFont(const Json& json) {
    Font font{.anchor = json.at(0)};
    for (const Json& glyph : json.at(1)) {
        font.glyphs[glyph.at(0).get<char>()] = {glyph.at(1), decodeRect(glyph.at(2)), glyph.at(3)};
    }
    return font;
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

ClipLayout decodeClip(const Json& json) {
    if (!json.is_array() || json.size() != clipFields) {
        throw NotAClip{};
    }
    auto field = json.begin();
    ClipLayout clip;
    (field++)->get_to(clip.name);
    (field++)->get_to(clip.position.x);
    (field++)->get_to(clip.position.y);
    (field++)->get_to(clip.rotation);
    (field++)->get_to(clip.visible);
    (field++)->get_to(clip.blocks);
    (field++)->get_to(clip.frameCount);
    (field++)->get_to(clip.labels);
    if (const Json& window = *field++; !window.is_null()) {
        clip.window = decodeRect(window);
    }
    if (const Json& font = *field++; !font.is_null()) {
        clip.font = decodeFont(font);
    }
    for (const Json& entry : *field) {
        Part part{.kind = entry.at(0), .frames = entry.at(1), .picture = entry.at(2)};
        if (part.kind == Part::Kind::clip) {
            part.clip = decodeClip(entry.at(3));
        } else {
            part.box = decodeRect(entry.at(3));
        }
        clip.parts.push_back(std::move(part));
    }
    return clip;
}

}  // namespace

std::string encodeLayout(const ClipLayout& layout) {
    std::string bytes;
    Json::to_msgpack(encode(layout), bytes);
    return bytes;
}

std::optional<ClipLayout> decodeLayout(std::string_view bytes) {
    try {
        if (const std::optional<Json> json = readMessagePack(bytes, deepestLayout)) {
            return decodeClip(*json);
        }
    } catch (const Json::exception&) {
    } catch (const NotAClip&) {
    }
    return std::nullopt;
}

}  // namespace pellix
