/*
 * Plays small made-up layouts on a Stage and checks what its clips do and in which order. Touches,
 * calls on clips and time passed with advance go in; handlers write words to a log, and comparing
 * the whole log shows order, repeats and omissions at once. Other tests read the draw list to see
 * whether anything changed, where, and which sprites must be painted again. Clips come and go with
 * the frames of their parent, and what they own has to go with them.
 */
#include "stage/stage.h"

#include <gtest/gtest.h>

#include "support/layouts.h"

namespace pellix {
namespace {

/// Two views. "a" has a prop of three frames, whose lid spans frames 1 and 2 and whose key lies on frame 2, and a
/// small button beside it. A cover over everything, hidden, stays across the views.
ClipLayout twoViews() {
    // The lid covers 150 to 250 across and 100 to 200 down on the stage. So (160, 110) touches lid
    // and prop, while (110, 110) touches prop alone, and the touch tests rely on this.
    ClipLayout prop = square("prop", {100, 100}, 3);
    prop.parts.push_back(child(square("lid", {50, 0}, 2), frameBit(1) | frameBit(2)));
    prop.parts.push_back(child(square("key", {0, 200}), frameBit(2)));
    const ClipLayout small{.name = "small", .position = {600, 100}, .parts = {picture({-5, -5, 10, 10})}};
    const ClipLayout cover{.name = "cover", .visible = false, .blocks = true, .parts = {picture(stageRect)}};
    return {.frameCount = 2,
            .labels = {{"a", 1}, {"b", 2}},
            .parts = {child(prop, frameBit(1)), child(small, frameBit(1)), child(cover)}};
}

class StageTest : public testing::Test {
protected:
    Action note(const std::string& text) {
        return [this, text] { log += text + ' '; };
    }
    void tap(Point point) {
        stage.press(point);
        stage.release(point);
    }

