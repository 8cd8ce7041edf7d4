/*
 * Plays the golden pig from its appearance on the level clock to its payout, after one plain test
 * of the reward arithmetic. The played tests write the saved clock up to the pig's due time and
 * let frames run so that the spot reacts. Where a payout is checked, the hero then chases the pig
 * down, and a button of the window that opens is pressed. The expected amounts come from the
 * spot's own base reward, and the saved record shows whether the next step was set up.
 */
#include "rewarded/pig/RvPig.h"

#include "ads/offers/RewardedPanel.h"
#include "core/currencies/Currencies.h"
#include "core/popups/UpgradeWatcher.h"
#include "core/save/SaveFile.h"
#include "engine/ui/Button.h"
#include "level/player/Player.h"
#include "platform/desktop/DesktopAdverts.h"
#include "support/GameTest.h"

namespace rewarded {
namespace {

// Slightly longer than the advert itself, so that it has ended when the run of frames returns.
constexpr float kWholeAdvert = platform::DesktopAdverts::kDuration + 0.2f;
/// Texas's pig: its first delay and its second.
constexpr float kFirstDelay = 180;
constexpr float kSecondDelay = 300;
constexpr float kChaseTimeout = 30;

TEST(GoldenPigRewardsTest, AShareOfWhatTheChestsPayWithinItsBoundsAndTwiceThatForAVideo) {
    const RvPigSpotSettings settings;
    // The share is 30 percent, held between 100 and 2000: 10000 would give 3000 and is cut to
    // 2000, while 100 would give 30 and is raised to 100. For 1666 the share of 499.8 drops its
    // fraction first and is doubled after, hence 998 and not 999.
    const struct {
        int base, free, full;
    } cases[] = {{1000, 300, 600}, {100, 100, 200}, {10000, 2000, 4000}, {0, 100, 200}, {1666, 499, 998}};
    for (const auto& each : cases) {
        EXPECT_EQ(settings.Rewards(each.base), std::pair(each.free, each.full)) << each.base;
    }
}

class GoldenPigTest : public support::GameTest {
protected:
    // A reference into the save, so that a test moves time by assigning to it.
    static float& Clock() { return SaveFile::Instance().adsTimeOnLevel(); }
    static RvPigSaveData& Saved() { return SaveFile::Instance().rvPigSaveData(); }
    static RvPigSpot& Spot() { return The<RvPigSpot>(); }
    static RvPigView& View() { return The<ads::RewardedPanel>().GetViewByType<RvPigView>(RewardedType::Pig); }

