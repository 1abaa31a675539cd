#include "stage/clip.h"
#include "stage/stage.h"

namespace pellix {

std::string Clip::label() const {
    for (const auto& [text, frame] : layout_.labels) {
        if (frame == frame_) {
            return text;
        }
    }
    return {};
}

int Clip::frameOf(std::string_view label) const {
    const auto found = layout_.labels.find(label);
    if (found == layout_.labels.end()) {
        throw ArtMismatch("no frame \"" + std::string(label) + "\" in \"" + path() + '"');
    }
    return found->second;
}

void Clip::show(int frame) {
    stop();
    if (frame != frame_) {
        goTo(frame);
    }
}

void Clip::enter(std::string_view label) {
    stop();
    goTo(frameOf(label));
}

void Clip::playFrom(int frame) {
    stage_.playing_.set(*this, [this] { goTo(frame_ % layout_.frameCount + 1); });
    if (frame != frame_) {
        goTo(frame);
    }
}

void Clip::stop() { stage_.playing_.set(*this, {}); }

void Clip::onFrame(int frame, Action script) {
    if (frame < 1 || frame > layout_.frameCount) {
        throw ArtMismatch("a script for the missing frame " + std::to_string(frame) + " of \"" + path() + '"');
    }
    scripts_[frame] = std::move(script);
}

void Clip::onFrame(std::string_view label, Action script) { onFrame(frameOf(label), std::move(script)); }

void Clip::goTo(int frame) {
    if (frame < 1 || frame > layout_.frameCount) {
        throw ArtMismatch("no frame " + std::to_string(frame) + " in \"" + path() + '"');
    }
    if (!onStage_) {
        return;
    }
    const bool afresh = frame == frame_;
    frame_ = frame;
    ++arrivals_;
    arrange(afresh);
    stage_.noteChange(*this);
    scriptDue_ = true;
    runScripts();
}

/// Makes the content that of the present frame. Children that are on it too stay as they are; `afresh` replaces
/// those that belong to this frame alone.
void Clip::arrange(bool afresh) {
    std::vector<Content> earlier = std::exchange(content_, {});
    const auto keep = [&](const Part& part) -> std::shared_ptr<Clip> {
        const auto found =
            std::find_if(earlier.begin(), earlier.end(), [&](const Content& entry) { return entry.part == &part; });
        const bool stays = found != earlier.end() && !(afresh && part.frames == frameBit(frame_));
        return stays ? std::move(found->child) : nullptr;
    };

    std::vector<Clip*> created;
    for (const Part& part : layout_.parts) {
        if ((part.frames & frameBit(frame_)) == 0) {
            continue;
        }
        std::shared_ptr<Clip> child;
        if (part.kind == Part::Kind::clip) {
            child = keep(part);
            if (!child) {
                child = std::make_shared<Clip>(stage_, this, part.clip, part.clip.name);
                created.push_back(child.get());
            }
        }
        content_.push_back({&part, std::move(child)});
    }
    for (Content& entry : earlier) {
        if (entry.part == nullptr) {
            content_.push_back(std::move(entry));
        } else if (entry.child) {
            entry.child->leaveStage();
        }
    }
    restack();
    if (arrivals_ > 0) {  // a clip's first children are announced with the clip itself
        for (Clip* child : created) {
            announce(*child);
        }
    }
}

/// Deals out the places of the raised children among them, in the order in which they were raised.
void Clip::restack() {
    std::vector<std::size_t> places;
    for (std::size_t index = 0; index < content_.size(); ++index) {
        if (std::find(raised_.begin(), raised_.end(), content_[index].part) != raised_.end()) {
            places.push_back(index);
        }
    }
    std::vector<Content> inOrder;
    for (const Part* part : raised_) {
        const auto entry =
            std::find_if(content_.begin(), content_.end(), [part](const Content& it) { return it.part == part; });
        if (entry != content_.end()) {
            inOrder.push_back(*entry);
        }
    }
    for (std::size_t index = 0; index < places.size(); ++index) {
        content_[places[index]] = std::move(inOrder[index]);
    }
}

/// The clip's own script if it is due, then those of the descendants that have not yet run their first.
void Clip::runScripts() {
    const int arrival = arrivals_;
    if (const auto found = scripts_.find(frame_); std::exchange(scriptDue_, false) && found != scripts_.end()) {
        const Action script = found->second;  // a copy, since a script may replace itself
        script();
    }
    for (const Content& entry : std::vector(content_)) {
        if (arrivals_ != arrival || !onStage_) {
            return;
        }
        if (entry.child && entry.child->scriptDue_) {
            entry.child->runScripts();
        }
    }
}

}  // namespace pellix
