/*
 * Configures the shared level machinery with this level's clip names and timings, then declares
 * the views and the panels. A release listener on the whole scene arms the target of the selected
 * item.
 */
#include "levels/level1/level1.h"

namespace pellix {

level1::level1(Clip& levelClip, Shell& gameShell)
    : Level(levelClip, gameShell,
            {.views = {.backButton = "bck_btn"},
             .pickUps = {.prefix = "sobj", .pickedFlags = "t"},
             .strip = {.strip = "storagedevice", .nextCover = "nhit", .prevCover = "phit"},
             .panels = {.blocker = "panelStop_mc",
                        .slideIn = 500ms,
                        .slideOut = 1s,
                        .closeOn = Touch::press,
                        .dropsSelection = false,
                        .stacks = true},
             .end = {.banner = "level1c"}}),
      pauseControls_(scene, shell, [this] {
          // The listener goes before the home view is shown, so that releases there no longer arm
          // targets.
          scene.onStageTouch(Touch::release, {});
          inventory.hide();
          views.show("hom");
      }) {
    declareViews();
    declarePanels();
    scene.onStageTouch(Touch::release, [this] { leaveObject(); });
}

}  // namespace pellix
