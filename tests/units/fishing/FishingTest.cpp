/*
 * Drives the fishing spot in a running game, from the cast through the bite and the reel to the
 * tank and the player's stack. The fixture opens a level 4 save with the dam quest done, and its
 * static accessors look up the spot, tank and fisher afresh on each call, so no test holds a stale
 * one after a restart. Tests arrive first, then go fishing, then time their touches against the
 * fisher's bite state. The hired fisherman, the arrows of quests that want fish and the checks on
 * a spot's settings are covered too.
 */
#include <fmt/format.h>

#include "core/save/SaveFile.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "level/carrying/BackpackController.h"
#include "level/piles/Warehouse.h"
#include "progression/quests/Quest.h"
#include "scenes/ranch/Catalogue.h"
#include "support/GameTest.h"
#include "units/fishing/Fish.h"
#include "units/fishing/FisherWorker.h"
#include "units/fishing/FishingController.h"
#include "units/fishing/FishingTutorial.h"
#include "units/fishing/PlayerFisher.h"

namespace units {
namespace {

/// California's pond, with the dam open.
class FishingTest : public support::GameTest {
protected:
    // With lessonLearnt false the catching quest stays undone, so the first stay is a lesson in
    // which no fish can be missed. With true, misses are possible from the first cast.
    void ArriveAtThePond(bool lessonLearnt) {
        Start([lessonLearnt] {
            SaveFile& save = SaveFile::Instance();
            save.level = 4;
            save.CreateCachedLevelData();
            save.isNewLevelLoadingFirstTime() = false;
            SetProgress("QuestOpenDam", 1);
            if (lessonLearnt) SetProgress("QuestCatchFish", 1);
        });
    }

    static GameObject& Spot() { return Thing("fishing").Child("Spot"); }
    static FishingController& Controller() { return Spot().Get<FishingController>(); }
    static level::Warehouse& Tank() { return *Controller().Tank(); }
    static PlayerFisher& Fisher() { return The<PlayerFisher>(); }

