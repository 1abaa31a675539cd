#pragma once

#include "host/host.h"
#include "stage/clip.h"

namespace pellix {

/// Holds the loading screen for a hundred ticks at least and until the package is there, then 1000 ms more.
class PreloaderClass {
public:
    /// Runs on `clip` for as long as that is on the stage.
    static void start(Clip& clip, const Host& host, Action loadCompleteFun);
};

}  // namespace pellix
