#pragma once

#include <SDL.h>

#include <memory>

#include "host/desktop/painter.h"

namespace pellix {

/// The full-screen window, with the stage stretched over it. The game is mostly still, so it is painted by the
/// processor, and only where it has changed; that needs no graphics driver.
class Screen {
public:
    /// Starts SDL. Throws std::runtime_error if there is no display.
    explicit Screen(const Package& package);

    void draw(const DrawList& list);
    /// The window has lost what was drawn.
    void invalidate() { shown_.reset(); }
    bool valid() const { return shown_.has_value(); }
    PictureCache& pictures() { return painter_.pictures(); }

    /// The point of the stage under a pixel of the window.
    Point toStage(int x, int y) const;

private:
    struct Library {
        Library();
        ~Library() { SDL_Quit(); }
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
    };

    Library library_;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
    Painter painter_;
    std::optional<Surface> canvas_;
    std::optional<DrawList> shown_;
};

}  // namespace pellix
