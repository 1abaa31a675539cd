/*
 * Flattens a tree of clips into a list of sprites and compares two such lists to find what has to
 * be painted again. A default setting enters addClip, which carries transform, alpha and window
 * down the tree while add, addText and addGlow append sprites. The comparisons go by the order of
 * the sprites as well as by their equality. The pictures to have ready are gathered from the same
 * tree.
 */
#include "stage/draw_list.h"

#include <array>

#include "stage/clip.h"

namespace pellix {
namespace {

void add(DrawList& list, Sprite sprite, PictureId picture, const Rect& box) {
    sprite.picture = picture;
    sprite.box = box;
    // Glyphs and parts without a picture end here, as does whatever lies wholly outside the
    // window.
    if (picture >= 0 && sprite.transform(box).overlaps(sprite.window)) {
        list.push_back(sprite);
    }
}

void addText(DrawList& list, const Sprite& setting, const Font& font, const std::string& text) {
    double pen = 0;
    for (const char character : text) {
        // The pen starts left of the origin by the anchor's share of the whole width: two glyphs
        // with an advance of 10 and an anchor of 0.5 start at -10 and 0.
        pen -= font.glyphs.at(character).advance * font.anchor;
    }
    for (const char character : text) {
        const Glyph& glyph = font.glyphs.at(character);
        add(list, setting, glyph.picture, glyph.box.moved({pen, 0}));
        pen += glyph.advance;
    }
}

/// A glow is the shape of the sprites from `first` on, drawn behind them all round in rings that fade outwards: firm
/// close to the edge, so that it reads on any ground, and soft at its radius.
void addGlow(DrawList& list, std::size_t first, const Glow& glow) {
    constexpr int directions = 8;
    struct Ring {
        double reach;  // a share of the radius
        double alpha;
    };
    constexpr std::array<Ring, 3> rings{{{0.3, 1.0}, {0.65, 0.7}, {1.0, 0.3}}};
    DrawList halo;
    for (std::size_t i = first; i < list.size(); ++i) {
        for (const Ring& ring : rings) {
            for (int step = 0; step < directions; ++step) {
                const Transform turn = Transform::of({}, glow.radius, 360.0 * step / directions);
                Sprite shape = list[i];
                // The offset is added after the sprite's own transform, in stage units, so the
                // clip's scale does not widen the glow. With a radius of 10 the copies lie 3, 6.5
                // and 10 away, in eight directions each.
                shape.transform.shift = shape.transform.shift + turn(Point{ring.reach, 0});
                shape.alpha *= ring.alpha;
                shape.silhouette = glow.colour;
                halo.push_back(shape);
            }
        }
    }
    // The halo goes in front of what was listed before the clip but behind the clip's own sprites.
    // It is gathered apart because inserting within the loop would shift the indices still to be
    // read.
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(first), halo.begin(), halo.end());
}

void addClip(DrawList& list, Sprite setting, const Clip& clip) {
    if (!clip.visible() || clip.alpha() <= 0) {
        return;
    }
    setting.transform = setting.transform * clip.toParent();
    setting.alpha *= clip.alpha();
    if (const auto& window = clip.layout().window) {
        // Windows nest: a clip's own can only narrow the one handed down. A rotated window counts
        // as the upright box around it.
        setting.window = setting.window & setting.transform(*window);
    }
    const std::size_t first = list.size();
    for (const Clip::Content& entry : clip.content()) {
        if (entry.child) {
            addClip(list, setting, *entry.child);
        } else {
            add(list, setting, entry.part->picture, entry.part->box);
        }
    }
    if (const auto& font = clip.layout().font) {
        addText(list, setting, *font, clip.text());
    }
    // This comes after the children and the text, since the glow copies every sprite listed from
    // `first` on, including the halos of glowing children.
    if (clip.glow()) {
        addGlow(list, first, *clip.glow());
    }
}

void addEveryPicture(std::vector<PictureId>& pictures, const Part& part) {
    if (part.kind == Part::Kind::picture) {
        pictures.push_back(part.picture);
    }
    for (const Part& inner : part.clip.parts) {
        addEveryPicture(pictures, inner);
    }
}

}  // namespace

