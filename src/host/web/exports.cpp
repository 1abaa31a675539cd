// What the page (site/main.js) calls. The game starts as soon as the package has brought the shell's layout.

#include <emscripten.h>

#include "game/game.h"
#include "host/web/web_host.h"

namespace {

using namespace pellix;

Package package;
WebHost host(package);
std::optional<Game> game;
Duration caughtUpTo{};
std::vector<double> sprites;

}  // namespace

extern "C" {

/// False if the bytes show that the package is damaged.
EMSCRIPTEN_KEEPALIVE bool appendToPackage(const char* bytes, std::size_t size, double nowMs) {
    try {
        package.append({bytes, size});
    } catch (const PackageError&) {
        return false;
    }
    if (!game && package.has("shell")) {
        game.emplace(host, package);
        caughtUpTo = std::chrono::round<Duration>(1ms * nowMs);
    }
    return true;
}

EMSCRIPTEN_KEEPALIVE bool packageComplete() { return package.complete(); }

/// Null for a picture that has not arrived yet.
EMSCRIPTEN_KEEPALIVE const char* pictureBytes(PictureId picture) {
    return package.has(picture) ? package.entry(picture).data() : nullptr;
}

EMSCRIPTEN_KEEPALIVE std::size_t pictureSize(PictureId picture) { return package.entry(picture).size(); }

/// None of the functions below may be called before this is true.
EMSCRIPTEN_KEEPALIVE bool started() { return game.has_value(); }

EMSCRIPTEN_KEEPALIVE void catchUp(double nowMs) {
    const Duration elapsed = std::max(std::chrono::round<Duration>(1ms * nowMs) - caughtUpTo, Duration{});
    caughtUpTo += elapsed;
    game->stage.advance(elapsed);
}

/// How long the page may sleep; negative for ever.
EMSCRIPTEN_KEEPALIVE double idleMs() { return 1.0 * game->stage.idleTime().value_or(-1ms) / 1ms; }

EMSCRIPTEN_KEEPALIVE void press(double x, double y) { game->stage.press({x, y}); }
EMSCRIPTEN_KEEPALIVE void move(double x, double y) { game->stage.move({x, y}); }
EMSCRIPTEN_KEEPALIVE void release(double x, double y) { game->stage.release({x, y}); }
EMSCRIPTEN_KEEPALIVE void cancelTouch() { game->stage.cancelTouch(); }
EMSCRIPTEN_KEEPALIVE void backKey() { game->shell.handleKeys(); }
EMSCRIPTEN_KEEPALIVE void activate() { game->shell.onActivate(); }
EMSCRIPTEN_KEEPALIVE void deactivate() { game->shell.onDeactivate(); }

/// Null if the picture has not changed. Otherwise the number of sprites, then fifteen numbers for each.
EMSCRIPTEN_KEEPALIVE const double* takeChanges() {
    const DrawList* list = game->stage.takeChanges();
    if (list == nullptr) {
        return nullptr;
    }
    sprites = {static_cast<double>(list->size())};
    for (const Sprite& s : *list) {
        sprites.insert(sprites.end(), {static_cast<double>(s.picture), s.alpha, s.silhouette ? *s.silhouette : -1.0});
        sprites.insert(sprites.end(), {s.box.left, s.box.top, s.box.width, s.box.height});
        sprites.insert(sprites.end(), {s.transform.a, s.transform.b, s.transform.shift.x, s.transform.shift.y});
        sprites.insert(sprites.end(), {s.window.left, s.window.top, s.window.width, s.window.height});
    }
    return sprites.data();
}
}
