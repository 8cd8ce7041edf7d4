/*
 * Plays the opening of a game: the hero walks onto plates, money turns into progress, and milk
 * moves from a pile by way of his stack to a stall. Each test begins with Start and finds its
 * plates and piles by name or save key. The balances show the prices: 100 becomes 65, so the
 * milking house costs 35, and the market asks 65.
 */
#include "animals/HerdTest.h"
#include "engine/ui/Image.h"
#include "level/carrying/BackpackController.h"
#include "level/plates/ActivationPlate.h"

namespace level {
namespace {

class FirstStepsTest : public animals::HerdTest {
protected:
    static constexpr const char* kMilkingHouse = "Lactation House Upgrade";

    static GameObject& PlateOf(const std::string& key) {
        return Thing("UpgradePlate " + key).Child("Activation plate");
    }
    static int Carried() { return Player().Backpack().GetAmount(ResourceType::Milk); }
};

TEST_F(FirstStepsTest, TheStartingMoneyBuildsTheMilkingHouseAndADearerPlateOnlyFillsRed) {
    Start();
    EXPECT_EQ(Money(), 100);
    GameObject& pile = Thing("milk1").FindInChildren<Warehouse>()->Object();
    EXPECT_FALSE(pile.IsActive());
    Buy(kMilkingHouse);
    EXPECT_EQ(Money(), 65);
    EXPECT_TRUE(pile.IsActive());

    // Too little for the market's 65, so the plate shows 26 / 65 = 0.4 of its fill and records no
    // progress.
    SetMoney(26);
    GameObject& market = PlateOf("Market Open Progress");
    ASSERT_TRUE(RunUntil([&] { return market.IsActive(); }));
    StandAt(market, 4);
    EXPECT_FLOAT_EQ(market.Child("Fill").Get<Image>().FillAmount(), 26.f / 65);
    EXPECT_EQ(Progress("Market Open Progress"), 0);
}

TEST_F(FirstStepsTest, MoneySpentWhileThePlatesCoinsFlyCallsThePurchaseOffRatherThanRunIntoDebt) {
    Start();
    GameObject& plate = PlateOf(kMilkingHouse);
    bool activated = false;
    plate.Get<ActivationPlate>().OnActivated.Subscribe(this, [&] { activated = true; });
    WalkTo(plate);
    ASSERT_TRUE(RunUntil([&] { return activated; }, 5));
    // OnActivated comes before the purchase is settled. 10 cannot pay the 35, so the balance has
    // to stay at 10 instead of dropping to -25.
    SetMoney(10);  // As if another purchase took the money meanwhile.
    RunFor(3);
    EXPECT_EQ(Money(), 10);
    EXPECT_EQ(Progress(kMilkingHouse), 0);

    SetMoney(100);  // The plate takes him again on his next visit.
    WalkTo(plate.Position() + Vec3(0, 0, 5));
    Buy(kMilkingHouse);
    EXPECT_EQ(Money(), 65);
}

TEST_F(FirstStepsTest, MilkGoesFromPileToStackToStallAndAllOfItSurvivesARestart) {
    constexpr int kChurns = 25;
    Start();
    Buy(kMilkingHouse);
    ASSERT_TRUE(RunUntil([] { return PlateOf("Market Open Progress").IsActive(); }));
    // 72 - 65 leaves the 7 that must still be there after the restart.
    SetMoney(72);
    Buy("Market Open Progress");
    Warehouse& pile = The<Warehouse>(Thing("milk1"));
    pile.Fill(kChurns, pile.Object());

    StandAt(Thing("milk1").Child("Take"), 3);
    const int capacity = Player().Backpack().Capacity();
    EXPECT_EQ(Carried(), capacity);

    Restart();
    EXPECT_EQ(Money(), 7);
    EXPECT_EQ(Carried(), capacity);
    EXPECT_EQ(Stock("milk1"), kChurns - capacity);
    EXPECT_FALSE(PlateOf(kMilkingHouse).IsActive());

    StandAt(Thing("market").Child("Milk drop"), 2);
    EXPECT_EQ(Carried(), 0);
}

}  // namespace
}  // namespace level
