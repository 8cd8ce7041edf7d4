/*
 * Plays the shop as a player would: taps open the panel and press a card's price, the desktop
 * store asks its question, and a tap answers it. What follows is read from three places that have
 * to agree: the ticket count, the purchase records in the save, and the store's list of unfinished
 * purchases. A confirmed purchase is recorded and then finished at the store, while its rewards
 * come through a bound card, so recording and granting can happen in different sessions. Game time
 * has to run between a tap and its result, which is why checks follow a RunFor. Switches on the
 * store that hold, fail or reject a purchase are set before the purchase they are meant for.
 */
#include "ads/service/AdsService.h"
#include "ads/service/AppOpenManager.h"
#include "ads/shop/DesktopStoreView.h"
#include "ads/shop/PurchaseLedger.h"
#include "ads/shop/Shop.h"
#include "core/currencies/Currencies.h"
#include "core/events/Channels.h"
#include "core/save/SaveFile.h"
#include "engine/render/ModelRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/skins/SkinModel.h"
#include "platform/desktop/DesktopAdverts.h"
#include "platform/desktop/DesktopStore.h"
#include "platform/desktop/OfflineAnalytics.h"
#include "scenes/ui/Widgets.h"
#include "support/GameTest.h"

namespace ads {
namespace {

// The pack behind the before + 10 checks: one purchase of it adds ten tickets.
constexpr const char* kTickets = "tickets_10";

class ShopTest : public support::GameTest {
protected:
    // These helpers look their object up at every call instead of keeping it, so a test can go on
    // using them after a restart.
    static platform::DesktopStore& Store() { return platform::Installed<platform::DesktopStore>(); }
    static ShopPanel& Panel() { return The<ShopPanel>(); }
    static Product& Card(const std::string& id) { return The<Shop>().GetProduct(id); }
    static int Tickets() { return Shared<RvTicketsSO>().Value(); }
    static const std::vector<PurchaseRecord>& Records() { return SaveFile::Instance().InAppsSaveData.Purchases; }
    /// The label under an object that reads so, or none.
    static const Text* Label(const GameObject& object, std::string_view part) {
        for (const Text* text : object.FindAllInChildren<Text>()) {
            // Matches a part of the text, so a longer label is found by a few of its words. An
            // object that is switched off is not skipped here, which is why callers check IsActive
            // on what they get.
            if (text->String().find(part) != std::string::npos) return text;
        }
        return nullptr;
    }

