/*
 * Follows the golden pit through its steps: when it may appear, which pit it covers, what its dig
 * pays, and how it leaves or survives a restart. The tests set the number of pits dug and the
 * level clock, then let frames run so that the manager can place the golden pit over an ordinary
 * one. That pit is switched off meanwhile and comes back with its default reward, whether the
 * golden one was dug or ran out of time. The saved record carries the current step and the end of
 * its window, so most checks compare it with the scene.
 */
#include "rewarded/golden/GoldenPit.h"

#include <chrono>

#include "ads/offers/RewardedPanel.h"
#include "core/inventory/InventoryHelper.h"
#include "core/save/SaveFile.h"
#include "economy/pits/Pit.h"
#include "engine/ui/Button.h"
#include "level/nuggets/GoldenNugget.h"
#include "platform/WallClock.h"
#include "platform/desktop/DesktopAdverts.h"
#include "support/GameTest.h"

namespace rewarded {
namespace {

using namespace std::chrono_literals;

constexpr float kWholeAdvert = platform::DesktopAdverts::kDuration + 0.2f;
/// Texas's first golden pit, and the delay and window of its steps.
constexpr float kFirstShow = 240;
constexpr float kStays = 90;
constexpr float kSecondDelay = 420;

class GoldenPitTest : public support::GameTest {
protected:
    static float& Clock() { return SaveFile::Instance().adsTimeOnLevel(); }
    static GoldenPitSaveData& Saved() { return SaveFile::Instance().goldenPitSaveData(); }
    static GoldenPitManager& Manager() { return The<GoldenPitManager>(); }
    static economy::Pit& Pit(int number) {
        return Thing("pits").Child("Pit " + std::to_string(number)).Get<economy::Pit>();
    }
    // Searches from the scene root and not from the pits, so that a nugget counts wherever in the
    // scene it hangs.
    static int Nuggets() { return Count(Thing("pits").SceneRoot().FindAllInChildren<level::GoldenNugget>()); }
    static ads::RewardedOfferView& Offer() { return The<ads::RewardedPanel>().RewardedOfferView(); }

