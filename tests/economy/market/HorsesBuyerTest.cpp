/*
 * Tests selling horses to a buyer, and when the market begins to accept orders for meat. StartRide
 * sets up the herd and puts the hero in the saddle, after which the horses for sale follow him to
 * the buyer's zone. Money, progress and the count by type change with the sale, while the horse
 * objects leave the scene later, so the two are checked apart.
 */
#include "economy/market/HorsesBuyer.h"

#include "animals/HerdTest.h"
#include "economy/market/MarketController.h"
#include "engine/physics/Collider.h"

namespace economy {
namespace {

using namespace animals;

class HorsesBuyerTest : public HerdTest {
protected:
    static GameObject& Zone() { return The<HorsesBuyer>().Object(); }
    static int HorsesInScene() { return Count(Hero().SceneRoot().FindAllInChildren<BaseAnimal>()); }

    /// With three horses for sale and one to keep, and the player in the saddle.
    void StartRide() {
        Start([] {
            AddQuietYard(kHorseYard);
            for (int i = 0; i < 3; ++i) AddAnimal<WantsSellState>(AnimalOldness::Middle, AnimalType::Horse);
            AddAnimal<IdleState>(AnimalOldness::Middle, AnimalType::Horse);
        });
        WalkTo(Thing("horse"), 1.2f);
        // The idle horse must not join, and waiting for all three keeps a sale from starting with
        // part of the herd.
        ASSERT_TRUE(RunUntil([] { return AnimalsManager::CountAnimalsInState<FollowState>(AnimalType::Horse) == 3; }));
        RunFor(1);
    }
};

TEST_F(HorsesBuyerTest, PaysForTheHorsesThatFollowTheRiderThroughTheGates) {
    StartRide();
    const int money = Money();
    const int herd = HorsesInScene();
    WalkTo(Thing("gates").Position() + kForward, 0.5f);
    StandAt(Zone());
    // Three horses at 500 each.
    EXPECT_EQ(Money(), money + 1500);
    EXPECT_EQ(Progress("Sell Horse Progress"), 3);
    EXPECT_EQ(AnimalsManager::CountAnimalsOfType(AnimalType::Horse), 1);
    EXPECT_EQ(HorsesInScene(), herd);

    hands.WalkTo([] { return Thing("gates").Position() + kForward * 3.f; }, 0.5f, 30,
                 [] { return !Player().IsMounted(); });
    EXPECT_TRUE(RunUntil([&] { return HorsesInScene() == herd - 3; }, 2));
}

TEST_F(HorsesBuyerTest, EnteringAgainDuringASalePaysForEachHorseOnce) {
    StartRide();
    const int money = Money();
    for (int entry = 0; entry < 4; ++entry) {
        // Delivers the contact directly, four times within 0.2 seconds, so that entries overlap a
        // sale in progress. Paying twice for a horse would bring more than 1500.
        Zone().Deliver(Contact::TriggerEnter, Hero().Get<Collider>());
        RunFor(0.05f);
    }
    RunFor(1);
    EXPECT_EQ(Money(), money + 1500);
}

class MeatOrdersTest : public HerdTest {};

TEST_F(MeatOrdersTest, BeginWithTheFirstButchery) {
    Start([] {
        AddQuietYard();
        SetProgress("Birth Worker Progress", 1);
    });
    EXPECT_FALSE(The<MarketController>().CanOrderItem(ResourceType::Meat));
    SetMoney(1500);
    Buy("Death House Upgrade");
    EXPECT_TRUE(The<MarketController>().CanOrderItem(ResourceType::Meat));
    EXPECT_FALSE(The<MarketController>().CanOrderItem(ResourceType::Wool));
}

}  // namespace
}  // namespace economy