    // The order of these members counts: C++ initialises them from top to bottom, stage is built
    // from layout, and root refers into stage.
    ClipLayout layout = twoViews();
    Stage stage{layout};
    Clip& root = stage.root();
    std::string log;
};

TEST_F(StageTest, AViewRunsItsScriptThenThoseOfChildrenStillOnFrameOne) {
    root.onFrame("a", [&] {
        root["prop"].onFrame(1, note("prop1"));
        root["prop"].onFrame(2, note("prop2"));
        root["small"].onFrame(1, note("small1"));
        root["prop"].show(2);
        root["prop"].show(2);
        log += "view ";
    });
    root.enter("a");
    // Showing frame 2 twice runs its script once. "prop1" is missing because prop has left frame 1
    // by the time the children get their turn.
    EXPECT_EQ(log, "prop2 view small1 ");
}

TEST_F(StageTest, AScriptThatShowsAnotherViewLeavesItsChildrenUnstarted) {
    root.onFrame("a", [&] {
        root["small"].onFrame(1, note("small1"));
        // Entering "b" removes small while the script of "a" is still running, so the script just
        // given to small must never run.
        root.enter("b");
    });
    root.onFrame("b", note("b"));
    root.enter("a");
    EXPECT_EQ(log, "b ");
}

TEST_F(StageTest, ChildrenLastAsLongAsTheirFramesAndNoLongerThanTheView) {
    root["prop.lid"].show(2);
    root["cover"].reveal();
    root["prop"].show(2);
    // One lid spans frames 1 and 2 of prop, so it keeps its own frame when prop moves on.
    EXPECT_EQ(root["prop.lid"].frame(), 2);
    const ClipRef key = root["prop.key"];
    root["prop"].show(3);
    EXPECT_EQ(key.get(), nullptr);

    // The root is on "a" already, yet entering it makes prop anew, back on frame 1. The cover
    // belongs to both views and stays revealed.
    root.enter("a");
    EXPECT_EQ(root["prop"].frame(), 1);
    EXPECT_TRUE(root["cover"].visible());
}

TEST_F(StageTest, WhatTheArtLacksFailsLoudly) {
    EXPECT_THROW(root["prop.key"], ArtMismatch);
    EXPECT_THROW(root["prop"].show(4), ArtMismatch);
    EXPECT_THROW(root.enter("c"), ArtMismatch);
    EXPECT_THROW(root["prop"].setText("7"), ArtMismatch);
}

TEST_F(StageTest, PlayingStepsOneFrameATickAndWraps) {
    root["prop"].onFrame(1, [&] { root["prop"].stop(); });
    root["prop"].playFrom(2);
    stage.advance(frameTick);
    EXPECT_EQ(root["prop"].frame(), 3);
    // The first of these ticks wraps from 3 to 1, where the script stops the clip. Without the
    // stop, five ticks would end on frame 2.
    stage.advance(frameTick * 5);
    EXPECT_EQ(root["prop"].frame(), 1);
}

TEST_F(StageTest, ATouchGoesToTheTopmostTakerThenItsParentsThenTheStage) {
    root["prop"].onPress(note("prop"));
    root["prop"].onPress(note("prop"));
    root.onStageTouch(Touch::press, note("stage"));
    tap({160, 110});
    root["prop.lid"].onPress(note("lid"));
    tap({160, 110});
    root["cover"].reveal();
    tap({160, 110});
    root["cover"].setTouchable(false);
    tap({110, 110});
    // Tap by tap: "prop stage", as the lid has no handler yet and the second onPress replaced the
    // first; "lid prop stage"; "stage" alone under the blocking cover; "prop stage" once the cover
    // lets touches through.
    EXPECT_EQ(log, "prop stage lid prop stage stage prop stage ");
}

TEST(Raise, RaisedClipsShareOutTheirPlacesOnEveryFrameTheLastInFront) {
    ClipLayout cover = square("top");
    cover.blocks = true;
    const ClipLayout layout{.frameCount = 2,
                            .parts = {child(square("a")), child(square("b")), child(square("c")), child(cover)}};
    Stage stage(layout);
    Clip& root = stage.root();
    const auto order = [&root] {
        std::string names;
        for (const Clip::Content& entry : root.content()) {
            names += entry.child->name();
        }
        return names;
    };
    root["c"].raise();
    root["a"].raise();
    // The raised clips a and c share out the first and third places, which they held between them,
    // with the last raised in front. The others, b and top, do not move.
    EXPECT_EQ(order(), "cbatop");
    std::string pressed;
    root["a"].onPress([&] { pressed += 'a'; });
    root["c"].onPress([&] { pressed += 'c'; });
    stage.press({50, 50});
    stage.release({50, 50});
    EXPECT_EQ(pressed, "");  // `top` lies over them all
    root["top"].setTouchable(false);
    stage.press({50, 50});
    EXPECT_EQ(pressed, "a");

    root.show(2);
    EXPECT_EQ(order(), "cbatop");
    root["c"].raise();
    EXPECT_EQ(order(), "abctop");
}

TEST_F(StageTest, AClickNeedsPressAndReleaseOnOneClipWhichIsPaddedToAFinger) {
    Clip& small = root["small"];
    small.onClick(note("click"));
    small.on(Touch::over, note("over"));
    small.on(Touch::out, note("out"));
    tap({639, 139});
    tap({641, 100});
    stage.press({600, 100});
    stage.move({900, 100});
    stage.release({900, 100});
    stage.press({900, 100});
    stage.press({600, 100});  // a second finger
    stage.release({600, 100});
    stage.press({600, 100});
    stage.cancelTouch();
    // The first tap gives "over click out" and the second, at 41 from the centre, misses. Sliding
    // off gives "over out" without a click, the second finger adds nothing, and the cancelled
    // touch gives "over out".
    EXPECT_EQ(log, "over click out over out over out ");
}

TEST_F(StageTest, AllThatAClipOwnsEndsWithItEvenIfItRemovesItself) {
    Clip& prop = root["prop"];
    prop.after(10ms, note("delay"));
    prop.every(10ms, note("interval"));
    prop.onTick(note("tick"));
    prop.onStageTouch(Touch::release, note("release"));
    prop.slideTo({0, 0}, 10ms, note("tween"));
    prop.onPress([&] {
        // This removes prop while its own handler runs. The clip has to stay alive until the
        // handler returns, as the next line still reads its name.
        root.enter("b");
        log += prop.name();
    });
    tap({110, 110});
    stage.advance(1s);
    EXPECT_EQ(log, "prop");
    EXPECT_EQ(stage.idleTime(), std::nullopt);
}

TEST_F(StageTest, ADetachedClipTakesAllThatItAndItsChildrenOwnOffTheStage) {
    ClipLayout door = square("door", {300, 300});
    door.parts.push_back(child(square("knob", {10, 10})));
    Clip& attached = root.attach(door, "door");
    attached.onPress(note("press"));
    attached.onTick(note("tick"));
    attached.onStageTouch(Touch::release, note("release"));
    attached.slideTo({0, 0}, 10ms, note("tween"));
    // This timer belongs to the child, so detaching has to reach the whole tree under the door.
    attached["knob"].after(10ms, note("delay"));
    root.detach(attached);
    tap({350, 350});
    stage.advance(1s);
    EXPECT_EQ(log, "");
    EXPECT_EQ(root.find("door"), nullptr);
    EXPECT_EQ(stage.idleTime(), std::nullopt);
}

TEST_F(StageTest, DelaysRunByDueTimeThenByOrderOfStarting) {
    root.after(20ms, note("c"));
    const TimerId interval = root.every(10ms, note("i"));
    root.after(10ms, [&] { root.after(0ms, note("zero")); });
    root.after(10ms, note("b"));
    root.after(25ms, [&] { root.cancel(interval); });
    EXPECT_EQ(stage.idleTime(), 10ms);
    stage.advance(1s);
    // At 10 ms, zero is due at once but was started last, so it follows b. At 20 ms, c was started
    // before the interval and goes first. The cancel at 25 ms comes before a third "i".
    EXPECT_EQ(log, "i b zero c i ");
}

TEST_F(StageTest, ATweenEndsOnItsTargetAndYieldsAPropertyToANewerOne) {
    Clip& prop = root["prop"];
    prop.tween({.x = 550.05, .alpha = 0.3, .duration = 1s, .done = note("first")});
    prop.tween({.y = 0, .duration = 1s, .done = note("replaced")});
    stage.advance(500ms);
    // This takes x from the first tween and y from the second. The second has nothing left, so its
    // done never runs; the first still has alpha to finish and reports at 1 s.
    prop.slideTo({-24.9, 319.4}, 100ms, note("second"));
    stage.advance(500ms);
    EXPECT_EQ(prop.position(), (Point{-24.9, 319.4}));
    EXPECT_EQ(prop.alpha(), 0.3);
    EXPECT_EQ(log, "second first ");
}

TEST_F(StageTest, APulseRestsBeforeEachTurn) {
    Clip& prop = root["prop"];
    prop.tween({.scale = 2, .duration = 500ms, .endless = true, .repeatDelay = 200ms, .yoyo = true});
    for (const double scale : {2.0, 1.0, 2.0}) {
        stage.advance(500ms);
        EXPECT_EQ(prop.scale(), scale);
        stage.advance(200ms);
        EXPECT_EQ(prop.scale(), scale);
    }
}

TEST_F(StageTest, RotationFoldsAndMovesTheBounds) {
    Clip& small = root["small"];
    Clip& prop = root["prop"];
    small.moveTo({50, 150});
    EXPECT_FALSE(prop.overlaps(small));
    prop.setRotation(450);
    EXPECT_EQ(prop.rotation(), 90);
    // Turned by 90 degrees about (100, 100), the square of prop covers 0 to 100 across instead of
    // 100 to 200, which takes in small at (50, 150).
    EXPECT_TRUE(prop.overlaps(small));
    prop.setRotation(270);
    EXPECT_EQ(prop.rotation(), -90);
}

TEST_F(StageTest, NothingIsDrawnAndNobodyWakesWhileNothingSeenChanges) {
    EXPECT_NE(stage.takeChanges(), nullptr);
    // The cover is hidden, so even an endless tween on it must neither change the draw list nor
    // ask for a wake-up.
    root["cover"].tween({.scale = 2, .duration = 1s, .endless = true});
    root.enter("a");
    stage.advance(5s);
    EXPECT_EQ(stage.takeChanges(), nullptr);
    EXPECT_EQ(stage.idleTime(), std::nullopt);

    root["small"].setGlow(Glow{.radius = 7});
    const DrawList* list = stage.takeChanges();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->at(list->size() - 2).silhouette);
    EXPECT_FALSE(list->back().silhouette);
}

TEST_F(StageTest, OnlyWhereSpritesComeGoOrMoveHasToBeRepainted) {
    const DrawList before = stage.drawList();
    root["small"].setX(604);
    root["prop"].show(2);
    // The key appears with frame 2. The picture of small moves from 595 to 605 to 599 to 609, and
    // one area 14 wide covers both places.
    const std::vector<Rect> expected{{100, 300, 100, 100}, {595, 95, 14, 10}};
    EXPECT_EQ(changedAreas(before, stage.drawList()), expected);
}

TEST(Overdraw, OnlyWhatComesOnTopIsDrawnOverAndWhatLiesAboveIsPaintedAnew) {
    const auto at = [](double left, PictureId picture = 1) {
        return Sprite{.picture = picture, .box = {left, 0, 10, 10}};
    };
    const Rect area{0, 0, 10, 10};
    struct Case {
        const char* what;
        DrawList before;
        DrawList after;
        Overdraw expected;
    };
    // In the second case the new sprite goes in below the one at 5, so painting starts at 1, and
    // the strip from 5 to 10, where the upper sprite already lies, is a hole to paint anew. In the
    // last case the change is outside the area, and 2, past the end of the list, leaves nothing to
    // paint.
    const std::vector<Case> cases{
        {"one on top", {at(0), at(50)}, {at(0), at(50), at(5, 2)}, {.from = 2}},
        {"one between", {at(0), at(5)}, {at(0), at(2, 2), at(5)}, {.from = 1, .holes = {{5, 0, 5, 10}}}},
        {"the lowest changed", {at(0), at(5)}, {at(0, 2), at(5)}, {}},
        {"one elsewhere changed", {at(0), at(50)}, {at(0), at(50, 2)}, {.from = 2}},
    };
    for (const Case& test : cases) {
        const Overdraw overdraw = overdrawIn(test.before, test.after, area);
        EXPECT_EQ(overdraw.from, test.expected.from) << test.what;
        EXPECT_EQ(overdraw.holes, test.expected.holes) << test.what;
    }
}

}  // namespace
}  // namespace pellix