    // The save is filled in before play begins, with `arrange` last so that it can override the
    // shovel or the count.
    void StartDugUp(int dug, const Action& arrange = {}) {
        Start([&] {
            SaveFile::Instance().playerItems = InventoryItemsFlags::Shovel;
            SaveFile::Instance().pitsData().DugUpCount = dug;
            if (arrange) arrange();
        });
    }
    /// Walks into the golden pit, takes its offer for a video and waits for the dig; returns the nuggets thrown.
    int DigGolden() {
        GoldenPit* golden = Manager().Current();
        if (!golden) {
            // The fatal assertions of the test library need a function that returns void, so this
            // one records the failure and returns 0 by hand.
            ADD_FAILURE() << "no golden pit";
            return 0;
        }
        // Kept from before the dig, because the golden pit is gone afterwards and its pit could no
        // longer be asked of it.
        economy::Pit& under = *golden->Pit();
        WalkTo(golden->Object());
        EXPECT_TRUE(RunUntil([] { return Offer().IsOpened(); }, 2));
        if (!Offer().IsOpened()) return 0;
        // Only the difference is returned, so nuggets left lying from an earlier dig do not count.
        const int before = Nuggets();
        Tap(Offer().Window().AcceptButton());
        RunFor(kWholeAdvert);
        EXPECT_TRUE(RunUntil([&] { return under.State() == economy::PitState::DugUp; }, 6));
        return Nuggets() - before;
    }
};

TEST_F(GoldenPitTest, OnceThreePitsAreDugItComesOnTheNearestPitAndItsDigPaysTheStepsOwnRange) {
    StartDugUp(2);
    // Ten seconds past the first show time, so the two dug pits are the one thing that holds it
    // back.
    Clock() = kFirstShow + 10;
    RunFor(1);
    EXPECT_EQ(Manager().Current(), nullptr);

    WalkTo(Pit(3).Position() + kRight * 2.f);
    SaveFile::Instance().pitsData().DugUpCount = 3;
    economy::Pit* nearest = Manager().SearchPit();
    // Asked before frames run, so the choice is checked apart from the golden pit's appearance.
    EXPECT_EQ(nearest, &Pit(3));
    RunFor(0.5f);
    GoldenPit* golden = Manager().Current();
    ASSERT_NE(golden, nullptr);
    EXPECT_EQ(golden->Pit(), &Pit(3));
    EXPECT_FALSE(Pit(3).Object().IsActive());
    EXPECT_TRUE(Saved().IsShowing);
    EXPECT_NEAR(Saved().ChangeStateTime, Clock() + kStays, 1);

    const int first = DigGolden();
    // From 15 to 20 nuggets, as the upper bound is exclusive.
    EXPECT_GE(first, 15);
    EXPECT_LT(first, 21);
    EXPECT_TRUE(Pit(3).Object().IsActive());
    // The golden range must not stay behind on the ordinary pit, or its later digs would pay it
    // too.
    EXPECT_EQ(Pit(3).RewardSpawner().Reward(), economy::PitRewardSpawner::kDefaultReward);
    EXPECT_FALSE(Saved().IsShowing);
    EXPECT_EQ(Saved().CurrentIndex, 1);
    EXPECT_NEAR(Saved().ChangeStateTime, Clock() + kSecondDelay, 1);
    RunFor(0.5f);
    EXPECT_EQ(Manager().Current(), nullptr);

    // The next one, on another pit, pays the second step's range even though the placements are tuned remotely.
    Clock() = Saved().ChangeStateTime;
    RunFor(0.5f);
    ASSERT_NE(Manager().Current(), nullptr);
    EXPECT_NE(Manager().Current()->Pit(), &Pit(3));
    const int second = DigGolden();
    EXPECT_GE(second, 20);
    EXPECT_LT(second, 26);
}

TEST_F(GoldenPitTest, AtTheEndOfItsWindowItWaitsForTheHeroToStepOutAndGivesThePitBack) {
    StartDugUp(3);
    Clock() = kFirstShow;
    RunFor(0.5f);
    ASSERT_NE(Manager().Current(), nullptr);
    economy::Pit& under = *Manager().Current()->Pit();
    const Vec3 start = Hero().Position();
    WalkTo(Manager().Current()->Object());
    ASSERT_TRUE(RunUntil([] { return Offer().IsOpened(); }, 2));

    // The window opened at 240 and ends at about 330. Adding 90 to a clock that has already run on
    // since then puts it past that end, with the offer still open.
    Clock() += kStays;
    RunFor(1);
    EXPECT_NE(Manager().Current(), nullptr);
    EXPECT_TRUE(Offer().IsOpened());

    // Closing the offer is not enough: the hero still stands in the pit, and it goes once he has
    // walked out.
    hands.Tap({20, 20});  // On the dimmed screen, beside the window.
    RunFor(0.5f);
    EXPECT_FALSE(Offer().IsOpened());
    EXPECT_NE(Manager().Current(), nullptr);
    WalkTo(start);
    RunFor(0.5f);
    EXPECT_EQ(Manager().Current(), nullptr);
    EXPECT_FALSE(Offer().IsOpened());
    EXPECT_TRUE(under.Object().IsActive());
    EXPECT_TRUE(under.IsActive());
    EXPECT_EQ(under.RewardSpawner().Reward(), economy::PitRewardSpawner::kDefaultReward);
    // A step that ran out unused is spent just like one that was dug.
    EXPECT_EQ(Saved().CurrentIndex, 1);
    EXPECT_FALSE(Saved().IsShowing);
}

TEST_F(GoldenPitTest, OneLeftStandingComesBackAfterARestartAndWaitsWhileNoPitIsThere) {
    StartDugUp(3);
    Clock() = kFirstShow;
    RunFor(0.5f);
    ASSERT_TRUE(Saved().IsShowing);
    const float windowEnd = Saved().ChangeStateTime;
    Restart();
    ASSERT_NE(Manager().Current(), nullptr);
    // Compared exactly: the restart resumes the old window and does not grant a new one.
    EXPECT_EQ(Saved().ChangeStateTime, windowEnd);

    // Every pit dug up and hidden when the game starts: it waits for one to come back, within its window.
    for (auto& [id, record] : SaveFile::Instance().pitsData().PitsData) record->State = PitState::Hidden;
    // The record claims a golden pit is showing, with a fresh window, while no pit is there to
    // carry it.
    Saved().IsShowing = true;
    Saved().ChangeStateTime = Clock() + kStays;
    Restart();
    RunFor(1);
    EXPECT_EQ(Manager().Current(), nullptr);
    EXPECT_TRUE(Saved().IsShowing);
    // Hidden pits come back by the wall clock, while the window is measured on the level clock.
    // Skipping the first leaves the second alone, so the 90 seconds are still running when a pit
    // returns.
    dynamic_cast<platform::SimulatedClock&>(Shared<platform::WallClock>()).Skip(6min);
    EXPECT_TRUE(RunUntil([] { return Manager().Current() != nullptr; }, 3));
    // The wait did not use up the step.
    EXPECT_EQ(Saved().CurrentIndex, 0);
}

}  // namespace
}  // namespace rewarded
