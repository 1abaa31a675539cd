/*
 * Turns the difference between two draw lists into areas of whole pixels to paint, and picks the
 * sprites for each. Changes and overlaps are worked out in stage units, areas and holes in pixels.
 */
#include "stage/repaint.h"

namespace pellix {

std::vector<Repaint> repaints(const DrawList& before, const DrawList& after, const Stretch& stretch) {
    // Rounded out to whole pixels, areas may meet after all.
    std::vector<Rect> areas;
    for (const Rect& area : changedAreas(before, after)) {
        // At 1.5 pixels to a unit, 10 to 11 becomes 15 to 16.5 and so 15 to 17; what lies off the
        // surface is then cut away.
        addArea(areas, stretch.pixelsOf(area) & stretch.surface);
    }
    std::vector<Repaint> repaints;
    for (const Rect& area : areas) {
        Overdraw overdraw = overdrawIn(before, after, stretch.onStage(area));
        std::vector<Rect> holes;
        double inHoles = 0;
        for (const Rect& hole : overdraw.holes) {
            addArea(holes, stretch.pixelsOf(hole) & area);
        }
        for (const Rect& hole : holes) {
            inHoles += hole.area();
        }
        // Painting over half the area anew anyway, it is quicker to paint it all anew.
        if (inHoles > area.area() / 2) {
            overdraw.from = 0;
        }
        if (overdraw.from == 0) {
            repaints.push_back({area});
            continue;
        }
        // The holes are painted from the first sprite as areas of their own, and the last repaint
        // leaves them out.
        for (const Rect& hole : holes) {
            repaints.push_back({hole});
        }
        repaints.push_back({area, overdraw.from, std::move(holes)});
    }
    return repaints;
}

std::vector<std::size_t> spritesIn(const DrawList& list, const Repaint& area, const Stretch& stretch) {
    const Rect onStage = stretch.onStage(area.pixels);
    std::vector<std::size_t> sprites;
    for (std::size_t sprite = area.from; sprite < list.size(); ++sprite) {
        if (list[sprite].footprint().overlaps(onStage)) {
            sprites.push_back(sprite);
        }
    }
    return sprites;
}

}  // namespace pellix
