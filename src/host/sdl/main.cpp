/*
 * Builds the game's parts around one package and turns the event loop until it reports quitting.
 */
#include <iostream>

#include "host/desktop/files.h"
#include "host/sdl/event_loop.h"
#include "host/sdl/sdl_host.h"

int main() {
    using namespace pellix;
    try {
        const Package package = loadPackage();
        // Built before the host and so destroyed after it: the audio closes before SDL_Quit runs.
        Screen screen(package);
        SdlHost host(package);
        Game game(host, package);
        EventLoop loop(game, screen);
        while (loop.turn()) {
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << failureLine("pellix", error) << '\n';
        return 1;
    }
}
