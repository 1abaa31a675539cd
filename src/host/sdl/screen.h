#pragma once

#include <SDL.h>

#include <memory>

#include "host/picture_cache.h"
#include "stage/draw_list.h"
#include "stage/package.h"

namespace pellix {

/// The full-screen window, with the stage stretched over it.
class Screen {
public:
    /// Starts SDL. Throws std::runtime_error if there is no display.
    explicit Screen(const Package& package);

    void draw(const DrawList& list);
    /// After the device has lost its textures.
    void forgetPictures();
    /// The point of the stage under a pixel of the window.
    Point toStage(int x, int y) const;
    SDL_Renderer* renderer() const { return renderer_.get(); }

private:
    struct Library {
        Library();
        ~Library() { SDL_Quit(); }
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
    };

    struct Texture {
        std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> handle;
        std::size_t pixels;
        bool premultiplied;

        std::size_t bytes() const { return pixels * 4; }
    };

    Texture decode(PictureId picture, bool silhouette) const;
    void draw(const Sprite& sprite);

    const Package& package_;
    Library library_;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer_{nullptr, SDL_DestroyRenderer};
    PictureCache<Texture> pictures_{std::size_t{32} << 20};
    PictureCache<Texture> silhouettes_{std::size_t{4} << 20};
};

}  // namespace pellix
