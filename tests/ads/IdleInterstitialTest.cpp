/*
 * Leaves the player idle and checks when the countdown to an interstitial appears, what stops it
 * and how the clock recovers. StartIdle picks which adverts exist and switches the idle manager
 * on; RunUntil then moves time until a condition holds or its limit runs out, so a false result is
 * how the tests show that nothing came. The saved watchedInterIndex tells whether an interstitial
 * was counted.
 */
#include "ads/inapp/InAppOfferView.h"
#include "ads/service/AdsService.h"
#include "ads/service/PlayerAFKManager.h"
#include "core/save/SaveFile.h"
#include "engine/ui/Text.h"
#include "platform/desktop/DesktopAdverts.h"
#include "platform/desktop/LocalRemoteConfig.h"
#include "support/GameTest.h"

namespace ads {
namespace {

// Seconds without input before the countdown; the first test brackets it, with nothing in the
// first 29 and the countdown within 2 more.
constexpr float kIdle = 30;
constexpr float kCountdown = 5;

class IdleInterstitialTest : public support::GameTest {
protected:
    void StartIdle(bool allAdverts, const Action& arrange = {}) {
        options.desktop.allAdverts = allAdverts;
        Start([arrange] {
            platform::Installed<platform::LocalRemoteConfig>().Set("B_AFK_IS_ENABLE", true);
            if (arrange) arrange();
        });
    }
    static PlayerAFKManager& Idle() { return The<PlayerAFKManager>(); }
    static platform::DesktopAdverts& Desktop() { return platform::Installed<platform::DesktopAdverts>(); }
    static bool IsInterstitialPlaying() {
        // Playing() may be empty, so it is tested before its type is read.
        return Desktop().Playing() && Desktop().Playing()->type == platform::AdType::Interstitial;
    }
};

TEST_F(IdleInterstitialTest, TheCountdownComesAfterTheIdleTimeATouchHidesItAndAtItsEndTheInterstitialComes) {
    StartIdle(true);
    ASSERT_FALSE(RunUntil([] { return Idle().IsCountdownShown(); }, kIdle - 1));
    ASSERT_TRUE(RunUntil([] { return Idle().IsCountdownShown(); }, 2));
    RunFor(0.1f);
    EXPECT_EQ(Idle().CountdownLabel().String(), "Ads in 5");

    hands.Push(kForward);
    RunFor(0.1f);
    hands.Lift();
    EXPECT_FALSE(Idle().IsCountdownShown()) << "a touch hides it at once";
    EXPECT_LT(Idle().CurrentAfkTimer(), 1);

    // Taken before the advert, as the wait below needs the count to rise past it and the advert to
    // be gone.
    const int shown = SaveFile::Instance().watchedInterIndex;
    ASSERT_TRUE(RunUntil([] { return Idle().IsCountdownShown(); }, kIdle + 2));
    EXPECT_TRUE(RunUntil(IsInterstitialPlaying, kCountdown + 5));
    EXPECT_TRUE(Idle().IsPaused()) << "the game stands still under the advert";
    EXPECT_TRUE(RunUntil([shown] { return SaveFile::Instance().watchedInterIndex > shown && !Desktop().Playing(); },
                         platform::DesktopAdverts::kDuration + 1));
    RunFor(0.1f);
    EXPECT_FALSE(Idle().IsPaused());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(IdleInterstitialTest, NoCountdownWithoutInterstitialsWithNoAdsOwnedOrWhileAnOfferIsOpen) {
    // Each row differs in one flag from the setup where the countdown does come: all adverts on,
    // no-ads not owned, no offer open.
    struct Case {
        const char* name;
        bool allAdverts;
        bool noAds;
        bool offerOpen;
    };
    for (const Case& each : {Case{"only videos", false, false, false}, Case{"no-ads owned", true, true, false},
                             Case{"an offer open", true, false, true}}) {
        SCOPED_TRACE(each.name);
        StartIdle(each.allAdverts, [&each] { SaveFile::Instance().InAppsSaveData.NoAdsBought = each.noAds; });
        if (each.offerOpen) The<InAppOfferView>().ShowDefault(The<InAppOfferView>(), {}, "$1", 1, [] {});
        // Forty seconds, 30 + 5 + 5, cover the idle time and the countdown; an advert that skipped
        // its countdown would end the wait too.
        EXPECT_FALSE(RunUntil([] { return Idle().IsCountdownShown() || Desktop().Playing(); }, kIdle + kCountdown + 5));
        game.reset();
    }
}

TEST_F(IdleInterstitialTest, AVideoBegunDuringTheCountdownCancelsTheInterstitial) {
    StartIdle(true);
    ASSERT_TRUE(RunUntil([] { return Idle().IsCountdownShown(); }, kIdle + 2));
    const int shown = SaveFile::Instance().watchedInterIndex;
    bool rewarded = false;
    AdsService::ShowRewarded({.type = RewardedType::Skin, .onSuccess = [&rewarded] { rewarded = true; }});
    RunFor(0.2f);
    EXPECT_FALSE(Idle().IsCountdownShown());
    ASSERT_TRUE(RunUntil([&rewarded] { return rewarded && !Desktop().Playing(); }, 6));
    // Six seconds outlast the five of the countdown, so an interstitial that was only hidden, not
    // cancelled, would have been counted by now.
    RunFor(kCountdown + 1);
    EXPECT_EQ(SaveFile::Instance().watchedInterIndex, shown);
    EXPECT_FALSE(IsInterstitialPlaying());
    EXPECT_LT(Idle().CurrentAfkTimer(), kIdle) << "the idle time starts again after the video";
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace ads
