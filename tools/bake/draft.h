#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "bake/cache.h"
#include "host/desktop/surface.h"
#include "stage/layout.h"

namespace pellix::bake {

/// A stretch of SVG that is drawn in one go.
struct Stroke {
    std::string svg;
    Rect pixels;       ///< all that it may cover, in pixels from the scene's origin
    bool cut = false;  ///< by the edge of its camera
    Key key = 0;
};

/// Light or shade that is laid on every picture beneath it. Drawn once, when first needed.
struct Light {
    Stroke stroke;
    std::once_flag once;
    std::optional<Surface> drawn;
};

/// What becomes one picture of the package.
struct Layer {
    std::vector<Stroke> strokes;
    std::vector<std::shared_ptr<Light>> lights;
};

/// A part of a clip on its way from the sources to the package. Positions are relative to the scene's origin.
struct Draft {
    Part::Kind kind = Part::Kind::picture;
    FrameSet frames = everyFrame;
    pugi::xml_node source;

    Layer layer;                ///< of a picture
    Key picture = 0;            ///< its key in the gallery, once the layer has gone there
    std::optional<char> glyph;  ///< the character, if the picture is one of a text field
    Rect area;                  ///< of a touch area
    ClipLayout clip;            ///< of a clip, without its parts
    std::vector<Draft> parts;
};

}  // namespace pellix::bake
