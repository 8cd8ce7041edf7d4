/*
 * Checks when the review prompt may come, what it holds back while it is due or open, and what a
 * rating leaves behind. The first prompt is raised by a progress key through OpenByKey; later ones
 * depend on the saved play clock, which PlayUntil sets directly instead of playing for that long.
 * Results show in the panel, the time scale, the save data, the analytics reports and the lock on
 * interstitials. Time limits come mostly from the settings, so the checks step just short of a
 * limit and then just past it.
 */
#include "ads/offers/RewardedPanel.h"
#include "ads/service/AdvertPacing.h"
#include "core/popups/CloseBackground.h"
#include "core/save/SaveFile.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "level/progress/SimpleProgressCaller.h"
#include "meta/map/MapController.h"
#include "meta/review/ReviewController.h"
#include "meta/review/ReviewPanel.h"
#include "meta/review/ReviewSettings.h"
#include "platform/desktop/DesktopReview.h"
#include "platform/desktop/OfflineAnalytics.h"
#include "support/GameTest.h"

namespace meta {
namespace {

using level::ReportProgress;
using platform::Installed;

class ReviewTest : public support::GameTest {
protected:
    static ReviewSaveData& Saved() { return SaveFile::Instance().ReviewSaveData; }
    static const ReviewSettings& Settings() { return Shared<ReviewSettings>(); }
    static ReviewPanel& Panel() { return The<ReviewPanel>(); }
    static Button& Close() { return Panel().CloseButton(); }
    // Stars are counted from 1 here and from 0 in the panel: Star(3) is at index 2.
    static Button& Star(int number) { return Panel().Stars().at(number - 1)->Button(); }
    static Button& Rate() { return Panel().RateButton(); }
    static std::vector<platform::SentReport> Sent(std::string_view name) {
        return Installed<platform::OfflineCustomAnalytics>().sent.Named(name);
    }
    // Asks for the review controller's own lock, so one held by something else does not count.
    static bool IsLocked() {
        return Shared<ads::InterstitialControllerRefSO>().Instance()->HasLocker(The<ReviewController>());
    }
    /// Plays on, unpaused, until so many seconds of play are on the clock in all and in this session.
    void PlayUntil(float total, float session) {
        SaveFile& save = SaveFile::Instance();
        save.playMinutes = int(total / 60);
        // Needs the minutes set just above: 5000 seconds become 83 minutes and 20 seconds. Both
        // clocks are overwritten, not added to, so a later call may also turn them back.
        save.playTimer = total - float(save.playMinutes) * 60;
        save.sessionPlayTime = session;
        RunFor(0.2f);
    }
    void OpenByKey() {
        ReportProgress(Settings().ReviewStep);
        ASSERT_TRUE(RunUntil([] { return Panel().Visible(); }, 2));
    }
};

TEST_F(ReviewTest, TheFirstPromptWaitsForItsKeyPausesTheGameAndShowsItsCloseButtonAfterThreeRealSeconds) {
    Start();
    EXPECT_EQ(Saved().NextShowPlayTime, Settings().ShowCooldown) << "an unset time is the cooldown from the start";
    // Tells something only while the cooldown and the session minimum are both below 5000 seconds;
    // otherwise the prompt would stay away for that reason.
    PlayUntil(5000, 5000);
    EXPECT_FALSE(Panel().Visible()) << "the timed prompt came before the key";

    OpenByKey();
    EXPECT_TRUE(Time::IsPaused());
    // The game is paused, yet 2.8 and then 3.2 seconds still bracket the button's delay, so it has
    // to run on real time.
    RunFor(2.8f);
    EXPECT_FALSE(Close().IsReachable()) << "the close button came early";
    RunFor(0.4f);
    EXPECT_TRUE(Close().IsReachable());
    RunFor(0.5f);
    ASSERT_EQ(Sent("review_open").size(), 1u);
    // The report carries the count from before this showing, while the save already includes it.
    EXPECT_EQ(Sent("review_open")[0].parameters.At("shown_count"), "0");
    EXPECT_EQ(Saved().ShownCount, 1);
}

TEST_F(ReviewTest, RaisingTheKeyAgainWhileItIsOpenChangesNothingAndClosingRunsTheGameAgain) {
    Start();
    OpenByKey();
    // Raised once before the close button is due and once after, as either moment could restart
    // the prompt or count it twice.
    ReportProgress(Settings().ReviewStep);
    RunFor(3.5f);
    ReportProgress(Settings().ReviewStep);
    RunFor(0.5f);
    EXPECT_EQ(Saved().ShownCount, 1);

    Tap(Close());
    RunFor(0.5f);
    EXPECT_FALSE(Panel().Visible());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Sent("review_close").size(), 1u);
    ReportProgress(Settings().ReviewStep);
    RunFor(1);
    EXPECT_FALSE(Panel().Visible()) << "after the first prompt the key brings no more";
}

TEST_F(ReviewTest, AfterACloseTheNextPromptWaitsForItsPlayTimeAndInterstitialsWaitAroundIt) {
    Start();
    ReportProgress(Settings().InterstitialsLockStep);
    RunFor(0.2f);
    EXPECT_TRUE(IsLocked());
    OpenByKey();
    RunFor(3.5f);
    // Taken before the tap, as the next cooldown is reckoned from about this moment; minutes and
    // timer together give the total.
    const float closedAt = float(SaveFile::Instance().playMinutes) * 60 + SaveFile::Instance().playTimer;
    Tap(Close());
    // Five seconds short of the delay, then five past it.
    RunFor(Settings().UnlockInterstitialsDelay - 5);
    EXPECT_TRUE(IsLocked()) << "unlocked before its delay";
    RunFor(10);
    EXPECT_FALSE(IsLocked());

    const float due = closedAt + Settings().ShowCooldown;
    const float session = Settings().MinimumShowDelayOnSessionStart;
    // Ten seconds before the lock's window opens, then ten before the prompt is due, which falls
    // inside the window as long as that is longer than ten seconds.
    PlayUntil(due - Settings().TimeBeforeReviewToLockInterstitials - 10, session);
    EXPECT_FALSE(IsLocked());
    PlayUntil(due - 10, session);
    EXPECT_TRUE(IsLocked()) << "interstitials are held back shortly before the prompt";
    EXPECT_FALSE(Panel().Visible());
    PlayUntil(due + 1, session - 20);
    EXPECT_FALSE(Panel().Visible()) << "the session is too young";
    The<MapController>().Show();
    ASSERT_TRUE(RunUntil(MapController::IsOnMap));
    RunFor(2);
    // Total and session time both suffice now, so the map alone keeps the prompt away. Once the
    // map is hidden it comes without the clocks being set again.
    PlayUntil(due + 1, session + 1);
    EXPECT_FALSE(Panel().Visible()) << "the prompt stopped the ride over the map";
    The<MapController>().Hide();
    ASSERT_TRUE(RunUntil([] { return !MapController::IsOnMap(); }, 5));
    RunFor(0.5f);
    EXPECT_TRUE(Panel().Visible());
    EXPECT_EQ(Sent("review_open").back().parameters.At("shown_count"), "1");
}

// The prompt's turn may come while an offer's popup stands open: a chest's, a hand's hire, a card of the HUD, or the
// high-value window. It waits, the player can still turn the offer down with a tap beside its window, and then it
// comes.
TEST_F(ReviewTest, ThePromptWaitsForAnOpenOfferToCloseAndLeavesItsWayOutInReach) {
    for (const bool highValue : {false, true}) {
        SCOPED_TRACE(highValue ? "the high-value window" : "the offer's popup");
        // The save is cleared for each round, because after a first prompt the key brings no
        // other.
        Start([] { Saved() = {}; });
        ads::RewardedPanel& panel = The<ads::RewardedPanel>();
        ads::IRewardedOfferView& offer =
            highValue ? static_cast<ads::IRewardedOfferView&>(panel.HvaRewardedOfferView()) : panel.RewardedOfferView();
        offer.Show(&panel, {}, {.type = RewardedType::MoneySafe}, true);
        RunFor(0.5f);
        ReportProgress(Settings().ReviewStep);
        RunFor(2);
        EXPECT_FALSE(Panel().Visible()) << "it came over the offer";
        EXPECT_FALSE(Time::IsPaused());

        const Vec2 beside(24, Input::ScreenSize().y / 2);
        EXPECT_TRUE(The<CloseBackground>(offer.Object()).Button().IsReachableAt(beside));
        hands.Tap(beside);
        RunFor(0.5f);
        EXPECT_FALSE(offer.IsOpened()) << "the offer cannot be closed";
        // The key is not raised again: the request made while the offer stood open has to have
        // been kept.
        EXPECT_TRUE(RunUntil([] { return Panel().Visible(); }, 2)) << "it did not come after the offer";
        EXPECT_TRUE(Time::IsPaused());
        EXPECT_EQ(Saved().ShownCount, 1);
    }
}

// `stars` is the star tapped, `storeLaunches` how many launches that rating should add.
struct RatingCase {
    int stars;
    int storeLaunches;
};

TEST_F(ReviewTest, ARatingIsSentAndEndsThePromptsAndOnlyAHighOneOpensTheStore) {
    // The first entry names its type, as the list's element type is deduced from it.
    for (const RatingCase c : {RatingCase{3, 0}, {5, 1}}) {
        // Without a cleared save the second round would start already rated, with no controller to
        // prompt.
        Start([] { Saved() = {}; });
        // Launches are compared as a difference, so those from an earlier round do not matter.
        const int launched = Installed<platform::DesktopReview>().Launches();
        OpenByKey();
        Tap(Star(c.stars));
        Tap(Rate());
        RunFor(0.5f);
        ASSERT_FALSE(Sent("review_rate").empty());
        EXPECT_EQ(Sent("review_rate").back().parameters.At("count_stars"), std::to_string(c.stars));
        EXPECT_TRUE(Saved().Rated);
        EXPECT_EQ(Installed<platform::DesktopReview>().Launches() - launched, c.storeLaunches) << c.stars;
        EXPECT_TRUE(Time::IsPaused()) << "the thanks stay until the prompt is closed";

        // With the half second above this makes 3.5 seconds, enough for the close button to be
        // there.
        RunFor(3);
        Tap(Close());
        RunFor(0.5f);
        EXPECT_EQ(Time::Scale(), 1);
        Restart();
        EXPECT_FALSE(Shared<Scenes>().Find<ReviewController>()) << "a rated game asks no more";
    }
}

}  // namespace
}  // namespace meta
