/*
 * Follows the turkeys of Oklahoma around their circle: a roaming bird is caught, put in a nest and
 * leaves an egg, the egg hatches in the incubator, and the chick grows up on corn. The hero does
 * the steps by walking and standing at the right spots, and two tests leave them to the hired
 * workers. Progress is read both from live objects and from the birds' statuses in the save, since
 * several tests restart midway and expect the circle to go on where it was. Starting with an empty
 * flock is enough, because the yard supplies a first turkey.
 */
#include <map>

#include "animals/HerdTest.h"
#include "animals/birds/BaseBird.h"
#include "animals/birds/BirdFeeder.h"
#include "animals/birds/BirdIncubator.h"
#include "animals/birds/BirdNest.h"
#include "animals/birds/BirdsManager.h"
#include "animals/birds/ReleaseBirdsButton.h"
#include "engine/audio/Audio.h"
#include "engine/render/ModelRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "level/carrying/BackpackController.h"
#include "progression/quests/QuestsController.h"
#include "progression/tutorial/TutorialListSO.h"

namespace animals {
namespace {

using enum ResourceType;

/// Oklahoma with its first nest and incubator.
class BirdsTest : public HerdTest {
protected:
    static void OpenOklahoma() {
        SaveFile& save = SaveFile::Instance();
        // The level is chosen before its data is created, and the flag is set after that, so that
        // it lands in Oklahoma's data and not in that of the level before.
        save.level = 2;
        save.CreateCachedLevelData();
        save.isNewLevelLoadingFirstTime() = false;
    }

    // Each status in flock becomes one saved gobbler, and each name in bought a progress key set
    // to 1, on top of the first nest and incubator. The eight seconds let the birds, or the first
    // turkey of an empty flock, get to the yard before the hero is put there.
    void StartWith(const std::vector<BirdStatus>& flock, const std::vector<std::string>& bought = {}) {
        Start([&] {
            OpenOklahoma();
            SaveFile& save = SaveFile::Instance();
            SetProgress("Bird Nest Upgrade", 1);
            SetProgress("Bird Incubator Upgrade", 1);
            for (const std::string& key : bought) SetProgress(key, 1);
            for (const BirdStatus status : flock) AddRecord(save.birds(), {.Status = status, .Type = BirdGobbler});
        });
        RunFor(8);
        Player().Warp(Thing("turkeyYard").Position());
    }

    static BirdsManager& Yard() { return The<BirdsManager>(); }
    static BirdNest& Nest(std::string_view id = "nest1") { return The<BirdNest>(Thing(id)); }
    static BirdIncubator& Incubator() { return The<BirdIncubator>(Thing("incubator1")); }
    // Counts in the save and not in the yard, so it tells what a restart would find.
    static int Saved(BirdStatus status) {
        const auto& birds = SaveFile::Instance().birds();
        return int(std::count_if(birds.begin(), birds.end(), [&](auto& bird) { return bird->Status == status; }));
    }

