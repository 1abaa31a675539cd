// What the page (site/main.js) calls. The game starts as soon as the package has brought the shell's layout.

#include <emscripten.h>

#include "game/game.h"
#include "host/web/web_host.h"
#include "stage/picture_size.h"
#include "stage/repaint.h"

namespace {

using namespace pellix;

Package package;
WebHost host(package);
std::optional<Game> game;
Duration caughtUpTo{};
DrawList latest;                  // the game's picture
std::optional<DrawList> painted;  // what the canvas shows
std::vector<double> order;        // how to paint it (see paintOrder)
bool damaged = false;             // a fault of the package has stopped the game

/// Does the game's part of a call from the page. A fault of the package is noted on its way out, so that the page
/// can say that the game could not be loaded rather than that it has stopped.
template <class Work>
auto guarded(Work work) {
    try {
        return work();
    } catch (const PackageError&) {
        damaged = true;
        throw;
    }
}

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

/// True once a call has thrown for a fault of the package.
EMSCRIPTEN_KEEPALIVE bool packageDamaged() { return damaged; }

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
    guarded([=] { game->stage.advance(elapsed); });
}

/// How long the page may sleep; negative for ever.
EMSCRIPTEN_KEEPALIVE double idleMs() { return 1.0 * game->stage.idleTime().value_or(-1ms) / 1ms; }

EMSCRIPTEN_KEEPALIVE void press(double x, double y) {
    guarded([=] { game->stage.press({x, y}); });
}
EMSCRIPTEN_KEEPALIVE void move(double x, double y) {
    guarded([=] { game->stage.move({x, y}); });
}
EMSCRIPTEN_KEEPALIVE void release(double x, double y) {
    guarded([=] { game->stage.release({x, y}); });
}
EMSCRIPTEN_KEEPALIVE void cancelTouch() {
    guarded([] { game->stage.cancelTouch(); });
}
EMSCRIPTEN_KEEPALIVE void backKey() {
    guarded([] { game->shell.handleKeys(); });
}
EMSCRIPTEN_KEEPALIVE void activate() {
    guarded([] { game->shell.onActivate(); });
}
EMSCRIPTEN_KEEPALIVE void deactivate() {
    guarded([] { game->shell.onDeactivate(); });
}

/// True if the game's picture has changed.
EMSCRIPTEN_KEEPALIVE bool takeChanges() {
    const DrawList* list = game->stage.takeChanges();
    if (list != nullptr) {
        latest = *list;
    }
    return list != nullptr;
}

/// True once the game has a picture and all that it shows has arrived.
EMSCRIPTEN_KEEPALIVE bool picturesArrived() {
    return !latest.empty() &&
           std::all_of(latest.begin(), latest.end(), [](const Sprite& s) { return package.has(s.picture); });
}

/// How to bring a canvas of `width` by `height` pixels up to the game's picture, if it shows what this returned last
/// (unless `cleared`). Null if it does already. Otherwise the number of sprites and fifteen numbers for each, then
/// the number of areas to paint and for each: its pixels (left, top, width, height), 1 if it is painted black first,
/// the number of its holes and theirs, and the number of sprites that it draws and their places in the list.
EMSCRIPTEN_KEEPALIVE const double* paintOrder(double width, double height, bool cleared) {
    if (cleared) {
        painted.reset();
    }
    if (painted == latest) {
        return nullptr;
    }
    // The page decodes every picture of the order, so each is checked here before it is handed over; and the list
    // before the repaint is planned, which takes time by the sprite.
    guarded([] {
        expectPaintable(latest);
        expectRoomFor(latest, [](PictureId picture) { return webpHeaderSize(package.entry(picture)); });
    });
    const Stretch stretch(width, height);
    const std::vector<Repaint> areas =
        painted ? repaints(*painted, latest, stretch) : std::vector<Repaint>{{stretch.surface}};
    painted = latest;

    order = {static_cast<double>(latest.size())};
    for (const Sprite& s : latest) {
        order.insert(order.end(), {static_cast<double>(s.picture), s.alpha, s.silhouette ? *s.silhouette : -1.0});
        order.insert(order.end(), {s.box.left, s.box.top, s.box.width, s.box.height});
        order.insert(order.end(), {s.transform.a, s.transform.b, s.transform.shift.x, s.transform.shift.y});
        order.insert(order.end(), {s.window.left, s.window.top, s.window.width, s.window.height});
    }
    order.push_back(static_cast<double>(areas.size()));
    for (const Repaint& area : areas) {
        const Rect& r = area.pixels;
        order.insert(order.end(), {r.left, r.top, r.width, r.height, area.from == 0 ? 1.0 : 0.0});
        order.push_back(static_cast<double>(area.holes.size()));
        for (const Rect& hole : area.holes) {
            order.insert(order.end(), {hole.left, hole.top, hole.width, hole.height});
        }
        const std::vector<std::size_t> sprites = spritesIn(latest, area, stretch);
        order.push_back(static_cast<double>(sprites.size()));
        order.insert(order.end(), sprites.begin(), sprites.end());
    }
    return order.data();
}
}
