/*
 * Checks the diorama house from its unlocking to the reward, on a Texas cut down to a few things.
 * Badges leave the player's balance when they set off and count in the save at once, but reach the
 * part itself when they land; much of the checking is about that gap and what closes or restarts
 * do to it. The main fixture writes small dioramas with fixed timings, so a hold of a given length
 * sends a known number of badges. A second fixture runs the layout checks on the dioramas the game
 * ships with, and a last test covers the arithmetic of a bar made of several images.
 */
#include <fmt/format.h>

#include <fstream>
#include <set>

#include "ads/inapp/InAppOffers.h"
#include "ads/offers/DefaultRv.h"
#include "ads/offers/HudGauges.h"
#include "ads/offers/RewardedPanel.h"
#include "ads/shop/Shop.h"
#include "core/currencies/Currencies.h"
#include "core/events/Channels.h"
#include "core/save/SaveFile.h"
#include "engine/input/Input.h"
#include "engine/render/ModelRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiRect.h"
#include "level/player/Player.h"
#include "meta/dioramas/DioramasRoot.h"
#include "meta/skinshouse/SkinsShop.h"
#include "progression/daily/DailyMissionsView.h"
#include "scenes/hud/Hud.h"
#include "support/GameTest.h"

namespace meta {
namespace {

namespace fs = std::filesystem;
using core::SaveFile;
using core::SheriffBadgesSO;

// The same key is written out in the things of both fixtures, so a change here has to be made
// there too.
const std::string kKey = "QuestDiorama";

/// Texas with the player by a diorama house, whose first diorama has parts of 3 and 2 badges and whose second one of 1,
/// a HUD offer that comes up a second into the advert clock, and a gauge of the troughs.
class DioramasTest : public support::GameTest {
protected:
    // Runs before each test's Start, so the game comes up with this content already in place.
    void SetUp() override {
        const fs::path content = OnlyTheseThingsInTexas(
            "- {prefab: Player, id: player, at: [-7, -1]}\n"
            "- {prefab: DioramaHouse, id: house, at: [-7, 9], key: QuestDiorama}\n"
            "- {prefab: SkinsHouse, id: skins, at: [14, 9], showAfter: QuestSkins}\n"
            "- {prefab: ProductivityBoost, id: boost, appearances: [[1, 100]]}\n"
            "- {prefab: HudGauges, id: gauges, food: {}}\n");
        // Replaces the whole file rather than adding to it. The tests' hold times rest on these
        // settings: a badge sets off at once and another each 0.2 seconds, so holds of 0.1, 0.25
        // and 0.45 seconds send 1, 2 and 3. Both ends of flyDuration are equal, so each flight
        // takes the same time.
        std::ofstream(content / "dioramas.yaml")
            << "settings: {unlockLevel: 2, spawnDelay: 0.2, flyDuration: [0.8, 0.8], midPointOffset: [-50, 50]}\n"
               "dioramas:\n"
               "  - pack: Frontier Pack\n"
               "    text: skins.frontier_pack\n"
               "    camera: {pitch: 34, distance: 44, aimHeight: 1}\n"
               "    parts:\n"
               "      - {model: HayShed, at: [-2, 0, 1], price: 3, bubble: 3.6}\n"
               "      - {model: Windmill, at: [2, 0, 1], price: 2, bubble: 6}\n"
               "  - pack: Desert Pack\n"
               "    text: skins.desert_pack\n"
               "    camera: {pitch: 34, distance: 44, aimHeight: 1}\n"
               "    parts:\n"
               "      - {model: Tent, at: [0, 0, 0], price: 1, bubble: 3}\n";
    }

    /// Dioramas open, with that many badges, and the skins house unless said otherwise.
    void StartWithBadges(int badges, bool skinsHouse = true) {
        // The function given to Start prepares the save before the ranch runs. Unlocked is set
        // directly, so the house stands open without its key being reached.
        Start([badges, skinsHouse] {
            SaveFile& save = SaveFile::Instance();
            if (skinsHouse) SetProgress("QuestSkins", 1);
            save.startedLevels = {0, 1};
            save.dioramaSaveData.Unlocked = true;
            save.sheriffBadges = badges;
            save.sheriffBadgesActivated = true;
        });
    }

