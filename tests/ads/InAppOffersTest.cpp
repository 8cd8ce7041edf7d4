/*
 * Checks the game's purchase offers from their first showing to the state after a restart: the
 * shared popup, the no-ads, ticket and starter pack offers, their buttons and shop cards, and the
 * promoter who leads to the pack. Most tests write saved counters, progress or remote values by
 * hand, run a few frames and see which offer owns the popup. Purchases go from the popup's price
 * button to the desktop store, whose answer the test gives. Saved data carries over restarts, so
 * what was bought or when a sale ends is checked again in a later session.
 */
#include "ads/inapp/InAppOfferView.h"
#include "ads/inapp/InAppPromoter.h"
#include "ads/inapp/StarterPack.h"
#include "ads/service/AdsService.h"
#include "ads/service/AdvertPacing.h"
#include "ads/shop/Shop.h"
#include "core/currencies/Currencies.h"
#include "core/events/Channels.h"
#include "core/popups/UpgradeWatcher.h"
#include "core/save/SaveFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/desktop/DesktopAdverts.h"
#include "platform/desktop/DesktopStore.h"
#include "platform/desktop/LocalRemoteConfig.h"
#include "support/GameTest.h"

namespace ads {
namespace {

using namespace std::chrono_literals;

class InAppOffersTest : public support::GameTest {
protected:
    static platform::DesktopStore& Store() { return platform::Installed<platform::DesktopStore>(); }
    static InAppsSaveData& Saved() { return SaveFile::Instance().InAppsSaveData; }
    static InAppOfferView& View() { return The<InAppOfferView>(); }
    static int Tickets() { return Shared<RvTicketsSO>().Value(); }
    static void SetRemote(const std::string& key, bool value) {
        platform::Installed<platform::LocalRemoteConfig>().Set(key, value);
    }
    static void TurnSaleOn() {
        SetRemote("B_IAP_STARTERPACK_3D_AND_EVERY_SESSION", true);
        SetRemote("B_IAP_STARTERPACK_SALE_24HRS", true);
    }
    /// As if the player came back to the game so much later by the calendar.
    void RestartLater(platform::DateTime::Duration later, const Action& arrange = {}) {
        // The shift is added to the previous launch's start, not to the time played since, so
        // repeated calls add up. It must be in the options before Start launches the next game.
        options.desktop.simulatedStart = *options.desktop.simulatedStart + later;
        game->Close();
        Start(arrange);
    }
    /// Taps the open window's price and answers the desktop store's question.
    void BuyFromPopup() {
        // A failed ASSERT leaves only this helper; the calling test goes on, and its own checks
        // then fail as well.
        ASSERT_TRUE(View().IsOpened());
        Tap(View().ActiveWindow()->BuyButton());
        RunFor(0.1f);
        ASSERT_NE(Store().Asking(), nullptr);
        Store().Confirm();
    }
    static const Text& ButtonCountdown() { return The<StarterPackButton>().TimeLeft(); }
};

TEST_F(InAppOffersTest, ThePopupServesOneOwnerAtATimeAndHoldsInterstitialsAndTheQueueWhileOpen) {
    Start();
    RunFor(0.2f);
    Component& first = The<NoAdsOffer>();
    Component& second = The<RvTicketsOffer>();
    int bought = 0;
    // The two callbacks add 1 and 10, so the total tells who was paid: 1 for the first alone, 10
    // for the second, 11 for both.
    View().ShowDefault(first, {}, "$1", 1, [&bought] { ++bought; });
    View().ShowDefault(second, {}, "$2", 2, [&bought] { bought += 10; });
    EXPECT_TRUE(View().IsOwner(first));
    EXPECT_TRUE(The<InterstitialController>().IsLocked());
    EXPECT_TRUE(UpgradeWatcher::IsHeld());

    View().TryClose(second);
    EXPECT_TRUE(View().IsOpened()) << "only its owner closes it";
    RunFor(0.5f);
    Tap(View().ActiveWindow()->BuyButton());
    EXPECT_EQ(bought, 1);
    // The second request was dropped, not put in line: nothing opens in the first one's place, and
    // the second has to ask again below.
    EXPECT_FALSE(View().IsOpened());
    EXPECT_FALSE(The<InterstitialController>().IsLocked());
    EXPECT_FALSE(UpgradeWatcher::IsHeld());

    View().ShowDefault(second, {}, "$2", 2, [] {});
    EXPECT_TRUE(View().IsOwner(second)) << "free again once closed";
}

TEST_F(InAppOffersTest, AClosedWindowGoesAlsoWhenTheNextWindowPausesTheGame) {
    Start();
    RunFor(0.2f);
    View().ShowDefault(The<NoAdsOffer>(), {}, "$1", 1, [] {});
    RunFor(0.5f);
    // Taken before the tap, so that the test can still ask after this window once the view has
    // closed it.
    const Handle<InAppOfferWindow> window = View().ActiveWindow();
    Tap(window->CloseButton());
    // The rating prompt takes the queue as the window lets go of it, and stops the game's clock.
    const Hold pause = Time::HoldPause();
    // The game's clock stands still during this second, so a closing animation that counted game
    // time would never finish.
    RunFor(1);
    EXPECT_FALSE(window->Object().IsActive()) << "it would cover the prompt for good";
}

TEST_F(InAppOffersTest, NoAdsIsOfferedAfterTheFirstInterstitialAndItsPurchaseEndsBannerInterstitialsAndCard) {
    // With only videos available, the interstitial check after the purchase would pass whether or
    // not the purchase had any effect.
    options.desktop.allAdverts = true;
    Start();
    RunFor(0.5f);
    EXPECT_FALSE(View().IsOpened());
    SaveFile::Instance().watchedInterIndex = 1;
    RunFor(0.2f);
    ASSERT_TRUE(View().IsOwner(The<NoAdsOffer>()));
    // The offer came at interstitial 1 and the next is put ten later, at 11, so it does not return
    // with each advert.
    EXPECT_EQ(Saved().ShowNoAdsOfferInterstitialIndex, 11);
    const int tickets = Tickets();
    BuyFromPopup();
    RunFor(0.5f);
    EXPECT_TRUE(Saved().NoAdsBought);
    EXPECT_EQ(Tickets(), tickets + 20);
    auto& adverts = platform::Installed<platform::DesktopAdverts>();
    AdsService::ShowBanner();
    AdsService::ShowInterstitial("timer");
    RunFor(0.2f);
    EXPECT_FALSE(adverts.IsBannerShown());
    EXPECT_FALSE(adverts.Playing().has_value());
    EXPECT_FALSE(Shared<Scenes>().Find<NoAdsOffer>()) << "the offer goes with its purchase";

    Restart();
    RunFor(0.5f);
    EXPECT_FALSE(The<Shop>().GetProduct("no_ads").Object().IsActiveSelf());
    EXPECT_FALSE(Shared<Scenes>().Find<NoAdsOffer>());
    EXPECT_FALSE(Shared<Scenes>().Find<NoAdsButton>());
}

TEST_F(InAppOffersTest, AnUnboundProductOffersNothingAndAnUnreadableDateIsANewDay) {
    // Launch and WaitForRanch are called apart so that the store and the save can be changed
    // before the ranch and its offers come up.
    Launch();
    Store().available = false;
    Saved().LastNoAdsOfferDate = "not a date";
    SaveFile::Instance().watchedInterIndex = 4;
    WaitForRanch();
    RunFor(0.5f);
    // The count stands at 4, so a new day makes the offer due at 4 + 1 = 5. A date that cannot be
    // parsed must lead here too, not to an error.
    EXPECT_EQ(Saved().ShowNoAdsOfferInterstitialIndex, 5) << "due after the next interstitial";
    SaveFile::Instance().watchedInterIndex = 5;
    // The due index is reached and the offer is also asked for directly, so the missing product is
    // what keeps the popup shut.
    The<NoAdsOffer>().ShowOffer();
    RunFor(0.5f);
    EXPECT_FALSE(View().IsOpened()) << "nothing to sell without the store's price";
}

TEST_F(InAppOffersTest, TheTicketPackComesEveryFifthVideoAndItsButtonGivesWayToNoAds) {
    Start([] {
        // The button shows for a player who has finished the ticket tutorial and has no tickets
        // left; the single ticket added at the end hides it.
        SaveFile::Instance().TicketsTutorialSaveData.RvTicketsTutorCompleted = true;
        SaveFile::Instance().rvTickets = 0;
    });
    RunFor(0.5f);
    RvTicketsButton& tickets = The<RvTicketsButton>();
    EXPECT_TRUE(tickets.ShouldBeVisible());
    EXPECT_GT(tickets.Object().LocalScale().x, 0.9f);
    SaveFile::Instance().watchedRvIndex = 5;
    RunFor(0.2f);
    ASSERT_TRUE(View().IsOwner(The<RvTicketsOffer>()));
    // Shown at video 5, it is next due at 5 + 5 = 10.
    EXPECT_EQ(Saved().ShowRvTicketsOfferRewardedIndex, 10);
    Tap(View().ActiveWindow()->CloseButton());
    RunFor(0.5f);

    // The first no-ads popup brings its button into the shared place.
    SaveFile::Instance().watchedInterIndex = 1;
    RunFor(0.2f);
    // TryClose closes the popup for its owner alone, so the offer itself is passed, as in the
    // first test.
    View().TryClose(The<NoAdsOffer>());
    RunFor(0.5f);
    EXPECT_TRUE(The<NoAdsButton>().ShouldBeVisible());
    // The ticket button gives way by shrinking; it stays in the scene, and its scale is what
    // tells.
    EXPECT_LT(tickets.Object().LocalScale().x, 0.1f);
    Shared<RvTicketsSO>().Add(1);
    RunFor(0.1f);
    EXPECT_FALSE(tickets.ShouldBeVisible());
}

TEST_F(InAppOffersTest, TheSaleKeepsItsEndOverARestartAndGreetsTheReturningPlayer) {
    Start([] {
        TurnSaleOn();
        SetProgress("Market Open Progress", 1);
    });
    RunFor(0.5f);
    EXPECT_TRUE(Saved().StarterPackSaleActive);
    // The end is stored as a calendar time, half an hour after this first launch, so time spent
    // away from the game counts against the sale.
    EXPECT_EQ(Saved().StarterPackEndDateTime, "2025-03-01 12:30:00");
    EXPECT_FALSE(View().IsOpened()) << "no greeting in the first session";

    RestartLater(10min);
    RunFor(0.5f);
    // Twenty minutes, less the moments of loading.
    const std::string left = CountdownText(int(Saved().StarterPackTimeLeft));
    // Ten of the thirty minutes have gone, which leaves 1200 seconds; the bound allows ten of them
    // for loading. No frame runs between reading the time left and reading the labels, so all must
    // show the same text.
    EXPECT_GE(Saved().StarterPackTimeLeft, 1190);
    EXPECT_EQ(ButtonCountdown().String(), left);
    EXPECT_TRUE(The<StarterPackButton>().Object().IsActive());
    const auto texts = The<Shop>().GetProduct("starter_pack").Object().FindAllInChildren<Text>();
    EXPECT_TRUE(std::ranges::any_of(texts, [&left](const Text* text) { return text->String() == left; }));
    ASSERT_TRUE(View().IsOwner(The<StarterPackOffer>())) << "the greeting of a later session";
    EXPECT_TRUE(UpgradeWatcher::IsBlocked()) << "it keeps its turn in the queue";

    // Should the offer go while its greeting is up, the queue is not left held for the rest of the ranch.
    The<StarterPackOffer>().Object().Destroy();
    RunFor(0.1f);
    EXPECT_FALSE(UpgradeWatcher::IsBlocked());
}

TEST_F(InAppOffersTest, WithoutTheSaleOrWithAnUnreadableEndThePackSellsAtItsPriceWithNoButton) {
    // TurnSaleOn is not called in either round, so the pack must count as ended from the start,
    // whatever end the save holds.
    for (const char* stored : {"", "garbage"}) {
        SCOPED_TRACE(stored);
        Start([stored] { Saved().StarterPackEndDateTime = stored; });
        RunFor(0.5f);
        EXPECT_TRUE(Saved().StarterPackEnded);
        EXPECT_FALSE(Shared<Scenes>().Find<StarterPackButton>());
        EXPECT_TRUE(The<Shop>().GetProduct("starter_pack").Object().IsActiveSelf());
        // The full card takes over only when a running sale ends, as in the next test; here the
        // plain card stays.
        EXPECT_FALSE(The<Shop>().GetProduct("starter_pack_full").Object().IsActiveSelf());
        game.reset();
    }
}

TEST_F(InAppOffersTest, APackBoughtAsItsCardSwapsIsGrantedOnceAndWornForGood) {
    Start([] {
        TurnSaleOn();
        SetProgress("Market Open Progress", 1);
    });
    RunFor(0.5f);
    // Moments before the end of the sale, the player buys from the popup; the store answers after the swap.
    RestartLater(29min + 50s,
                 [] { platform::Installed<platform::LocalRemoteConfig>().Set("I_STARTER_PACK_RV_TICKETS", 25); });
    RunFor(0.2f);
    ASSERT_TRUE(View().IsOwner(The<StarterPackOffer>()));
    const int tickets = Tickets();
    const int nuggets = Shared<GoldNuggetsSO>().Value();
    // The store keeps its answer back after Confirm, so the sale can end between the player's yes
    // and the grant.
    Store().holdsPurchases = true;
    BuyFromPopup();
    // The sale lasts 30 minutes and 29:50 have passed, so about ten seconds remain and twelve are
    // enough to see it end.
    ASSERT_TRUE(RunUntil([] { return Saved().StarterPackEnded; }, 12));
    RunFor(0.1f);
    EXPECT_TRUE(The<Shop>().GetProduct("starter_pack_full").Object().IsActiveSelf()) << "swapped";
    // The answer is for the card that has just been swapped out; the pack must be granted all the
    // same.
    Store().ReleaseHeld();
    RunFor(0.5f);
    EXPECT_TRUE(Saved().StarterPackBought);
    EXPECT_TRUE(Saved().NoAdsBought);
    EXPECT_EQ(Tickets(), tickets + 25) << "as many as remote values say";
    EXPECT_EQ(Shared<GoldNuggetsSO>().Value(), nuggets + 45);
    EXPECT_EQ(SaveFile::Instance().playerSkin, "Cowboy");

    Restart();
    RunFor(0.5f);
    // Measured from the count before the purchase: a second grant at launch would show as 50 more
    // tickets instead of 25.
    EXPECT_EQ(Tickets(), tickets + 25) << "granted once";
    EXPECT_FALSE(Shared<Scenes>().Find<StarterPackOffer>());
    EXPECT_FALSE(The<Shop>().GetProduct("starter_pack").Object().IsActiveSelf());
    EXPECT_FALSE(The<Shop>().GetProduct("starter_pack_full").Object().IsActiveSelf());
}

TEST_F(InAppOffersTest, ThePromoterComesWithHisShotAtHisKeyAndOpensThePackForWhoeverWalksUp) {
    Start([] { TurnSaleOn(); });
    RunFor(0.5f);
    InAppPromoter& promoter = The<InAppPromoter>();
    EXPECT_FALSE(promoter.IsShown());
    // Progress is saved before the event goes out, so a listener that looks it up in the save
    // finds it there.
    SetProgress("Market Open Progress", 1);
    Shared<ProgressEvent>().Invoke("Market Open Progress");
    RunFor(0.5f);
    EXPECT_TRUE(promoter.IsShown());
    GameObject& shot = promoter.Object().Child("Show camera");
    EXPECT_TRUE(RunUntil([&shot] { return shot.IsActiveSelf(); }, 3)) << "his camera shot comes in its turn";
    EXPECT_TRUE(RunUntil([&shot] { return !shot.IsActiveSelf(); }, 5.5f));

    StandAt(promoter.Object().Child("Talk point"));
    EXPECT_TRUE(View().IsOwner(The<StarterPackOffer>()));
    Tap(View().ActiveWindow()->CloseButton());
    RunFor(0.5f);
    // He walks away first, so that standing at the talk point again is a new arrival.
    WalkTo(Vec3(-8, 0, 1));
    RunFor(0.5f);

    // Once the offer has gone, as after a purchase, walking up opens nothing; a buyer is greeted instead.
    The<StarterPackOffer>().Object().Destroy();
    Saved().StarterPackBought = true;
    StandAt(promoter.Object().Child("Talk point"));
    EXPECT_FALSE(View().IsOpened());
    EXPECT_TRUE(The<InAppPromoterDialogue>().IsShowing());
}

TEST_F(InAppOffersTest, WithoutTheRemoteKeyThereIsNoPromoter) {
    // The progress key is set, so the promoter's absence comes from the remote values, which
    // TurnSaleOn would have set.
    Start([] { SetProgress("Market Open Progress", 1); });
    RunFor(0.5f);
    EXPECT_FALSE(Shared<Scenes>().Find<InAppPromoter>());
}

}  // namespace
}  // namespace ads
