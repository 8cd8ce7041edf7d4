/*
 * Checks where tweens stand after a given time, and how often they report their end through a
 * callback that raises a counter. The expected positions follow from the ease, the delay and the
 * time run.
 */
#include "engine/EngineTest.h"

namespace engine {
namespace {

class TweenTest : public EngineTest {
protected:
    Action Tally() {
        return [this] { ++calls; };
    }

    GameObject& object = NewObject();
    int calls = 0;
};

TEST_F(TweenTest, EasesOutAndLandsExactlyEvenOnAHiddenObject) {
    object.SetActive(false);
    object.MoveTo({0.7f, 0, 4}, 1).OnComplete(Tally());
    RunFor(0.5f);
    // Halfway in time the default ease has covered three quarters of the way: 1 - 0.5 * 0.5 =
    // 0.75, and 0.75 * 4 = 3.
    EXPECT_NEAR(object.Position().z, 3, 1e-3f);
    RunFor(0.5f);
    // Compared exactly: the last step has to set the target itself, not a value that rounding
    // brings close to it.
    EXPECT_EQ(object.Position(), Vec3(0.7f, 0, 4));
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, AKilledOrOrphanedTweenStandsStillAndNeverCompletes) {
    object.MoveTo(kForward, 1).SetEase(Ease::Linear).OnComplete(Tally());
    GameObject& doomed = NewObject();
    doomed.ScaleTo(2, 1).OnComplete(Tally());
    RunFor(0.5f);
    object.KillTweens();
    doomed.Destroy();
    RunFor(1);
    EXPECT_NEAR(object.Position().z, 0.5f, 1e-3f);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, NoDurationCompletesAtOnceUnlessDelayed) {
    object.MoveTo(kUp, 0).OnComplete(Tally());
    EXPECT_EQ(calls, 1);
    object.MoveTo(kRight, 0).SetDelay(1).OnComplete(Tally());
    RunFor(0.5f);
    // Still where the first move put it, for even a move without duration waits out its delay.
    EXPECT_EQ(object.Position(), kUp);
    RunFor(0.5f);
    EXPECT_EQ(object.Position(), kRight);
    EXPECT_EQ(calls, 2);
}

TEST_F(TweenTest, EachStepOfASequenceStartsWhereTheLastEndedAlsoInOneLongFrame) {
    float atPeak = 0;
    Sequence(object)
        .Append(object.ScaleTo(3, 0.1f).OnComplete(Tally()))
        .AppendCallback([&] { atPeak = object.LocalScale().x; })
        .Append(object.ScaleTo(1, 0.2f).SetEase(Ease::Linear))
        .SetDelay(0.1f);
    engine.Step(0.3f);
    EXPECT_EQ(atPeak, 3);
    // Of the 0.3 seconds the delay and the first step take 0.1 each, so the second is halfway from
    // 3 to 1. It was made while the scale was still 1, and must read its start only when its turn
    // comes.
    EXPECT_NEAR(object.LocalScale().x, 2, 1e-3f);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, LoopsRestartOrSwingBackAndUnscaledOnesIgnoreThePause) {
    const Hold pause = Time::HoldPause();
    GameObject& swing = NewObject();
    swing.MoveTo(kUp, 1).SetEase(Ease::Linear).SetLoops(kForever, Loop::BackAndForth).SetUnscaled();
    Sequence(object)
        .AppendCallback(Tally())
        .Append(object.MoveTo(kUp, 1).SetEase(Ease::Linear))
        .SetLoops(kForever)
        .SetUnscaled();
    RunFor(1.25f);
    // A quarter into the second round: the swing is on its way back at 1 - 0.25, while the
    // sequence below has started over and stands at 0.25.
    EXPECT_NEAR(swing.Position().y, 0.75f, 1e-3f);
    EXPECT_NEAR(object.Position().y, 0.25f, 1e-3f);
    EXPECT_EQ(calls, 2);
}

TEST_F(TweenTest, ASpeedBasedTweenMeasuresItsWay) {
    // With SetSpeedBased the 5 is units per second, so 10 units take 2 seconds.
    const Tween ride = object.MoveTo({0, 0, 10}, 5).SetSpeedBased();
    RunFor(1.9f);
    EXPECT_TRUE(ride.IsActive());
    RunFor(0.1f);
    EXPECT_FALSE(ride.IsActive());
}

}  // namespace
}  // namespace engine
