/*
 * Runs the HUD's windows, tickets tutorial, feedback banner, privacy buttons and storage rows
 * through scripted time and checks what is shown, saved and reported. Much of it turns on the
 * popup queue in UpgradeWatcher. A queued moment receives a Hold and keeps the queue blocked for
 * as long as that Hold lives, while an open window holds back the moments still waiting.
 */
#include "scenes/hud/Popups.h"

#include "core/common/WebPages.h"
#include "core/localisation/LocalizerSyncer.h"
#include "core/popups/BasePopupUI.h"
#include "core/popups/UpgradeWatcher.h"
#include "core/privacy/PrivacyPolicyController.h"
#include "core/save/SaveOnLoseFocus.h"
#include "core/tickets/TicketsService.h"
#include "core/tickets/TicketsTutorial.h"
#include "core/widgets/FeedbackBanner.h"
#include "core/widgets/StorageItemUI.h"
#include "platform/desktop/DesktopDevices.h"
#include "platform/desktop/LocalRemoteConfig.h"
#include "scenes/hud/HudTest.h"

namespace scenes {
namespace {

using platform::Installed;

Canvas& Screen() {
    return Hud::Of(Shared<Scenes>().ActiveRoot()).Screen();
}

// The first moment moves its Hold out to the test and so goes on blocking. The second leaves its
// Hold unnamed, so it gives the queue back as soon as it returns.
TEST_F(HudTest, QueuedMomentsWaitForEachOtherAndForOpenWindows) {
    CanvasGroup& group = ui::FadingGroup(Screen());
    auto& window = group.Object().Add<BasePopupUI<Image>>({.canvas = group});
    std::string shown;
    Hold first;
    UpgradeWatcher::Enqueue(window, [&](Hold moment) {
        shown += "a";
        first = std::move(moment);
    });
    UpgradeWatcher::Enqueue(window, [&](Hold) { shown += "b"; });
    RunFrames(3);
    EXPECT_EQ(shown, "a");
    EXPECT_TRUE(UpgradeWatcher::IsBlocked());

    // The window opens before the first moment ends, so that the queue passes from one to the
    // other with no frame between in which "b" could play.
    window.Show();
    first.Release();
    RunFor(0.3f);
    EXPECT_EQ(shown, "a");
    // IsBlocked speaks of a moment being played, not of an open window. The window alone keeps "b"
    // waiting here.
    EXPECT_FALSE(UpgradeWatcher::IsBlocked());
    EXPECT_TRUE(group.BlocksInput());

    window.Hide();
    RunFrames();
    EXPECT_EQ(shown, "ab");
}

/// A camera shot that keeps the queue it was given until it ends, like the ranch's own.
class Shot final : public Component {
public:
    void Play(Hold moment) { _moment = std::move(moment); }

private:
    // Goes with the component when its object is destroyed, and that is what gives the queue back.
    Hold _moment;
};

// Covers three ways to lose a host: "b" loses it while waiting, "a" while playing with the Hold
// kept in the shot, and "c" waits on the same host that "a" had. Neither "b" nor "c" may play, and
// the queue must still come free.
TEST_F(HudTest, AMomentOrWindowThatLosesItsHostFreesThePopupQueue) {
    std::string shown;
    Shot& shot = Instantiate([](GameObject& self) { self.Add<Shot>(); }).Get<Shot>();
    Shot& gone = Instantiate([](GameObject& self) { self.Add<Shot>(); }).Get<Shot>();
    UpgradeWatcher::Enqueue(shot, [&](Hold moment) {
        shown += "a";
        shot.Play(std::move(moment));
    });
    UpgradeWatcher::Enqueue(gone, [&](Hold) { shown += "b"; });
    UpgradeWatcher::Enqueue(shot, [&](Hold) { shown += "c"; });
    RunFrames(3);
    EXPECT_EQ(shown, "a");

    gone.Object().Destroy();
    shot.Object().Destroy();
    RunFrames(3);
    EXPECT_EQ(shown, "a") << "a moment whose host is gone plays nonetheless";
    EXPECT_FALSE(UpgradeWatcher::IsBlocked()) << "the shot's host died holding the queue";

    CanvasGroup& group = ui::FadingGroup(Screen());
    group.Object().Add<BasePopupUI<Image>>({.canvas = group}).Show();
    // An open window shows in IsHeld, where a moment being played shows in IsBlocked.
    EXPECT_TRUE(UpgradeWatcher::IsHeld());
    group.Object().Destroy();
    RunFrames();
    EXPECT_FALSE(UpgradeWatcher::IsHeld()) << "a window destroyed while open holds the queue";
}

TEST_F(HudTest, AWindowClosedWhileItFadesInSwallowsNoTouches) {
    CanvasGroup& group = ui::FadingGroup(Screen());
    auto& window = group.Object().Add<BasePopupUI<Image>>({.canvas = group});
    CloseBackground& background = AddCloseBackground(Screen());
    window.Show();
    background.Show();
    // Short enough that the window is still fading in when it is told to hide.
    RunFor(0.1f);
    EXPECT_TRUE(background.Button().IsReachable());

    window.Hide();
    background.Hide();
    // No frame has run since Hide, so the background must stop taking touches at once and not at
    // the end of its fade.
    EXPECT_FALSE(background.Button().IsReachable());
    RunFor(0.5f);
    EXPECT_FALSE(group.BlocksInput());
    EXPECT_EQ(group.Alpha(), 0);
    EXPECT_FALSE(background.Object().IsActive());
}

// Of 3 tickets the first use takes 2 and leaves 1. The second asks for 2 again and throws, and
// after it the reward count, the balance and the number of reports must all stand as the first use
// left them.
TEST_F(HudTest, TicketsBuyARewardOnlyWhenThereAreEnough) {
    const auto service = Shared<TicketsServiceRefSO>().Instance();
    int rewards = 0;
    const Action reward = [&] { ++rewards; };
    Shared<RvTicketsSO>().SetValue(3);

    service->UseTickets(2, reward, RewardedType::GoldenBaby, true);
    EXPECT_THROW(service->UseTickets(2, reward, RewardedType::Pig), std::out_of_range);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(Save().rvTickets, 1);
    const auto reports = Reported("RV_free_tickets_spent");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].parameters.At("RV_type_spent"), "Gold_baby_hva");
}