    /// Arrives where the shop's button shows at once.
    void StartShopping(const Action& arrange = {}) {
        // The key is set within Start's callback, and arrange comes after it, so a test may add to
        // the save or override the key. The default arrange is empty and has to be tested before
        // it is called.
        Start([arrange] {
            SetProgress("Market Open Progress", 1);
            if (arrange) arrange();
        });
        RunFor(0.2f);
    }
    // Goes through the button itself, so the button must already show; StartShopping's short wait
    // sees to that.
    void OpenShop() {
        Tap(Panel().OpenButton());
        RunFor(0.5f);
    }
    /// Presses the card's price, and answers the store's question.
    void Buy(const std::string& id, bool confirm = true) {
        // Opens the shop when it is closed, so a test can buy twice in a row or buy again after
        // closing the window. No time runs after the answer is tapped: the caller decides what
        // happens before the result arrives.
        if (!Panel().IsOpen()) OpenShop();
        Tap(The<Button>(Card(id).Object()));
        RunFor(0.1f);
        // A failed ASSERT leaves Buy but not the test that called it, so the checks after the call
        // still run and may fail as well.
        ASSERT_NE(Store().Asking(), nullptr);
        DesktopStoreView& question = The<DesktopStoreView>();
        Tap(confirm ? question.ConfirmButton() : question.DeclineButton());
    }
};

TEST_F(ShopTest, TheButtonShowsAtItsKeyAndFromTheSecondStartAndOpensWithTheTestStoresNote) {
    Start();
    RunFor(0.2f);
    GameObject& button = Panel().OpenButton().Object();
    EXPECT_FALSE(button.IsActive());
    SetProgress("Market Open Progress", 1);
    // The progress is written before the event goes out, so a listener that reads the key on
    // hearing it finds 1.
    Shared<ProgressEvent>().Invoke("Market Open Progress");
    RunFor(0.5f);
    EXPECT_TRUE(button.IsActive());
    EXPECT_TRUE(SaveFile::Instance().InAppsSaveData.ShopButtonUnlocked);

    // A second player on a new folder, who never reached the key, has it from his second start on.
    SaveFile::Instance().InAppsSaveData.ShopButtonUnlocked = false;
    // With the saved flag cleared and the key back at 0, neither can account for the button after
    // the restart. What is left is that this is a second start.
    SetProgress("Market Open Progress", 0);
    Restart();
    RunFor(0.2f);
    EXPECT_TRUE(Panel().OpenButton().Object().IsActive());

    OpenShop();
    EXPECT_TRUE(Panel().IsOpen());
    Tap(The<Button>(Card(kTickets).Object()));
    RunFor(0.1f);
    const Text* note = Label(The<DesktopStoreView>().Object(), "No real money is charged");
    ASSERT_NE(note, nullptr);
    // Finding the text does not prove that it shows, since Label also returns texts that are
    // switched off.
    EXPECT_TRUE(note->Object().IsActive());
    EXPECT_EQ(Store().Asking()->id, kTickets);
}

TEST_F(ShopTest, ABoughtPackIsKeptWhenTheWindowClosesAtOnceAndACancelChangesNothing) {
    StartShopping();
    OpenShop();
    const int before = Tickets();
    // The declined purchase comes first, so that its zero change is measured against the same
    // count as the ten tickets of the confirmed one.
    Buy(kTickets, false);
    RunFor(0.5f);
    EXPECT_EQ(Tickets(), before);
    EXPECT_TRUE(Records().empty());

    Buy(kTickets);
    // No frame runs between the confirmation and the closing, so the grant has to arrive with the
    // panel already shut.
    Panel().CloseShopWindow();
    RunFor(0.5f);
    EXPECT_EQ(Tickets(), before + 10);
    EXPECT_TRUE(Store().Unfinished().empty()) << "finished once saved";
    // The count is read again from a new session. It must be before + 10 and not before + 20: the
    // record in the save keeps the start from granting the same purchase a second time.
    KillAndRestart();
    EXPECT_EQ(Tickets(), before + 10);
    EXPECT_EQ(Records().size(), 1u);
    EXPECT_TRUE(platform::Installed<platform::OfflineCustomAnalytics>().sent.Named("in_app_purchase").empty())
        << "the test store charges nothing";
}

TEST_F(ShopTest, EachTransactionIsGrantedOnceEvenWithoutACardOrWhenDeliveredAgain) {
    StartShopping();
    const int before = Tickets();
    // Set before Buy, so that the confirmed purchase stays with the store until ReleaseHeld. That
    // leaves a gap in which the card can go.
    Store().holdsPurchases = true;
    Buy(kTickets);
    RunFor(0.2f);
    // The card goes, as an offer's does when its popup closes; the purchase still arrives.
    Card(kTickets).Object().Destroy();
    RunFor(0.1f);
    Store().ReleaseHeld();
    RunFor(0.5f);
    // With no card to give the rewards, the purchase is written down with Granted false and the
    // tickets stay as they were. The store may still finish it, because the save now carries the
    // debt.
    EXPECT_EQ(Tickets(), before);
    // An ASSERT, because the next line reads the first record and an empty list has none.
    ASSERT_EQ(Records().size(), 1u);
    EXPECT_FALSE(Records()[0].Granted);
    EXPECT_TRUE(Store().Unfinished().empty()) << "saved, and so finished";

    KillAndRestart();
    RunFor(0.5f);
    EXPECT_EQ(Tickets(), before + 10) << "granted at the next bind";
    // Carries the transaction id of the recorded purchase, so both deliveries below repeat one
    // that has been granted. The count goes from before to before + 10 at the restart and stays
    // there.
    const platform::StorePurchase again{.productId = kTickets, .transactionId = Records()[0].TransactionId};
    Store().onPurchaseSucceeded.Invoke(again);
    Store().onPurchaseSucceeded.Invoke(again);
    RunFor(0.5f);
    EXPECT_EQ(Tickets(), before + 10);
    EXPECT_EQ(Records().size(), 1u);
}

TEST_F(ShopTest, TwoCardsOfOneProductGrantItsPurchaseOnce) {
    StartShopping();
    Product& card = Card(kTickets);
    // An offer's card of the same product, as a popup would bring it.
    GameObject& offer = card.Object().Parent()->AddChild("Offer");
    // The button is made before the Product, which is handed both the button and its text as the
    // price label.
    const scenes::ui::ButtonParts button =
        scenes::ui::TextButton(offer, "", scenes::ui::Hue::Green, UiPlace::Centered({100, 50}));
    Product& twin = offer.Add<Product>(
        {.button = button.button, .androidProductId = kTickets, .price = button.text, .rewards = card.Rewards()});
    // The twin is bound first and then reported to the ledger, so by the time the purchase arrives
    // two bound cards stand for one product id.
    twin.BindProduct();
    Shared<PurchaseLedger>().OnBound(twin);
    int purchased = 0;
    // Both cards count into one number. The check is that a single Purchased event goes out
    // between them, whichever card sends it; two grants would show as 2 here and as before + 20
    // tickets.
    for (Product* each : {&card, &twin}) each->Purchased.Subscribe(each, [&purchased] { ++purchased; });

    const int before = Tickets();
    Buy(kTickets);
    RunFor(0.5f);
    EXPECT_EQ(Tickets(), before + 10);
    EXPECT_EQ(purchased, 1);
}

TEST_F(ShopTest, APaidPurchaseThatTheGameNeverFinishedIsGrantedAtTheNextStart) {
    StartShopping();
    const int before = Tickets();
    // Keeps the result back, so that the kill falls between the player's confirmation and the
    // game's hearing of it. The tickets then depend on what the store itself remembers.
    Store().holdsPurchases = true;
    Buy(kTickets);
    RunFor(0.2f);
    // Killed before the store could say it was paid: it says so when it starts again.
    KillAndRestart();
    RunFor(0.5f);
    EXPECT_EQ(Tickets(), before + 10);
    EXPECT_TRUE(Store().Unfinished().empty());
}

TEST_F(ShopTest, AFailedOrUnverifiedPurchaseGrantsNothing) {
    StartShopping();
    const int before = Tickets();
    // Each counter is set to 1 right before one Buy, so the first purchase fails at the store and
    // the second goes through there but is refused at verification.
    Store().failingPurchases = 1;
    Buy(kTickets);
    RunFor(0.5f);
    Store().rejectedVerifications = 1;
    Buy(kTickets);
    RunFor(0.5f);
    EXPECT_EQ(Tickets(), before);
    EXPECT_TRUE(Records().empty());
    // One and not two: the failed purchase leaves nothing behind at the store, while the
    // unverified one stays there unfinished.
    EXPECT_EQ(Store().Unfinished().size(), 1u) << "not granted, so not finished";
}

TEST_F(ShopTest, NoAdsEndsEveryAdvertButVideosAndARestoreGrantsNothingAgain) {
    // Has to be set before the start, which reads the options. Were adverts off from the
    // beginning, the checks that none show would say nothing about the purchase.
    options.desktop.allAdverts = true;
    StartShopping();
    auto& adverts = platform::Installed<platform::DesktopAdverts>();
    const int before = Tickets();
    Buy("no_ads");
    RunFor(0.5f);
    EXPECT_TRUE(SaveFile::Instance().InAppsSaveData.NoAdsBought);
    EXPECT_EQ(Tickets(), before + 20);
    EXPECT_FALSE(adverts.IsBannerShown());
    EXPECT_FALSE(Card("no_ads").Object().IsActive());
    // Asks for a banner and an interstitial outright after the purchase, so the checks cover new
    // requests and not just the banner that was taken down.
    AdsService::ShowBanner();
    AdsService::ShowInterstitial("Test");
    RunFor(0.2f);
    EXPECT_FALSE(adverts.IsBannerShown());
    EXPECT_FALSE(adverts.Playing().has_value());
    EXPECT_FALSE(The<AppOpenManager>().ShowAdIfReady());
    bool rewarded = false;
    AdsService::ShowRewarded({.type = RewardedType::Skin, .onSuccess = [&] { rewarded = true; }});
    RunFor(0.2f);
    EXPECT_TRUE(adverts.Playing().has_value()) << "videos stay";
    // Ends the video, so that it is not still playing while the restore runs.
    adverts.Cancel();

    // The save still holds the record of this purchase, so the restore must add neither tickets
    // nor a second record.
    Store().RestorePurchases();
    RunFor(0.5f);
    EXPECT_EQ(Tickets(), before + 20);
    EXPECT_EQ(Records().size(), 1u);
}

TEST_F(ShopTest, ARestoreOnANewSaveGrantsWhatLastsOnceAndNotWhatWasUsedUp) {
    StartShopping();
    Buy("no_ads");
    RunFor(0.5f);
    // Taken after the purchase, so it already includes the twenty tickets of no_ads. A restore
    // that handed them out again would read tickets + 20.
    const int tickets = Tickets();
    // The same player on a new device: the store remembers, the save does not.
    SaveFile::Instance().InAppsSaveData = {};
    // The first restore finds an empty list and writes a record; the second finds that record and
    // must leave the list at one.
    for (int i = 0; i < 2; ++i) {
        Store().RestorePurchases();
        RunFor(0.5f);
    }
    EXPECT_TRUE(SaveFile::Instance().InAppsSaveData.NoAdsBought);
    EXPECT_EQ(Tickets(), tickets) << "the tickets were consumable";
    EXPECT_EQ(Records().size(), 1u);
}

TEST_F(ShopTest, ABundlesSkinsAreOwnedAndWornAndStayOnAfterARestart) {
    StartShopping([] { SetProgress("House Progress", 1); });
    Buy("gold_rush_bundle");
    RunFor(0.5f);
    // Run before and after the restart. It compares the names in the save with the skin on the
    // trolley model, so a skin that is saved but not put on would fail.
    const auto expectWorn = [] {
        EXPECT_EQ(SaveFile::Instance().trolleySkin, "Gold Rush");
        EXPECT_EQ(SaveFile::Instance().playerHouseSkin, "Log Cabin");
        EXPECT_EQ(The<meta::TrolleyModel>().CurrentSkin()->Data->Name, "Gold Rush");
    };
    expectWorn();
    KillAndRestart();
    RunFor(0.5f);
    expectWorn();
    EXPECT_FALSE(Card("gold_rush_bundle").Object().IsActive()) << "owned";
}

TEST_F(ShopTest, WithoutAStoreTheButtonStillOpensAndTheCardsSaySo) {
    // The start is taken in two halves because the store exists once Launch is done, yet has to be
    // unavailable before the ranch arrives and the cards try to bind.
    Launch();
    Store().available = false;
    SetProgress("Market Open Progress", 1);
    WaitForRanch();
    RunFor(0.2f);
    OpenShop();
    EXPECT_TRUE(Panel().IsOpen());
    Product& card = Card(kTickets);
    EXPECT_FALSE(card.IsBound());
    EXPECT_FALSE(The<Button>(card.Object()).IsInteractable());
    const Text* note = Label(card.Object(), "Store unavailable");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->Object().IsActive());

    // Once the store can be reached, the next opening binds the cards.
    Store().available = true;
    // Binding is tried again when the shop opens, so it has to be closed first. The card and its
    // note are the same objects as before, which shows that the card recovers in place.
    Panel().CloseShopWindow();
    RunFor(0.5f);
    OpenShop();
    EXPECT_TRUE(card.IsBound());
    EXPECT_FALSE(note->Object().IsActive());
}

}  // namespace
}  // namespace ads
