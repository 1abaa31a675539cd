/*
 * Fills a table that maps the names "level1" to "level8" to functions that each build one level.
 * Nothing is built here: a level comes into being only when its entry is called with a scene and
 * the shell.
 */
#include "game/game.h"

#include "levels/level1/level1.h"
#include "levels/level2/level2.h"
#include "levels/level3/level3.h"
#include "levels/level4/level4.h"
#include "levels/level5/level5.h"
#include "levels/level6/level6.h"
#include "levels/level7/level7.h"
#include "levels/level8/level8.h"

namespace pellix {
namespace {

template <class LevelClass>
std::unique_ptr<Playable> create(Clip& scene, Shell& shell) {
    return std::make_unique<LevelClass>(scene, shell);
}

}  // namespace

LevelTable allLevels() {
    LevelTable levels;
    levels["level1"] = create<level1>;
    levels["level2"] = create<level2>;
    levels["level3"] = create<level3>;
    levels["level4"] = create<level4>;
    levels["level5"] = create<level5>;
    levels["level6"] = create<level6>;
    levels["level7"] = create<level7>;
    levels["level8"] = create<level8>;
    return levels;
}

}  // namespace pellix