// Follows the claim by the clock: no button at 1.9 seconds, a tap at about 5.4, nothing credited
// 0.9 seconds after that, and two tickets once they have landed. The queue stays blocked until the
// tickets are in.
TEST_F(HudTest, FreeTicketsAreClaimedOnceAndCreditedWhenTheyLand) {
    Find<TicketsTutorialPanel>()->Activate();
    RunFor(1.9f);
    EXPECT_FALSE(Shown("Claim"));
    RunFor(3.5f);
    Tap(Shown("Claim"));  // The moment for claiming by itself comes while they fly.
    RunFor(0.9f);
    EXPECT_EQ(Save().rvTickets, 0);
    EXPECT_TRUE(UpgradeWatcher::IsBlocked());

    RunFor(2.5f);
    // Two and not four: the automatic claim that falls due during the flight must not pay a second
    // time.
    EXPECT_EQ(Save().rvTickets, 2);
    EXPECT_FALSE(UpgradeWatcher::IsBlocked());
    // The save now says that the tutorial is done, so the level comes up without its panel.
    LoadLevel();
    EXPECT_FALSE(Find<TicketsTutorialPanel>());
}

// Nobody taps here, so the ticket has to come from the claim that the panel makes by itself.
TEST_F(HudTest, EvenASingleUnclaimedTicketArrives) {
    Shared<RvTicketsTutorialSettings>().TicketsAmount = 1;
    Find<TicketsTutorialPanel>()->Activate();
    RunFor(8.2f);
    EXPECT_EQ(Save().rvTickets, 1);
}

TEST_F(HudTest, RemoteConfigurationCanCallOffTheFreeTickets) {
    Installed<platform::LocalRemoteConfig>().Set("B_REMOVE_FREE_RV_TICKETS", true);
    Find<TicketsTutorialPanel>()->Activate();
    RunFrames(2);
    // Calling the tickets off counts as finishing the tutorial: it is marked completed with
    // nothing paid, and the queue is left free.
    EXPECT_TRUE(Save().TicketsTutorialSaveData.RvTicketsTutorCompleted);
    EXPECT_EQ(Save().rvTickets, 0);
    EXPECT_FALSE(UpgradeWatcher::IsBlocked());
}

