/*
 * Paints draw lists with cairo, either a whole stage or just some areas of a stretched one.
 * Painting first makes sure that the pictures are decoded, then goes through the areas and draws
 * the sprites of each in order. A sprite is drawn from a copy stretched beforehand where that is
 * possible, and is otherwise transformed while it is drawn. A round number that goes up with each
 * painting marks the copies in use, so that making room for one cannot push out another of the
 * same painting.
 */
#include "host/desktop/painter.h"

#include <cmath>

namespace pellix {
namespace {

// A clip only ever narrows the one in force, so callers need a save and restore around it. The
// rectangle is read in the units that the pen has at that moment.
void clipTo(cairo_t* pen, const Rect& area) {
    cairo_rectangle(pen, area.left, area.top, area.width, area.height);
    cairo_clip(pen);
}

constexpr std::size_t stretchPixels = 2'400'000;  // a few screens' worth

/// One channel of a colour 0xRRGGBB, from 0 to 1.
double channel(std::uint32_t colour, int shift) { return (colour >> shift & 255) / 255.0; }

}  // namespace

void drawSprite(cairo_t* pen, const Sprite& sprite, const Surface& picture) {
    cairo_save(pen);
    cairo_set_antialias(pen, CAIRO_ANTIALIAS_NONE);  // the pictures bring their own soft edges, and this is far faster
    // The window is in stage units, so it is clipped before the sprite's own transform is applied;
    // the box is in the sprite's units and is clipped after it.
    clipTo(pen, sprite.window);
    const Transform& place = sprite.transform;
    // Cairo takes the matrix by columns: x becomes a*x - b*y + shift.x and y becomes b*x + a*y +
    // shift.y, which is a turn with one scale for both directions.
    const cairo_matrix_t matrix{place.a, place.b, -place.b, place.a, place.shift.x, place.shift.y};
    cairo_transform(pen, &matrix);
    clipTo(pen, sprite.box);
    cairo_translate(pen, sprite.box.left, sprite.box.top);
    // From here on one unit is one pixel of the picture: a picture 200 wide in a box 100 wide is
    // scaled by 0.5.
    cairo_scale(pen, sprite.box.width / picture.width(), sprite.box.height / picture.height());

    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(picture.get());
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_BILINEAR);
    // Padding repeats the edge pixels, so that the filter does not blend the border with
    // transparency.
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    if (sprite.silhouette) {
        cairo_set_source_rgba(pen, channel(*sprite.silhouette, 16), channel(*sprite.silhouette, 8),
                              channel(*sprite.silhouette, 0), sprite.alpha);
        // Only the alpha of the picture counts here; the colour comes from the silhouette.
        cairo_mask(pen, pattern);
    } else {
        cairo_set_source(pen, pattern);
        cairo_paint_with_alpha(pen, sprite.alpha);
    }
    cairo_pattern_destroy(pattern);
    cairo_restore(pen);
}

Surface Painter::paint(const DrawList& list) {
    Surface screen(static_cast<int>(stageRect.width), static_cast<int>(stageRect.height));
    paint(list, screen, {{stageRect}});
    return screen;
}

void Painter::paint(const DrawList& list, const Surface& target, const std::vector<Repaint>& areas) {
    // These two can throw, so they come before the first change to the target.
    expectPaintable(list);
    pictures_.need(list);
    const Stretch stretch(target.width(), target.height());
    const Surface::Pen pen = target.pen();
    for (const Repaint& area : areas) {
        cairo_save(pen.get());
        cairo_set_fill_rule(pen.get(), CAIRO_FILL_RULE_EVEN_ODD);
        // Under the even-odd rule a point inside both a hole and the area is covered twice and so
        // counts as outside. The holes therefore have to be in the same path as the area when
        // clipTo clips.
        for (const Rect& hole : area.holes) {
            cairo_rectangle(pen.get(), hole.left, hole.top, hole.width, hole.height);
        }
        clipTo(pen.get(), area.pixels);
        if (area.from == 0) {
            // A new pen's source is opaque black, and each restore brings it back for the next
            // area.
            cairo_paint(pen.get());
        }
        // Areas and holes are in pixels of the target, sprites in units of the stage, so the scale
        // comes after the clip.
        cairo_scale(pen.get(), stretch.across, stretch.down);
        for (const std::size_t sprite : spritesIn(list, area, stretch)) {
            const Sprite& one = list[sprite];
            if (!drawStretched(pen.get(), one, stretch.across, stretch.down)) {
                drawSprite(pen.get(), one, pictures_[one.picture]);
            }
        }
        cairo_restore(pen.get());
    }
    cairo_surface_flush(target.get());
    // What this painting drew may make way from the next one on.
    ++round_;
}

