/*
 * Replaces what stands in Texas with a small layout of bear and snake houses and follows their
 * goods through it: fish to the trough, an old bear to the butchery, a snake to its nest, milk to
 * fish to amulets. The fixture writes the yard's record and progress keys into the save as the
 * game starts, and each test adds its own animals or keys. From then on the hero walks, stands and
 * carries, and the tests wait for the outcome with a time limit.
 */
#include "HerdTest.h"
#include "animals/birds/BaseBird.h"
#include "animals/birds/BirdNest.h"
#include "animals/birds/BirdsManager.h"
#include "animals/feeders/BaseItemFeeder.h"
#include "animals/herd/Species.h"
#include "economy/factories/BaseConverter.h"
#include "level/carrying/BackpackController.h"

namespace animals {
namespace {

using enum ResourceType;

// Has to equal the index of bearYard in the layout, since the saved record below is tied to its
// yard by this number.
constexpr int kBearYard = 7;

/// Bears and snakes on Texas's ground, borrowing the keys and tuning of its houses and factories.
constexpr const char* kWilds = R"(
- {prefab: Player, id: player, at: [-7, -1]}
- {prefab: Yard, id: bearYard, at: [-9, 3], animal: Bear, index: 7, key: Bear Yard, trough: bearTrough,
   nursery: cubs, birthHouse: bearBirths, butcheries: [bearButchery],
   levels: [{size: [9, 6], places: [[-2, 2], [2, 4], [0, 5]], keeps: 1, eat: [99, 99], birth: [99, 99],
             death: [1, 1]}]}
- {prefab: Trough, id: bearTrough, at: [-6, 4], index: 71, name: Bears, lasts: 10, food: Fish,
   progressOnFill: QuestFeedBears}
- {prefab: BirthHouse, id: bearBirths, at: [-12, -6], animal: Bear}
- {prefab: Nursery, id: cubs, at: [-20, 4], animal: Bear, size: [6, 4], places: [[0, 0]],
   trough: {at: [2.3, -2.9], index: 72, name: Cubs, lasts: 10, food: Fish}}
- {prefab: Butchery, id: bearButchery, at: [3, 18], animal: Bear, key: Death House Upgrade}

- {prefab: BirdYard, id: snakeYard, at: [20, -12], bird: Snake, after: Death House 2 Upgrade, size: [9, 7],
   nests: [snakeNest], incubators: [], nursery: snakelets, maxBirds: [3]}
- {prefab: BirdNest, id: snakeNest, at: [30, -5], bird: Snake, key: Death House 2 Upgrade, duration: [2, 3]}
- {prefab: BirdNursery, id: snakelets, at: [12, -14], after: Death House 2 Upgrade, food: Fish, lasts: 30}

- {prefab: Factory, id: fishery, at: [31, 6], key: Factory Pumpkin Upgrade, index: PumpkinFactory, input: Milk,
   output: Fish}
- {prefab: Factory, id: amulets, at: [31, 17], key: Factory Pumpkin 2 Upgrade, index: FactoryAmulet, input: Fish,
   output: Amulet, settings: Factory Pumpkin Upgrade}
- {prefab: Porter, id: porter, at: [24, 10], key: Plow Worker Upgrade, type: Plow, sources: [fishery],
   factories: [amulets]}
)";

class BearsAndSnakesTest : public HerdTest {
protected:
    void StartInTheWilds(const Action& arrange) {
        // Comes before Start, so that the ranch is built from this layout.
        OnlyTheseThingsInTexas(kWilds);
        Start([&] {
            SaveFile& save = SaveFile::Instance();
            save.isNewLevelLoadingFirstTime() = false;
            // The two keys named by the bear yard and its butchery in the layout. The keys of the
            // snake yard, the factories and the porter are left to the tests that use them.
            for (const char* key : {"Bear Yard", "Death House Upgrade"}) SetProgress(key, 1);
            // With these cooldowns at kNever, no birth, hunger or death comes up by itself while a
            // test runs. A test that wants one sets it off, as the butchery test does with
            // CooldownDeath.
            AddRecord(save.animalsManagers(), {.Index = kBearYard,
                                               .Level = 1,
                                               .DeathHouseLevels = {1},
                                               .CooldownBirth = kNever,
                                               .CooldownEat = kNever,
                                               .CooldownDeath = kNever,
                                               .CooldownSell = kNever});
            // Runs last, so a test can add to this save or change what was set above.
            arrange();
        });
    }