TEST_F(HudTest, TheFeedbackBannerLeavesForGoodWhenThePlayerReturnsFromTheSurvey) {
    Find<FeedbackBanner>()->Show();
    RunFor(3.4f);
    Tap(Find<FeedbackBanner>());
    EXPECT_EQ(Installed<platform::DesktopBrowser>().LastAddress(), kFeedbackSurveyUrl);
    EXPECT_TRUE(FeedbackBanner::IsShown());

    // Losing and regaining focus stands for the trip to the browser and back. Until then the
    // banner stays up, even though the survey has been opened.
    engine.SetFocused(false);
    engine.SetFocused(true);
    RunFor(0.4f);
    // Asking for the banner again has no effect once the player has been to the survey.
    Find<FeedbackBanner>()->Show();
    EXPECT_FALSE(FeedbackBanner::IsShown());
}

TEST_F(HudTest, APlayerOnceSeenInAProtectedRegionStaysProtected) {
    auto& publisher = Installed<platform::OfflinePublisher>();
    Button& privacy = ui::TapArea(Screen());
    Button& terms = ui::TapArea(Screen(), UiPlace::At(anchor::kBottom, {0, 20}, {40, 40}));
    auto& controller = NewObject().Add<PrivacyPolicyController>({.button = privacy, .termsOfUseButton = terms});
    Tap(&privacy);
    EXPECT_EQ(Installed<platform::DesktopBrowser>().LastAddress(), kPrivacyPolicyUrl);
    EXPECT_TRUE(terms.IsReachable());

    // The region is switched on just long enough for the controller to notice it, then off again
    // before ChangeState. What the controller saw must outlast the publisher's later answer.
    publisher.inProtectedRegion = true;
    RunFor(0.3f);
    publisher.inProtectedRegion = false;
    controller.ChangeState();
    Tap(&privacy);
    // The same button now opens the privacy settings where it opened the web page before, and the
    // terms button is gone.
    EXPECT_EQ(publisher.sent.OfKind("OpenPrivacySettings").size(), 1u);
    EXPECT_FALSE(terms.IsReachable());
}

TEST_F(HudTest, LosingFocusSaves) {
    NewObject().Add<SaveOnLoseFocus>();
    Shared<GoldNuggetsSO>().Add(7);
    engine.SetFocused(false);
    // Builds a new SaveFile instead of asking Save(), so the 7 nuggets must come from what was
    // written and not from the instance in memory.
    EXPECT_EQ(SaveFile().goldNuggets, 7);
}

TEST_F(HudTest, AStorageRowShowsItsStockAndLeavesOnceWhenEmptied) {
    const ui::IconAndText parts = ui::Amount(Screen(), {}, "", ui::kBody);
    auto& row = parts.root.Add<StorageItemUI>({.amount = parts.text, .icon = parts.icon});
    int departures = 0;
    row.OnRowDisabled.Subscribe(this, [&] { ++departures; });
    row.UpdateMaxStack(1500);
    row.UpdateAmount(1499);
    // Amounts are cut and not rounded: 1499 reads 1.4k, so a row that is one short doesn't look
    // full beside 1.5k.
    EXPECT_TRUE(Shown("1.4k/1.5k"));
    row.UpdateAmount(1500);
    EXPECT_TRUE(Shown("MAX"));
    Shared<LocalizerSyncer>().ChangeLanguage(SystemLanguage::Finnish);
    EXPECT_TRUE(Shown("MAX")) << "a full row reads the same in every language";
    Shared<LocalizerSyncer>().ChangeLanguage(SystemLanguage::English);

    // The second round empties a row that has already left, which must not announce its departure
    // again.
    for (int time = 0; time < 2; ++time) {
        row.UpdateAmount(0);
        RunFor(0.4f);
    }
    EXPECT_EQ(departures, 1);
    EXPECT_FALSE(parts.root.IsActive());
}

}  // namespace
}  // namespace scenes
