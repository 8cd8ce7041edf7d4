/*
 * Plays a ranch with a hero who walks, taps and watches adverts, and checks how reward chests come
 * out, offer themselves, pay and leave. A progress key or the advert clock brings a chest out,
 * stopping beside it opens a popup, and an accepted offer pays after its video. The save record
 * ties the steps together: whose turn it is, whether a chest is out, and the clock time of the
 * next change. Remote values must be written before the start that reads them, so tests set them
 * first and only then act and compare scene, popup and save.
 */
#include "rewarded/safes/MoneySafe.h"

#include <fmt/core.h>

#include <fstream>

#include "ads/offers/RewardedPanel.h"
#include "core/currencies/Currencies.h"
#include "core/events/Channels.h"
#include "core/popups/UpgradeWatcher.h"
#include "core/save/SaveFile.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/desktop/DesktopAdverts.h"
#include "platform/desktop/LocalRemoteConfig.h"
#include "rewarded/safes/AllSafesLoadable.h"
#include "support/GameTest.h"

namespace rewarded {
namespace {

// The fifth of a second on top lets the end of the video be handled before a test looks at the
// result.
constexpr float kWholeAdvert = platform::DesktopAdverts::kDuration + 0.2f;
/// The lid flies open and the chest sinks away, each in its time.
const float kHideDuration = MoneySafeSettings().hideDuration;
// Meant for a chest that has paid; one that is turned down is expected to be gone after a single
// hide duration.
const float kGoing = 2 * kHideDuration + 0.5f;

class MoneySafeTest : public support::GameTest {
protected:
    /// The line of chests runs only where the remote values choose it.
    MoneySafeTest() { UseRemoteValues(R"("B_RV_MONEY_SAFE_AUTOTRIGGERED": false)"); }

    /// The members of a remote-config file, which every start reads.
    void UseRemoteValues(const std::string& members) {
        // Must be set before the start; a ranch already running does not take its values from
        // here.
        options.desktop.remoteConfig = folder.Path() / "remote.json";
        // Opening the file truncates it, so a second call replaces the earlier members, and a test
        // that still wants the chests has to repeat the switch. An empty string leaves `{}`. The
        // temporary stream closes at the end of the statement, so the text is written out before a
        // start reads it.
        std::ofstream(options.desktop.remoteConfig) << "{" << members << "}";
    }
    static MoneySafeSaveData& Saved() { return SaveFile::Instance().moneySafeSaveData(); }
    static GameObject& Chest(int index) { return Thing("chests").Child(fmt::format("Chest {}", index)); }
    // Full scale is required as well, so a chest still growing or already sinking does not count
    // as out.
    static bool IsOut(const GameObject& chest) { return chest.IsActive() && chest.LocalScale() == kOne; }
    static ads::RewardedPanel& Panel() { return The<ads::RewardedPanel>(); }
    // The save learns of the key before the event goes out, so a listener that looks it up in the
    // save while handling the event finds it there.
    static void Reach(const std::string& key) {
        SaveFile::Instance().AddProgress(key);
        Shared<ProgressEvent>().Invoke(key);
    }
    /// Taps beside the popup, which closes it, and walks off.
    void TurnDown() {
        hands.Tap(Input::ScreenSize() * Vec2(0.5f, 0.05f));
        RunFor(0.5f);
        // `_away` is filled in by StartAndNoteTheWayOff, so a test that turns an offer down this
        // way has to start through that method.
        WalkTo(_away);
    }
    /// Beside it, where it stops him, until the offer has had time to open.
    void StopAt(GameObject& offer) {
        WalkTo(offer, 1.3f);
        RunFor(1.5f);
    }
    // Keeps the place where the hero stands right after the start, as a spot away from the chests
    // to walk back to.
    void StartAndNoteTheWayOff(const Action& arrange = {}) {
        Start(arrange);
        _away = Hero().Position();
    }