    /// Lets the first pig loose, and waits for its close-up to end.
    void LetLoose() {
        Clock() = Saved().ChangeStateTime;
        RunFor(0.1f);
        ASSERT_NE(Spot().Pig(), nullptr);
        ASSERT_TRUE(RunUntil([] { return !UpgradeWatcher::IsBlocked(); }, 5));
    }
    /// Runs after it until it is caught and its window is open.
    void Catch() {
        // A handle, because the pig may go while the chase still asks for its position; the hero's
        // own place then stands in as the target, and the chase ends.
        const Handle<RvPig> pig = Spot().Pig();
        ASSERT_TRUE(pig);
        ASSERT_TRUE(hands.Chase([pig] { return pig ? pig->Position() : Hero().Position(); }, kChaseTimeout,
                                [pig] { return !pig || pig->IsCaught(); }));
        ASSERT_TRUE(RunUntil([] { return View().Visible(); }, 3));
        // The caught pig is itself the item in the hero's hands, which is why the next step
        // expects them to be empty again.
        EXPECT_EQ(Hero().Get<level::Player>().Item().Get(), &pig->Object());
    }
    /// After the window closed, the pig has gone and the next one is due after the second delay.
    void ExpectNextStep() {
        RunFor(1);
        EXPECT_EQ(Spot().Pig(), nullptr);
        EXPECT_FALSE(View().Visible());
        EXPECT_FALSE(Hero().Get<level::Player>().IsHolding());
        EXPECT_FALSE(Saved().IsEnabled);
        EXPECT_EQ(Saved().CurrentIndex, 1);
        // The clock ran on during the second waited above, so the due time is compared with some
        // slack.
        EXPECT_NEAR(Saved().ChangeStateTime, Clock() + kSecondDelay, 2);
    }
};

TEST_F(GoldenPigTest, ItComesOnTheClockWithACloseUpThatLetsTheQueueGoAndCaughtItPaysItsShareForNothing) {
    Start();
    EXPECT_NEAR(Saved().ChangeStateTime, Clock() + kFirstDelay, 1);
    // After the half second that follows, the clock is still about half a second short of the due
    // time.
    Clock() = Saved().ChangeStateTime - 1;
    RunFor(0.5f);
    EXPECT_EQ(Spot().Pig(), nullptr);
    Clock() = Saved().ChangeStateTime;
    RunFor(0.5f);
    ASSERT_NE(Spot().Pig(), nullptr);
    EXPECT_TRUE(Saved().IsEnabled);
    EXPECT_TRUE(UpgradeWatcher::IsBlocked()) << "the close-up";
    ASSERT_TRUE(RunUntil([] { return !UpgradeWatcher::IsBlocked(); }, 3));

    const int money = Money();
    const auto [free, full] = RvPigSpotSettings().Rewards(Spot().BaseReward());
    Catch();
    Tap(View().PartialButton());
    ExpectNextStep();
    RunFor(1);
    EXPECT_EQ(Money(), money + free);
    EXPECT_EQ(Saved().FreeRewardClaimedAmount, 1);
    EXPECT_EQ(Saved().WatchedAmount, 0);
}

TEST_F(GoldenPigTest, TheVideoPaysTwiceAsMuch) {
    Start();
    LetLoose();
    const int money = Money();
    const auto [free, full] = RvPigSpotSettings().Rewards(Spot().BaseReward());
    Catch();
    Tap(View().FullButton());
    RunFor(kWholeAdvert);
    ExpectNextStep();
    EXPECT_EQ(Money(), money + full);
    EXPECT_EQ(Saved().WatchedAmount, 1);
}

TEST_F(GoldenPigTest, ATicketGoneSinceTheWindowOpenedLeavesTheVideoToPay) {
    Start([] { SaveFile::Instance().rvTickets = 1; });
    LetLoose();
    const int money = Money();
    const auto [free, full] = RvPigSpotSettings().Rewards(Spot().BaseReward());
    Catch();
    EXPECT_TRUE(View().TicketButton().Object().IsActive());
    EXPECT_FALSE(View().FullButton().Object().IsActive());
    // The window still shows the ticket button, but the ticket behind it is gone. The tap then has
    // to lead to the advert, whose full length is waited out before the payout is checked.
    Shared<RvTicketsSO>().SetValue(0);
    Tap(View().TicketButton());
    RunFor(kWholeAdvert);
    ExpectNextStep();
    EXPECT_EQ(Money(), money + full);
}

TEST_F(GoldenPigTest, ThePigsCloseUpLetsTheQueueGoWhenTheSpotGoesAndItsSearchEndsOffTheGround) {
    Start();
    Clock() = Saved().ChangeStateTime;
    // Short enough that the close-up is still running, which the destruction of the spot below
    // depends on.
    RunFor(0.2f);
    ASSERT_NE(Spot().Pig(), nullptr);
    ASSERT_TRUE(UpgradeWatcher::IsBlocked());

    // Areas with no ground of the mesh in them: the pig makes do with where it stands.
    RvPig& pig = *Spot().Pig();
    const RvPigSettings settings;
    pig.Init(settings, {{{1000, -1, 1000}, {1001, 1, 1001}}});
    EXPECT_EQ(pig.RandomPointInBounds(), pig.Position());

    // Nothing is left to end the close-up in the usual way, so the block has to be lifted as the
    // spot goes; otherwise the popup queue would stay held.
    Spot().Object().Destroy();
    RunFor(0.2f);
    EXPECT_FALSE(UpgradeWatcher::IsBlocked());
}

}  // namespace
}  // namespace rewarded
