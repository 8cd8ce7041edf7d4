/*
 * Plays the quest line in a running game and compares what the quest panel shows with what the
 * save and the money hold. A test usually writes a quest's name into the save as the game starts,
 * moves it on with ReportProgress, and lets game time pass, because rewards and panel changes
 * arrive frames after the report that causes them. Quests come from the shared QuestListSO, so a
 * reference taken before a report also sees the completion. Tests of interruption take money or XP
 * first, then restart or let go, and check that nothing is paid twice or lost.
 */
#include <fmt/format.h>

#include "animals/feeders/Feeder.h"
#include "core/currencies/Currencies.h"
#include "core/currencies/CurrencyViews.h"
#include "core/events/Channels.h"
#include "core/pops/Pops.h"
#include "core/save/SaveFile.h"
#include "core/tuning/ProgressLists.h"
#include "core/tuning/Tuning.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/progress/SimpleProgressCaller.h"
#include "progression/quests/QuestTargets.h"
#include "progression/quests/QuestUITrigger.h"
#include "progression/quests/QuestsController.h"
#include "progression/tutorial/TutorialListSO.h"
#include "scenes/hud/Icons.h"
#include "support/GameTest.h"

namespace progression {
namespace {

using level::ReportProgress;

class QuestLineTest : public support::GameTest {
protected:
    static SaveFile& Save() { return SaveFile::Instance(); }
    // The cast is there for the test that switches AutoComplete on: it has to change the shared
    // entry that the game itself reads, not a copy. The name must be in the list, since the result
    // is dereferenced at once.
    static Quest& Named(std::string_view name) { return const_cast<Quest&>(*Shared<QuestListSO>().FindQuest(name)); }

