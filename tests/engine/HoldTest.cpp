/*
 * Checks the counted claims behind pausing: first Holds and Hold by themselves, then the game
 * clock, which stands still while at least one pause is held. A claim ends by release, by
 * assignment or with its holder.
 */
#include "engine/EngineTest.h"

namespace engine {
namespace {

/// Something that pauses the game for as long as it lives.
class Pauser final : public Component {
private:
    void OnCreated() override { _pause = Time::HoldPause(); }

    // Never released by hand: it goes when the component is destroyed, and takes only its own
    // claim along.
    Hold _pause;
};

TEST(HoldTest, HoldsNestAndLetGoInAnyOrderAndOnlyOnceEach) {
    Holds holds;
    Hold first = holds.Take();
    Hold second = holds.Take();
    EXPECT_EQ(holds.Count(), 2);

    first.Release();
    first.Release();
    EXPECT_TRUE(holds.IsHeld()) << "a second release took the other holder's claim";
    Hold moved = std::move(second);
    EXPECT_FALSE(second.IsHolding());  // NOLINT(bugprone-use-after-move): a moved-from hold is empty
    EXPECT_EQ(holds.Count(), 1);
    // The new claim is taken before the old one is dropped, so the count goes from 1 to 2 and back
    // to 1.
    moved = holds.Take();
    EXPECT_EQ(holds.Count(), 1) << "a hold assigned over lets its old claim go";
    {
        const Hold inner = holds.Take();
        EXPECT_EQ(holds.Count(), 2);
    }
    moved.Release();
    EXPECT_FALSE(holds.IsHeld());
}

TEST(HoldTest, AHoldMayOutliveWhatItHeld) {
    Hold hold;
    {
        Holds holds;
        hold = holds.Take();
    }
    // The hold notices that its Holds is gone, and releasing it afterwards does nothing.
    EXPECT_FALSE(hold.IsHolding());
    hold.Release();
}

class PauseTest : public EngineTest {};

TEST_F(PauseTest, TheGameRunsAgainOnlyOnceEveryPauseHasLetGoAndTheDebugFactorSurvivesIt) {
    Time::SetDebugFactor(2);
    Hold notice = Time::HoldPause();
    Hold prompt = Time::HoldPause();
    RunFrames();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(Time::Delta(), 0);

    notice.Release();
    RunFrames();
    EXPECT_TRUE(Time::IsPaused());
    EXPECT_EQ(Time::Delta(), 0) << "one of two pauses let the game run";

    prompt.Release();
    RunFrames();
    // The factor set before the pauses applies again, so a frame lasts 2/60 of a second.
    EXPECT_EQ(Time::Scale(), 2);
    EXPECT_FLOAT_EQ(Time::Delta(), 2 * kFrame);
}

TEST_F(PauseTest, APauserDestroyedWhileItPausesLetsGoOfItsPauseAlone) {
    GameObject& notice = NewObject();
    notice.Add<Pauser>();
    GameObject& prompt = NewObject();
    prompt.Add<Pauser>();
    RunFrames();

    notice.Destroy();
    RunFrames(2);
    EXPECT_TRUE(Time::IsPaused());
    prompt.Destroy();
    RunFrames(2);
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace engine
