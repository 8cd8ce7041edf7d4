/*
 * Plays the adverts and their offers in a running game on the desktop platform, whose switches
 * decide which kinds are available or fail. Tests set play time and session time in the save
 * instead of waiting for them, then let RunFor carry the game through countdowns and adverts.
 * Results are read from the callbacks gathered in `calls` and from the save's counters, one for
 * each way of watching.
 */
#include "ads/offers/RewardedPanel.h"
#include "ads/offers/WorldOffer.h"
#include "ads/service/AdvertPacing.h"
#include "core/currencies/Currencies.h"
#include "core/localisation/LocalizerSyncer.h"
#include "core/save/SaveFile.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "platform/desktop/DesktopAdverts.h"
#include "platform/desktop/LocalRemoteConfig.h"
#include "support/GameTest.h"

namespace ads {
namespace {

using platform::AdType;
using platform::DesktopAdverts;

constexpr float kCountdown = 3.2f;
// A little over the advert's length, so its callbacks have come by the end of the wait.
constexpr float kWholeAdvert = DesktopAdverts::kDuration + 0.2f;

class AdvertsTest : public support::GameTest {
protected:
    void StartWithAllAdverts(const Action& arrange = {}) {
        // Has to be set before Start, which brings the game up with these options.
        options.desktop.allAdverts = true;
        Start(arrange);
    }
    static DesktopAdverts& Desktop() { return platform::Installed<DesktopAdverts>(); }
    static SaveFile& Save() { return SaveFile::Instance(); }
    // Nothing may be playing, so that is checked before the type is read.
    static bool IsPlaying(AdType type) { return Desktop().Playing() && Desktop().Playing()->type == type; }

    /// Writes down what comes of it in `calls`.
    RewardedRequest Request() {
        // Each callback adds a word, so one comparison checks which of them ran, how often and in
        // what order.
        return {.type = RewardedType::MoneySafe,
                .onSuccess = [this] { calls += "reward "; },
                .onFail = [this] { calls += "fail "; },
                .onClose = [this] { calls += "close "; }};
    }
    /// Waits out a countdown and its advert, and answers whether there was one.
    bool SeesInterstitial() {
        // The counter tells of an advert that began and ended within the wait, which a look at
        // what is playing afterwards would miss.
        const int before = Save().watchedInterIndex;
        RunFor(kCountdown + kWholeAdvert);
        return Save().watchedInterIndex > before;
    }
    static void LeaveAndReturn() {
        Engine::Current().SetPaused(true);
        Engine::Current().SetPaused(false);
    }

