/*
 * Moves a counter towards the loaded percentage on each tick and, once it reaches 100, runs the
 * given action after a pause.
 */
#include "shell/preloader.h"

namespace pellix {

void PreloaderClass::start(Clip& clip, const Host& host, Action loadCompleteFun) {
    const auto loadedval = std::make_shared<long>(0);  // follows the percentage, one step a tick
    clip.onTick([&clip, &host, loadedval, done = std::move(loadCompleteFun)] {
        const auto [loaded, total] = host.loadProgress();
        // A total of 0 counts as nothing loaded and avoids a division by zero; 37 of 150 gives 25.
        const long txtPerct =
            total == 0 ? 0 : std::lround(100 * static_cast<double>(loaded) / static_cast<double>(total));
        *loadedval += txtPerct > *loadedval ? 1 : 0;
        if (*loadedval >= 100) {
            // Disarmed first, or each further tick would start another delay and run the action
            // again.
            clip.onTick({});
            clip.after(1000ms, done);
        }
    });
}

}  // namespace pellix
