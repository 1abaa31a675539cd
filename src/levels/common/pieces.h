#pragma once

#include <vector>

#include "stage/clip.h"

namespace pellix {

/// The numbered pieces of a puzzle, whose frames are their states. They come and go together, so this may be kept in
/// their own handlers and delays, and nowhere else.
class Pieces {
public:
    Pieces(Clip& holder, const std::string& prefix, std::size_t count, int states, const std::string& suffix = "") {
        for (int number = 1; pieces_.size() < count; ++number) {
            pieces_.push_back(&holder[numbered(prefix, number) + suffix]);
            if (pieces_.back()->layout().frameCount < states) {
                throw ArtMismatch('"' + pieces_.back()->path() + "\" has fewer frames than states");
            }
        }
    }

    Clip& front() const { return *pieces_.front(); }

    std::vector<int> states() const {
        std::vector<int> frames(pieces_.size());
        std::transform(pieces_.begin(), pieces_.end(), frames.begin(), [](Clip* piece) { return piece->frame(); });
        return frames;
    }

    void show(const std::vector<int>& states) const {
        for (std::size_t index = 0; index < states.size(); ++index) {
            pieces_.at(index)->show(states[index]);
        }
    }

    void arm(Touch touch, const std::function<void(Clip& piece)>& handler) const {
        for (Clip* piece : pieces_) {
            piece->on(touch, [handler, piece] { handler(*piece); });
        }
    }

    void disarm(Touch touch) const {
        for (Clip* piece : pieces_) {
            piece->off(touch);
        }
    }

private:
    std::vector<Clip*> pieces_;
};

}  // namespace pellix
