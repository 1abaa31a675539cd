#pragma once

#include <set>
#include <string>
#include <string_view>

#include "bake/sources.h"
#include "stage/layout.h"

namespace pellix::bake {

/// The attributes that speak to the baker and never reach the rasteriser.
inline constexpr std::string_view bakerAttributes =
    "scene view views except name frames count still light fixed shown blocks rotation glyphs source-place";

/// `<tag ...>` with those attributes of the element that `wanted` lists, and `extra`.
std::string openingTag(pugi::xml_node element, std::string_view tag, std::string_view wanted,
                       std::string_view extra = "");

/// The frames that an element's `frames` attribute names ("1 3-5 8-"); every frame if it has none.
FrameSet framesOf(pugi::xml_node element);

/// Whether an element's `views` and `except` attributes let it into that view.
bool belongsIn(pugi::xml_node element, std::string_view view);

/// Writes parts of the sources as plain SVG for one view, and collects the definitions that they need.
class SvgWriter {
public:
    SvgWriter(const Sources& sources, std::string view) : sources_(&sources), view_(std::move(view)) {}

    /// Opens a `<g>`, `<use>` or `<svg>`; what is written next lies inside it.
    void open(pugi::xml_node element);
    /// Writes an element with all that it holds, as a still picture.
    void write(pugi::xml_node element);
    /// Writes a text field as showing `text`, from its origin rightwards.
    void writeText(pugi::xml_node field, std::string_view text);

    /// All that has been written. A `rough` copy covers the same ground at any small size.
    std::string finish(bool rough) const;
    /// A shape with the id "measured", under the transforms of the open elements and nothing else.
    std::string measurable(std::string_view shape) const { return placing_ + std::string(shape) + closing_; }

private:
    /// How to read `frames` inside a still picture.
    struct Still {
        int frame = 1;
        bool nested = true;  ///< a name here starts an inner clip, which shows its frame 1
    };

    void writeOpening(pugi::xml_node element, std::string_view tag, std::string_view without, std::string_view extra);
    void writeGroupOpening(pugi::xml_node element, std::string_view id);
    void writeElement(pugi::xml_node element, Still still, std::string_view id = "");
    bool writeRough(pugi::xml_node element, std::string_view id);

    const Sources* sources_;
    std::string view_;
    std::string text_;
    std::string placing_;
    std::string closing_;
    std::set<std::string> needed_;
    bool rough_ = false;
};

}  // namespace pellix::bake
