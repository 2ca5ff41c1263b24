/*
 * Runs coroutines on a component and compares the frame numbers at which they made a note with
 * those expected. A routine's first step runs inside startRoutine at frame 0, and runFrames then
 * moves the scene on, at 60 frames to the second. Stopping, destroying, freezing and switching off
 * happen between frames or inside a step, as each case needs.
 */
#include "engine/test_scene.h"

namespace {

class Routines : public SceneTest {
protected:
    void note() { notedFrames.push_back(scene.time().frame); }

    Routine noteAfter(double duration) {
        co_await seconds(duration);
        note();
    }

    Routine noteEveryFrame() {
        // The wait stands in the loop's last clause, so the first note is made before any waiting.
        for (;; co_await endOfFrame()) note();
    }

    Routine stopItself() {
        co_await endOfFrame();
        const std::vector<int> local(100, 7);
        owner.stopRoutine("self");
        // The vector lives in the coroutine's own frame, so reading it after the stop shows that
        // the frame is kept until the step ends. The note after the next wait is never reached.
        if (local.back() == 7) note();
        co_await endOfFrame();
        note();
    }

    Routine nest() {
        co_await noteAfter(0.5);
        note();
        co_await noteAfter(0.5);
    }

    Puppet& owner = addRoot().add<Puppet>();
    std::vector<std::int64_t> notedFrames;
};

using testing::ElementsAre;

TEST_F(Routines, FirstStepRunsInsideTheStartAndThenOncePerFrame) {
    owner.startRoutine(noteEveryFrame());
    runFrames(2);
    EXPECT_THAT(notedFrames, ElementsAre(0, 1, 2));
}

TEST_F(Routines, SecondsBecomeWholeFramesWithoutRoundingSlips) {
    // Widened to double, 0.1F makes slightly more than 6 frames and must not become 7, and 0.35F
    // makes slightly less than 21. 0.26 makes 15.6, which goes up to 16, and a wait of zero still
    // takes one frame.
    for (const double duration : {0.0, double{0.1F}, double{0.35F}, 0.26, 1.0}) owner.startRoutine(noteAfter(duration));
    runFrames(60);
    EXPECT_THAT(notedFrames, ElementsAre(1, 6, 16, 21, 60));
}

TEST_F(Routines, SecondsStandStillWhileTheTimeScaleIsZero) {
    owner.startRoutine(noteAfter(1));
    scene.setTimeScale(0);
    runFrames(100);
    scene.setTimeScale(1);
    runFrames(60);
    EXPECT_THAT(notedFrames, ElementsAre(160));
}

TEST_F(Routines, OneThatStopsItselfFinishesItsStep) {
    owner.startRoutine(stopItself(), "self");
    runFrames(3);
    EXPECT_THAT(notedFrames, ElementsAre(1));
    EXPECT_FALSE(owner.isRoutineRunning("self"));
}

TEST_F(Routines, AnAwaitedRoutineHandsBackAtOnceAndStopsWithItsCaller) {
    owner.startRoutine(nest(), "nest");
    runFrames(40);
    owner.stopRoutine("nest");
    runFrames(40);
    // The inner note and the caller's own both fall on frame 30. The second wait would end at
    // frame 60, but the stop at frame 40 ends it along with its caller.
    EXPECT_THAT(notedFrames, ElementsAre(30, 30));
}

TEST_F(Routines, GoOnWhileSwitchedOffAndEndWithTheirOwner) {
    owner.startRoutine(noteEveryFrame());
    owner.object().setActive(false);
    runFrames();
    // Destruction waits for the frame to run, so the routine still makes its note in frame 2 and
    // then ends.
    owner.object().destroy();
    runFrames(3);
    EXPECT_THAT(notedFrames, ElementsAre(0, 1, 2));
}

TEST_F(Routines, OneStartedWhileItsOwnerIsBeingDestroyedEndsWithIt) {
    struct Mourner : Component {
        std::function<void()> lastStep;
        void onDestroy() override { lastStep(); }
    };
    // Runs in the middle of the owner's destruction. If the new routine outlived it, a note would
    // follow one frame later.
    owner.object().add<Mourner>().lastStep = [&] { owner.startRoutine(noteAfter(0)); };
    owner.object().destroy();
    runFrames(3);
    EXPECT_THAT(notedFrames, testing::IsEmpty());
}

TEST_F(Routines, AFreezeHoldsEveryOtherComponent) {
    auto& exempt = addRoot().add<Puppet>();
    int steps = 0;
    owner.everyFrame = [&] { ++steps; };
    owner.startRoutine(noteEveryFrame());
    exempt.startRoutine(noteAfter(0.05));
    scene.freezeAllBut(exempt);
    runFrames(5);
    scene.unfreeze();
    runFrames();
    // The owner notes frame 0 on starting and then stands still, while the exempt routine's 0.05
    // seconds end at frame 3. Frame 6 is the first after the thaw, and the only one in which the
    // owner's update runs.
    EXPECT_THAT(notedFrames, ElementsAre(0, 3, 6));
    EXPECT_EQ(steps, 1);
}

} // namespace
