#pragma once

#include <chrono>
#include <optional>

#include "game/game.h"
#include "host/sdl/screen.h"

namespace pellix {

/// Feeds the game SDL's events and the real time, and draws it when it changes.
class EventLoop {
public:
    EventLoop(Game& game, Screen& screen) : game_(game), screen_(screen) {}

    /// Sleeps until an event comes or the game has something to do, for `longest` at most, and deals with that.
    /// False once the game is to quit.
    bool turn(std::optional<Duration> longest = std::nullopt);

    void handle(const SDL_Event& event);
    void drawIfChanged();
    /// Uses a moment of waiting to decode a picture that the next touch may need. False once there is none left.
    bool prepare();
    int framesDrawn() const { return framesDrawn_; }

private:
    void catchUp();
    void handleFinger(const SDL_TouchFingerEvent& finger);
    void handleWindow(const SDL_WindowEvent& window);

    Game& game_;
    Screen& screen_;
    std::chrono::steady_clock::time_point caughtUpTo_ = std::chrono::steady_clock::now();
    std::optional<SDL_FingerID> finger_;  ///< the one that counts
    std::vector<PictureId> atHand_;       ///< those that are still to be prepared
    bool quitting_ = false;
    int framesDrawn_ = 0;
};

}  // namespace pellix