    // The quest is written in the callback given to Start, not after Start returns. The half
    // second then lets the panel settle before a test reads it.
    void StartAt(const std::string& quest) {
        Start([&] { Save().quest() = quest; });
        RunFor(0.5f);
    }
    // Compares whole labels, so "0" does not match a label that says "10", and skips labels whose
    // object is inactive.
    static bool PanelShows(std::string_view text) {
        for (const Text* label : Thing("Quest panel").FindAllInChildren<Text>()) {
            if (label->Object().IsActive() && label->String() == text) return true;
        }
        return false;
    }
};

TEST_F(QuestLineTest, ThePanelCountsThenPaysThenShowsTheNextQuest) {
    StartAt("QuestTakeMilk");
    const Quest& quest = Named("QuestTakeMilk");
    const int money = Money();
    ReportProgress("QuestTakeMilk");
    EXPECT_TRUE(PanelShows("1/" + std::to_string(quest.QuestData.Level)));

    while (!quest.IsCompleted()) ReportProgress("QuestTakeMilk");
    EXPECT_TRUE(PanelShows("Mission Completed"));
    // No frame has run since the last report: the quest is complete and says so, but its reward is
    // still to come.
    EXPECT_EQ(Money(), money);
    RunFor(6);
    EXPECT_EQ(Money(), money + quest.MoneyReward);
    EXPECT_TRUE(PanelShows("Bring milk to the market"));
}

TEST_F(QuestLineTest, AQuestThatPaysNothingShowsNoReward) {
    StartAt("QuestOpenUpgradeMenu");
    // The premise of the test. If this quest were ever given a reward, the test stops here instead
    // of failing on the panel.
    ASSERT_EQ(Named("QuestOpenUpgradeMenu").MoneyReward, 0);
    const auto showsABanknote = [] {
        const Sprite banknote = scenes::GoodIcon(art::Good::Money);
        const auto images = Thing("Quest panel").FindAllInChildren<Image>();
        return std::ranges::any_of(
            images, [&](const Image* image) { return image->Object().IsActive() && image->Sprite() == banknote; });
    };
    EXPECT_TRUE(PanelShows("Open the upgrades"));
    EXPECT_FALSE(PanelShows("0"));
    EXPECT_FALSE(showsABanknote());

    ReportProgress("QuestOpenUpgradeMenu");
    RunFor(1);
    EXPECT_TRUE(PanelShows("Upgrade your capacity"));
    EXPECT_TRUE(PanelShows(std::to_string(Named("QuestUpgradeCapacity").MoneyReward)));
    // The counterpart of the checks above: the same lambda must find the banknote once a quest
    // does pay, or not finding it before would prove nothing.
    EXPECT_TRUE(showsABanknote());
}

// Without a backend cloud sync never starts, which is the desktop's usual case and nothing to warn of.
// The notes stream from the card into the money counter's icon. At every window's shape the next quest waits until
// they are in, and none passes over another counter or over the money counter's number on the way.
TEST_F(QuestLineTest, ARewardsNotesLeaveTheNextTitleAndTheCountersInSight) {
    Start([] {
        Save().quest() = "QuestTakeMilk";
        Save().rvTicketsActivated = true;
        Save().sheriffBadgesActivated = true;
    });
    const auto seen = [](const UiRect& rect) { return rect.ScreenArea(); };
    // Searches anew at each call, because notes vanish as they arrive. The pointers are good only
    // until the next frame, so no list is kept across a RunFor.
    const auto notes = [] {
        std::vector<const UiRect*> flying;
        for (const UiRect* rect : Shared<Scenes>().FindAll<UiRect>()) {
            if (rect->Object().Name() == "Flying banknote") flying.push_back(rect);
        }
        return flying;
    };
    // These three follow one another in the quest line, so each turn's payment leads to the quest
    // that the next turn completes, on a screen of another shape.
    const char* quests[] = {"QuestTakeMilk", "QuestBringMilkToTheMarket", "QuestTakeMoney"};
    const Vec2 screens[] = {{540, 960}, {1080, 2400}, {1280, 720}};
    for (int turn = 0; turn < 3; ++turn) {
        SCOPED_TRACE(fmt::format("{}x{}", screens[turn].x, screens[turn].y));
        Shared<Input>().SetScreenSize(screens[turn]);
        const Quest& quest = Named(quests[turn]);
        while (!quest.IsCompleted()) ReportProgress(quests[turn]);
        // Taken before any frame runs, so Money() does not yet hold any of this reward.
        const int paid = Money() + quest.MoneyReward;
        ASSERT_TRUE(RunUntil([&] { return !notes().empty(); }, 4));

        const auto& money = The<core::Money>();
        std::vector<Rect> others;
        for (const auto* counter : Shared<Scenes>().FindAll<core::BaseCurrencyView>()) {
            if (counter != &money && counter->Object().IsActive())
                others.push_back(seen(counter->Object().Get<UiRect>()));
        }
        // Guards the overlap check below, which would pass without comparing anything if no other
        // counter were showing.
        ASSERT_EQ(Count(others), 3) << "the other counters show";
        // The number lies to the right of the icon, so a note whose centre passes the icon's
        // centre by more than one unit has run over the number.
        const float intoIcon = seen(money.IconTransform().Get<UiRect>()).Center().x;
        while (!notes().empty()) {
            EXPECT_TRUE(PanelShows("Mission Completed")) << "the next quest came before the notes were in";
            for (const UiRect* note : notes()) {
                const Rect at = seen(*note);
                for (const Rect& counter : others) ASSERT_FALSE(at.Overlaps(counter)) << "a note crossed a counter";
                ASSERT_LE(at.Center().x, intoIcon + 1) << "a note crossed the money counter's number";
            }
            // Steps are kept short so that a note cannot leap over a counter between two looks.
            RunFor(0.02f);
        }
        // Waits for the exact sum and for the title to change, so that the next turn starts with
        // its own quest on the panel.
        ASSERT_TRUE(RunUntil([&] { return Money() == paid && !PanelShows("Mission Completed"); }, 2));
    }
}

TEST_F(QuestLineTest, WithoutTheBackendACompletedQuestAndALostFocusWarnOfNothing) {
    std::vector<std::string> warnings;
    // Set up before the game starts, so warnings from the start count as well. Everything above
    // Info is kept, and each line is copied, since a string_view need not outlive the call.
    const LogCapture capture([&](LogLevel level, std::string_view line) {
        if (level != LogLevel::Info) warnings.emplace_back(line);
    });
    StartAt("QuestTakeMilk");
    const int checkpoint = Save().checkPoint;
    while (!Named("QuestTakeMilk").IsCompleted()) ReportProgress("QuestTakeMilk");
    RunFor(1);
    Engine::Current().SetFocused(false);
    RunFor(0.2f);
    Engine::Current().SetFocused(true);

    // Shows that the completion really went through the reporting code; otherwise the absence of
    // warnings could just mean that nothing was tried.
    EXPECT_GT(Save().checkPoint, checkpoint) << "the completion was reported";
    EXPECT_THAT(warnings, testing::IsEmpty());
}

TEST_F(QuestLineTest, TheMoneyBarOfAPurchaseCountsUpToItsPriceAndStopsThere) {
    StartAt("QuestBuildMarket");
    // The price is read from the ranch's own list, so the test holds when prices are retuned. With
    // a price of 200, holding 199 must show 199/200, and holding 600 must show 200/200.
    const int price = Named("QuestBuildMarket").QuestData.EarnCost(Shared<Tuning>().Ranch("texas").Get<PriceListSO>());
    SetMoney(price - 1);
    RunFor(0.1f);
    EXPECT_TRUE(PanelShows(std::to_string(price - 1) + "/" + std::to_string(price)));
    SetMoney(price * 3);
    RunFor(0.1f);
    EXPECT_TRUE(PanelShows(std::to_string(price) + "/" + std::to_string(price)));
}

TEST_F(QuestLineTest, ThePanelPopsAndThrobsWithinTheScreen) {
    StartAt("QuestTakeMilk");
    const Quest& quest = Named("QuestTakeMilk");
    while (!quest.IsCompleted()) ReportProgress("QuestTakeMilk");
    const UiRect& panel = Thing("Quest panel").Get<UiRect>();
    const Rect screen{Vec2(0), Input::ScreenSize()};
    float widest = 0;
    // The card throbs until it pays, and then the next quest pops up.
    for (float waited = 0; waited < 4; waited += 0.02f) {
        RunFor(0.02f);
        const Rect seen = panel.ScreenArea();
        widest = std::max(widest, seen.Size().x);
        ASSERT_TRUE(screen.Contains(seen.min) && screen.Contains(seen.max))
            << "at " << waited << " s: " << seen.min.x << ", " << seen.min.y << " to " << seen.max.x << ", "
            << seen.max.y;
    }
    // Size times scale factor is the panel's width on screen at rest. It must have grown by over a
    // twentieth at some moment, or a panel that never moved would pass the check of the edges.
    EXPECT_GT(widest, panel.Size().x * Canvas::ScaleFactor() * 1.05f) << "it never grew";
}

TEST_F(QuestLineTest, TheFirstQuestComesOnlyOnceTheTutorialsPanelHasGone) {
    Start([] {
        Save().tutorialStepName() = "FeedCows";
        Save().quest() = "";
    });
    RunFor(1);
    const GameObject& tutorial = Thing("Tutorial panel");
    const GameObject& quest = Thing("Quest panel");
    // A panel may be hidden by shrinking it to nothing while its object stays active, so the scale
    // counts too.
    const auto shows = [](const GameObject& panel) { return panel.IsActive() && panel.LocalScale().x > 0.01f; };
    ASSERT_TRUE(shows(tutorial));
    ASSERT_FALSE(shows(quest));

    // The start asks for the hay again.
    for (int done = 0; Save().tutorialStepName() != TutorialListSO::kCompletedStep; ++done) {
        // Ends the loop if the tutorial stops moving on, instead of hanging.
        ASSERT_LT(done, 10);
        Shared<TutorialProgressEvent>().Invoke(Save().tutorialStepName());
    }
    bool came = false;
    for (float waited = 0; waited < 3; waited += 0.02f) {
        RunFor(0.02f);
        ASSERT_FALSE(shows(tutorial) && shows(quest)) << "both show at " << waited << " s";
        came = came || shows(quest);
    }
    // Without this, a quest panel that never appeared would satisfy the check that the two are
    // never seen together.
    EXPECT_TRUE(came);
    EXPECT_FLOAT_EQ(quest.LocalScale().x, GetSetInitialScale(quest).x);
    EXPECT_TRUE(PanelShows("Build a milking house"));
}

TEST_F(QuestLineTest, AnAutoCompletedQuestFinishesAlthoughNoStepIsCurrentYet) {
    // Uses Launch instead of Start to step in early: the flag below must be set after the
    // controller exists but before it has moved past the saved quest, which the assertion on the
    // quest's name confirms.
    Launch();
    Save().tutorialStepName() = TutorialListSO::kCompletedStep;
    Save().quest() = "QuestBringMilkToTheMarket";
    SetProgress("QuestBringMilkToTheMarket", 10);
    ASSERT_TRUE(RunUntil([] { return Shared<QuestsControllerRefSO>().Instance() != nullptr; }));
    ASSERT_EQ(Save().quest(), "QuestBringMilkToTheMarket");
    Named("QuestTakeMoney").AutoComplete = true;

    RunFor(1);
    EXPECT_EQ(Save().quest(), "QuestOpenUpgradeMenu");
    EXPECT_EQ(Progress("QuestTakeMoney"), 1);
    // One reward for each of the two quests finished in that second, both still waiting to be
    // paid.
    EXPECT_EQ(Count(Save().questPendingRewards()), 2);
}

TEST_F(QuestLineTest, AHalfDoneQuestPaysNoXpAgainAfterALoad) {
    StartAt("QuestDigForGold");
    const float before = Save().xpData.XP;
    ReportProgress("QuestTalkToProspector");
    const float paid = Save().xpData.XP;
    EXPECT_GT(paid, before);

    Restart();
    RunFor(0.5f);
    // A report that has nothing to do with the quest still makes the controller look at its steps
    // again. The step done before the load must not pay then, so the XP has to be exactly the
    // same.
    ReportProgress("Something else");
    EXPECT_EQ(Save().xpData.XP, paid);
    EXPECT_TRUE(The<QuestsController>().IsCurrentQuestData("QuestDigPit"));
}

// Letting go of the led cow takes the roping back, as a restart does; roping her again is no new step.
TEST_F(QuestLineTest, AStepThatIsTakenBackPaysNoXpWhenItIsDoneAgain) {
    StartAt("QuestMilkCow");
    ReportProgress("QuestTakeMilkCow");
    const float paid = Save().xpData.XP;

    // Each round ends with the cow roped again, which is the state the next round takes back. The
    // sum paid the first time must therefore hold through both.
    for (const bool restarts : {true, false}) {
        restarts ? Restart() : Shared<PlayerLetGoEvent>().Invoke();
        RunFor(0.5f);
        // Makes sure that the step was really taken back; if it were still at 1, the report below
        // would repeat nothing.
        ASSERT_EQ(Save().GetProgress("QuestTakeMilkCow"), 0) << (restarts ? "After a restart" : "After letting go");
        ReportProgress("QuestTakeMilkCow");
        EXPECT_EQ(Save().xpData.XP, paid) << (restarts ? "After a restart" : "After letting go");
        EXPECT_TRUE(The<QuestsController>().IsCurrentQuestData("QuestBringMilkCow"));
    }
}

// A restart takes the rider off his horse, and so the herd off his heels: the sale has to begin in the saddle again.
TEST_F(QuestLineTest, ARestartBeforeTheSaleOfTheHerdSendsThePlayerBackToTheHorse) {
    struct Ranch {
        int level;
        std::string quest;
        std::string sale;
    };
    for (const auto& [level, quest, sale] :
         {Ranch{0, "QuestSellHorses", "Sell Horse Progress"}, Ranch{1, "QuestSellBuffalo", "Sell Buffalo Progress"}}) {
        // The level is chosen and its data created before the step and the quest are written. The
        // sale's progress is cleared so that the quest is still open, while mounting is saved as
        // done: that is the mark the start has to take back.
        const auto ride = [&] {
            Save().level = level;
            Save().CreateCachedLevelData();
            Save().tutorialStepName() = TutorialListSO::kCompletedStep;
            Save().quest() = quest;
            Save()._progress().Remove(sale);
            SetProgress("QuestMountHorse", 1);
        };
        Start(ride);
        RunFor(0.5f);
        EXPECT_TRUE(The<QuestsController>().IsCurrentQuestData("QuestMountHorse")) << quest;
    }
}

TEST_F(QuestLineTest, ARewardCutShortInFlightIsPaidExactlyOnce) {
    StartAt("QuestTakeMoney");
    const int money = Money();
    const int reward = Named("QuestTakeMoney").MoneyReward;
    ReportProgress("QuestTakeMoney");
    RunFor(0.3f);
    The<Button>(Thing("Quest panel")).OnClick.Invoke();
    ASSERT_TRUE(RunUntil([&] { return Money() > money; }, 1.9f)) << "A tap claims it before its time";
    // The notes pay in portions, and this catches the reward part way. If 10 of 30 have landed,
    // the first restart must bring the other 20 and the second nothing.
    ASSERT_LT(Money(), money + reward);

    for (int restarts = 0; restarts < 2; ++restarts) {
        Restart();
        RunFor(5);
        EXPECT_EQ(Money(), money + reward);
    }
}

TEST_F(QuestLineTest, ATutorialRewardIsPaidOnceAlsoWhenTheGameClosesAsItIsGiven) {
    Start([] { Save().tutorialStepName() = "BringCalf"; });
    RunFor(0.5f);
    Shared<TutorialProgressEvent>().Invoke("TakeCalf");  // The start asks for the calf again, and pays nothing for it.
    const int money = Money();
    const int reward = Shared<TutorialListSO>().GetInfo("BringCalf")->MoneyReward;
    ASSERT_GT(reward, 0);
    // No frame runs between this and the restart, so the game closes at the very moment the reward
    // is given.
    Shared<TutorialProgressEvent>().Invoke("BringCalf");

    for (int restarts = 0; restarts < 2; ++restarts) {
        Restart();
        RunFor(1);
        EXPECT_EQ(Money(), money + reward);
    }
}

TEST_F(QuestLineTest, ARewardPendingAfterTheEndOfTheLineIsPaid) {
    Start([] { Save().questPendingRewards() = {7, 30}; });
    ASSERT_EQ(Save().quest(), QuestListSO::kCompleted);
    const int money = Money();
    RunFor(6);
    // Both pending rewards are paid, 7 and 30, although no quest is left to show them, and the
    // panel stays shrunk away.
    EXPECT_EQ(Money(), money + 37);
    EXPECT_LT(Thing("Quest panel").LocalScale().x, 0.01f);
}

TEST_F(QuestLineTest, EveryPurchaseThatTexasAsksForIsOnSaleByItsTurn) {
    Start();
    const TuningAssets& texas = Shared<Tuning>().Ranch("texas");
    for (const Quest& quest : Shared<QuestListSO>().Quests) {
        for (const QuestData& step : quest.Steps()) {
            if (step.IsEarn) {
                // Steps are walked in order and each is marked done afterwards, so a purchase is
                // judged with all earlier ones made. A step that asks for level 2 must find the
                // progress at 1: neither skipped ahead nor already bought.
                EXPECT_EQ(Progress(step.Condition), step.Level - 1) << step.Name;
                EXPECT_TRUE(texas.Get<UnlockListSO>().HasCondition(step.Condition, false)) << step.Name;
                EXPECT_GT(step.EarnCost(texas.Get<PriceListSO>()), 0) << step.Name;
            }
            SetProgress(step.Condition, step.Level);
        }
    }
}

TEST_F(QuestLineTest, EveryStepHasAPlaceOnTheFinishedRanch) {
    Start();
    for (const Quest& quest : Shared<QuestListSO>().Quests) {
        for (const QuestData& step : quest.Steps()) {
            if (step.IsEarn) SetProgress(step.Condition, step.Level);
        }
    }
    Save().playerItems = InventoryItemsFlags::Shovel;
    // The purchases and the shovel are only in the save so far; the restart builds the ranch from
    // them.
    Restart();
    RunFor(0.5f);

    // These steps lead to an animal, and none may be ready for it at this moment, so they are
    // allowed to have no target. They are matched by condition, not by name.
    const std::vector<std::string> onAnimals{"QuestTakeMilkCow",       "QuestTakePregnantCow", "QuestTakeCalf",
                                             "QuestTakePregnantHorse", "QuestTakeFoal",        "QuestTakeOldCow"};
    for (const Quest& quest : Shared<QuestListSO>().Quests) {
        for (const QuestData& step : quest.Steps()) {
            EXPECT_TRUE(step.Target() || Contains(onAnimals, step.Condition)) << step.Name;
        }
    }
}

TEST_F(QuestLineTest, AHudHandThatTeachesAStepGoesOnceTheStepIsDone) {
    StartAt("QuestDigForGold");
    QuestTargets& targets = Shared<QuestTargets>();
    GameObject* prospector = targets.TargetOf("QuestTalkToProspector", 1);
    ASSERT_NE(prospector, nullptr);
    // Takes the step's place in the world away, which leaves the hand on the screen to teach it.
    targets.Withdraw(*prospector, "QuestTalkToProspector");
    Handle<GameObject> hand;
    Instantiate([&](GameObject& self) {
        hand = self.AddChild("Hand");
        self.Add<QuestUITrigger>({.objToEnable = hand, .questName = "QuestDigForGold"});
    });
    RunFor(1);
    ASSERT_TRUE(hand->IsActive());

    ReportProgress("QuestTalkToProspector");
    RunFor(0.5f);
    // The quest itself is still under way, so the hand has gone because of the step and not
    // because the quest ended.
    EXPECT_EQ(Save().quest(), "QuestDigForGold");
    EXPECT_FALSE(hand->IsActive());
}

TEST_F(QuestLineTest, FoodInTheTroughCountsAsAFeedingWhenTheButcherIsHired) {
    Start();
    ReportProgress("Butcher Worker Progress");
    // With an empty trough the report alone counts for nothing. The same report after the food has
    // arrived does count, so it is the trough's state at the time of the report that decides.
    EXPECT_EQ(Progress("QuestFeedCows"), 0);
    Thing("cowTrough").Get<animals::Feeder>().ReceiveFood(true, 1);
    ReportProgress("Butcher Worker Progress");
    EXPECT_EQ(Progress("QuestFeedCows"), 1);
}

}  // namespace
}  // namespace progression
