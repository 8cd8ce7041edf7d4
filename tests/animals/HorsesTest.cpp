/*
 * Follows horses from the first foals to their sale beyond the gates. The riding tests share one
 * herd, two horses for sale and one idle, and one order: mount, which makes the two follow, then
 * ride out through the gates. From there one test sells them and the other brings them back
 * unsold, dismounts and restarts.
 */
#include "HerdTest.h"
#include "animals/yards/Gates.h"
#include "core/events/Channels.h"
#include "economy/market/HorsesBuyer.h"

namespace animals {
namespace {

class HorsesTest : public HerdTest {
protected:
    template <class... States>
    static int HorsesIn() {
        return AnimalsManager::CountAnimalsInState<States...>(AnimalType::Horse);
    }

    static bool AreGatesOpen() { return Thing("gates").Get<Gates>().IsOpen(); }
    // Positive distances lie outside the gates and negative ones on the yard's side: 5 is five
    // units out, -1.7 is 1.7 units within.
    static Vec3 BeforeTheGates(float distance) { return Thing("gates").Position() - kForward * distance; }

    void StartWithHorsesForSale() {
        Start([] {
            AddQuietYard(kHorseYard);
            // The idle horse is the control: it should neither follow nor be sold, so one animal
            // is left after the sale.
            for (int i = 0; i < 2; ++i) AddAnimal<WantsSellState>(AnimalOldness::Middle, AnimalType::Horse);
            AddAnimal<IdleState>(AnimalOldness::Middle, AnimalType::Horse);
        });
    }

    void Mount() {
        WalkTo(Thing("horse"), 1);
        ASSERT_TRUE(RunUntil([] { return Player().IsMounted(); }, 5));
        RunFor(1);
    }

    void RideOut() {
        // He halts just inside and gives the gates half a second to open before he rides on.
        WalkTo(BeforeTheGates(-1.7f));
        RunFor(0.5f);
        ASSERT_TRUE(AreGatesOpen());
        WalkTo(BeforeTheGates(5));
    }
};

TEST_F(HorsesTest, TheFirstFoalHasATwinAndTwoOfTheThreeComeUpForSale) {
    Start([] { SetProgress("Lactation House 2 Upgrade", 1); });
    SetMoney(300);
    Buy("Horses Manager Upgrade");
    ASSERT_TRUE(RunUntil([] { return !UpgradeWatcher::IsBlocked(); }));
    Lead(Animal("Horse 0"), "horseBirthHouse");
    ASSERT_TRUE(RunUntil([] { return HorsesIn<BornState>() == 2; }));

    Carry(Animal("Horse 1"), "foalNursery");
    Carry(Animal("Horse 2"), "foalNursery");
    BringHay(Thing("foalNursery").Child("Trough"));
    // Checked before the foals have had time to grow, so the wait below sees the two come up for
    // sale.
    EXPECT_EQ(HorsesIn<WantsSellState>(), 0);
    EXPECT_TRUE(RunUntil([] { return HorsesIn<WantsSellState>() == 2; }));
}

TEST_F(HorsesTest, HorsesFollowTheRiderThroughTheGatesAndSellForFiveHundredEach) {
    StartWithHorsesForSale();
    EXPECT_FALSE(AreGatesOpen());
    Mount();
    EXPECT_EQ(HorsesIn<FollowState>(), 2);
    RideOut();
    RunFor(2);
    EXPECT_LT(Animal("Horse 0").Position().z, Thing("gates").Position().z + 1);

    const int before = Money();
    WalkTo(The<economy::HorsesBuyer>().Object(), 1);
    // Both sold leaves only the idle horse, and two at 500 make the 1000 expected below.
    ASSERT_TRUE(RunUntil([] { return SaveFile::Instance().animals().size() == 1; }));
    EXPECT_EQ(Money() - before, 1000);

    WalkTo(BeforeTheGates(3));
    // The last argument ends the ride as soon as the gates shut, so reaching the far point is not
    // required.
    hands.WalkTo([] { return BeforeTheGates(-3); }, 0.3f, 10, [] { return !AreGatesOpen(); });
    EXPECT_TRUE(RunUntil([] { return !Player().IsMounted(); }, 5));
    EXPECT_FALSE(AreGatesOpen());
}

TEST_F(HorsesTest, UnsoldHorsesGoHomeWhenTheRiderDismountsAndWaitAgainAfterARestart) {
    StartWithHorsesForSale();
    // Taken before he mounts, because the horses leave their places to follow him.
    const Vec3 home = Animal("Horse 0").Position();
    Mount();
    RideOut();
    WalkTo(BeforeTheGates(-3));
    EXPECT_TRUE(AreGatesOpen());
    EXPECT_TRUE(Player().IsMounted());

    // Sends the dismounting event directly; the checks right after it run with no frame between.
    Shared<PlayerMountEvent>().Invoke(false);
    EXPECT_FALSE(AreGatesOpen());
    EXPECT_EQ(HorsesIn<WantsSellState>(), 2);
    EXPECT_TRUE(RunUntil([&] { return DistanceXZ(Animal("Horse 0").Position(), home) < 0.3f; }));

    RunFor(5);
    Mount();
    ASSERT_EQ(HorsesIn<FollowState>(), 2);
    // Restarts while both are still following, to show that they come back as waiting for sale.
    Restart();
    EXPECT_EQ(HorsesIn<WantsSellState>(), 2);
}

}  // namespace
}  // namespace animals
