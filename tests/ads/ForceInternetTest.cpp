/*
 * Launches the game with a desktop network that is online or offline and checks when the popup
 * asking for a connection opens, what closes it and which reports it sends. StartWithPopup puts
 * the network, remote values and popup settings in place for a launch; the tests then tap, run
 * time forward and look at the popup, the clock and the sent events. A test that launches more
 * than once drops the old game before the next launch.
 */
#include "ads/service/ForceInternetPopup.h"
#include "ads/service/PlayerAFKManager.h"
#include "engine/ui/Button.h"
#include "platform/desktop/DesktopReachability.h"
#include "platform/desktop/LocalRemoteConfig.h"
#include "platform/desktop/OfflineAnalytics.h"
#include "support/GameTest.h"

namespace ads {
namespace {

class ForceInternetTest : public support::GameTest {
protected:
    /// Launches with the popup switched on and a configuration that lets it show from the first ranch.
    void StartWithPopup(bool offline, const ForceInternetPopupConfig& config = {.Enabled = true, .StartAtLevel = 0}) {
        options.desktop.offline = offline;
        // The callback keeps its own copy of config, so it does not depend on the caller's
        // temporary or the default argument living on.
        Start([config] {
            platform::Installed<platform::LocalRemoteConfig>().Set("B_FORCE_INTERNET", true);
            platform::Installed<platform::LocalRemoteConfig>().Set("B_AFK_IS_ENABLE", true);
            Shared<ForceInternetSettings>().config = config;
        });
        RunFor(0.2f);
    }
    static UIForceInternetPopup& Popup() { return The<UIForceInternetPopup>(); }
    static platform::DesktopReachability& Network() { return platform::Installed<platform::DesktopReachability>(); }
    static bool Sent(const std::string& name) {
        return !platform::Installed<platform::OfflinePublisher>().sent.Named(name).empty();
    }
};

TEST_F(ForceInternetTest, AtLaunchItShowsOnlyOffline) {
    StartWithPopup(false);
    EXPECT_FALSE(Popup().IsOpened());
    // The choice made at launch is under test, so the offline half needs a new game rather than a
    // switch of the running network.
    game.reset();
    StartWithPopup(true);
    EXPECT_TRUE(Popup().IsOpened());
    EXPECT_TRUE(UIForceInternetPopup::HasShownAtLeastOnce());
    EXPECT_TRUE(Sent("ForceInternet:Opened"));
}

TEST_F(ForceInternetTest, TryAgainStaysOpenWhileOfflineAndClosesOnlineWithItsReports) {
    StartWithPopup(true);
    ASSERT_TRUE(Popup().IsOpened());
    EXPECT_FALSE(Popup().CloseButton().Object().IsActive()) << "a stable connection is required";
    Tap(Popup().TryAgainButton());
    EXPECT_TRUE(Popup().IsChecking());
    RunFor(UIForceInternetPopup::kCheckDuration + 0.2f);
    EXPECT_FALSE(Popup().IsChecking());
    EXPECT_TRUE(Popup().IsOpened());
    EXPECT_EQ(UIForceInternetPopup::TryAgainCount(), 1);

    // Only the network changes here: the same popup, opened offline, must close after its second
    // check.
    Network().online = true;
    Tap(Popup().TryAgainButton());
    RunFor(UIForceInternetPopup::kCheckDuration + 0.2f);
    EXPECT_FALSE(Popup().IsOpened());
    EXPECT_TRUE(Sent("ForceInternet:Closed"));
    EXPECT_TRUE(Sent("ForceInternet:TimeSpent"));
    EXPECT_TRUE(Sent("ForceInternet:TryAgainCount:Level_1"));
}

TEST_F(ForceInternetTest, WhateverOrderThePausingPopupsCloseInTheGameRunsAgain) {
    // The popup stops the clock first and the idle manager second. If each remembered the scale it
    // found and put it back, the popup would keep 1 and the manager 0; with the popup closing
    // first, the manager would then restore 0 and the game would stay stopped. Running both orders
    // catches that.
    for (const bool popupFirst : {true, false}) {
        SCOPED_TRACE(popupFirst ? "the popup closes first" : "the window comes back first");
        // Its timer's check may come in the middle of play and stop it.
        StartWithPopup(true, {.Enabled = true,
                              .StartAtLevel = 0,
                              .CheckMode = kCheckTimer,
                              .StopGameplay = true,
                              .ForceStableConnection = false,
                              .ShowAtLaunch = false,
                              .CheckTimer = 1});
        ASSERT_TRUE(RunUntil([] { return Popup().IsOpened(); }, 3));
        RunFor(0.1f);
        EXPECT_TRUE(Time::IsPaused());
        // The idle player's manager pauses too while the game is out of sight.
        Engine::Current().SetFocused(false);
        RunFor(0.1f);
        EXPECT_TRUE(The<PlayerAFKManager>().IsPaused());
        if (popupFirst) Tap(Popup().CloseButton());
        Engine::Current().SetFocused(true);
        RunFor(0.1f);
        if (!popupFirst) Tap(Popup().CloseButton());
        RunFor(0.1f);
        EXPECT_FALSE(Popup().IsOpened());
        EXPECT_EQ(Time::Scale(), 1);
        game.reset();
    }
}

}  // namespace
}  // namespace ads
