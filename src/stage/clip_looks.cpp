/*
 * Changes and measures how a clip looks. The setters go through change, which tells the stage once
 * with the old value still in place and once with the new, and not at all if the two are equal. Of
 * the rest, shown and toStage climb through the parents, while extent goes down through the
 * children.
 */
#include "stage/clip.h"
#include "stage/stage.h"

namespace pellix {

template <class Value>
void Clip::change(Value& field, Value value) {
    if (field != value) {
        stage_.noteChange(*this);
        field = std::move(value);
        stage_.noteChange(*this);
    }
}

bool Clip::shown() const { return onStage_ && visible_ && (parent_ == nullptr || parent_->shown()); }

void Clip::moveTo(Point position) { change(position_, position); }

void Clip::setScale(double scale) { change(scale_, scale); }

// The remainder lies between -180 and 180: 270 is kept as -90, and 370 as 10.
void Clip::setRotation(double degrees) { change(rotation_, std::remainder(degrees, 360)); }

void Clip::setAlpha(double alpha) { change(alpha_, alpha); }

void Clip::setVisible(bool visible) { change(visible_, visible); }

void Clip::setGlow(std::optional<Glow> glow) { change(glow_, glow); }

void Clip::setText(std::string text) {
    // The whole text is checked before the field is touched, so a throw leaves the old text in
    // place. An empty text passes even without a font.
    for (const char character : text) {
        if (!layout_.font || !layout_.font->glyphs.contains(character)) {
            throw ArtMismatch('"' + path() + "\" cannot show \"" + text + '"');
        }
    }
    change(text_, std::move(text));
}

Transform Clip::toStage() const { return parent_ != nullptr ? parent_->toStage() * toParent() : toParent(); }

Rect Clip::extent() const {
    Rect all;
    for (const Content& entry : content_) {
        if (!entry.child) {
            all = all | entry.part->box;
        } else if (entry.child->visible_) {
            all = all | entry.child->toParent()(entry.child->extent());
        }
    }
    return layout_.window ? all & *layout_.window : all;
}

}  // namespace pellix
