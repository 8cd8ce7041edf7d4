/*
 * Drives small coroutines from a component and checks when each one goes on and what ends it. The
 * coroutines report by raising an int they are given a pointer to, so a test reads their progress
 * as a number after it has run some frames or seconds.
 */
#include "engine/EngineTest.h"

namespace engine {
namespace {

class Host final : public Component {};

Routine CountEvery(Wait wait, int* count) {
    while (true) {
        // Counting comes before waiting, so the count is one more than the number of waits that
        // have ended.
        ++*count;
        co_await wait;
    }
}

Routine StopAtOnce(RoutineHandle* self, int* count) {
    // The caller's handle is assigned only once StartRoutine returns, which is after this first
    // step. Without the wait, Stop would be called on a handle not yet filled.
    co_await NextFrame();
    self->Stop();
    // This still runs after Stop, but the await below never gets to start CountEvery, so the count
    // stays at 1.
    ++*count;
    co_await CountEvery(NextFrame(), count);
}

Routine Throw() {
    co_await NextFrame();
    throw std::runtime_error("lame horse");
}

Routine CountAfter(Routine inner, int* count) {
    co_await std::move(inner);
    ++*count;
}

Routine Walk(Handle<GameObject> walker, const bool* gateOpen) {
    co_await Until([&] { return *gateOpen; });
    co_await walker->MoveTo(kForward, 1);
}

class RoutineTest : public EngineTest {
protected:
    Host& host = NewObject().Add<Host>();
    int count = 0;
};

TEST_F(RoutineTest, TheFirstStepRunsAtOnceAndOnlyUnscaledWaitsEndWhilePaused) {
    int unscaled = 0;
    host.StartRoutine(CountEvery(Seconds(1), &count));
    host.StartRoutine(CountEvery(UnscaledSeconds(1), &unscaled));
    EXPECT_EQ(count, 1);
    RunFor(2);
    const Hold pause = Time::HoldPause();
    RunFor(2);
    EXPECT_EQ(count, 3);
    // One at the start, two in the first two seconds and two more during the pause.
    EXPECT_EQ(unscaled, 5);
}

TEST_F(RoutineTest, EndOfFrameComesOnceAFrame) {
    host.StartRoutine(CountEvery(EndOfFrame(), &count));
    RunFrames(3);
    EXPECT_EQ(count, 4);
}

TEST_F(RoutineTest, EndsWithItsHostsObjectButNotWhenTheHostIsDisabled) {
    const RoutineHandle routine = host.StartRoutine(CountEvery(NextFrame(), &count));
    host.SetEnabled(false);
    RunFrames();
    host.Object().SetActive(false);
    host.Object().SetActive(true);
    EXPECT_FALSE(routine.IsRunning());

    host.StartRoutine(CountEvery(NextFrame(), &count));
    host.Object().Destroy();
    RunFrames(3);
    // One from the first start, one from the frame with the host disabled and one from the second
    // start.
    EXPECT_EQ(count, 3);
}

TEST_F(RoutineTest, StoppedFromInsideItRunsToItsNextWait) {
    RoutineHandle self;
    self = host.StartRoutine(StopAtOnce(&self, &count));
    RunFrames(5);
    EXPECT_EQ(count, 1);
}

TEST_F(RoutineTest, AFailureEndsTheRoutinesThatAwaitIt) {
    host.StartRoutine(CountAfter(Throw(), &count));
    RunFrames(3);
    EXPECT_EQ(count, 0);
    expectedFailures = 1;
}

TEST_F(RoutineTest, AWaitForATweenEndsWhenItsTargetIsDestroyed) {
    GameObject& walker = NewObject();
    bool gateOpen = false;
    host.StartRoutine(CountAfter(Walk(walker, &gateOpen), &count));
    RunFor(2);
    gateOpen = true;
    RunFor(0.5f);
    EXPECT_EQ(count, 0);
    walker.Destroy();
    RunFrames(2);
    EXPECT_EQ(count, 1);
}

}  // namespace
}  // namespace engine
