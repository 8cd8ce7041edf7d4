/*
 * Puts pigs and donkeys on a ranch whose content is replaced by the list below, and follows them
 * from birth or sale readiness to the end of their use. StartWithHerds swaps the content first,
 * then sets progress and both yard records, and runs the test's own arrangement last. Tests set a
 * yard's cooldown to zero through YardOf to bring on a birth or old age at a chosen moment. The
 * last test uses the same ranch for a smelter.
 */
#include "HerdTest.h"
#include "animals/herd/Species.h"
#include "animals/yards/Gates.h"
#include "economy/market/HorsesBuyer.h"
#include "level/carrying/BackpackController.h"

namespace animals {
namespace {

// Both numbers have to match the indices of the yards in the content below, or the saved records
// would belong to no yard there.
constexpr int kPigYard = 7;
constexpr int kDonkeyYard = 8;

/// Pigs and donkeys on Texas's ground, in the places of its own yards, borrowing the keys and tuning of its houses.
constexpr const char* kHerds = R"(
- {prefab: Player, id: player, at: [-7, -1]}
- {prefab: HayShed, id: hay, at: [-9, 19]}
- {prefab: Yard, id: pigYard, at: [-9, 3], animal: Pig, index: 7, key: Pig Yard, trough: pigTrough, nursery: piglets,
   birthHouse: pigBirths, butcheries: [pigButchery],
   levels: [{size: [9, 6], places: [[-2, 2], [2, 4], [0, 5]], keeps: 1, eat: [99, 99], birth: [1, 1], death: [1, 1]}]}
- {prefab: Trough, id: pigTrough, at: [-6, 4], index: 71, name: Pigs, lasts: 10}
- {prefab: BirthHouse, id: pigBirths, at: [-12, -6], animal: Pig}
- {prefab: Nursery, id: piglets, at: [-20, 4], animal: Pig, size: [6, 4], places: [[0, 0]],
   trough: {at: [2.3, -2.9], index: 72, name: Piglets, lasts: 10}}
- {prefab: Butchery, id: pigButchery, at: [3, 18], animal: Pig, key: Death House Upgrade}

- {prefab: Horse, id: horse, at: [-30.4, 15.3], yaw: -90}
- {prefab: Yard, id: donkeyYard, at: [-27, 13.6], animal: Donkey, index: 8, key: Donkey Yard, fence: White,
   openings: [Left, Right], trough: donkeyTrough, nursery: foals, birthHouse: donkeyBirths, sells: true,
   levels: [{size: [12, 7], places: [[2.2, 5.4], [-0.9, 5.5], [-3.6, 5.9]], keeps: 1, eat: [99, 99], birth: [99, 99],
             sell: [99, 99]}]}
- {prefab: Gates, id: gates, at: [-27, 13.6], yard: donkeyYard, sideWays: [[-4.6, 4], [4.6, 4]]}
- {prefab: Trough, id: donkeyTrough, at: [-23.7, 14.5], index: 81, name: Donkeys, lasts: 75}
- {prefab: BirthHouse, id: donkeyBirths, at: [-16.6, 22], animal: Donkey}
- {prefab: Nursery, id: foals, at: [-20.6, 10.15], animal: Donkey, size: [6, 3.4], places: [[0, 0.7]],
   trough: {at: [2.3, -2.4], index: 82, name: Foals, lasts: 60}}
- {prefab: AnimalBuyer, id: donkeyBuyer, at: [-34.5, -8.4], yard: donkeyYard, exits: [[-4.6, -6.4], [-4.2, -8.4]]}

- {prefab: Factory, id: smelter, at: [31, 6], key: Factory Pumpkin Upgrade, index: FactoryCopper, input: CopperOre,
   output: CopperBar}
)";

class PigsAndDonkeysTest : public HerdTest {
protected:
    void StartWithHerds(const Action& arrange) {
        OnlyTheseThingsInTexas(kHerds);

        Start([&] {
            SaveFile& save = SaveFile::Instance();
            save.isNewLevelLoadingFirstTime() = false;
            for (const char* key : {"Pig Yard", "Donkey Yard", "Death House Upgrade"}) SetProgress(key, 1);
            AddQuietPigAndDonkeyYards(kPigYard, kDonkeyYard);
            // Runs after the yard records exist, so a test can add its animals or change what was
            // set above.
            arrange();
        });
    }

    // Returns the record itself, so that setting a cooldown on it changes the running game. An
    // unknown index throws instead of giving back an empty yard.
    static AnimalsManagerSaveData& YardOf(int index) {
        for (const auto& yard : SaveFile::Instance().animalsManagers()) {
            if (yard->Index == index) return *yard;
        }
        throw std::logic_error("no such yard");
    }

