/*
 * Plays the opening of a new game as one long test, from a birth through nursery, hay and milking
 * to the first sale and the next upgrade. Each stage starts from what the one before left behind,
 * so the steps cannot be reordered. Waits on which later steps depend are ASSERTs and stop the
 * test.
 */
#include "HerdTest.h"
#include "animals/houses/HarvestHouses.h"
#include "animals/yards/Nursery.h"
#include "level/carrying/BackpackController.h"

namespace animals {
namespace {

using CowLoopTest = HerdTest;

TEST_F(CowLoopTest, ANewGameLeadsFromTheFirstCalfToTheFirstSaleAndTheNextPlate) {
    Start();
    BaseAnimal& mother = Animal("Cow 0");
    Lead(mother, "cowBirthHouse");
    ASSERT_TRUE(RunUntil([&] { return CowsIn<BornState>() == 1; }, 10));

    BaseAnimal& calf = Animal("Cow 1");
    Carry(calf, "calfNursery");
    EXPECT_TRUE(calf.IsIn<HungryState>());
    EXPECT_EQ(calf.SaveData().Oldness, AnimalOldness::Child);
    BringHay(Thing("calfNursery").Child("Trough"));
    EXPECT_TRUE(calf.IsIn<EatingState>());
    EXPECT_TRUE(mother.IsIn<HungryState>()) << "The calves' hay is not hers";
    ASSERT_TRUE(RunUntil([&] { return calf.SaveData().Oldness == AnimalOldness::Middle; }));
    EXPECT_EQ(Cows().GetNursery().FreeSlots(), 3);

    BringHay(Thing("cowTrough"));
    Buy("Lactation House Upgrade");
    Buy("Market Open Progress");
    ASSERT_TRUE(RunUntil([&] { return CowsIn<LactationState>() == 1; }));
    Lead(*Cows().AnimalsIn<LactationState>().at(0), "milk1");
    ASSERT_TRUE(RunUntil([&] { return Stock("milk1") >= 5; }));
    // Zero cows in this state would also hold before milking began; waiting for the first five
    // items of stock rules that out.
    ASSERT_TRUE(RunUntil([&] { return CowsIn<LactationProcessState>() == 0; }, 45));
    EXPECT_GE(Stock("milk1"), 15);
    EXPECT_LE(Stock("milk1"), 16);

    StandAt(Thing("milk1").Child("Take"), 2);
    ASSERT_TRUE(Player().Backpack().CanTake(ResourceType::Milk));
    StandAt(Thing("market").Child("Milk drop"), 2);
    const int before = Money();
    ASSERT_TRUE(RunUntil([&] { return SaveFile::Instance().moneyStack() > 0; }, 40));
    StandAt(Thing("market").Child("Takings"), 2);
    EXPECT_GT(Money(), before);

    // Tops his money up to 60 without ever lowering it: 45 becomes 60, while 80 stays 80.
    SetMoney(std::max(Money(), 60));
    Buy("Cow Manager Upgrade");
    EXPECT_EQ(YardRecord().Level, 2);
    EXPECT_TRUE(RunUntil([&] { return CowsIn<PregnantState>() == 1; })) << "The larger yard has room for a calf";
}

}  // namespace
}  // namespace animals
