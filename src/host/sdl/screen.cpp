#include "host/sdl/screen.h"

#include <stdexcept>

#include "host/desktop/webp.h"

namespace pellix {
namespace {

template <class Handle>
Handle* checked(Handle* handle, const char* what) {
    if (handle == nullptr) {
        throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
    }
    return handle;
}

SDL_BlendMode premultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

}  // namespace

Screen::Library::Library() {
    // Left to itself, SDL falls back to drawing nowhere when there is no display.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11,KMSDRM");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("there is no display to play on: ") + SDL_GetError());
    }
}

Screen::Screen(const Package& package) : package_(package) {
    // Without a window manager nobody resizes a full-screen window, so it is made at the desktop's size.
    SDL_DisplayMode desktop{.w = 1400, .h = 700};
    SDL_GetDesktopDisplayMode(0, &desktop);
    constexpr Uint32 flags = Uint32{SDL_WINDOW_FULLSCREEN_DESKTOP} | SDL_WINDOW_ALLOW_HIGHDPI;
    window_.reset(checked(SDL_CreateWindow("Pellix", 0, 0, desktop.w, desktop.h, flags), "cannot open a window"));
    renderer_.reset(checked(SDL_CreateRenderer(window_.get(), -1, 0), "cannot draw"));
}

Point Screen::toStage(int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {x * stageRect.width / width, y * stageRect.height / height};
}

void Screen::forgetPictures() {
    pictures_.clear();
    silhouettes_.clear();
}

Screen::Texture Screen::decode(PictureId picture, bool silhouette) const {
    const Webp webp(package_.entry(picture));
    SDL_Texture* handle = SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                            webp.width(), webp.height());
    Texture texture{{checked(handle, "cannot make a texture"), SDL_DestroyTexture}, webp.pixels(), false};

    // Premultiplied pictures scale without dark fringes, but the software renderer cannot blend them.
    texture.premultiplied = !silhouette && SDL_SetTextureBlendMode(handle, premultipliedBlend()) == 0;
    if (!texture.premultiplied) {
        SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    }
    std::vector<std::uint32_t> pixels(webp.pixels());
    webp.decode(pixels.data(), texture.premultiplied ? Webp::Alpha::premultiplied : Webp::Alpha::straight);
    if (silhouette) {
        for (std::uint32_t& pixel : pixels) {
            pixel |= 0xFFFFFF;
        }
    }
    SDL_UpdateTexture(handle, nullptr, pixels.data(), webp.width() * 4);
    return texture;
}

void Screen::draw(const Sprite& sprite) {
    const bool silhouette = sprite.silhouette.has_value();
    const Texture& texture =
        (silhouette ? silhouettes_ : pictures_).get(sprite.picture, [&] { return decode(sprite.picture, silhouette); });
    const auto tint = [&](int shift) {
        const double channel = sprite.silhouette.value_or(0xFFFFFF) >> shift & 255;
        return static_cast<Uint8>(texture.premultiplied ? channel * sprite.alpha : channel);
    };
    SDL_SetTextureColorMod(texture.handle.get(), tint(16), tint(8), tint(0));
    SDL_SetTextureAlphaMod(texture.handle.get(), static_cast<Uint8>(255 * sprite.alpha));

    const auto whole = [](double value) { return static_cast<int>(std::lround(value)); };
    const Rect& cut = sprite.window;
    const SDL_Rect window{whole(cut.left), whole(cut.top), whole(cut.width), whole(cut.height)};
    SDL_RenderSetClipRect(renderer_.get(), cut == stageRect ? nullptr : &window);

    const Transform& place = sprite.transform;
    const Rect box = sprite.box.scaled(std::hypot(place.a, place.b));
    const Point corner = place(sprite.box.corner());
    const SDL_FRect target{static_cast<float>(corner.x), static_cast<float>(corner.y), static_cast<float>(box.width),
                           static_cast<float>(box.height)};
    const SDL_FPoint pivot{0, 0};
    const double degrees = std::atan2(place.b, place.a) * 180 / std::numbers::pi;
    SDL_RenderCopyExF(renderer_.get(), texture.handle.get(), nullptr, &target, degrees, &pivot, SDL_FLIP_NONE);
}

void Screen::draw(const DrawList& list) {
    int width = 1;
    int height = 1;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    SDL_RenderSetScale(renderer_.get(), static_cast<float>(width / stageRect.width),
                       static_cast<float>(height / stageRect.height));
    SDL_RenderClear(renderer_.get());
    for (const Sprite& sprite : list) {
        draw(sprite);
    }
    SDL_RenderPresent(renderer_.get());
}

}  // namespace pellix
