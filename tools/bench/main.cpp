// pellix-bench: plays the whole game three times on the desktop host, off the screen, and prints how fast it answers.

#include <sys/resource.h>

#include <iostream>
#include <sstream>

#include "drive/driver.h"
#include "drive/whole_game.h"
#include "host/desktop/files.h"
#include "host/sdl/event_loop.h"
#include "host/sdl/sdl_host.h"

namespace {

using namespace pellix;
using Clock = std::chrono::steady_clock;

/// The desktop host with the driver's shuffle and no file, so that both games stay in step.
class BenchHost : public SdlHost {
public:
    using SdlHost::SdlHost;
    // The two games match only while both draw these numbers in the same order.
    double random() override { return dice_.random(); }
    Store openStore(const std::string& /*name*/) override { return Store(); }

private:
    HeadlessHost dice_{{}};
};

// Sorts its own copy and takes the nearest rank below: of 100 values, a share of 0.99 gives index
// 98 (0.99 * 99 = 98.01). An empty list ends in the exception of at().
double percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

/// The real game, led by a headless twin that says where each touch falls.
class Bench {
public:
    explicit Bench(const Package& package) : package_(package) {}

    void run(const std::string& command) {
        // The twin goes first, because its run shows where a named tap falls; the real game then
        // gets the same points.
        if (const Driver::Answer answer = driver_.run(command); !answer.ok) {
            throw std::runtime_error(command + ": " + answer.json);
        }
        std::istringstream words(command);
        std::string verb;
        Point point;
        words >> verb >> point.x >> point.y;
        if (verb == "wait") {
            pass(std::chrono::round<Duration>(1ms * point.x));
        } else if (verb == "down" || verb == "move" || verb == "up") {
            touch(verb == "down" ? SDL_MOUSEBUTTONDOWN : verb == "up" ? SDL_MOUSEBUTTONUP : SDL_MOUSEMOTION, point);
        }
        // Emptied as it is read: the driver clears the list only for commands that act on the
        // game, so old taps would be played again after a query.
        for (const Point tap : std::exchange(twin.tapped, {})) {
            touch(SDL_MOUSEBUTTONDOWN, tap);
            touch(SDL_MOUSEBUTTONUP, tap);
        }
        // Compared after each command, so the error names the first one after which page or view
        // differ.
        if (view() != twin.page() + twin.progress().view) {
            throw std::runtime_error("the two games have parted at: " + command);
        }
    }

    int framesInTenStillSeconds() {
        loop_.turn(0ms);  // the window's first events have been waiting
        loop_.turn(0ms);
        const int before = loop_.framesDrawn();
        for (const auto end = Clock::now() + 10s; Clock::now() < end;) {
            loop_.turn(100ms);
        }
        return loop_.framesDrawn() - before;
    }

    // A touch is counted in viewChanges if the view changed, in touches if it only brought a new
    // frame, and nowhere if it did neither. floors has one entry for each view change.
    std::vector<double> touches;
    std::vector<double> viewChanges;
    std::vector<double> floors;

private:
    std::string view() const {
        const Playable* level = game_.shell.level();
        return game_.stage.root().label() + (level != nullptr ? level->progress().view : "");
    }

    /// In milliseconds.
    template <class Work>
    static double timed(Work work) {
        const auto start = Clock::now();
        work();
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }

    /// Even a quick player leaves the host 200 ms between two touches.
    void pause() {
        // Ends early once prepare() returns false. touch() calls this before its clock starts, so
        // the work done here is not measured.
        for (const auto end = Clock::now() + 200ms; Clock::now() < end && loop_.prepare();) {
        }
    }

    void pass(Duration time) {
        // Slices of at most 100 ms, each followed by a chance to draw: 250 ms becomes 100, 100 and
        // 50. This is the game's time, not the clock's.
        for (; time > Duration::zero(); time -= 100ms) {
            game_.stage.advance(std::min<Duration>(time, 100ms));
            loop_.drawIfChanged();
        }
    }

    void touch(Uint32 type, Point point) {
        // pixel_ serves as stage units per window pixel, so with 0.5 a stage x of 100 becomes
        // pixel 200.
        const auto x = static_cast<int>(std::lround(point.x / pixel_.x));
        const auto y = static_cast<int>(std::lround(point.y / pixel_.y));
        SDL_Event event;
        if (type == SDL_MOUSEMOTION) {
            event.motion = {.type = type, .x = x, .y = y};
        } else {
            event.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y};
        }

