/*
 * Keeps the game in step with real time and SDL's event queue. Each turn brings the stage up to
 * the present, draws it if needed, then waits for an event or for the stage's next due moment, and
 * hands on what the queue holds. Waits are measured from caughtUpTo_, the moment the stage has
 * reached, so time spent drawing counts against them.
 */
#include "host/sdl/event_loop.h"

namespace pellix {

bool EventLoop::turn(std::optional<Duration> longest) {
    catchUp();
    drawIfChanged();

    const Duration idle = std::min<Duration>(game_.stage.idleTime().value_or(1h), longest.value_or(1h));
    // A wait longer than a frame first goes to decoding a picture; the sleep is then zero, so that
    // events are looked at between one picture and the next.
    const Duration sleep = idle > frameTick && prepare() ? Duration::zero() : idle;
    const auto left = caughtUpTo_ + sleep - std::chrono::steady_clock::now();
    // Rounded up, since waking a fraction early would find nothing due, and kept from going
    // negative, since SDL takes -1 as waiting for ever. With 40 ms to sleep and 12.3 ms gone, 27.7
    // becomes 28.
    const auto milliseconds = std::max(std::chrono::ceil<std::chrono::milliseconds>(left), 0ms);
    SDL_Event event;
    for (int more = SDL_WaitEventTimeout(&event, static_cast<int>(milliseconds.count())); more != 0 && !quitting_;
         more = SDL_PollEvent(&event)) {
        catchUp();
        handle(event);
    }
    return !quitting_;
}

void EventLoop::catchUp() {
    const auto elapsed = std::chrono::floor<std::chrono::milliseconds>(std::chrono::steady_clock::now() - caughtUpTo_);
    // Moves on by whole milliseconds only, so the rest is not lost: after 16.7 ms the stage
    // advances by 16 and 0.7 counts towards the next call.
    caughtUpTo_ += elapsed;
    game_.stage.advance(elapsed);
}

void EventLoop::drawIfChanged() {
    // Taken even if the screen is invalid, so that one drawing serves both reasons.
    const bool changed = game_.stage.takeChanges() != nullptr;
    if (changed || !screen_.valid()) {
        screen_.draw(game_.stage.drawList());
        ++framesDrawn_;
        atHand_ = picturesAtHand(game_.stage.root());
    }
}

bool EventLoop::prepare() {
    if (!screen_.pictures().prepareOneOf(atHand_)) {
        // The emptied list lets turn() sleep its full time until the next drawing refills it.
        atHand_.clear();
    }
    return !atHand_.empty();
}

void EventLoop::handle(const SDL_Event& event) {
    // Leaves out mouse events that SDL makes from touches, and the real mouse while a finger is
    // down.
    const auto isMouse = [&](Uint32 device) { return device != SDL_TOUCH_MOUSEID && !finger_; };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (isMouse(event.button.which) && event.button.button == SDL_BUTTON_LEFT) {
                const Point point = screen_.toStage(event.button.x, event.button.y);
                event.type == SDL_MOUSEBUTTONDOWN ? game_.stage.press(point) : game_.stage.release(point);
            }
            break;
        case SDL_MOUSEMOTION:
            if (isMouse(event.motion.which)) {
                game_.stage.move(screen_.toStage(event.motion.x, event.motion.y));
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            handleFinger(event.tfinger);
            break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
                game_.shell.handleKeys();
            }
            break;
        case SDL_WINDOWEVENT:
            handleWindow(event.window);
            break;
        case SDL_QUIT:
            quitting_ = true;
            break;
        default:
            break;
    }
}

void EventLoop::handleFinger(const SDL_TouchFingerEvent& finger) {
    // SDL gives a finger's place as a fraction of the window, so 0.5 is the stage's middle at any
    // window size.
    const Point point{finger.x * stageRect.width, finger.y * stageRect.height};
    const bool onScreen = SDL_GetTouchDeviceType(finger.touchId) == SDL_TOUCH_DEVICE_DIRECT;  // not on a touchpad
    if (finger.type == SDL_FINGERDOWN && !finger_ && onScreen) {
        finger_ = finger.fingerId;
        game_.stage.press(point);
    } else if (finger.type == SDL_FINGERMOTION && finger_ == finger.fingerId) {
        game_.stage.move(point);
    } else if (finger.type == SDL_FINGERUP && finger_ == finger.fingerId) {
        finger_.reset();
        game_.stage.release(point);
    }
}

void EventLoop::handleWindow(const SDL_WindowEvent& window) {
    if (window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // With the finger forgotten, its later motion and lifting are ignored.
        finger_.reset();
        game_.stage.cancelTouch();
        game_.shell.onDeactivate();
    } else if (window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        game_.shell.onActivate();
    } else if (window.event == SDL_WINDOWEVENT_EXPOSED || window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        screen_.invalidate();
    }
}

}  // namespace pellix