    static level::BackpackController& Give(ResourceType type, int amount) {
        Stack().AddItems(type, amount, Hero().Position());
        return Stack();
    }
};

TEST_F(BearsAndSnakesTest, AHungryBearEatsFishFromItsTroughAndNoHay) {
    // Hungry from the start, because the yard's own eating cooldown will not make it so.
    StartInTheWilds([] { AddAnimal<HungryState>(AnimalOldness::Middle, AnimalType::Bear); });
    BaseAnimal& bear = Animal("Bear 0");
    EXPECT_NE(bear.Object().Find<Bear>(), nullptr);
    ASSERT_NE(Thing("bearTrough").Find<BaseItemFeeder>(), nullptr) << "Fed from the stack, not with hay";

    Give(Fish, 3);
    RunFor(0.5f);
    // Three seconds on the drop zone are enough for the three fish to leave the stack.
    StandAt(Thing("bearTrough").FindInChildren<BaseItemFeederDropZone>()->Object(), 3);
    EXPECT_EQ(Stack().GetAmount(Fish), 0);
    // The trough reports under the name in its progressOnFill. Three fish make 3, so the count is
    // by the piece and not by the visit.
    EXPECT_EQ(Progress("QuestFeedBears"), 3) << "Each fish from the stack is reported, as each armful of hay is";
    EXPECT_TRUE(RunUntil([&] { return bear.IsIn<EatingState>(); }, 20));
}

TEST_F(BearsAndSnakesTest, AnOldBearBecomesBearHeadsInItsButchery) {
    StartInTheWilds([] {
        // Two bears for a yard that keeps 1: one can grow old and be led away while the other
        // stays.
        for (int i = 0; i < 2; ++i) AddAnimal<IdleState>(AnimalOldness::Middle, AnimalType::Bear);
    });
    // Set once the game is running, in the one yard record the fixture added. Ageing is now due,
    // and one of the bears turns old within the five seconds allowed.
    SaveFile::Instance().animalsManagers().at(0)->CooldownDeath = 0;
    ASSERT_TRUE(RunUntil([] { return AnimalsManager::CountAnimalsInState<OldState>(AnimalType::Bear) == 1; }, 5));
    // Either bear may be the one that aged, so it is picked by its state and not by its name.
    BaseAnimal& old = Animal(Animal("Bear 0").IsIn<OldState>() ? "Bear 0" : "Bear 1");
    Lead(old, "bearButchery");
    ASSERT_TRUE(RunUntil([] { return AnimalsManager::CountAnimalsOfType(AnimalType::Bear) == 1; }, 70));
    // The bear is gone from the count before its heads need be in the store, so they get another
    // second to arrive.
    RunFor(1);
    const level::Warehouse& heads = The<level::Warehouse>(Thing("bearButchery"));
    EXPECT_EQ(heads.Type(), BearHead);
    EXPECT_GT(heads.ItemAmount(), 0);
}

TEST_F(BearsAndSnakesTest, ACaughtSnakeNestsAndLaysASnakeEgg) {
    // The snake yard waits for this key and the nest is bought with it, so the one line brings
    // both.
    StartInTheWilds([] { SetProgress("Death House 2 Upgrade", 1); });
    RunFor(6);
    auto& yard = The<BirdsManager>(Thing("snakeYard"));
    ASSERT_EQ(yard.Type(), Snake);
    ASSERT_EQ(yard.GetOldBirdsAmount(), 1) << "The yard keeps one snake";
    // The snake keeps moving, so each try walks to where it is now. CanTake asks whether the stack
    // has one to give, which turns true with the catch; forty tries keep a miss from looping for
    // ever.
    for (int tries = 0; tries < 40 && !Stack().CanTake(Snake); ++tries) {
        WalkTo(yard.FindRoamingBird()->Position(), 0.5f);
        RunFor(0.1f);
    }
    ASSERT_TRUE(Stack().CanTake(Snake));
    BirdNest& nest = The<BirdNest>(Thing("snakeNest"));
    StandAt(The<BirdNestDrop>(Thing("snakeNest")).Object());
    // The nest takes between 2 and 3 seconds by its layout, so ten leave plenty of room.
    ASSERT_TRUE(RunUntil([&] { return nest.HaveEgg(); }, 10));
    StandAt(nest.FactoryTake->Object());
    EXPECT_TRUE(Stack().CanTake(SnakeEgg));
}

TEST_F(BearsAndSnakesTest, ThePorterCarriesFishFromAPileToTheAmuletWorks) {
    StartInTheWilds([] {
        for (const char* key : {"Factory Pumpkin Upgrade", "Factory Pumpkin 2 Upgrade", "Plow Worker Upgrade"}) {
            SetProgress(key, 1);
        }
        // The milk is in the saved backpack before the game starts, so the hero arrives carrying
        // it.
        SaveFile::Instance().playerBackpack()[Milk] = 6;
    });
    StandAt(Thing("fishery").Child("input"), 3);
    // The milk has to be handed over in full before he leaves, or the fishery would have less to
    // make fish from.
    ASSERT_FALSE(Stack().CanTake(Milk));
    // Takes the hero away from both factories, so that he cannot pick up fish and feed the amulet
    // works himself. The last check, that he holds no fish, rests on this.
    WalkTo(Thing("bearTrough"), 2);
    const auto& amulets = The<economy::BaseConverter>(Thing("amulets"));
    EXPECT_TRUE(RunUntil([&] { return amulets.CanTakeOutput(); }, 90)) << "Nobody but the porter brings it fish";
    EXPECT_FALSE(Stack().CanTake(Fish));
}

}  // namespace
}  // namespace animals