        if (type == SDL_MOUSEBUTTONDOWN) {
            pause();
        }
        const std::string before = view();
        const int frames = loop_.framesDrawn();
        const double took = timed([&] {
            loop_.handle(event);
            game_.stage.advance({});
            loop_.drawIfChanged();
        });
        if (view() != before) {
            viewChanges.push_back(took);
            // Timed at once, while the draw list is still that of the new view, so both entries
            // concern the same pictures.
            floors.push_back(timed([&] { drawBare(game_.stage.drawList()); }));
        } else if (loop_.framesDrawn() > frames) {
            touches.push_back(took);
        }
    }

    /// The bare work of showing these pictures: each decoded and drawn, one after another.
    void drawBare(const DrawList& list) {
        const Surface::Pen pen = scratch_.pen();
        cairo_scale(pen.get(), scratch_.width() / stageRect.width, scratch_.height() / stageRect.height);
        std::optional<Surface> picture;
        PictureId decoded = -1;
        for (const Sprite& sprite : list) {
            // Stores the new id and compares the old one, so neighbouring sprites with the same
            // picture share one decoding. The -1 makes the first sprite decode, which fills
            // picture before drawSprite() needs it.
            if (std::exchange(decoded, sprite.picture) != sprite.picture) {
                const auto [width, height] = webpSize(package_.entry(decoded));
                pixels_.resize(
                    std::max(pixels_.size(), static_cast<std::size_t>(width) * static_cast<std::size_t>(height)));
                picture.emplace(width, height, pixels_.data());
                decodeWebp(package_.entry(decoded), *picture);
            }
            drawSprite(pen.get(), sprite, *picture);
        }
    }

    // Members are built in the order they stand in, and several take earlier ones: pixel_ needs
    // screen_, scratch_ needs pixel_, game_ needs host_, loop_ needs game_ and screen_, and
    // driver_ needs twin.
    const Package& package_;
    Screen screen_{package_};
    Point pixel_ = screen_.toStage(1, 1);
    Surface scratch_{static_cast<int>(stageRect.width / pixel_.x), static_cast<int>(stageRect.height / pixel_.y)};
    std::vector<std::uint32_t> pixels_ = std::vector<std::uint32_t>(std::size_t{2200} * 1100);
    BenchHost host_{package_};
    Game game_{host_, package_};
    EventLoop loop_{game_, screen_};

public:
    Player twin{package_};

private:
    Driver driver_{twin, package_};
};

double peakMib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts ru_maxrss in KiB. It is the highest value so far for the whole process, twin
    // included, so it never falls between plays.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

int main() {
    // The last argument 0 leaves a driver already set in the environment alone. Both have to be
    // set before Bench builds the SDL host.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    try {
        const Package package = loadPackage();
        Bench bench(package);
        const auto run = [&](const std::string& command) { bench.run(command); };
        run("wait 2700");
        for (int play = 1; play <= 3; ++play) {
            playAllLevels(bench.twin, PELLIX_WALKTHROUGHS, run);
            run("tap nextbtnn");
            run("tap Again_btn");
            std::cerr << "after play " << play << ", the peak is " << peakMib() << " MiB\n";
        }
        for (const char* command : {"tap play_btn", "tap levl1", "wait 1000"}) {
            run(command);
        }
        const int idleFrames = bench.framesInTenStillSeconds();

        // view_over_floor divides the medians: a change of 30 ms over 20 ms of bare drawing would
        // give 1.5.
        std::cout << "touch_p99_ms " << percentile(bench.touches, 0.99) << "\nview_p99_ms "
                  << percentile(bench.viewChanges, 0.99) << "\nview_over_floor "
                  << percentile(bench.viewChanges, 0.5) / percentile(bench.floors, 0.5) << "\nidle_frames "
                  << idleFrames << "\npeak_mib " << peakMib() << '\n';
        return 0;
    } catch (const std::exception& error) {
        std::cerr << failureLine("pellix-bench", error) << '\n';
        return 1;
    }
}
