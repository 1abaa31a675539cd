/*
 * Turns the art folder into the bytes of a package. Scenes are drafted, their layers joined and
 * handed to the gallery, and all pictures painted before any layout is written, because a layout
 * needs the final box and bytes of its pictures. The Packer numbers entries in the order they
 * arrive, and both names and picture ids are those numbers.
 */
#include "bake/bake.h"

#include "bake/drafting.h"
#include "bake/gallery.h"
#include "bake/layering.h"
#include "host/desktop/files.h"
#include "stage/layout_codec.h"
#include "stage/package.h"

namespace pellix::bake {
namespace {

void orderPictures(Draft& draft, Gallery& gallery) {
    if (draft.kind == Part::Kind::picture) {
        // The layer is moved out, so from here on the draft knows its picture only by key.
        draft.picture = gallery.order(std::move(draft.layer));
    }
    for (Draft& part : draft.parts) {
        orderPictures(part, gallery);
    }
}

/// Collects the entries of the package: each scene's layout, then those of its pictures that are new.
class Packer {
public:
    explicit Packer(const Gallery& gallery) : gallery_(gallery) {}

    /// Returns how many bytes the scene adds.
    std::size_t addScene(const Draft& scene) {
        // Reserves the scene's number with an empty entry, since layoutOf appends new pictures
        // while it runs. The layout is filled in by index afterwards.
        const std::size_t entry = add(scene.clip.name, "");
        const std::string layout = encodeLayout(layoutOf(scene, {}));
        entries_[entry] = layout;
        // A picture shared with an earlier scene was appended then, so its bytes count for that
        // scene alone.
        std::size_t bytes = 0;
        for (std::size_t added = entry; added < entries_.size(); ++added) {
            bytes += entries_[added].size();
        }
        return bytes;
    }

    std::size_t add(const std::string& name, std::string bytes) {
        names_[name] = static_cast<int>(entries_.size());
        entries_.push_back(std::move(bytes));
        return entries_.size() - 1;
    }

    std::string pack() const { return Package::pack(entries_, names_); }

private:
    PictureId idOf(const std::string& webp) {
        // Equal bytes share one entry, even under different gallery keys. The map's keys are views
        // of the given strings, which must therefore outlive it.
        const auto [found, fresh] = ids_.try_emplace(webp, static_cast<PictureId>(entries_.size()));
        if (fresh) {
            entries_.push_back(webp);
        }
        return found->second;
    }

    ClipLayout layoutOf(const Draft& draft, Point parentOrigin) {
        // Drafts measure from the scene's origin, layouts from the enclosing clip. A clip at (300,
        // 200) within one at (100, 50) gets position (200, 150), and a box at (310, 220) inside it
        // moves to (10, 20).
        const Point back = Point{} - draft.clip.position;
        ClipLayout clip = draft.clip;
        clip.position = draft.clip.position - parentOrigin;
        clip.position = {std::round(clip.position.x * 100) / 100, std::round(clip.position.y * 100) / 100};
        if (clip.window) {
            clip.window = clip.window->moved(back);
        }
        for (const Draft& part : draft.parts) {
            if (part.kind == Part::Kind::clip) {
                clip.parts.push_back({part.kind, part.frames, {}, -1, layoutOf(part, draft.clip.position)});
            } else if (part.kind == Part::Kind::touchArea) {
                clip.parts.push_back({part.kind, part.frames, part.area.moved(back)});
            } else if (const Gallery::Picture& picture = gallery_[part.picture]; picture.webp.empty()) {
                // Nothing was painted for this layer, so it needs no part.
                continue;
            } else if (part.glyph) {
                Glyph& glyph = clip.font->glyphs.at(*part.glyph);
                // Keeps the advance measured while drafting; only the picture and its box are new.
                glyph = {idOf(picture.webp), picture.box.moved(back), glyph.advance};
            } else {
                clip.parts.push_back({part.kind, part.frames, picture.box.moved(back), idOf(picture.webp)});
            }
        }
        return clip;
    }

    const Gallery& gallery_;
    std::vector<std::string> entries_;
    Package::Names names_;
    std::map<std::string_view, PictureId> ids_;
};

}  // namespace

Baked bake(const std::filesystem::path& art, const std::filesystem::path& cacheFolder) {
    const Sources sources(art);
    Cache cache(cacheFolder);
    std::vector<Draft> scenes = draftScenes(sources, cache);
    // Drafting has measured the boxes by now; saving here keeps them even if painting fails.
    cache.save();

    Gallery gallery;
    for (Draft& scene : scenes) {
        // Must come before the ordering, which empties the layers.
        joinLayers(scene);
        orderPictures(scene, gallery);
    }
    Baked baked{.picturesDrawn = gallery.paintAll(cache)};

    Packer packer(gallery);
    for (const Draft& scene : scenes) {
        baked.sceneBytes[scene.clip.name] = packer.addScene(scene);
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(art)) {
        if (entry.path().extension() == ".flac") {
            packer.add(entry.path().stem(), readFile(entry.path()));
        }
    }
    baked.package = packer.pack();
    return baked;
}

}  // namespace pellix::bake
