/*
 * Gives toys their behaviour through press and frame handlers that hold references to their clips,
 * with no state kept elsewhere.
 */
#include "levels/level1/decorations.h"

#include "levels/common/pieces.h"

namespace pellix::decorations {

void jackInTheBox(Clip& box) {
    box.onPress([&box] { box.show(2); });
    box.onFrame(2, [&box] { box.after(100ms, [&box] { box["kot_mc"].show(2); }); });
}

void blockTower(Clip& tower) {
    tower["dp_mc"].onPress([&tower] { tower.show(2); });
}

void bunting(Clip& line) { Pieces(line, "p", 8, 8).show({1, 6, 3, 5, 8, 7, 2, 4}); }

void pinwheel(Clip& wheel) {
    constexpr double twoTurns = 720;
    const int frames = wheel.layout().frameCount;
    for (int frame = 1; frame <= frames; ++frame) {
        wheel.onFrame(frame, [&wheel, frame, frames] {
            // The angle grows evenly with the frame: of 36 frames, the tenth stands at 720 * 9 /
            // 36 = 180 degrees.
            wheel["puz"].setRotation(twoTurns * (frame - 1) / frames);
            if (frame == 1) {
                wheel.stop();
            }
        });
    }
    // Starts at frame 2 because the handler of frame 1 stops the wheel.
    wheel.onPress([&wheel] { wheel.playFrom(2); });
}

void blinker(Clip& creature) {
    creature.onPress([&creature] { creature.show(2); });
    creature.onFrame(2, [&creature] { creature.after(200ms, [&creature] { creature.show(1); }); });
}

}  // namespace pellix::decorations