    static DioramasRoot& Root() { return The<DioramasRoot>(); }
    static GameObject& House() { return Thing("house").Child("House"); }
    // Both indices count from 0, and at() throws on one out of range. Fetch the part again after a
    // Restart instead of keeping the reference.
    static DioramaPart& Part(int diorama, int part) {
        return *Root().Holder().Dioramas().at(diorama)->Parts().at(part);
    }
    static const DioramaSaveData& Saved() { return SaveFile::Instance().dioramaSaveData; }
    // Reads the live balance, while Saved() looks at the save, so a test can compare the two.
    static int Badges() { return Shared<SheriffBadgesSO>().Value(); }

    // Walks in from wherever the hero is and waits for the screen. He has to come from outside the
    // entrance: standing on in it does not open the screen again. A failed ASSERT leaves just this
    // helper, and the calling test runs on.
    void Open() {
        WalkTo(House().Child("Activation plate"));
        ASSERT_TRUE(RunUntil([] { return Root().IsShown(); }, 6));
        RunFor(0.5f);
    }
    /// Builds the first diorama, of five badges, whole.
    void FinishFirst() {
        // Needs 5 badges or more. One hold does not run on into the next part, so there are two:
        // 0.5 seconds is time for the 3 badges of the first part, and 0.3 seconds for the 2 of the
        // second. Each batch has to land before the next hold.
        Open();
        HoldBuild(0.5f);
        ASSERT_TRUE(RunUntil([] { return Root().BadgesInFlight() == 0; }, 2));
        HoldBuild(0.3f);
        ASSERT_TRUE(RunUntil([] { return Root().BadgesInFlight() == 0; }, 2));
    }
    // Presses at the button's place on the screen as a finger would, and keeps the press down
    // while the game runs. The short run after the release lets the game notice it; it also counts
    // towards the flight time of badges already sent.
    void HoldBuild(float seconds) {
        Button& build = Root().Parts().buildButton->GetButton();
        ASSERT_TRUE(build.Object().IsActive());
        Shared<Input>().Press(build.ScreenPoint());
        RunFor(seconds);
        Shared<Input>().Release();
        RunFor(0.05f);
    }
};

TEST_F(DioramasTest, TheHouseOpensOnTheSecondStartedRanchWithItsKeyAndStaysAfterARestart) {
    Start([] { SaveFile::Instance().startedLevels = {0}; });
    EXPECT_FALSE(House().IsActiveSelf());
    // Sends the event by itself, without setting any progress, so what is tested is the house's
    // answer to the event.
    Shared<ProgressEvent>().Invoke(kKey);
    RunFor(0.5f);
    EXPECT_FALSE(House().IsActiveSelf()) << "one started ranch is not enough";

    SaveFile::Instance().startedLevels = {0, 1};
    // The second ranch is now started, yet another key's event must not open the house: it takes
    // its own key and the ranches together.
    Shared<ProgressEvent>().Invoke("Another key");
    RunFor(0.1f);
    EXPECT_FALSE(House().IsActiveSelf());
    Shared<ProgressEvent>().Invoke(kKey);
    RunFor(0.5f);
    EXPECT_TRUE(House().IsActiveSelf());
    EXPECT_TRUE(Saved().Unlocked);

    // The test never set the key's progress, so the house has to stay open by what the first
    // session saved.
    Restart();
    EXPECT_TRUE(House().IsActiveSelf());
}

TEST_F(DioramasTest, AKeyReachedInAnEarlierSessionOpensTheHouseAsTheRanchStarts) {
    Start([] {
        SaveFile::Instance().startedLevels = {0, 1};
        // The progress is there before the ranch runs and the test sends no event afterwards, so
        // the house has to look at it on starting.
        SetProgress(kKey, 1);
    });
    EXPECT_TRUE(House().IsActiveSelf());
}

TEST_F(DioramasTest, ClosedWhileTheHeroStandsInTheEntranceTheScreenOpensAgainOnlyOnHisNextVisit) {
    StartWithBadges(0);
    Open();
    Tap(Root().Parts().closeButton->GetButton());
    ASSERT_FALSE(Root().IsShown());
    // Three seconds is far longer than the screen would need to come up again if standing there
    // counted as a visit.
    RunFor(3);
    EXPECT_FALSE(Root().IsShown()) << "standing on in the entrance";
    EXPECT_FALSE(Root().Parts().screen->IsActive());

    // Leaving the entrance ends the visit; walking back in then opens the screen.
    WalkTo(Hero().Position() + Vec3(0, 0, -5));
    ASSERT_FALSE(Root().IsShown());
    Open();
    EXPECT_TRUE(Root().IsShown());
}

TEST_F(DioramasTest, TheHudAndItsOffersGoAwayWhileTheScreenIsOpenAndComeBackWhenItCloses) {
    StartWithBadges(3);
    const CanvasGroup& hud = The<scenes::Hud>().Group();
    ASSERT_EQ(hud.Alpha(), 1);
    // The boost's card comes up on the HUD when its time comes.
    const auto saved = SaveFile::Instance().defaultRvSaveData().Find(RewardedType::ProductivityBoost);
    ASSERT_TRUE(saved);
    (*saved)->ChangeStateTime = 1;
    // The offer's time and the advert clock now both stand at 1, so the card is due at once and a
    // short run is enough to bring it up.
    SaveFile::Instance().adsTimeOnLevel() = 1;
    RunFor(0.2f);
    const ads::DefaultRvView& card =
        The<ads::RewardedPanel>().GetViewByType<ads::DefaultRvView>(RewardedType::ProductivityBoost);
    ASSERT_TRUE(card.Visible());
    const CanvasGroup& offerButtons = The<ads::InAppsButtonsManager>().Object().Get<CanvasGroup>();
    const ads::FoodView& gauge = The<ads::FoodView>();
    // These checks before opening matter: without them, a button or gauge that was never shown
    // would pass as hidden below.
    ASSERT_EQ(offerButtons.Alpha(), 1);
    ASSERT_TRUE(gauge.IsShown());

    Open();
    EXPECT_EQ(hud.Alpha(), 0);
    EXPECT_FALSE(hud.BlocksInput()) << "nothing of the HUD is left to tap over the diorama";
    EXPECT_FALSE(card.Visible()) << "the offers would show through the diorama";
    EXPECT_EQ(offerButtons.Alpha(), 0) << "and so would the shop's offers";
    EXPECT_FALSE(gauge.IsShown()) << "and the gauges";
    Tap(Root().Parts().closeButton->GetButton());
    // Gives the HUD time to fade back in before its alpha is compared with exactly 1.
    RunFor(0.3f);
    EXPECT_EQ(hud.Alpha(), 1);
    EXPECT_TRUE(hud.BlocksInput());
    EXPECT_TRUE(card.Visible());
    EXPECT_EQ(offerButtons.Alpha(), 1);
    EXPECT_TRUE(gauge.IsShown());
}

TEST_F(DioramasTest, ThePricesComeUpOneAfterAnotherAsTheScreenOpens) {
    StartWithBadges(3);
    // Does not use Open, which runs on for half a second after the screen appears; by then both
    // prices would be up and their order could not be seen.
    WalkTo(House().Child("Activation plate"));
    ASSERT_TRUE(RunUntil([] { return Root().IsShown(); }, 6));
    const GameObject& first = *Root().Parts().bubbles.at(0);
    const GameObject& second = *Root().Parts().bubbles.at(1);
    RunFor(0.06f);
    EXPECT_GT(first.LocalScale().x, 0);
    EXPECT_EQ(second.LocalScale().x, 0) << "the second price waits for the first";
    RunFor(0.5f);
    // Once both have popped up they stand at the same size, which must not be zero.
    EXPECT_FLOAT_EQ(first.LocalScale().x, second.LocalScale().x);
    EXPECT_GT(second.LocalScale().x, 0);
}

TEST_F(DioramasTest, OnEveryShapeOfScreenEachPriceStandsInSightClearOfTheHeaderAndTheButtons) {
    StartWithBadges(3);
    // Width by height: two upright phones, two lying ones and a nearly square screen. The same
    // game is kept through all five, with the screen closed and opened again for each.
    for (const Vec2& screen : {Vec2(540, 960), Vec2(1080, 2400), Vec2(1280, 720), Vec2(2400, 1080), Vec2(720, 540)}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        Shared<Input>().SetScreenSize(screen);
        Open();
        RunFor(1.5f);  // The camera has come, and every price has popped up.
        const Rect whole{Vec2(0), screen};
        const DioramasRoot::Setup& parts = Root().Parts();
        std::vector<Rect> taken;
        // The name's parent is measured, so the price has to clear the whole header and not just
        // the letters in it.
        const GameObject* header = parts.name->Object().Parent();
        const std::vector<const GameObject*> pieces = {header, &parts.buildButton->Object(),
                                                       &parts.closeButton->Object()};
        for (const GameObject* piece : pieces) {
            taken.push_back(piece->Get<UiRect>().ScreenArea());
        }
        int shown = 0;
        for (const Handle<GameObject>& bubble : parts.bubbles) {
            // A bubble without a price to show is switched off, and its area must not be counted.
            if (!bubble->IsActive()) continue;
            ++shown;
            const Rect price = bubble->FindInChildren<UiRect>()->ScreenArea();
            EXPECT_TRUE(whole.Contains(price.min) && whole.Contains(price.max)) << "off the screen";
            for (const Rect& piece : taken) EXPECT_FALSE(price.Overlaps(piece)) << "under the header or a button";
        }
        // The first diorama has two unbuilt parts. Without this count the loop would also pass
        // with no price on the screen.
        EXPECT_EQ(shown, 2);
        Tap(parts.closeButton->GetButton());
        // Takes the hero out of the entrance, as the next Open works only on a new visit.
        WalkTo(Hero().Position() + Vec3(0, 0, -5));
    }
}

TEST_F(DioramasTest, HoldingSendsOnlyWhatThePartNeedsAndEachBadgeLandsOnThePartItWasSentTo) {
    StartWithBadges(4);
    Open();
    const GameObject& finger = *Root().Parts().tutorialFinger;
    EXPECT_TRUE(finger.IsActive()) << "nothing was ever built";
    HoldBuild(0.45f);  // Longer than three badges take to set off, shorter than a flight.
    EXPECT_FALSE(finger.IsActive());
    // Of the 4 badges, 3 cover the first part, so 1 stays in the balance although none has landed
    // yet.
    EXPECT_EQ(Badges(), 1) << "no more than the first part's price";
    EXPECT_EQ(Root().BadgesInFlight(), 3);
    // The save counts badges as they set off, so a game ended in mid-flight does not lose what was
    // paid.
    EXPECT_EQ(Saved().CurrentBadgesUsed, 3);
    EXPECT_FALSE(Root().Parts().leftArrow->Object().IsActive());
    EXPECT_FALSE(Root().Parts().rightArrow->Object().IsActive()) << "no moving on while badges fly";

    ASSERT_TRUE(RunUntil([] { return Root().BadgesInFlight() == 0; }, 2));
    EXPECT_EQ(Part(0, 0).BadgesUsed(), 3);
    // With the third landing the part is complete: the count of opened parts goes up and the
    // badges used start from 0 for the next part.
    EXPECT_EQ(Saved().CurrentOpenedParts, 1);
    EXPECT_EQ(Saved().CurrentBadgesUsed, 0);
    EXPECT_EQ(Part(0, 1).BadgesUsed(), 0);
    EXPECT_TRUE(Root().Parts().rightArrow->Object().IsActive());

    EXPECT_FALSE(finger.IsActive()) << "the finger is for the very first badge";
    // Long enough for three badges, but one is left, so the second part gets 1 of its 2 and the
    // button for getting more appears.
    HoldBuild(0.5f);
    ASSERT_TRUE(RunUntil([] { return Root().BadgesInFlight() == 0; }, 2));
    EXPECT_EQ(Badges(), 0);
    EXPECT_EQ(Part(0, 1).BadgesUsed(), 1);
    EXPECT_EQ(Saved().CurrentBadgesUsed, 1);
    EXPECT_TRUE(Root().Parts().getBadgesButton->Object().IsActive());
}

TEST_F(DioramasTest, ThreeBadgesOnAPartOfThreeBuildItUpAndRevealItWholeWithTheLastOne) {
    StartWithBadges(3);
    Open();
    const ModelRenderer& model = *Part(0, 0).Object().FindInChildren<ModelRenderer>();
    const Bounds bounds = model.WorldBounds();
    EXPECT_LT(model.Material().opacity, 1) << "a part not started is a sketch";

    HoldBuild(0.45f);
    ASSERT_EQ(Root().BadgesInFlight(), 3);
    EXPECT_EQ(Badges(), 0);
    float builtWithOne = 0;  // How high the part stands with one badge landed, once it has filled in.
    ASSERT_TRUE(RunUntil(
        [&] {
            // Runs again and again while the badges fly, and overwrites the height as long as
            // exactly one has landed. What remains is the last value before the second landing,
            // when the first fill has had its time.
            if (Part(0, 0).BadgesUsed() == 1) builtWithOne = model.Material().revealHeight;
            return Root().BadgesInFlight() == 0;
        },
        2));
    RunFor(0.3f);  // The last fill.
    // The height is measured from the bottom of the model: one standing from 0 to 6 would be
    // revealed up to 2 after one badge of three.
    EXPECT_NEAR(builtWithOne, bounds.min.y + (bounds.max.y - bounds.min.y) / 3, 0.05f)
        << "one badge of three builds a third of it";
    EXPECT_EQ(model.Material().opacity, 1);
    EXPECT_FALSE(model.Material().reveals) << "the third badge shows the part whole";
    EXPECT_EQ(Saved().CurrentOpenedParts, 1);
    EXPECT_EQ(Saved().CurrentBadgesUsed, 0);
    EXPECT_FALSE(Root().Parts().bubbles.at(0)->IsActiveSelf()) << "a built part has no price";

    Restart();
    // The restart builds the models anew, so the renderer is fetched again and not read through
    // the old reference.
    const ModelRenderer& again = *Part(0, 0).Object().FindInChildren<ModelRenderer>();
    EXPECT_FALSE(again.Material().reveals);
    EXPECT_EQ(again.Material().opacity, 1);
    EXPECT_LT(Part(0, 1).Object().FindInChildren<ModelRenderer>()->Material().opacity, 1) << "the next is a sketch";
}

TEST_F(DioramasTest, ClosingWhileBadgesFlyLandsThemSoThatARestartShowsWhatWasPaid) {
    StartWithBadges(3);
    Open();
    // Badges set off at 0 and 0.2 seconds, so 2 of the 3 are in the air when the screen is closed.
    HoldBuild(0.25f);
    ASSERT_EQ(Root().BadgesInFlight(), 2);
    Tap(Root().Parts().closeButton->GetButton());
    EXPECT_FALSE(Root().IsShown());
    // No time is run between the tap and these checks: closing itself has to bring the badges down
    // on their part.
    EXPECT_EQ(Root().BadgesInFlight(), 0);
    EXPECT_EQ(Part(0, 0).BadgesUsed(), 2);
    EXPECT_EQ(Saved().CurrentBadgesUsed, 2);
    EXPECT_EQ(Badges(), 1);

    Restart();
    EXPECT_EQ(Part(0, 0).BadgesUsed(), 2);
    EXPECT_EQ(Badges(), 1);
    Open();
    // A short press sends the one badge that is left, which with the 2 kept over the restart makes
    // the price of 3.
    HoldBuild(0.1f);
    ASSERT_TRUE(RunUntil([] { return Root().BadgesInFlight() == 0; }, 2));
    EXPECT_EQ(Saved().CurrentOpenedParts, 1) << "the third badge finishes the part";
}

TEST_F(DioramasTest, FinishingTheFirstDioramaOwnsItsPackAndItsFiveSkinsAfterARestart) {
    StartWithBadges(6);
    Open();
    HoldBuild(0.5f);
    ASSERT_TRUE(RunUntil([] { return Root().BadgesInFlight() == 0; }, 2));
    HoldBuild(0.3f);
    ASSERT_TRUE(RunUntil([] { return Root().BadgesInFlight() == 0; }, 2));
    // The two parts cost 3 + 2 = 5 of the 6 badges.
    EXPECT_EQ(Badges(), 1);
    EXPECT_EQ(Saved().OpenedDioramas, 1);
    // This is the index of the pack with news, so 0 means the first diorama's, while
    // OpenedDioramas above is a count.
    EXPECT_EQ(Saved().SkinPackNewPinIndex, 0);
    EXPECT_TRUE(Saved().SkinsTabNewPin);
    EXPECT_TRUE(Saved().SkinsTutorialReached);
    EXPECT_TRUE(Root().Parts().skinPackButton->Visible());
    EXPECT_FALSE(Root().Parts().buildButton->Object().IsActive());
    GameObject& packButton = Root().Parts().skinPackButton->Object();
    float widest = 0;
    // The game advances in the loop's own step: 40 frames of 0.025 seconds watch the button for a
    // second, and the widest scale is kept, since a single look could fall between two breaths.
    for (int frame = 0; frame < 40; ++frame, RunFor(0.025f)) widest = std::max(widest, packButton.LocalScale().x);
    EXPECT_GT(widest, 1.12f) << "the pack's button breathes";
    // The pack is owned under its own name as well as through its five skins.
    const std::vector<std::string> pack = {"Frontier Pack", "Cowboy",      "Dallas",
                                           "Gold Rush",     "Sunday Best", "Log Cabin"};
    for (const std::string& skin : pack) EXPECT_TRUE(IsSkinOwned(skin)) << skin;

    Tap(Root().Parts().closeButton->GetButton());
    Restart();
    for (const std::string& skin : pack) EXPECT_TRUE(IsSkinOwned(skin)) << skin;
    EXPECT_EQ(Root().Holder().CurrentIndex(), 1) << "the next one is built";
    EXPECT_FLOAT_EQ(Root().Holder().Dioramas()[0]->GetProgress(), 1);
    EXPECT_EQ(Part(1, 0).BadgesUsed(), 0);
    // A set drops duplicates, so equal sizes mean that neither finishing nor the restart granted a
    // skin twice.
    EXPECT_EQ(Count(SaveFile::Instance().boughtSkins),
              Count(std::set(SaveFile::Instance().boughtSkins.begin(), SaveFile::Instance().boughtSkins.end())))
        << "each skin is granted once";
}

TEST_F(DioramasTest, TryingThePackOnPutsTheHeroInTheSkinsShopOnItsPacks) {
    StartWithBadges(6);
    FinishFirst();
    ASSERT_TRUE(Root().Parts().skinPackButton->Visible());
    // Leads out of the diorama and into the skins house in one go; the half second after closing
    // lets the shop be entered before it is checked.
    Tap(Root().Parts().skinPackButton->GetButton());
    ASSERT_TRUE(RunUntil([] { return !Root().IsShown(); }, 2));
    RunFor(0.5f);
    const SkinsUIController& shop = The<SkinsUIController>();
    EXPECT_TRUE(shop.IsEntered());
    EXPECT_EQ(shop.CurrentPanel(), SkinsUIController::Panel::Dioramas);
    EXPECT_TRUE(The<level::Player>().IsInSkinsHouse());
}

TEST_F(DioramasTest, WithoutASkinsHouseThereIsNoPackToTryOn) {
    // The same badges and the same finished diorama as above, but the progress that shows the
    // skins house is missing.
    StartWithBadges(6, false);
    FinishFirst();
    RunFor(0.5f);
    EXPECT_FALSE(Root().Parts().skinPackButton->Visible());
}

TEST_F(DioramasTest, GetBadgesOpensTheShopOnlyWithoutBadges) {
    StartWithBadges(0);
    Open();
    PressableButton& get = *Root().Parts().getBadgesButton;
    ASSERT_TRUE(get.Object().IsActive());
    Shared<SheriffBadgesSO>().SetValue(3);
    // Calls the handler directly, so the balance is what stops it, whether or not the button is
    // still shown.
    Root().OnGetBadgesPressed();
    EXPECT_TRUE(Root().IsShown()) << "with badges in hand nothing happens";

    Shared<SheriffBadgesSO>().SetValue(-1);  // A balance gone below nothing counts as none.
    Tap(get.GetButton());
    EXPECT_FALSE(Root().IsShown());
    EXPECT_TRUE(The<ads::ShopPanel>().IsOpen());
    EXPECT_TRUE(The<progression::DailyMissionsView>().Object().IsActive()) << "on the page where badges are earned";
}

/// The dioramas as the game has them, in a diorama house on Texas.
class ShippedDioramasTest : public support::GameTest {
protected:
    // Leaves the dioramas' content alone, so a change to the shipped layout is checked here
    // without touching the test.
    void SetUp() override {
        OnlyTheseThingsInTexas(
            "- {prefab: Player, id: player, at: [-7, -1]}\n"
            "- {prefab: DioramaHouse, id: house, at: [-7, 9], key: QuestDiorama}\n");
    }
};

TEST_F(ShippedDioramasTest, OnEveryShapeOfScreenThePricesKeepApartAndTheFingerStaysOnTheScreen) {
    constexpr float kGap = 0.2f;  // Of a price's height, between any two.
    // Looks the plate up on each call, because each Start builds a new house. It returns a pointer
    // because a lambda's deduced return type would drop the reference and try to copy the object.
    const auto plate = [] { return &Thing("house").Child("House").Child("Activation plate"); };
    // The number of dioramas is known only once a game runs, so the loop has no bound here and
    // ends at the break below, after one start beyond the last diorama.
    for (int diorama = 0;; ++diorama) {
        Start([diorama] {
            SaveFile& save = SaveFile::Instance();
            SetProgress(kKey, 1);
            save.startedLevels = {0, 1};
            // With that many dioramas opened, the next one is the one being built. The fields not
            // named take their defaults, so it starts without any part built.
            save.dioramaSaveData = {.Unlocked = true, .OpenedDioramas = diorama};
            save.sheriffBadges = 3;
            save.sheriffBadgesActivated = true;
        });
        DioramasRoot& root = The<DioramasRoot>();
        if (diorama >= Count(root.Holder().Dioramas())) break;
        for (const Vec2& screen :
             {Vec2(540, 960), Vec2(1080, 2400), Vec2(1280, 720), Vec2(2400, 1080), Vec2(720, 540)}) {
            SCOPED_TRACE(fmt::format("diorama {} on {}x{}", diorama, screen.x, screen.y));
            Shared<Input>().SetScreenSize(screen);
            WalkTo(*plate());
            ASSERT_TRUE(RunUntil([&] { return root.IsShown(); }, 6));
            RunFor(1.5f);
            const DioramasRoot::Setup& parts = root.Parts();
            const Rect whole{Vec2(0), screen};
            const Rect header = parts.name->Object().Parent()->Get<UiRect>().ScreenArea();
            std::vector<Rect> prices;
            for (const Handle<GameObject>& bubble : parts.bubbles) {
                if (!bubble->IsActive()) continue;
                prices.push_back(bubble->FindInChildren<UiRect>()->ScreenArea());
                EXPECT_TRUE(whole.Contains(prices.back().min) && whole.Contains(prices.back().max)) << "off the screen";
                EXPECT_FALSE(prices.back().Overlaps(header)) << "price " << prices.size() - 1 << " under the name";
            }
            // With fewer than two prices there would be no pair to compare and the loops below
            // would prove nothing.
            EXPECT_GE(Count(prices), 2);
            for (std::size_t a = 0; a < prices.size(); ++a) {
                for (std::size_t b = a + 1; b < prices.size(); ++b) {
                    // The first price of each pair is widened on all sides by a fifth of its own
                    // height: one 50 pixels tall grows by 10, so a neighbour 8 pixels away fails.
                    const float margin = kGap * prices[a].Size().y;
                    const Rect grown{prices[a].min - margin, prices[a].max + margin};
                    EXPECT_FALSE(grown.Overlaps(prices[b])) << "prices " << a << " and " << b << " nearly touch";
                }
            }
            // The finger belongs to the very first badge, so it can be expected on the first
            // diorama alone.
            if (diorama == 0) {
                const GameObject& finger = *parts.tutorialFinger;
                ASSERT_TRUE(finger.IsActive());
                const Rect drawn = finger.Get<UiRect>().ScreenArea();
                EXPECT_TRUE(whole.Contains(drawn.min) && whole.Contains(drawn.max))
                    << "the finger reaches out of the screen to " << drawn.min.x << ", " << drawn.min.y;
            }
            Tap(parts.closeButton->GetButton());
            WalkTo(Hero().Position() + Vec3(0, 0, -5));
        }
    }
}

// The value is spread over the images from the first on: 0.6 of 4 images is 2.4, which gives two
// full ones, one at 0.4 and an empty one. A value above 1 fills them all and goes no further.
TEST(CombinedFillTest, TheImagesOfABarFillOneAfterAnother) {
    const struct {
        float value;
        int images;
        std::vector<float> fills;
    } cases[] = {
        {0.5f, 4, {1, 1, 0, 0}}, {0.6f, 4, {1, 1, 0.4f, 0}}, {0, 3, {0, 0, 0}}, {1, 2, {1, 1}}, {1.5f, 2, {1, 1}},
    };
    for (const auto& c : cases) {
        const std::vector<float> fills = CombinedFill(c.value, c.images);
        // Has to stop the test on a mismatch, as the loop below indexes both lists with one
        // counter.
        ASSERT_EQ(fills.size(), c.fills.size());
        for (std::size_t i = 0; i < fills.size(); ++i) EXPECT_NEAR(fills[i], c.fills[i], 1e-5f) << c.value << " " << i;
    }
}

}  // namespace
}  // namespace meta