    Vec3 _away;
};

TEST_F(MoneySafeTest, AChestComesAtItsKeyAndPaysWhatItsBannerAndPopupPromiseForAVideo) {
    StartAndNoteTheWayOff();
    GameObject& first = Chest(0);
    RunFor(1);
    // A second has passed without the key: the chest exists but is neither seen nor able to stop
    // the hero.
    EXPECT_FALSE(IsOut(first));
    EXPECT_FALSE(first.Get<Collider>().IsEnabled());

    Reach("QuestBringMilkToTheMarket");
    RunFor(0.5f);
    // An assertion rather than an expectation, since the steps below make no sense without a chest
    // to walk to.
    ASSERT_TRUE(IsOut(first));
    StopAt(first);
    ASSERT_TRUE(Panel().RewardedOfferView().IsOpened());
    const auto texts = first.FindAllInChildren<Text>();
    EXPECT_THAT(texts, testing::Contains(testing::Property(&Text::String, "+80")));
    EXPECT_THAT(Panel().RewardedOfferView().Object().FindAllInChildren<Text>(),
                testing::Contains(testing::Property(&Text::String, "+80")));

    const int before = Money();
    Tap(Panel().RewardedOfferView().Window().AcceptButton());
    RunFor(kWholeAdvert + 1);
    EXPECT_EQ(Money(), before + 80);
    // The collider goes off with the payment, while the chest may still be in view, so it no
    // longer blocks the hero.
    EXPECT_FALSE(first.Get<Collider>().IsEnabled());

    // The next one's key is reached while this one is still out: it comes as soon as this one has gone. Its popup
    // keeps it out, whatever the clock says.
    Reach("QuestOpenUpgradeMenu");
    WalkTo(_away);
    RunFor(kGoing);
    EXPECT_FALSE(first.IsActive());
    EXPECT_EQ(Saved().CurrentIndex, 1);
    // The second chest coming out has paid nothing by itself; the sum is still the first chest's
    // 80.
    EXPECT_EQ(Money(), before + 80);
    GameObject& second = Chest(1);
    ASSERT_TRUE(IsOut(second));
    EXPECT_TRUE(Saved().IsActive);
    StopAt(second);
    ASSERT_TRUE(Panel().IsOfferOpened());
    // Moves the clock one second past the time at which the chest was due to leave, so that only
    // the open popup can be keeping it.
    SaveFile::Instance().adsTimeOnLevel() = Saved().ChangeStateTime + 1;
    RunFor(1);
    EXPECT_TRUE(IsOut(second));
    TurnDown();
    EXPECT_FALSE(Panel().IsOfferOpened());
    RunFor(kHideDuration + 0.5f);
    EXPECT_FALSE(second.IsActive());
    // A chest turned down moves the line on just as a paid one does, but adds no money.
    EXPECT_EQ(Saved().CurrentIndex, 2);
    EXPECT_EQ(Money(), before + 80);
}

// Chest 2 is made the current one and due at clock time 5, with no key reached, so the clock alone
// has to bring it.
TEST_F(MoneySafeTest, AChestComesByTheAdvertClockAndAStartBringsBackTheOneThatWasOut) {
    StartAndNoteTheWayOff([] {
        Saved().CurrentIndex = 2;
        Saved().ChangeStateTime = 5;
    });
    GameObject& chest = Chest(2);
    EXPECT_FALSE(Chest(1).IsActive());
    ASSERT_TRUE(RunUntil([&] { return IsOut(chest); }, 10));
    // Shows that the chest did not come early: it was out only once the clock had got to 5.
    EXPECT_GE(SaveFile::Instance().adsTimeOnLevel(), 5);
    EXPECT_TRUE(Saved().IsActive);

    Restart();
    // The saved flag brings the chest back within a second, with no new wait. It is looked up
    // again because `chest` was bound before the restart.
    EXPECT_TRUE(RunUntil([] { return IsOut(Chest(2)); }, 1));
    StopAt(Chest(2));
    EXPECT_TRUE(Panel().IsOfferOpened());
}

// The chest's ordinary 80 times the multiplier of 1.5 gives the 120 that the banner, the popup and
// the payment must agree on.
TEST_F(MoneySafeTest, WithoutATicketAHighValueVideoOffersAndPaysTheLargerAmount) {
    StartAndNoteTheWayOff([] {
        auto& remote = platform::Installed<platform::LocalRemoteConfig>();
        remote.Set("B_ENABLE_HVA_RV", true);
        remote.Set("F_HVA_REWARD_MULTIPLIER", 1.5);
    });
    Reach("QuestBringMilkToTheMarket");
    GameObject& chest = Chest(0);
    StopAt(chest);
    ads::HvaRewardedOfferView& offer = Panel().HvaRewardedOfferView();
    ASSERT_TRUE(offer.IsOpened());
    EXPECT_THAT(chest.FindAllInChildren<Text>(), testing::Contains(testing::Property(&Text::String, "+120")));
    EXPECT_THAT(offer.Object().FindAllInChildren<Text>(), testing::Contains(testing::Property(&Text::String, "+120")));

    const int before = Money();
    Tap(offer.Window().AcceptButton());
    RunFor(kWholeAdvert + 1);
    EXPECT_EQ(Money(), before + 120);
    // One such video watched moves its saved index from the start of the count to 1.
    EXPECT_EQ(SaveFile::Instance().watchedHvaRvIndex, 1);
}

// The chest list is JSON held in a JSON string, hence the escaped quotes, which the raw literals
// pass on unchanged to the file.
TEST_F(MoneySafeTest, TheRemoteValuesRetuneTheChestsInOrderUpToTheFirstTheyLack) {
    // Texas has ten chests; the text gives two, so the rest, and Arizona after it, keep their own.
    UseRemoteValues(
        R"("B_RV_MONEY_SAFE_AUTOTRIGGERED": false, "S_MONEY_SAFE_JSON_PARAM_V2": )"
        R"("{\"1\": [{\"Progress\": \"QuestBringMilkToTheMarket\", \"Cooldown\": 30.0, \"Reward\": 555}, {}],)"
        R"( \"2\": [{\"Progress\": \"Storage\", \"Cooldown\": 10.0, \"Reward\": 1}]}")");
    StartAndNoteTheWayOff();
    // An empty entry still counts as a chest given: it takes the plain reward of 250 and no key,
    // whereas chest 2, which has no entry, keeps its 700.
    EXPECT_EQ(Chest(1).Get<MoneySafe>().Settings().reward, 250);
    EXPECT_TRUE(Chest(1).Get<MoneySafe>().Settings().progress.empty());
    EXPECT_EQ(Chest(2).Get<MoneySafe>().Settings().reward, 700);
    // The text offers Arizona a reward of 1, but the load has already ended at the third chest of
    // Texas.
    const MoneySafeSettings& arizona = Shared<AllSafesLoadable>().Level(2)->at(0);
    EXPECT_EQ(arizona.reward, 1000);
    EXPECT_EQ(arizona.progress, "Market Open Progress");

    Reach("QuestBringMilkToTheMarket");
    RunFor(0.5f);
    GameObject& first = Chest(0);
    ASSERT_TRUE(IsOut(first));
    // The cooldown of 30 is counted from the moment the chest came out, about half a second ago,
    // which the tolerance of 1 covers.
    EXPECT_NEAR(Saved().ChangeStateTime, SaveFile::Instance().adsTimeOnLevel() + 30, 1);
    StopAt(first);
    EXPECT_THAT(Panel().RewardedOfferView().Object().FindAllInChildren<Text>(),
                testing::Contains(testing::Property(&Text::String, "+555")));
    const int before = Money();
    Tap(Panel().RewardedOfferView().Window().AcceptButton());
    RunFor(kWholeAdvert + 1);
    EXPECT_EQ(Money(), before + 555);
}

// The hero already stands on the spot when the chest appears, so no step towards it can be what
// opens the offer.
TEST_F(MoneySafeTest, AChestThatComesOutUnderTheHeroOffersItselfOnlyOnceHeStopsAndNothingElseHoldsHim) {
    Start();
    GameObject& first = Chest(0);
    WalkTo(first);
    // While this is held the chest may come out, but its offer has to stay closed.
    Hold cut = UpgradeWatcher::HoldForMoment();  // A camera cut, say.
    Reach("QuestBringMilkToTheMarket");
    RunFor(0.5f);
    ASSERT_TRUE(IsOut(first));
    EXPECT_FALSE(Panel().IsOfferOpened());

    cut.Release();
    // With the hold gone, the push alone must keep the offer back, and each frame is checked so
    // that a brief opening is caught too.
    for (int frame = 0; frame < 6; ++frame) {
        hands.Push(kForward);
        EXPECT_FALSE(Panel().IsOfferOpened()) << frame;
    }
    hands.Lift();
    RunFor(1.2f);
    EXPECT_TRUE(Panel().RewardedOfferView().IsOpened());
    // Turned down, it waits for him to step off and on again.
    hands.Tap(Input::ScreenSize() * Vec2(0.5f, 0.05f));
    RunFor(1);
    EXPECT_FALSE(Panel().IsOfferOpened());
}

// Rewriting the file without members drops the switch set by the constructor, so the default
// applies. Both the clock and a key are then given, either of which would bring a chest if the
// line were running.
TEST_F(MoneySafeTest, ByDefaultTheLineStandsAsideAndLeavesItsRecordAlone) {
    UseRemoteValues("");
    Start();
    SaveFile::Instance().adsTimeOnLevel() = 1000;
    Reach("QuestBringMilkToTheMarket");
    RunFor(1);
    // There are no chest components at all, so `Chest` could not be used to look for one here.
    EXPECT_EQ(Shared<Scenes>().Find<MoneySafe>(), nullptr);
    EXPECT_LT(Saved().ChangeStateTime, 0);
    EXPECT_FALSE(Saved().IsActive);
}

// The index stays at 9, the last of ten, and only `Completed` tells that this chest is spent.
// Clock and key both invite a chest, and none may answer.
TEST_F(MoneySafeTest, AfterTheLastChestNoneComesAgain) {
    Start([] {
        Saved().Completed = true;
        Saved().CurrentIndex = 9;
    });
    SaveFile::Instance().adsTimeOnLevel() = 1000;
    Reach("Plow Worker Upgrade");
    RunFor(1);
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(Chest(i).IsActive()) << i;
}

}  // namespace
}  // namespace rewarded

namespace rewarded {
namespace {

TEST_F(MoneySafeTest, AChestThatHasPaidDoesNotComeBackAfterARestartWhileItSinksAway) {
    StartAndNoteTheWayOff();
    Reach("QuestBringMilkToTheMarket");
    StopAt(Chest(0));
    const int before = Money();
    Tap(Panel().RewardedOfferView().Window().AcceptButton());
    // Shorter than the wait in the first test, to look while the paid chest is still in view.
    RunFor(kWholeAdvert + 0.5f);
    ASSERT_EQ(Money(), before + 80);
    // Its lid is still open, and the record has moved on already.
    ASSERT_TRUE(Chest(0).IsActive());
    // The record moves on with the payment and not with the end of the animation, so a restart in
    // between cannot offer the same chest twice.
    EXPECT_EQ(Saved().CurrentIndex, 1);
    EXPECT_FALSE(Saved().IsActive);

    Restart();
    RunFor(kGoing);
    EXPECT_FALSE(Chest(0).IsActive());
    EXPECT_FALSE(Panel().IsOfferOpened());
    EXPECT_EQ(Money(), before + 80);
    EXPECT_EQ(Saved().CurrentIndex, 1);
}

TEST_F(MoneySafeTest, NuggetChestsComeInALineOfTheirOwnAndPayGoldNuggets) {
    StartAndNoteTheWayOff();
    // The return type is spelled out because a deduced one would drop the reference and try to
    // copy the object.
    const auto nuggetChest = [](int index) -> GameObject& {
        return Thing("nugget chests").Child(fmt::format("Chest {}", index));
    };
    MoneySafeSaveData& nuggets = SaveFile::Instance().goldenNuggetsChestSaveData();
    Reach("QuestFeedCows");
    RunFor(0.5f);
    ASSERT_TRUE(IsOut(nuggetChest(0)));
    EXPECT_FALSE(IsOut(Chest(0)));
    EXPECT_TRUE(nuggets.IsActive);
    EXPECT_FALSE(Saved().IsActive);

    StopAt(nuggetChest(0));
    ASSERT_TRUE(Panel().RewardedOfferView().IsOpened());
    EXPECT_THAT(Panel().RewardedOfferView().Object().FindAllInChildren<Text>(),
                testing::Contains(testing::Property(&Text::String, "+5")));
    const int money = Money();
    const int before = Shared<GoldNuggetsSO>().Value();
    Tap(Panel().RewardedOfferView().Window().AcceptButton());
    RunFor(kWholeAdvert + 0.5f);
    EXPECT_EQ(Shared<GoldNuggetsSO>().Value(), before + 5);
    // The reward goes to the nuggets alone, and below only the nugget line's index moves.
    EXPECT_EQ(Money(), money);
    EXPECT_EQ(nuggets.CurrentIndex, 1);
    EXPECT_EQ(Saved().CurrentIndex, 0);
}

// Chest 2 of the ordinary line is current and worth 700, so this chest offers and pays 1400.
// Holding a ticket keeps it away.
TEST_F(MoneySafeTest, TheHighValueChestStandsOnlyWhileSuchAVideoIsReadyAndPaysTwiceTheCurrentChest) {
    StartAndNoteTheWayOff([] {
        Saved().CurrentIndex = 2;
        platform::Installed<platform::LocalRemoteConfig>().Set("B_ENABLE_HVA_RV", true);
        Shared<RvTicketsSO>().SetValue(1);
    });
    auto& chest = The<HvaMoneySafe>();
    RunFor(0.5f);
    EXPECT_FALSE(chest.IsShown());

    // Taking the ticket away on a running ranch is enough; no restart is needed for the chest to
    // appear.
    Shared<RvTicketsSO>().SetValue(0);
    RunFor(0.5f);
    ASSERT_TRUE(chest.IsShown());
    EXPECT_EQ(chest.RewardAmount(), 2 * 700);
    StopAt(chest.Object());
    ads::HvaRewardedOfferView& offer = Panel().HvaRewardedOfferView();
    ASSERT_TRUE(offer.IsOpened());
    EXPECT_THAT(offer.Object().FindAllInChildren<Text>(), testing::Contains(testing::Property(&Text::String, "+1400")));
    const int before = Money();
    Tap(offer.Window().AcceptButton());
    RunFor(kWholeAdvert + 1);
    EXPECT_EQ(Money(), before + 1400);
    WalkTo(_away);

    // Gone, it comes again; a ticket in the player's hands sends it away.
    ASSERT_TRUE(RunUntil([&] { return chest.IsShown(); }, 10));
    Shared<RvTicketsSO>().SetValue(1);
    RunFor(0.1f);
    EXPECT_FALSE(chest.IsShown());
}

}  // namespace
}  // namespace rewarded
