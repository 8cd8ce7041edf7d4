/*
 * Plays the upgrade menu from its buttons down to the save: levels bought with money, videos or
 * tickets, rows held back by a lesson or a missing worker, and lists that fit or scroll on several
 * screens. Most tests meet the menu's unlock condition in the save before the start, because its
 * open button cannot be reached otherwise, then set the balance, tap that button and let a second
 * pass. A row is found by its progress key, and the same key reads the level back. Prices come
 * from the shared Texas tuning, which one test changes in place.
 */
#include "ads/service/DesktopAdvertView.h"
#include "core/currencies/Currencies.h"
#include "core/currencies/CurrencyViews.h"
#include "core/localisation/LocalizerSyncer.h"
#include "core/save/SaveFile.h"
#include "core/tuning/ProgressLists.h"
#include "core/tuning/Tuning.h"
#include "core/tuning/WorkerUpgrades.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "meta/upgrades/UpgradeButton.h"
#include "meta/upgrades/UpgradeUI.h"
#include "platform/desktop/DesktopAdverts.h"
#include "platform/desktop/OfflineAnalytics.h"
#include "progression/quests/QuestTargets.h"
#include "progression/quests/QuestUITrigger.h"
#include "support/GameTest.h"

namespace meta {
namespace {

using platform::DesktopAdverts;
using platform::Installed;

// Serves both as the key of the row in the menu and as the name of the progress that a purchase
// raises.
const std::string kSpeed = "Upgrade Speed";
const std::string kMilkmaid = "Lactation Worker Level";

class UpgradesTest : public support::GameTest {
protected:
    /// Raises whatever the menu waits for, in the save.
    static void UnlockMenu() {
        // Reads the condition from the tuning so that the tests still hold when its progress or
        // level is changed there. Only the first condition is met, so a second one would have to
        // be added here. Call it inside Start's callback or before a restart.
        const UnlockListSO& unlocks = Shared<Tuning>().Ranch("texas").Get<UnlockListSO>();
        const UpgradeData& condition = unlocks.GetInfo("Upgrade Menu")->Conditions.at(0);
        SetProgress(condition.Progress, condition.Level);
    }
    void StartAndOpen(
        int money, const Action& arrange = [] {}) {
        // The caller's arrangements come after the unlocking, so they may override it, and both
        // are done before the level starts. The money is set once the game is running.
        Start([&] {
            UnlockMenu();
            arrange();
        });
        SetMoney(money);
        Tap(Menu().OpenButton());
        RunFor(1);
    }