    std::string calls;
};

// The clocks are read 0.1 seconds in, with the video up, and must be the same 2 seconds later.
// After 2 more the video is over, the reward has come before the close, and time runs again.
TEST_F(AdvertsTest, AVideoStopsEveryClockAndRewardsBeforeItCloses) {
    Start();
    AdsService::ShowRewarded(Request());
    RunFor(0.1f);
    const std::tuple clocks{Time::Now(), Time::UnscaledNow(), Save().sessionPlayTime};
    RunFor(2);
    EXPECT_EQ(std::tuple(Time::Now(), Time::UnscaledNow(), Save().sessionPlayTime), clocks);
    RunFor(2);
    EXPECT_EQ(calls, "reward close ");
    EXPECT_GT(Time::Now(), std::get<0>(clocks));
}

// With no video to be had, the request fails and closes at once, without any time passing. A show
// that fails on the way does the same, and the next one pays. Emptying `calls` after each step
// keeps a late or double callback from hiding in the next.
TEST_F(AdvertsTest, AVideoThatDoesNotPlayClosesOnceAndTheNextPaysOnce) {
    Start();
    Desktop().hasVideos = false;
    AdsService::ShowRewarded(Request());
    EXPECT_EQ(std::exchange(calls, ""), "fail close ");

    Desktop().hasVideos = true;
    Desktop().failingShows = 1;
    for (const char* expected : {"fail close ", "reward close "}) {
        AdsService::ShowRewarded(Request());
        RunFor(kWholeAdvert);
        EXPECT_EQ(std::exchange(calls, ""), expected);
    }
    // Three requests were made, but only the one that played to its end counts.
    EXPECT_EQ(Save().watchedRvIndex, 1);
}

// The first round leaves the other adverts switched off, the second switches them on but has
// no-ads bought. Play time is set far beyond what the banner and interstitial tests need, so the
// delays cannot be what holds them back.
TEST_F(AdvertsTest, OnlyVideosAreServedByDefaultOrOnceNoAdsIsBought) {
    for (const bool allAdverts : {false, true}) {
        options.desktop.allAdverts = allAdverts;
        Start([&] { Save().InAppsSaveData.NoAdsBought = allAdverts; });
        Save().playMinutes = 100;
        Save().sessionPlayTime = 1000;
        LeaveAndReturn();
        EXPECT_FALSE(RunUntil([] { return Desktop().Playing() || Desktop().IsBannerShown(); }, kCountdown + 1));
        AdsService::ShowRewarded(Request());
        RunFor(kWholeAdvert);
        EXPECT_EQ(std::exchange(calls, ""), "reward close ");
        // The game must be gone before the next round starts one with other options.
        game.reset();
    }
}

TEST_F(AdvertsTest, TheBannerWaitsForBothItsDelays) {
    StartWithAllAdverts();
    // The first row has the session time but too few minutes, the second the minutes but too short
    // a session; only the third has both.
    for (const auto& [minutes, session, shown] : {std::tuple{6, 100.f, false}, {7, 30.f, false}, {7, 40.f, true}}) {
        Save().playMinutes = minutes;
        Save().sessionPlayTime = session;
        RunFor(0.1f);
        EXPECT_EQ(Desktop().IsBannerShown(), shown);
    }
    AdsService::HideBanner();
    EXPECT_FALSE(Desktop().IsBannerShown());
}

// Session time is moved by hand between the checks, and each check itself runs the game for a few
// seconds more. An interstitial is expected only where every condition holds at once.
TEST_F(AdvertsTest, InterstitialsKeepTheirDistanceFromTheStartFromEachOtherAndFromVideos) {
    // The no-ads offer that follows the first interstitial would hold the next ones back while it is open.
    StartWithAllAdverts(
        [] { platform::Installed<platform::LocalRemoteConfig>().Set("B_INAPP_ENABLE_ADS_FREE_POPUP", false); });
    Save().playMinutes = 19;
    Save().sessionPlayTime = 200;
    EXPECT_FALSE(SeesInterstitial());

    InterstitialController& controller = The<InterstitialController>();
    // The controller serves as its own key here; the same one has to be passed to take the lock
    // off. The lock is the only thing in the way once the minutes reach 20.
    controller.AddLocker(controller);
    Save().playMinutes = 20;
    EXPECT_FALSE(SeesInterstitial());
    controller.RemoveLocker(controller);
    EXPECT_TRUE(SeesInterstitial());

    Save().sessionPlayTime += 280;
    EXPECT_FALSE(SeesInterstitial());
    // The video comes some 280 seconds after the interstitial and starts a wait of its own: 380
    // more are not enough, though 660 have passed since that interstitial, while another 20 are.
    AdsService::ShowRewarded(Request());
    RunFor(kWholeAdvert);
    Save().sessionPlayTime += 380;
    EXPECT_FALSE(SeesInterstitial());
    Save().sessionPlayTime += 20;
    EXPECT_TRUE(SeesInterstitial());
}

// In the first half the app-open advert disappears after the request but before the countdown is
// over, so nothing is shown. The second request must still work, which proves that the failed one
// left nothing locked; the app-open advert counts as a watched interstitial.
TEST_F(AdvertsTest, AnAppOpenAdvertStandsInAndOneThatIsGoneBlocksNothing) {
    StartWithAllAdverts();
    Desktop().hasInterstitials = false;
    AdsService::ShowInterstitial("test");
    Desktop().hasAppOpenAds = false;
    EXPECT_FALSE(SeesInterstitial());

    Desktop().hasAppOpenAds = true;
    AdsService::ShowInterstitial("test");
    EXPECT_TRUE(SeesInterstitial());
}

TEST_F(AdvertsTest, AReturnToTheGameShowsAnAdvertUnlessAnInterstitialJustDid) {
    StartWithAllAdverts();
    AdsService::ShowInterstitial("test");
    // Without this advert the first return below would have nothing to suppress it, so the test
    // stops here if it is missing.
    ASSERT_TRUE(SeesInterstitial());
    // The interstitial spares the player one return only: the first shows nothing, the second an
    // app-open advert.
    for (const bool shown : {false, true}) {
        LeaveAndReturn();
        RunFor(0.1f);
        EXPECT_EQ(IsPlaying(AdType::AppOpen), shown);
    }
}

TEST_F(AdvertsTest, AnOfferTakesATicketIfThereIsOneAndOnlyItsOwnerClosesIt) {
    Start();
    RewardedPanel& panel = The<RewardedPanel>();
    RewardedOfferView& offer = panel.RewardedOfferView();
    Shared<RvTicketsSO>().SetValue(1);
    offer.Show(&panel, {}, Request(), true);
    // Whoever passes something other than the owner closes nothing; the tap on the ticket button
    // below relies on the offer still being open.
    offer.TryClose(nullptr);
    Tap(offer.Window().TicketButton());
    // A ticket pays at once, with no video to wait for, and so leaves the video counter at 0.
    EXPECT_EQ(std::exchange(calls, ""), "reward close ");
    EXPECT_EQ(Shared<RvTicketsSO>().Value(), 0);
    EXPECT_EQ(Save().watchedRvIndex, 0);

    // The only ticket is spent, so the same offer now goes through the video.
    offer.Show(&panel, {}, Request(), true);
    Tap(offer.Window().AcceptButton());
    RunFor(kWholeAdvert);
    EXPECT_EQ(calls, "reward close ");

    offer.Show(&panel, {}, Request(), true);
    offer.TryClose(&panel);
    EXPECT_FALSE(panel.IsOfferOpened());

    Shared<LocalizerSyncer>().ChangeLanguage(SystemLanguage::German);
    // Minutes are rounded down: 119 seconds are 1 minute and 59 seconds, shown as 1.
    offer.SetDuration(119);
    EXPECT_THAT(offer.Object().FindAllInChildren<Text>(),
                testing::Contains(testing::Property(&Text::String, "1 Min.")));
}

// The window is asked for before the close, while the offer is still open. With the game's clock
// held, it must nevertheless be hidden within a second.
TEST_F(AdvertsTest, AnOfferClosedAsTheGameIsPausedDoesNotStayOverWhatComesNext) {
    Start();
    RewardedPanel& panel = The<RewardedPanel>();
    RewardedOfferView& offer = panel.RewardedOfferView();
    offer.Show(&panel, {}, Request(), true);
    RunFor(0.5f);
    const Handle<OfferWindow> window = offer.Window();
    offer.TryClose(&panel);
    // As the rating prompt comes next and stops the game's clock.
    const Hold pause = Time::HoldPause();
    RunFor(1);
    EXPECT_FALSE(window->Object().IsActive()) << "it would cover the prompt for good";
}

// Compares the space above the button with and without the timer line: dropping the line must not
// leave a hole where it stood, nor let the reward run into the button.
TEST_F(AdvertsTest, AnOfferWithoutATimerClosesUpAboveItsButton) {
    Start();
    RewardedPanel& panel = The<RewardedPanel>();
    RewardedOfferView& offer = panel.RewardedOfferView();
    // In pixels, from the bottom of the lowest line that shows to the top of the button.
    const auto gapAboveButton = [&](const std::string& lowest) {
        const auto texts = offer.Object().FindAllInChildren<Text>();
        const auto line = std::ranges::find_if(texts, [&](const Text* text) { return text->String() == lowest; });
        // A line that is not there gives a gap far below 0, which fails the checks at the end
        // instead of passing by accident.
        if (line == texts.end()) return -1000.0f;
        const UiRect& block = (*line)->Object().Parent()->Get<UiRect>();
        const UiRect& button = offer.Window().AcceptButton().Object().Get<UiRect>();
        // Makes the gap positive whichever way screen y runs: a block ending at 300 over a button
        // top at 280 gives 20 with y upwards, and 280 over 300 gives 20 with y downwards.
        const float up = button.ScreenPoint(anchor::kTop).y > button.ScreenPoint(anchor::kBottom).y ? 1 : -1;
        return up * (block.ScreenPoint(anchor::kBottom).y - button.ScreenPoint(anchor::kTop).y);
    };
    const auto show = [&](float duration) {
        offer.Show(&panel, {.Duration = duration, .OfferType = RewardedOfferType::WithReward}, Request(), true);
        offer.SetReward(80);
        offer.SetDuration(duration);
        RunFor(0.5f);
    };

    show(180);
    // The duration of 180 seconds reads as 3 minutes and is the lowest line; without a timer the
    // reward of 80 is.
    const float timed = gapAboveButton("3 min");
    offer.TryClose(&panel);
    RunFor(0.5f);
    show(0);
    const float untimed = gapAboveButton("+80");
    EXPECT_GT(timed, 0);
    EXPECT_GT(untimed, 0);
    EXPECT_LE(untimed, timed);
}

// With the remote switch on, the type of reward decides, and a single ticket is enough to rule the
// offer out. Its videos go to a counter of their own and leave the ordinary one at 0.
TEST_F(AdvertsTest, AHighValueOfferIsForPlayersWithoutTicketsAndCountsApart) {
    Start([] { platform::Installed<platform::LocalRemoteConfig>().Set("B_ENABLE_HVA_RV", true); });
    RewardedPanel& panel = The<RewardedPanel>();
    EXPECT_FALSE(panel.IsHighValueOffer(RewardedType::Pig));
    ASSERT_TRUE(panel.IsHighValueOffer(RewardedType::MoneySafe));
    panel.HvaRewardedOfferView().Show(&panel, {}, Request(), true);
    Tap(panel.HvaRewardedOfferView().Window().AcceptButton());
    RunFor(kWholeAdvert);
    EXPECT_EQ(Save().watchedHvaRvIndex, 1);
    EXPECT_EQ(Save().watchedRvIndex, 0);

    Shared<RvTicketsSO>().SetValue(1);
    EXPECT_FALSE(panel.IsHighValueOffer(RewardedType::MoneySafe));
}

TEST_F(AdvertsTest, EachKindOfHighValueOfferHasAWindowOfItsOwnAndAnotherKindTakesThePopupOver) {
    Start();
    HvaRewardedOfferView& offer = The<RewardedPanel>().HvaRewardedOfferView();
    EXPECT_FALSE(offer.ExistForType(RewardedType::ProductivityBoost));
    // A type without a window is refused with an exception, and the popup must not be left half
    // open by it.
    EXPECT_THROW(offer.Show(nullptr, {}, {.type = RewardedType::ProductivityBoost}, false), std::exception);
    EXPECT_FALSE(offer.IsOpened());

    RewardedRequest chest = Request();
    offer.Show(nullptr, {}, chest, false);
    RunFor(0.5f);
    OfferWindow& money = offer.Window();
    EXPECT_TRUE(money.Object().IsActive());

    RewardedRequest nuggets = Request();
    nuggets.type = RewardedType::GoldenNuggetsChest;
    // Shown over the open offer without closing it first. The first window gives way to the
    // second, and the request it replaces gets no callback, neither fail nor close.
    offer.Show(nullptr, {}, nuggets, false);
    RunFor(0.5f);
    OfferWindow& other = offer.Window();
    EXPECT_NE(&other, &money);
    EXPECT_FALSE(money.Object().IsActive());
    EXPECT_TRUE(other.Object().IsActive());
    EXPECT_TRUE(offer.IsOpened());
    EXPECT_EQ(calls, "");

    // It never offers a ticket, even to a player who holds one.
    Shared<RvTicketsSO>().SetValue(1);
    offer.Show(nullptr, {}, chest, false);
    RunFor(0.5f);
    EXPECT_TRUE(offer.Window().AcceptButton().Object().IsActive());
    EXPECT_FALSE(offer.Window().TicketButton().Object().IsActive());
    Tap(offer.Window().AcceptButton());
    RunFor(kWholeAdvert);
    EXPECT_EQ(calls, "reward close ");
    // The ticket is still there, so the reward was paid for by the video.
    EXPECT_EQ(Shared<RvTicketsSO>().Value(), 1);
    EXPECT_FALSE(other.Object().IsActive());
}

// The spot lies 4 to the right of the hero with a radius of 1, so he starts outside it. Staying
// 1.2 seconds fills the progress to 1 and shows the banner at full scale; a second after walking
// back, both are at 0 again.
TEST_F(AdvertsTest, AnOfferOnTheRanchShowsItsBannerAndFillsWhileThePlayerStays) {
    Start();
    const Vec3 start = Hero().Position();
    const auto offer = [](GameObject& self) {
        self.Add<Collider>({.shape = Shape::Sphere(1)});
        self.Add<PlayerStayingTrigger>({});
        self.Add<RvInteractionView>({.bannerParent = self.AddChild("Banner")});
    };
    GameObject& spot = Instantiate(offer, nullptr, start + kRight * 4.f);
    float progress = 0;
    spot.Get<PlayerStayingTrigger>().ProgressChanged.Subscribe(&spot, [&](float value) { progress = value; });

    StandAt(spot, 1.2f);
    EXPECT_EQ(progress, 1);
    EXPECT_EQ(spot.Child("Banner").LocalScale(), kOne);
    WalkTo(start);
    RunFor(1);
    EXPECT_EQ(progress, 0);
    EXPECT_EQ(spot.Child("Banner").LocalScale(), kZero);
}

}  // namespace
}  // namespace ads