void addArea(std::vector<Rect>& areas, Rect area) {
    const auto touches = [&](const Rect& other) { return other.overlaps(area); };
    // Each join can make the area reach others that it missed before, so the search starts again
    // from the beginning; the erasure also invalidates the iterator. Adding 5 to 25 across to 0 to
    // 10 and 20 to 30, at the same height, leaves the single area 0 to 30.
    for (auto other = areas.begin(); (other = std::find_if(areas.begin(), areas.end(), touches)) != areas.end();) {
        area = area | *other;
        areas.erase(other);
    }
    areas.push_back(area);
}

std::vector<PictureId> picturesOf(const DrawList& list) {
    std::vector<PictureId> pictures(list.size());
    std::transform(list.begin(), list.end(), pictures.begin(), [](const Sprite& sprite) { return sprite.picture; });
    return pictures;
}

std::vector<Rect> changedAreas(const DrawList& before, const DrawList& after) {
    std::vector<Rect> areas;
    const auto addChanged = [&](DrawList::const_iterator from, DrawList::const_iterator to) {
        for (; from != to; ++from) {
            addArea(areas, from->footprint());
        }
    };
    // What the lists have in common, in the same order, is unchanged.
    auto matched = before.begin();
    // The match only moves forward through `before`. From A B C to A C D, A and C are matched, B
    // is passed over and D is not found, so the areas of B and D are the changed ones.
    for (auto sprite = after.begin(); sprite != after.end(); ++sprite) {
        if (const auto same = std::find(matched, before.end(), *sprite); same != before.end()) {
            addChanged(matched, same);
            matched = same + 1;
        } else {
            addChanged(sprite, sprite + 1);
        }
    }
    addChanged(matched, before.end());
    return areas;
}

Overdraw overdrawIn(const DrawList& before, const DrawList& after, const Rect& area) {
    const auto nextThere = [&](DrawList::const_iterator from, const DrawList& list) {
        return std::find_if(from, list.end(), [&](const Sprite& it) { return it.footprint().overlaps(area); });
    };
    auto shown = nextThere(before.begin(), before);
    auto coming = nextThere(after.begin(), after);
    for (; shown != before.end() && coming != after.end() && *shown == *coming;) {
        shown = nextThere(shown + 1, before);
        coming = nextThere(coming + 1, after);
    }
    // Sprites outside the area are skipped in both lists, yet they count in `from`, which is an
    // index into the whole of `after`. If A B C becomes A D C, all within the area, `from` is 1
    // and the holes cover B and C.
    Overdraw overdraw{.from = static_cast<std::size_t>(coming - after.begin())};
    if (overdraw.from > 0) {
        for (; shown != before.end(); shown = nextThere(shown + 1, before)) {
            addArea(overdraw.holes, shown->footprint() & area);
        }
    }
    return overdraw;
}

std::vector<PictureId> picturesAtHand(Clip& root) {
    std::vector<PictureId> pictures = picturesOf(drawListOf(root));
    std::vector<PictureId> hidden;
    root.visit([&](const Clip& clip) {
        // Clips with labels are left out here, so the pictures on their other frames are not
        // gathered.
        if (clip.shown() && clip.layout().labels.empty()) {
            for (const Part& part : clip.layout().parts) {
                if ((part.frames & frameBit(clip.frame())) == 0) {
                    addEveryPicture(pictures, part);
                }
            }
        }
        // This takes in shown clips as well, so a picture can be listed twice; its earlier place
        // is the one that tells how likely it is.
        for (const Clip::Content& entry : clip.content()) {
            if (!entry.child && entry.part->kind == Part::Kind::picture) {
                hidden.push_back(entry.part->picture);
            }
        }
    });
    pictures.insert(pictures.end(), hidden.begin(), hidden.end());
    return pictures;
}

DrawList drawListOf(const Clip& root) {
    DrawList list;
    addClip(list, {}, root);
    return list;
}

}  // namespace pellix
