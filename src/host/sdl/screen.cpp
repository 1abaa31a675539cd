#include "host/sdl/screen.h"

#include <malloc.h>

#include <stdexcept>

namespace pellix {
namespace {

template <class Handle>
Handle* checked(Handle* handle, const char* what) {
    if (handle == nullptr) {
        throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
    }
    return handle;
}

}  // namespace

Screen::Library::Library() {
    mallopt(M_ARENA_MAX, 1);  // or each decoding thread keeps its own scratch memory for good

    // Left to itself, SDL falls back to drawing nowhere when there is no display.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11,KMSDRM");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("there is no display to play on: ") + SDL_GetError());
    }
    // These take pixels as they are; for the others SDL needs the graphics driver after all.
    if (const std::string_view driver = SDL_GetCurrentVideoDriver(); driver == "x11" || driver == "offscreen") {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
}

Screen::Screen(const Package& package) : painter_(package) {
    // Without a window manager nobody resizes a full-screen window, so it is made at the desktop's size.
    SDL_DisplayMode desktop{.w = 1400, .h = 700};
    SDL_GetDesktopDisplayMode(0, &desktop);
    constexpr Uint32 flags = Uint32{SDL_WINDOW_FULLSCREEN_DESKTOP} | SDL_WINDOW_ALLOW_HIGHDPI;
    window_.reset(checked(SDL_CreateWindow("Pellix", 0, 0, desktop.w, desktop.h, flags), "cannot open a window"));
    painter_.warmUp();
}

Point Screen::toStage(int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {x * stageRect.width / width, y * stageRect.height / height};
}

void Screen::draw(const DrawList& list) {
    const SDL_Surface* window = checked(SDL_GetWindowSurface(window_.get()), "cannot draw");
    if (!canvas_ || canvas_->width() != window->w || canvas_->height() != window->h) {
        canvas_.emplace(window->w, window->h);
        invalidate();
    }
    expectPaintable(list);  // before the repaint is planned, which takes time by the sprite
    const Stretch stretch(canvas_->width(), canvas_->height());
    const std::vector<Repaint> areas =
        shown_ ? repaints(*shown_, list, stretch) : std::vector<Repaint>{{stretch.surface}};
    painter_.paint(list, *canvas_, areas);
    shown_ = list;

    std::vector<SDL_Rect> updates;
    for (const auto& [area, from, holes] : areas) {
        const SDL_Rect& r = updates.emplace_back(SDL_Rect{static_cast<int>(area.left), static_cast<int>(area.top),
                                                          static_cast<int>(area.width), static_cast<int>(area.height)});
        auto* target = static_cast<char*>(window->pixels) + std::ptrdiff_t{r.y} * window->pitch +
                       std::ptrdiff_t{r.x} * window->format->BytesPerPixel;
        SDL_ConvertPixels(r.w, r.h, SDL_PIXELFORMAT_RGB888, canvas_->row(r.y).data() + r.x, canvas_->width() * 4,
                          window->format->format, target, window->pitch);
    }
    SDL_UpdateWindowSurfaceRects(window_.get(), updates.data(), static_cast<int>(updates.size()));
}

}  // namespace pellix