void Painter::warmUp() {
    pictures_.warmUp();
    // The copies point into the old block, so they go before it does.
    stretched_.clear();
    stretchBlock_ = std::make_unique<std::uint32_t[]>(stretchPixels);
}

/// A large picture or a glowing shape that is only moved and stretched is stretched once, and then drawn the quick
/// way: as it is, on whole pixels. False for others, and when the block has no room.
bool Painter::drawStretched(cairo_t* pen, const Sprite& sprite, double across, double down) {
    constexpr double large = 100'000;
    const Rect place = sprite.transform(sprite.box);
    // Rounding lets the copy land on whole pixels: a width of 99.6 becomes 100. The rounded size
    // is also the key, so a sprite that only moves usually finds its copy again.
    const Rect pixels{std::round(place.left * across), std::round(place.top * down), std::round(place.width * across),
                      std::round(place.height * down)};
    // The rings of a glow draw one shape many times over, so it pays at any size.
    if (sprite.transform.b != 0 || sprite.transform.a <= 0 || (!sprite.silhouette && pixels.area() < large)) {
        return false;
    }
    const auto key = std::tuple{sprite.picture, static_cast<int>(pixels.width), static_cast<int>(pixels.height)};
    auto found = stretched_.find(key);
    if (found == stretched_.end()) {
        const auto size = static_cast<std::size_t>(std::get<1>(key)) * static_cast<std::size_t>(std::get<2>(key));
        if (!stretchBlock_) {
            stretchBlock_ = std::make_unique_for_overwrite<std::uint32_t[]>(stretchPixels);
        }
        // Copies already used in this painting are not pushed out. If they leave too little room,
        // the caller draws the sprite the ordinary way.
        const std::optional<std::size_t> room = makeRoomIn(stretched_, stretchPixels, size, round_);
        if (!room) {
            return false;
        }
        Surface surface(std::get<1>(key), std::get<2>(key), &stretchBlock_[*room]);
        const Surface& picture = pictures_[sprite.picture];
        const Surface::Pen stretcher = surface.pen();
        cairo_set_operator(stretcher.get(), CAIRO_OPERATOR_SOURCE);  // over whatever the block held there
        cairo_scale(stretcher.get(), pixels.width / picture.width(), pixels.height / picture.height());
        cairo_pattern_t* pattern = cairo_pattern_create_for_surface(picture.get());
        cairo_pattern_set_filter(pattern, CAIRO_FILTER_BILINEAR);
        cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
        cairo_set_source(stretcher.get(), pattern);
        cairo_paint(stretcher.get());
        cairo_pattern_destroy(pattern);
        found = stretched_.emplace(key, Stretched{std::move(surface), *room, *room + size, round_}).first;
    }
    found->second.wanted = round_;

    cairo_save(pen);
    clipTo(pen, sprite.window);
    // The clip stays where it was set, while the copy, already in pixels of the target, is drawn
    // without any scaling.
    cairo_identity_matrix(pen);
    if (sprite.silhouette) {
        cairo_set_source_rgba(pen, channel(*sprite.silhouette, 16), channel(*sprite.silhouette, 8),
                              channel(*sprite.silhouette, 0), sprite.alpha);
        cairo_mask_surface(pen, found->second.surface.get(), pixels.left, pixels.top);
    } else {
        cairo_set_source_surface(pen, found->second.surface.get(), pixels.left, pixels.top);
        cairo_paint_with_alpha(pen, sprite.alpha);
    }
    cairo_restore(pen);
    return true;
}

}  // namespace pellix