    template <class... States>
    static int PigsIn() {
        return AnimalsManager::CountAnimalsInState<States...>(AnimalType::Pig);
    }
    template <class... States>
    static int DonkeysIn() {
        return AnimalsManager::CountAnimalsInState<States...>(AnimalType::Donkey);
    }
};

TEST_F(PigsAndDonkeysTest, APigletIsBornCarriedFedAndGrowsUpInThePigYard) {
    StartWithHerds([] { AddAnimal<IdleState>(AnimalOldness::Middle, AnimalType::Pig); });
    ASSERT_NE(Thing("pigYard").Find<PigManager>(), nullptr);
    BaseAnimal& sow = Animal("Pig 0");
    EXPECT_NE(sow.Object().Find<Pig>(), nullptr);

    // Set after the start, so the sow is seen idle first and then becomes pregnant by the yard's
    // own task.
    YardOf(kPigYard).CooldownBirth = 0;
    ASSERT_TRUE(RunUntil([&] { return sow.IsIn<PregnantState>(); }, 5));
    Lead(sow, "pigBirths");
    ASSERT_TRUE(RunUntil([] { return PigsIn<BornState>() == 1; }, 60));

    // The piglet takes the next number after the one seeded pig.
    Carry(Animal("Pig 1"), "piglets");
    BringHay(Thing("piglets").Child("Trough"));
    BaseAnimal& piglet = Animal("Pig 1");
    // Her trough is filled just once, so this one meal has to be enough for her to grow up.
    EXPECT_TRUE(RunUntil([&] { return piglet.SaveData().Oldness == AnimalOldness::Middle; }, 30));
    EXPECT_FALSE(piglet.IsIn<EatingState>());
    EXPECT_TRUE(The<PigManager>(Thing("pigYard")).Animals().Contains(&piglet)) << "Grown, it lives in the yard";
}

TEST_F(PigsAndDonkeysTest, AnOldPigBecomesPorkInTheButcheryAndLeavesTheGame) {
    StartWithHerds([] {
        // One more than the yard keeps, so exactly one of them may grow old.
        for (int i = 0; i < 2; ++i) AddAnimal<IdleState>(AnimalOldness::Middle, AnimalType::Pig);
    });
    YardOf(kPigYard).CooldownDeath = 0;
    ASSERT_TRUE(RunUntil([] { return PigsIn<OldState>() == 1; }, 5));
    // A further second in which the other pig would turn old too if the limit were not kept.
    RunFor(1);
    EXPECT_EQ(PigsIn<OldState>(), 1) << "The yard keeps one pig";

    // Which of the two the yard picks is left open, so the old one is looked up by its state.
    BaseAnimal& old = Animal(Animal("Pig 0").IsIn<OldState>() ? "Pig 0" : "Pig 1");
    Lead(old, "pigButchery");
    ASSERT_TRUE(RunUntil([] { return PigsIn<DeathProcessState>() == 1; }, 10));
    // The count drops to one when the old pig has left the herd, which comes after its time in the
    // butchery.
    ASSERT_TRUE(RunUntil([] { return AnimalsManager::CountAnimalsOfType(AnimalType::Pig) == 1; }, 60));
    RunFor(1);
    const level::Warehouse& pork = The<level::Warehouse>(Thing("pigButchery"));
    EXPECT_EQ(pork.Type(), ResourceType::PigMeat);
    EXPECT_EQ(pork.ItemAmount(), 15);
}

TEST_F(PigsAndDonkeysTest, DonkeysLoadWaitingForTheRiderAndSellAtTheBuyer) {
    StartWithHerds([] {
        // They are seeded as following a rider, but the hero is on foot after loading, so they
        // must fall back to waiting for a sale.
        for (int i = 0; i < 2; ++i) AddAnimal<FollowState>(AnimalOldness::Middle, AnimalType::Donkey);
        AddAnimal<IdleState>(AnimalOldness::Middle, AnimalType::Donkey);
    });
    EXPECT_EQ(DonkeysIn<WantsSellState>(), 2) << "Nobody starts a game on horseback";
    EXPECT_NE(Animal("Donkey 0").Object().Find<Donkey>(), nullptr);

    WalkTo(Thing("horse"), 1);
    ASSERT_TRUE(RunUntil([] { return Player().IsMounted(); }, 5));
    RunFor(1);
    // Mounting is enough to make both waiting donkeys follow again, while the idle third stays out
    // of it.
    EXPECT_EQ(DonkeysIn<FollowState>(), 2);
    const Vec3 gates = Thing("gates").Position();
    // The yard's places lie forward of the gates, so he comes up from inside, waits for them to
    // open, and then rides out 5 in front.
    WalkTo(gates + kForward * 1.7f);
    RunFor(0.5f);
    ASSERT_TRUE(Thing("gates").Get<Gates>().IsOpen());
    WalkTo(gates - kForward * 5.f);

    const int before = Money();
    WalkTo(The<economy::HorsesBuyer>().Object(), 1);
    // Two of the three are sold, and the idle one stays behind.
    ASSERT_TRUE(RunUntil([] { return AnimalsManager::CountAnimalsOfType(AnimalType::Donkey) == 1; }));
    RunFor(1);
    // Needed beside the next check, because a difference of zero is even as well.
    EXPECT_GT(Money(), before);
    EXPECT_EQ((Money() - before) % 2, 0) << "One price for each donkey";
}

TEST_F(PigsAndDonkeysTest, TheSmelterTurnsCopperOreIntoBars) {
    StartWithHerds([] {
        SetProgress("Factory Pumpkin Upgrade", 1);
        SaveFile::Instance().playerBackpack()[ResourceType::CopperOre] = 4;
    });
    StandAt(Thing("smelter").Child("input"), 3);
    // The four pieces of ore from the saved backpack have all gone into the smelter by now.
    EXPECT_FALSE(Stack().CanTake(ResourceType::CopperOre));
    WalkTo(Thing("smelter").Child("output"));
    EXPECT_TRUE(RunUntil([] { return Stack().CanTake(ResourceType::CopperBar); }, 30));
}

}  // namespace
}  // namespace animals
