/*
 * Runs a flock of sheep on a ranch whose content is replaced by the list below. StartWithFlock
 * swaps the content first, then seeds progress, the yard's record and the test's own sheep as the
 * game starts. One test follows wool through shearing, the other compares two butcheries that pay
 * by the blow.
 */
#include "HerdTest.h"
#include "animals/visuals/BlendShape.h"

namespace animals {
namespace {

// Has to equal the index of sheepYard in the content below, which ties the saved record to that
// yard.
constexpr int kSheepYard = 7;

/// The player and a flock on Texas's spare ground, borrowing the keys of houses that the test does not build.
constexpr const char* kFlock = R"(
- {prefab: Player, id: player, at: [-7, -1]}
- {prefab: HayShed, id: hay, at: [-9, 19]}
- {prefab: Yard, id: sheepYard, at: [-9, 3], animal: Sheep, index: 7, key: Sheep Yard, woolDuration: 4,
   trough: trough, nursery: lambs, birthHouse: births, shearingHouses: [shearing], butcheries: [perHit, oneBatch],
   levels: [{size: [9, 6], places: [[-2, 2], [2, 4]], keeps: 2, eat: [99, 99], birth: [99, 99], shearing: [1, 1]}]}
- {prefab: Trough, id: trough, at: [-6, 4], index: 71, name: Sheep, lasts: 10}
- {prefab: BirthHouse, id: births, at: [-12, -6], animal: Sheep}
- {prefab: Nursery, id: lambs, at: [-20, 4], animal: Sheep, size: [6, 4], places: [[0, 0]],
   trough: {at: [2.3, -2.9], index: 72, name: Lambs, lasts: 10}}
- {prefab: ShearingHouse, id: shearing, at: [3, 6], animal: Sheep, key: Lactation House Upgrade}
- {prefab: Butchery, id: perHit, at: [3, 18], animal: Sheep, key: Death House Upgrade, mode: PerHit, capacity: 16}
- {prefab: Butchery, id: oneBatch, at: [11, 18], animal: Sheep, key: Death House 2 Upgrade, mode: OneBatch}
)";

/// What Texas has no use for, on a ranch that has nothing but the player and a flock.
class OtherHerdsTest : public HerdTest {
protected:
    void StartWithFlock(const Action& addSheep) {
        OnlyTheseThingsInTexas(kFlock);

        Start([&] {
            SaveFile& save = SaveFile::Instance();
            save.isNewLevelLoadingFirstTime() = false;
            for (const char* key :
                 {"Sheep Yard", "Lactation House Upgrade", "Death House Upgrade", "Death House 2 Upgrade"}) {
                SetProgress(key, 1);
            }
            // The level lists follow the order of the houses in the content: one shearing house,
            // then the butcheries perHit and oneBatch. The cooldowns of kNever keep births and
            // hunger from breaking into a test.
            AddRecord(save.animalsManagers(), {.Index = kSheepYard,
                                               .Level = 1,
                                               .ShearingHouseLevels = {1},
                                               .DeathHouseLevels = {1, 1},
                                               .CooldownBirth = kNever,
                                               .CooldownEat = kNever});
            addSheep();
        });
    }
};

TEST_F(OtherHerdsTest, ASheepIsShearedOnceItsWoolIsFullAndGrowsNoneWhileHungry) {
    StartWithFlock([] { AddAnimal<IdleState>(AnimalOldness::Middle, AnimalType::Sheep); });
    BaseAnimal& sheep = Animal("Sheep 0");
    ASSERT_TRUE(RunUntil([&] { return sheep.IsIn<ShearingState>(); }, 5));
    // The same number as the yard's woolDuration, and reached within the 5 seconds allowed above.
    EXPECT_EQ(sheep.SaveData().WoolAmount, 4);
    Lead(sheep, "shearing");
    EXPECT_EQ(The<BlendShape>(sheep.Object()).TargetForm(), 2);

    ASSERT_TRUE(RunUntil([&] { return sheep.IsIn<HungryState>(); }, 50));
    // Time in which wool could grow again if hunger did not hold it back.
    RunFor(2);
    EXPECT_EQ(Stock("shearing"), 15);
    EXPECT_EQ(sheep.SaveData().WoolAmount, 0);
    EXPECT_EQ(The<BlendShape>(sheep.Object()).TargetForm(), 0);
}

TEST_F(OtherHerdsTest, TheButchersBlowsMakeTheMeatInTheOtherTwoModes) {
    StartWithFlock([] {
        // House 0 is perHit and house 1 is oneBatch, as they stand in the yard's list of
        // butcheries.
        for (const int house : {0, 1}) {
            AnimalSaveData& sheep = AddAnimal<DeathProcessState>(AnimalOldness::Middle, AnimalType::Sheep);
            sheep.StateDuration = 35;
            sheep.HouseIndex = house;
        }
    });
    // Far less than the 35 seconds of the process, so meat found now comes from blows and not from
    // its end.
    RunFor(5);
    // A batch is 15 and the capacity 16. At 15 there is still room for one, so another whole batch
    // goes in and makes 30; after that there is none.
    EXPECT_EQ(Stock("perHit"), 30) << "A batch for each blow while there is any room";
    EXPECT_EQ(Stock("oneBatch"), 15);
    EXPECT_EQ(SaveFile::Instance().animals().size(), 1u) << "The first blow ended the second sheep's process";
}

}  // namespace
}  // namespace animals