    // He throws by himself once he stands on the plate. A failed ASSERT in this helper returns
    // from the helper only, and the calling test runs on.
    void GoFishing() {
        StandAt(Spot().Child("Plate"));
        ASSERT_TRUE(RunUntil([] { return Fisher().HasThrown(); }, 20));
    }
    /// A little after the bite, as a player would, so that a fish that can be missed is not reeled too soon.
    void TouchWhenItBites(float after = 0) {
        // Waiting for an earlier bite to end comes first: on a second call the last bite could
        // still be on, and the touch would go to that one.
        ASSERT_TRUE(RunUntil([] { return !Fisher().IsFishBiting(); }, 10));
        ASSERT_TRUE(RunUntil([] { return Fisher().IsFishBiting(); }, 20));
        RunFor(after);
        hands.Tap(Input::ScreenSize() / 2.f);
    }
};

TEST_F(FishingTest, AFishReeledAsItBitesLandsInTheTankFromWhichThePlayerTakesItOnceHeHasLeft) {
    ArriveAtThePond(false);
    EXPECT_TRUE(Spot().IsActive());
    GoFishing();
    EXPECT_FALSE(Fisher().CanMiss()) << "The first stay is a lesson";
    TouchWhenItBites();
    ASSERT_TRUE(RunUntil([] { return Tank().ItemAmount() == 1; }, 5));
    // One landed fish takes the quest from 0 to 1 and ends the lesson, so misses are on again.
    EXPECT_EQ(Progress("QuestCatchFish"), 1);
    EXPECT_TRUE(Fisher().CanMiss());

    // The stay is ended and waited out before he is moved to the zone, where the tank's fish pass
    // to his stack.
    Tap(*Controller().ExitButton());
    ASSERT_TRUE(RunUntil([] { return !Controller().IsPlayerFishing(); }, 10));
    StandAt(Thing("fishing").Child("Zone"), 2);
    EXPECT_EQ(Tank().ItemAmount(), 0);
    EXPECT_EQ(Stack().GetAmount(ResourceType::Fish), 1);
}

TEST_F(FishingTest, ATouchBeforeTheBiteLosesTheFishOnceTheLessonIsLearnt) {
    ArriveAtThePond(true);
    GoFishing();
    ASSERT_TRUE(Fisher().CanMiss());
    hands.Tap(Input::ScreenSize() / 2.f);
    // Longer than the 5 seconds the first test gives a reeled fish to reach the tank, so one kept
    // by mistake would be counted.
    RunFor(6);
    EXPECT_EQ(Tank().ItemAmount(), 0);
}

TEST_F(FishingTest, HeThrowsNoMoreWhileTheTankIsFull) {
    ArriveAtThePond(true);
    // One place is left, so a single landed fish fills the tank: with room for 10, it starts at 9.
    Tank().Fill(Tank().GetCapacity() - 1, Thing("fishing"));
    GoFishing();
    // Misses are on here, so a touch half a second after the bite may still lose the fish. Up to
    // five casts are allowed for the one that is needed.
    for (int cast = 0; cast < 5 && Tank().GetFreeCapacity() > 0; ++cast) {
        TouchWhenItBites(0.5f);
        // The result is dropped on purpose: a lost fish only means another cast, and the check
        // after the loop decides.
        std::ignore = RunUntil([] { return Tank().GetFreeCapacity() == 0; }, 3);
    }
    ASSERT_EQ(Tank().GetFreeCapacity(), 0);
    RunFor(15);
    EXPECT_FALSE(Fisher().HasThrown()) << "He waits for room in the tank";
    EXPECT_EQ(Tank().GetFreeCapacity(), 0);
}

// Feeding the young snakes wants fish, and so do the bears and the amulet works: a player who carries none is led to
// the spot, where fish are to be had, and not left without an arrow while the hired fishermen's porter takes theirs.
TEST_F(FishingTest, TheStepsThatWantFishLeadToThePlateAndToTheTankWhileItHoldsFish) {
    ArriveAtThePond(true);
    progression::QuestListSO& quests = Shared<progression::QuestListSO>();
    const progression::QuestData& catching = *quests.FindQuestData("QuestCatchFish");
    const progression::QuestData& feeding = *quests.FindQuestData("QuestFeedSnakes");
    GameObject& plate = Spot().Child("Plate");
    GameObject& tankTake = Thing("fishing").Child("Zone");
    EXPECT_EQ(catching.Target(), &plate);
    EXPECT_EQ(feeding.NextStop(), &plate) << "With the tank empty, fish are to be caught";

    Tank().Fill(3, Thing("fishing"));
    EXPECT_EQ(feeding.NextStop(), &tankTake);
    EXPECT_EQ(catching.Target(), &plate) << "Fish taken from the tank are no catch";

    StandAt(tankTake, 3);
    ASSERT_EQ(Tank().ItemAmount(), 0);
    EXPECT_GT(Stack().GetAmount(ResourceType::Fish), 0);
    // Only the tank is ruled out here. Once the stack is cleared, with the tank empty as well, the
    // arrow must go back to the plate.
    EXPECT_NE(feeding.NextStop(), &tankTake) << "With fish in hand, he is led on to the snakes";
    Stack().ClearBackpack();
    EXPECT_EQ(feeding.NextStop(), &plate);
}

TEST_F(FishingTest, ASpotWhoseCatchCanBringInNoFishDoesNotLoad) {
    Start();
    const scenes::PrefabCatalogue prefabs = scenes::AllRanchPrefabs();
    scenes::Ranch ranch("texas", Hero().SceneRoot(), prefabs);
    // The range of 1 to 1 is refused as well, so a lower end of 1 is not enough by itself.
    for (const char* amount : {"[0, 1]", "[1, 1]", "[-1, 3]"}) {
        // Doubled braces come out of the formatter as single ones, and the lone pair takes the
        // range, so the first text ends in "amountByCatch: [0, 1]}".
        const ContentNode thing = ContentNode::Parse(
            fmt::format("{{id: spot, water: {{at: [0, 4], size: [6, 2]}}, tank: [4, 0], plate: [-3, -2], "
                        "amountByCatch: {}}}",
                        amount),
            "spot.yaml");
        EXPECT_THAT([&] { Instantiate([&](GameObject& self) { prefabs.At("FishingSpot")(self, thing, ranch); }); },
                    testing::ThrowsMessage<std::exception>(testing::HasSubstr("every catch must bring in a fish")))
            << amount;
    }
}

TEST_F(FishingTest, AHiredFisherFillsHisPileStopsWhileItIsFullAndLeavesNoFishInTheWaterWhenHeGoes) {
    Start([] {
        SaveFile& save = SaveFile::Instance();
        save.level = 4;
        save.CreateCachedLevelData();
        save.isNewLevelLoadingFirstTime() = false;
        SetProgress("QuestOpenDam", 1);
        SetProgress("WorkerFisher", 1);
    });
    GameObject& fisherman = Thing("fisherman1");
    FisherWorker& worker = The<FisherWorker>(fisherman);
    level::Warehouse& pile = The<level::Warehouse>(fisherman);
    // Two places are left for him to fill by his own casts.
    pile.Fill(pile.GetCapacity() - 2, fisherman);
    ASSERT_TRUE(RunUntil([&] { return pile.GetFreeCapacity() == 0; }, 120));
    RunFor(10);
    EXPECT_FALSE(worker.HasThrown()) << "He holds his rod while the pile is full";
    EXPECT_TRUE(fisherman.Child("Built").Child("OldTimer").Child("Full").IsActive());

    pile.RemoveFromWarehouse().Object().Destroy();
    RunFor(0.1f);
    const auto fish = [] { return Count(Shared<Scenes>().FindAll<Fish>()); };
    // The fish that remain while none is on his line are the baseline. A count above it means a
    // new cast has its fish in the water, and that one must vanish when he is switched off.
    const int landed = fish();
    ASSERT_TRUE(RunUntil([&] { return fish() > landed; }, 20)) << "He throws again once there is room";
    worker.SetEnabled(false);
    RunFor(0.1f);
    EXPECT_EQ(fish(), landed) << "His cast's fish went with him";
}

/// The lesson's promise, over many bites and several seeds: a fish that bites while misses are off is never lost, even
/// though the lesson ends, and misses come back, as it is reeled in.
class FishingLessonTest : public FishingTest, public testing::WithParamInterface<int> {};

TEST_P(FishingLessonTest, NoFishThatBitesDuringTheLessonIsLost) {
    constexpr int kBites = 70;
    // The seed has to be in the options before the game starts.
    options.seed = std::uint64_t(GetParam());
    ArriveAtThePond(false);
    GoFishing();
    The<FishingTutorial>().Hide();
    Fisher().OnCaught.Subscribe(&Fisher(), [] { Fisher().SetCanMiss(true); });  // As the lesson ends.
    for (int bite = 0; bite < kBites; ++bite) {
        // The handler above turns misses on at each catch, so they are turned off again before the
        // next bite.
        Fisher().SetCanMiss(false);
        TouchWhenItBites();
        // Every bite must count: bite 0 brings the quest to 1, and bite 69 brings it to 70.
        ASSERT_TRUE(RunUntil([bite] { return Progress("QuestCatchFish") == bite + 1; }, 5)) << "bite " << bite;
        ASSERT_TRUE(RunUntil([] { return Tank().ItemAmount() > 0; }, 2));
        // Emptying the tank each time keeps it from filling up, which would stop the casts.
        Tank().RemoveFromWarehouse().Object().Destroy();
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, FishingLessonTest, testing::Values(1, 2, 3));

}  // namespace
}  // namespace units
