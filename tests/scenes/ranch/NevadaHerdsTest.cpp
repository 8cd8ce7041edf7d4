/*
 * Plays one whole visit to a ranch with grown herds: the hero mounts, the donkeys ready for sale
 * follow him through the gates to the buyer, he comes back and dismounts, and an old pig is led to
 * the butchery. The animals are all placed in the callback given to Start, and the counts checked
 * later rest on that mix, so the two must change together.
 */
#include "animals/HerdTest.h"
#include "animals/yards/Gates.h"
#include "economy/market/HorsesBuyer.h"

namespace animals {
namespace {

constexpr int kPigYard = 1;
constexpr int kDonkeyYard = 2;

/// Nevada's herds on its own ground: what its things are placed for.
class NevadaHerdsTest : public HerdTest {
protected:
    void ArriveWithHerds() {
        Start([] {
            SaveFile& save = SaveFile::Instance();
            save.level = 3;
            save.CreateCachedLevelData();
            save.isNewLevelLoadingFirstTime() = false;
            save.ReviewSaveData.Rated = true;  // The question after a sale would pause the ride home.
            for (const char* key : {"Market", "PigYard", "PigButchery", "DonkeyYard"}) SetProgress(key, 1);
            AddQuietPigAndDonkeyYards(kPigYard, kDonkeyYard);
            // Two of the three donkeys want to be sold. The test therefore expects 2 followers
            // once the hero rides, and 1 donkey left after the sale.
            for (int i = 0; i < 2; ++i) AddAnimal<WantsSellState>(AnimalOldness::Middle, AnimalType::Donkey);
            AddAnimal<IdleState>(AnimalOldness::Middle, AnimalType::Donkey);
            // The one old pig is added before the two idle ones; the test leads "Pig 0" and waits
            // for exactly one pig in its death process.
            AddAnimal<OldState>(AnimalOldness::Middle, AnimalType::Pig);
            for (int i = 0; i < 2; ++i) AddAnimal<IdleState>(AnimalOldness::Middle, AnimalType::Pig);
        });
    }
};

TEST_F(NevadaHerdsTest, DonkeysAreRiddenThroughTheirGatesToTheBuyerAndAnOldPigIsLedToTheButchery) {
    ArriveWithHerds();
    WalkTo(Thing("horse"), 1);
    ASSERT_TRUE(RunUntil([] { return Player().IsMounted(); }, 5));
    RunFor(1);
    ASSERT_EQ(AnimalsManager::CountAnimalsInState<FollowState>(AnimalType::Donkey), 2);

    // Read before the ride, so that the difference holds the sale alone: 2 donkeys for 500, or 250
    // each.
    const int before = Money();
    GameObject& gates = Thing("gates");
    hands.WalkTo([&] { return gates.Position() + gates.Forward() * 1.7f; }, 0.3f, 30);
    ASSERT_TRUE(RunUntil([&] { return gates.Get<Gates>().IsOpen(); }, 2));
    WalkTo(The<economy::HorsesBuyer>().Object(), 1);
    ASSERT_TRUE(RunUntil([] { return AnimalsManager::CountAnimalsOfType(AnimalType::Donkey) == 1; }));
    RunFor(1);
    EXPECT_EQ(Money() - before, 500) << "Two donkeys at the table's price";

    // He lines up 3 m behind the gates and then heads for 3 m in front of them, so the way back
    // also leads straight through the opening.
    WalkTo(gates.Position() - gates.Forward() * 3.f);
    hands.WalkTo([&] { return gates.Position() + gates.Forward() * 3.f; }, 0.3f, 10,
                 [] { return !Player().IsMounted(); });
    ASSERT_TRUE(RunUntil([] { return !Player().IsMounted(); }, 5));
    Lead(Animal("Pig 0"), "pigButchery1");
    EXPECT_TRUE(
        RunUntil([] { return AnimalsManager::CountAnimalsInState<DeathProcessState>(AnimalType::Pig) == 1; }, 20));
}

}  // namespace
}  // namespace animals