    void Catch() {
        // The bird roams, so it is looked up again at each try. One has to be roaming when this is
        // called, as the result is used at once; if the hero already carries a bird, the loop does
        // nothing.
        for (int tries = 0; tries < 40 && !Stack().HaveBirds(); ++tries) {
            WalkTo(Yard().FindRoamingBird()->Position(), 0.5f);
            RunFor(0.1f);
        }
        ASSERT_TRUE(Stack().HaveBirds());
    }
    void Give(ResourceType type, int amount) {
        Stack().AddItems(type, amount, Hero().Position());
        // Lets the items settle on the stack before the caller walks off with them.
        RunFor(0.5f);
    }
};

TEST(BirdFeederTest, TheCornShowsByThirdsAndNoneRightOnAThirdsMark) {
    // Within the thirds the levels are 1, 2 and 3, and an empty trough is 0. The marks 0.33 and
    // 0.66 fall between two levels and give 0 as well, so 0.33 shows nothing while 0.34 shows
    // level 2.
    constexpr std::pair<float, int> kLevels[] = {{0, 0},     {0.2f, 1},  {0.33f, 0}, {0.34f, 2},
                                                 {0.66f, 0}, {0.67f, 3}, {1, 3}};
    for (const auto& [fill, level] : kLevels) EXPECT_EQ(BirdFeeder::FillLevel(fill), level) << "at a fill of " << fill;
}

TEST_F(BirdsTest, ATurkeyIsCaughtNestsAndItsEggHatchesIntoAChickThatGrowsOnCorn) {
    StartWith({});
    ASSERT_EQ(Yard().GetOldBirdsAmount(), 1);
    // Held by a shared pointer that the listener copies, so the counts stay valid for as long as
    // the subscription lasts, even past the end of this body.
    const auto heard = std::make_shared<std::map<std::string, int>>();
    Shared<Audio>().OnStarted.Subscribe(this, [heard](const Playback& playback) { ++(*heard)[playback.clip->name]; });
    Catch();
    EXPECT_EQ((*heard)["Gobble"], 1) << "caught, the turkey says so";
    StandAt(The<BirdNestDrop>(Thing("nest1")).Object());
    EXPECT_EQ(Saved(BirdStatus::Nesting), 1);
    // The egg and the turkey's return go together: the bird that was nesting counts as an old one
    // in the yard again. While the egg lies there, the nest takes no other bird.
    ASSERT_TRUE(RunUntil([] { return Nest().HaveEgg() && Yard().GetOldBirdsAmount() == 1; }, 10));
    EXPECT_FALSE(Nest().CanDropBird());

    StandAt(Nest().FactoryTake->Object());
    EXPECT_TRUE(Nest().CanDropBird());
    WalkTo(Incubator().TakePoint());
    ASSERT_TRUE(RunUntil([] { return Incubator().IsBusy(); }, 2));
    ASSERT_TRUE(RunUntil([] { return Saved(BirdStatus::Born) == 1; }, 10));
    EXPECT_FALSE(Incubator().IsBusy());
    EXPECT_EQ((*heard)["Hatch"], 1) << "the chick is heard as it breaks out";

    // Twelve seconds without corn leave the chick as it was. The wait at the end of this test is
    // just as long, so what makes the difference there is the food.
    RunFor(12);
    EXPECT_EQ(Saved(BirdStatus::Born), 1);
    EXPECT_FALSE(Yard().GetFeeder().AreFoodAvailable());
    Give(Corn, 1);
    StandAt(Yard().GetFeeder().Object());
    // The trough holds 3.5 corn, so one fills it to about 0.286. The tolerance leaves room for
    // what the chick has eaten by then.
    EXPECT_NEAR(Yard().GetFeeder().NormalizedFill(), 1 / 3.5f, 0.03f);
    // Two old birds: the turkey that laid the egg and the chick, now grown.
    EXPECT_TRUE(RunUntil([] { return Saved(BirdStatus::Old) == 2; }, 12));
}

TEST_F(BirdsTest, TheYardComesWithTheFirstNest) {
    Start([] {
        OpenOklahoma();
        SetProgress("Corn Plow Worker Upgrade", 1);
    });
    // No bird exists before the purchase, so the one caught below has to come with the nest.
    EXPECT_TRUE(SaveFile::Instance().birds().empty());
    SetMoney(1000);
    Buy("Bird Nest Upgrade");
    RunFor(6);
    Catch();
    StandAt(The<BirdNestDrop>(Thing("nest1")).Object());
    EXPECT_TRUE(RunUntil([] { return Nest().HaveEgg(); }, 10));
}

TEST_F(BirdsTest, RestartsKeepTheTimersAndNeverYieldASecondEgg) {
    StartWith({});
    Give(GobblerEgg, 1);
    Catch();
    StandAt(The<BirdNestDrop>(Thing("nest1")).Object());
    // Warped and not walked, to lose as little as possible of the nest's time before the restart.
    Player().Warp(Incubator().TakePoint());
    RunFor(1);
    Restart();
    // The turkey comes back in its nest and not in the yard, so no old bird is counted.
    EXPECT_EQ(Yard().GetOldBirdsAmount(), 0);
    EXPECT_GT(SaveFile::Instance().birdNests().at(0)->Duration, 1);
    EXPECT_TRUE(Incubator().IsBusy());

    ASSERT_TRUE(RunUntil([] { return Nest().HaveEgg(); }, 6));
    // This time the egg is already laid. Ten more seconds would be enough for another, so an
    // amount of 1 shows that the nest did not begin again.
    Restart();
    RunFor(10);
    EXPECT_EQ(Nest().ItemAmount(), 1);
    EXPECT_EQ(Saved(BirdStatus::Old), 1);
    EXPECT_EQ(Saved(BirdStatus::Born), 1);
}

TEST_F(BirdsTest, CornInTheChicksTroughOutlastsARestart) {
    StartWith({BirdStatus::Born});
    Give(Corn, 2);
    StandAt(Yard().GetFeeder().Object());
    const float fill = Yard().GetFeeder().NormalizedFill();
    // Two corn would fill it to 2 / 3.5, about 0.57. The chick is eating meanwhile, so the check
    // asks for more than 1.5 / 3.5, about 0.43.
    ASSERT_GT(fill, 1.5f / 3.5f);

    Restart();
    EXPECT_NEAR(Yard().GetFeeder().NormalizedFill(), fill, 0.1f);
    EXPECT_TRUE(Yard().GetFeeder().AreFoodAvailable());
}

TEST_F(BirdsTest, AFullYardRefusesThePlayersEggUntilAnotherNestStands) {
    // More of them claim a nest than there are nests.
    StartWith(std::vector(4, BirdStatus::Nesting));
    // All four birds are kept although a single nest stands, which fills the yard and leaves no
    // room for a chick.
    EXPECT_EQ(Yard().Birds().size(), 4);
    Give(GobblerEgg, 1);
    WalkTo(Incubator().TakePoint());
    RunFor(2);
    EXPECT_FALSE(Incubator().IsBusy());

    // The hero has not moved and still carries the egg. The second nest raises the yard's limit,
    // and the incubator takes the egg without his having to step up to it again.
    SetProgress("Bird Nest Upgrade 2", 1);
    EXPECT_TRUE(RunUntil([] { return Incubator().IsBusy(); }, 1));
}

TEST_F(BirdsTest, ACarriedTurkeyCanBeLetGoAndTheLastOneUsedUpIsReplaced) {
    StartWith({}, {"Gobbler Carcass Factory Upgrade"});
    Catch();
    Tap(The<ReleaseBirdsButton>().Object().Get<Button>());
    EXPECT_TRUE(RunUntil([] { return Yard().GetOldBirdsAmount() == 1; }, 2));
    EXPECT_FALSE(Stack().HaveBirds());

    Catch();
    // A handle and not a reference, because the butchery uses this bird up and the comparison
    // below comes after that.
    const Handle<BaseBird> first = Yard().Birds().at(0);
    StandAt(Thing("butchery1").Child("input"));
    EXPECT_FALSE(Stack().HaveBirds());
    // The save has one bird again, not none: the yard has replaced its last turkey, and the
    // comparison shows that it is another one.
    EXPECT_EQ(SaveFile::Instance().birds().size(), 1);
    ASSERT_EQ(Yard().Birds().size(), 1);
    EXPECT_NE(Yard().Birds().at(0).Get(), first.Get());
}

TEST_F(BirdsTest, ACarriedTurkeyRidesClearOfTheHerosBack) {
    constexpr float kHerosBack = 0.29f;  // How far his trunk reaches behind him.
    StartWith({});
    Catch();
    // He walks on until he faces straight ahead, however he stood as he caught it, so that behind him is down -z.
    for (int frame = 0; frame < 20 || glm::dot(Hero().Forward(), kForward) < 0.9999f; ++frame) {
        // At least twenty frames of walking, and more until he faces ahead; the limit of 200 ends
        // the test if he never does.
        ASSERT_LT(frame, 200) << "he never turned ahead";
        hands.Push(kForward);
    }
    hands.Lift();
    RunFor(1);
    ASSERT_GT(glm::dot(Hero().Forward(), kForward), 0.9999f);
    const Vec3 hero = Hero().Position();
    // It flaps and fidgets on his back: through a whole round of that, whatever its phase as he caught it.
    float front = -1e6f;
    // 240 frames of a sixtieth make four seconds.
    for (int frame = 0; frame < 240; ++frame) {
        RunFor(1 / 60.f);
        int shown = 0;
        for (const ModelRenderer* figure : Yard().Birds().at(0)->Object().FindAllInChildren<ModelRenderer>()) {
            // The bird has several figures of which one is shown at a time, so those switched off
            // are left out of the measurement.
            if (!figure->Object().IsActive()) continue;
            ++shown;
            const Bounds drawn = figure->WorldBounds();
            front = std::max(front, drawn.max.z);
            EXPECT_GT(drawn.min.y, 0.3f) << "it rides on his stack";
        }
        ASSERT_EQ(shown, 1);
    }
    // He faces up the z axis, so the bird's largest z is the part nearest his back. With him at z
    // = 10, it has to stay below 9.71.
    EXPECT_LT(front, hero.z - kHerosBack) << "its beak would be seen through him";
}

TEST_F(BirdsTest, ATurkeyLostToARestartIsToBeCaughtAgain) {
    // Set before the start, so that the game runs with its quests, which this test follows.
    guided = true;
    StartWith({});
    // Writes the tutorial as done and the turkey quest as current, then restarts so that the game
    // takes both up from the save.
    SaveFile::Instance().tutorialStepName() = progression::TutorialListSO::kCompletedStep;
    SaveFile::Instance().quest() = "QuestFirstTurkey";
    Restart();
    RunFor(8);
    // The quest has several steps, and its current one is told by the condition it waits for.
    const auto step = [] { return The<progression::QuestsController>().CurrentQuestData()->Condition; };
    Catch();
    ASSERT_TRUE(RunUntil([&] { return step() == "QuestNestTurkey"; }, 2));
    // The restart comes with the turkey on the hero's back. It is not carried over, so the quest
    // has to step back from nesting to catching, or it would ask for something he cannot do.
    Restart();
    RunFor(1);
    ASSERT_FALSE(Stack().HaveBirds());
    EXPECT_EQ(step(), "QuestCatchTurkey") << "The nest is no use without the turkey, which stayed in the yard";
    Catch();
    StandAt(The<BirdNestDrop>(Thing("nest1")).Object());
    EXPECT_EQ(Progress("QuestNestTurkey"), 1);
}

TEST_F(BirdsTest, TheKeeperHatchesEveryEggButOne) {
    StartWith({BirdStatus::Old}, {"Bird Nest Upgrade 2", "Nest Worker Upgrade"});
    // Puts the hero by the market, away from the nests, so that what happens there is the keeper's
    // work.
    Player().Warp(Thing("market").Position() + kForward * 4.f);
    ASSERT_TRUE(RunUntil([] { return Saved(BirdStatus::Born) == 1; }, 90));
    // One egg hatched and another still lies in the nest: the keeper leaves one behind.
    EXPECT_TRUE(Nest().HaveEgg());
    RunFor(1);
    EXPECT_TRUE(The<Image>(Thing("nestKeeper").Child("NestKeeper")).Object().IsActive()) << "she asks for corn";
}

TEST_F(BirdsTest, TheCatcherTakesEveryTurkeyButTheLastToAFactory) {
    StartWith(std::vector(3, BirdStatus::Old), {"Gobbler Carcass Factory Upgrade", "Bird Factory Worker Upgrade"});
    Player().Warp(Thing("market").Position() + kForward * 4.f);
    ASSERT_TRUE(RunUntil([] { return Yard().Birds().size() == 1; }, 60));
    const Handle<BaseBird> last = Yard().Birds().at(0);
    // Time enough for another round, in which the last turkey must be left roaming. The handle is
    // tested first, as it would be empty had the bird been used up.
    RunFor(25);
    EXPECT_TRUE(last && last->IsRoaming());
    // Two of the three turkeys went to the factory and left four pieces, two from each.
    EXPECT_EQ(SaveFile::Instance().wareHouses().ValueOr("Gobbler Carcass Factory Upgrade output", 0), 4);
}

}  // namespace
}  // namespace animals
