/*
 * Lays out the five views of the ravine and hands them to views together with restoreRavine, which
 * brings the bridge, the doors and the logs back to the state the flags record.
 */
#include "levels/level2/level2.h"

namespace pellix {

void level2::declareRavine() {
    const auto wholeRavine = [this] {
        clickTo("doo1", "bg1");
        clickTo("woh", "zoom27");
        clickTo("wohit", "zoom2");
        if (use[7]) {
            clickTo("doo2", "zoom3");
        }
    };
    const auto porch = [this] {
        clickTo("doorhit", "zoom4", use[22]);
        at("do2").onFrame(3, [this] { clickTo("do2.do2hit", "bg2"); });
    };
    const auto doorLock = [this] {
        target("hitstobj15");
        leadsOn(at("do2"), "zoom3");
    };

    const std::vector<Views::View> ravine{
        {"zoom1", "", wholeRavine},
        {"zoom2", "zoom1", [this] { target("hitstobj1"); }},
        {"zoom3", "zoom1", porch},
        {"zoom4", "zoom3", doorLock},
        {"zoom27", "zoom1", [this] { offer(at("cg.cg1.thing21")); }},
    };
    views.add([this] { restoreRavine(); }, ravine);
}

void level2::restoreRavine() {
    currentbg();
    // The bridge follows the unbroken run of flags from use[1]: with 1 to 3 set it ends on frame
    // 4, and a flag beyond a gap does not count.
    for (int laid = 1; use[laid] && laid <= 7; ++laid) {
        at("bridge").show(laid + 1);
    }
    restore("do2", {{use[22], 3}});
    restore("lodgedoor", {{use[13], 2}});
    hideTakenLogs();
}

}  // namespace pellix