    static UpgradeUI& Menu() { return The<UpgradeUI>(); }
    // The key has to name a row of the menu, since the result of the search is followed directly.
    static UpgradeButton& Buttons(const std::string& key) { return Menu().FindRow(key)->Buttons(); }
    static std::vector<int>& Costs(const std::string& key) {
        // Lets a test alter a price in place. The reference leads to the shared tuning and not to
        // a copy, so a new value counts for whoever reads the price next.
        return const_cast<PriceItem*>(Shared<Tuning>().Ranch("texas").Get<PriceListSO>().GetItem(key))->Costs;
    }
};

TEST_F(UpgradesTest, ALevelIsBoughtWithMoneyAVideoOrATicketUntilTheRowIsFull) {
    StartAndOpen(200);
    Tap(Buttons(kSpeed).BuyButton());
    EXPECT_EQ(Progress(kSpeed), 1);
    EXPECT_EQ(Money(), 200 - Costs(kSpeed)[0]);
    EXPECT_FALSE(Buttons(kSpeed).BuyButton().IsReachable());

    Tap(Buttons(kSpeed).AdButton());
    // Stops half a second short of the video's end, when nothing may be granted yet. The full
    // second that follows passes the end by half a second.
    RunFor(DesktopAdverts::kDuration - 0.5f);
    EXPECT_EQ(Progress(kSpeed), 1);
    RunFor(1);
    EXPECT_EQ(Progress(kSpeed), 2);

    // With tickets in hand the ticket button takes the place of the video's. One of the two is
    // left after the tap, so the button goes away because the row is full at level 3 and not for
    // want of a ticket.
    Shared<RvTicketsSO>().SetValue(2);
    EXPECT_FALSE(Buttons(kSpeed).AdButton().IsReachable());
    Tap(Buttons(kSpeed).TicketButton());
    EXPECT_EQ(Shared<RvTicketsSO>().Value(), 1);
    EXPECT_FALSE(Buttons(kSpeed).TicketButton().IsReachable());

    Restart();
    EXPECT_EQ(Progress(kSpeed), 3);
    EXPECT_EQ(Money(), 200 - Costs(kSpeed)[0]);
    // Only the level gained by video counts here; the one paid for with a ticket does not.
    EXPECT_EQ(SaveFile::Instance().watchedRvIndex, 1);
}

TEST_F(UpgradesTest, ACancelledOrFailedVideoBuysNothingAndTheNextBuysOneLevel) {
    StartAndOpen(0);
    Tap(Buttons(kSpeed).AdButton());
    Tap(The<ads::DesktopAdvertView>().CancelButton());
    // Makes just one show fail, so the video after it plays again.
    Installed<DesktopAdverts>().failingShows = 1;
    Tap(Buttons(kSpeed).AdButton());
    // Longer than a whole video, so a level that was merely late would show up here.
    RunFor(DesktopAdverts::kDuration + 1);
    EXPECT_EQ(Progress(kSpeed), 0);

    // One level and not more: neither the cancelled nor the failed attempt may pay out along with
    // this one.
    Tap(Buttons(kSpeed).AdButton());
    RunFor(DesktopAdverts::kDuration + 1);
    EXPECT_EQ(Progress(kSpeed), 1);
}

TEST_F(UpgradesTest, APressChecksTheBalanceAndThePrice) {
    StartAndOpen(1000);
    UpgradeButton& buttons = Buttons(kSpeed);
    SaveFile::Instance().money() = 1;
    Shared<MoneySO>().Load();  // Unannounced, so the button still looks ready.
    // The press has to compare the balance with the price itself, whatever the button shows. With
    // 1 in hand nothing is bought and the 1 stays.
    Tap(buttons.BuyButton());
    EXPECT_EQ(Money(), 1);

    // A negative price must not count as one that can be paid. Even with 1000 in hand both buttons
    // are out of reach, and the level is still 0.
    Costs(kSpeed)[0] = -1;
    Tap(buttons.BuyButton());
    SetMoney(1000);
    EXPECT_FALSE(buttons.BuyButton().IsReachable());
    EXPECT_FALSE(buttons.AdButton().IsReachable());
    EXPECT_EQ(Progress(kSpeed), 0);
}

TEST_F(UpgradesTest, OnlyHiredWorkersCanBeUpgradedAndTheirRowsStayTranslatedAndSayWhatToBuyFirst) {
    StartAndOpen(5000, [] {
        // Only the milkmaid is hired, so her row can be bought and the birth worker's cannot. The
        // language is set before the start, so the rows have to come up in German.
        SetProgress("Milkmaid Worker Progress", 1);
        Shared<LocalizerSyncer>().ChangeLanguage(SystemLanguage::German);
    });
    UpgradeItemUI& row = *Menu().FindRow(kMilkmaid);
    // The workers' rows are on a tab of their own, which has to be in front before a button in it
    // can be tapped.
    Tap(Menu().TabButtonOf(row));
    Tap(row.Buttons().BuyButton());
    EXPECT_EQ(Progress(kMilkmaid), 1);
    EXPECT_FALSE(Buttons("Birth Worker Level").BuyButton().IsReachable());
    EXPECT_THAT(row.Object().FindAllInChildren<Text>(),
                testing::Contains(testing::Property(&Text::String, "Arbeitet schneller")));
    EXPECT_THAT(Menu().FindRow("Birth Worker Level")->Object().FindAllInChildren<Text>(),
                testing::Contains(testing::Property(&Text::String, "Kauf zuerst:\nHebamme")));
}

TEST_F(UpgradesTest, TheLessonPaysForOneUpgradeAndAllowsNothingElse) {
    const std::string capacity = "Upgrade Capacity";
    Start(UnlockMenu);
    SetMoney(0);
    // Puts the quest straight into the save, without playing those before it. The menu is opened
    // afterwards, so it comes up with the lesson running.
    SaveFile::Instance().quest() = "QuestUpgradeCapacity";
    Tap(Menu().OpenButton());
    RunFor(1);
    EXPECT_FALSE(Menu().CloseButton().IsReachable());
    EXPECT_FALSE(Buttons(kSpeed).AdButton().IsReachable());

    // The balance was set to 0, yet the level is bought and 5 are left, so the lesson gives 5 more
    // than the price.
    Tap(Buttons(capacity).BuyButton());
    EXPECT_EQ(Progress(capacity), 1);
    EXPECT_EQ(Money(), 5);
    EXPECT_TRUE(Buttons(kSpeed).AdButton().IsReachable());
    Tap(Menu().CloseButton());
    // Closing the menu also has to hand the controls back, or the player could not walk on after
    // the lesson.
    EXPECT_TRUE(Joystick::Main()->IsEnabled());
}

TEST_F(UpgradesTest, EachRowReportsItsVideoOnceForEachOpening) {
    StartAndOpen(1000);
    const auto suggestions = [] { return Installed<platform::OfflinePublisher>().sent.OfKind("RewardedAdSuggested"); };
    Tap(Buttons(kSpeed).BuyButton());
    // A purchase in between adds no report: three come from the first opening and three from the
    // second, which makes six.
    EXPECT_EQ(Count(suggestions()), 3);
    Tap(Menu().CloseButton());
    Tap(Menu().OpenButton());
    EXPECT_EQ(Count(suggestions()), 6);
}

// While the lesson holds the other rows, their videos cannot be pressed, and so they are not on offer yet.
TEST_F(UpgradesTest, ARowHeldByTheLessonReportsItsVideoOnlyOnceTheLessonIsOver) {
    Start(UnlockMenu);
    SetMoney(0);
    SaveFile::Instance().quest() = "QuestUpgradeCapacity";
    Tap(Menu().OpenButton());
    RunFor(1);
    // Counts the reports whose progress is the given key. One without that parameter is passed
    // over, since the search then gives null.
    const auto suggested = [](const std::string& key) {
        const auto reports = Installed<platform::OfflineCustomAnalytics>().sent.Named("RV_suggested");
        return std::ranges::count_if(reports, [&](const platform::SentReport& report) {
            const std::string* progress = report.parameters.Find("Progress");
            return progress && *progress == key;
        });
    };
    // Asserted first, because a count of zero for this row means something only while the lesson
    // holds it.
    ASSERT_FALSE(Buttons(kSpeed).AdButton().IsReachable());
    EXPECT_EQ(suggested("Upgrade Capacity"), 1);
    EXPECT_EQ(suggested(kSpeed), 0);

    Tap(Buttons("Upgrade Capacity").BuyButton());
    RunFor(1);
    EXPECT_EQ(suggested(kSpeed), 1);
}

TEST_F(UpgradesTest, OnAScreenOfAnyShapeTheCloseButtonLeavesTheCountersOfMoneyAndTicketsClear) {
    StartAndOpen(200);
    const auto area = [](const GameObject& object) { return object.Get<UiRect>().ScreenArea(); };
    // From 9:16 upright to 16:9 lying down, all in the same open menu. The areas are measured anew
    // for each shape, after half a second for the layout to settle.
    for (const Vec2& screen : {Vec2(540, 960), Vec2(768, 1024), Vec2(1280, 720), Vec2(1280, 800), Vec2(1024, 768)}) {
        SCOPED_TRACE(testing::Message() << screen.x << " x " << screen.y);
        Shared<Input>().SetScreenSize(screen);
        RunFor(0.5f);
        const Rect close = area(Menu().CloseButton().Object());
        for (const GameObject* counter :
             {&The<core::Money>().Object(), &The<GoldNuggetsView>().Object(), &The<RvTicketsView>().Object()}) {
            EXPECT_FALSE(close.Overlaps(area(*counter))) << counter->Path();
        }
    }
}

TEST_F(UpgradesTest, TheCowboysRowsFillHisTabWithoutAStripLeftOver) {
    StartAndOpen(200);
    const ScrollView& cowboy = *Menu().Object().FindAllInChildren<ScrollView>().at(0);
    // The first list has to be the one in front, as the size of a hidden one would prove nothing.
    ASSERT_TRUE(cowboy.Object().IsActive());
    // One unit of difference is allowed either way: a shorter content would leave a strip, and a
    // longer one would scroll.
    EXPECT_NEAR(cowboy.Content().Size().y, cowboy.Frame().Size().y, 1);
}

TEST_F(UpgradesTest, TheWorkersLongerListShowsThatItScrollsOnEveryScreenAndADragThenATapBuysItsLastRow) {
    StartAndOpen(100000, [] {
        for (const auto& [worker, upgrades] :
             Shared<Tuning>().Ranch("texas").Get<LevelWorkerUpgrades>().WorkersUpgrades) {
            // Opens every worker that the tuning lists, so the last row can be bought whichever
            // worker it belongs to.
            for (const auto& [type, upgrade] : upgrades) SetProgress(upgrade.ProgressToOpen, 1);
        }
    });
    const std::vector<ScrollView*> lists = Menu().Object().FindAllInChildren<ScrollView>();
    ASSERT_EQ(lists.size(), 2U);
    ScrollView& cowboy = *lists[0];
    ScrollView& workers = *lists[1];
    // Whether a cue shows at the list's head or at its foot.
    const auto shows = [](const ScrollView& list, bool atHead) {
        const UiRect& frame = list.Frame();
        const Vec2 edge = frame.ScreenPoint(atHead ? anchor::kTop : anchor::kBottom);
        const Vec2 across = frame.ScreenPoint(atHead ? anchor::kBottom : anchor::kTop);
        return std::ranges::any_of(list.Object().FindAllInChildren<ScrollCue>(), [&](const ScrollCue* cue) {
            const Vec2 at = cue->Object().Get<UiRect>().ScreenPoint();
            return cue->Strength() > 0.9f && glm::distance(at, edge) < glm::distance(at, across);
        });
    };
    const std::vector<UpgradeItemUI*> rows = workers.Object().FindAllInChildren<UpgradeItemUI>();
    ASSERT_GT(rows.size(), 4U);
    UpgradeItemUI& last = *rows.back();
    // Any row of the cowboy's list leads to the button of his tab, so the first will do.
    Button& heroTab = Menu().TabButtonOf(*cowboy.Object().FindAllInChildren<UpgradeItemUI>().at(0));
    for (const Vec2& screen : {Vec2(540, 960), Vec2(1080, 2400), Vec2(1280, 720)}) {
        SCOPED_TRACE(testing::Message() << screen.x << " x " << screen.y);
        Shared<Input>().SetScreenSize(screen);
        Tap(heroTab);
        RunFor(0.5f);
        EXPECT_FALSE(shows(cowboy, true));
        EXPECT_FALSE(shows(cowboy, false));

        Tap(Menu().TabButtonOf(last));
        // The round before left the list at its end, so it is put back to the start before the
        // cues are read.
        workers.SetOffset(0);
        RunFor(0.5f);
        EXPECT_FALSE(shows(workers, true));
        EXPECT_TRUE(shows(workers, false));
        // The last row has to begin out of reach, or the drag would prove nothing.
        EXPECT_FALSE(last.Buttons().BuyButton().IsReachable());

        // A drag from the middle of the list up past its end.
        const Vec2 middle = workers.ScreenPoint();
        // As long as the gap between the list's middle and the last buy button: with the middle at
        // 500 and the button at -200, the finger goes up by 700.
        const Vec2 way{0, middle.y - last.Buttons().BuyButton().ScreenPoint().y};
        Shared<Input>().Press(middle);
        // Moved in 20 small steps with a frame before each, like a finger that glides: step 10 is
        // halfway and step 20 the full way.
        for (int frame = 1; frame <= 20; ++frame) {
            RunFor(1.0f / 60);
            Shared<Input>().Drag(middle + way * float(frame) / 20.f);
        }
        Shared<Input>().Release();
        RunFor(1);
        EXPECT_TRUE(workers.IsAtEnd());
        EXPECT_TRUE(shows(workers, true));
        EXPECT_FALSE(shows(workers, false));
        // Read anew in each round, since each of the three screens buys a level. The last row
        // therefore needs at least three levels to give.
        const int level = Progress(last.Progress());
        Tap(last.Buttons().BuyButton());
        EXPECT_EQ(Progress(last.Progress()), level + 1);
    }
}

TEST_F(UpgradesTest, ThePlateOpensTheMenuOnceThatIsUnlocked) {
    Start();
    EXPECT_FALSE(Menu().OpenButton().IsReachable());
    StandAt(Thing("upgrades"));
    EXPECT_TRUE(Menu().Hidden());

    // Written to the save and taken up by the restart, after which the same step onto the plate
    // has to open the menu.
    UnlockMenu();
    Restart();
    StandAt(Thing("upgrades"));
    EXPECT_FALSE(Menu().Hidden());
    EXPECT_EQ(Progress("QuestOpenUpgradeMenu"), 1);
    Tap(Menu().CloseButton());
    // He still stands on the plate when the menu closes, so two seconds are given to show that it
    // does not open again by itself.
    RunFor(2);
    EXPECT_TRUE(Menu().Hidden());
    EXPECT_TRUE(Joystick::Main()->IsReachable());
}

TEST_F(UpgradesTest, WhileTheQuestAsksForTheMenuOnlyThePlateIsPointedAtAndAHandTapsTheButtonOnlyWithoutOne) {
    Start([] {
        UnlockMenu();
        SaveFile::Instance().quest() = "QuestOpenUpgradeMenu";
    });
    RunFor(1);
    EXPECT_EQ(Shared<progression::QuestTargets>().TargetOf("QuestOpenUpgradeMenu", 1), &Thing("upgrades"));
    // The plate is the quest's target at this point, so the hand on the button has to stay hidden.
    EXPECT_FALSE(The<progression::QuestUITrigger>().Highlighted().IsActive());

    // A quest with no place to lead to has the hand tap the button.
    Shared<progression::QuestTargets>().Withdraw(Thing("upgrades"), "QuestOpenUpgradeMenu");
    Handle<GameObject> hand;
    // Built only after the target was withdrawn, so this trigger finds none from its first moment.
    // The hand is a child, so it can be switched off while the object that carries the trigger
    // stays active.
    Instantiate([&](GameObject& self) {
        hand = self.AddChild("Hand");
        self.Add<progression::QuestUITrigger>({.objToEnable = hand, .questName = "QuestOpenUpgradeMenu"});
    });
    RunFor(1);
    EXPECT_TRUE(hand->IsActive());

    // The plate still opens the menu although it is no longer the target. Opening moves the quest
    // on, and with that the hand has to go.
    StandAt(Thing("upgrades"));
    EXPECT_FALSE(Menu().Hidden());
    RunFor(1);
    EXPECT_NE(SaveFile::Instance().quest(), "QuestOpenUpgradeMenu");
    EXPECT_FALSE(hand->IsActive());
}

}  // namespace
}  // namespace meta
