/*
 * Follows the trader's visits in a running game, from the order he shows through the deliveries to
 * his pay and departure. The checks lean on the saved trader data, and restarts in the middle of a
 * visit prove that it is resumed from the save, not begun anew. StartVisit jumps to a chosen
 * visit, and Deliver carries goods to his place.
 */
#include "core/currencies/Currencies.h"
#include "core/save/SaveFile.h"
#include "level/carrying/BackpackController.h"
#include "level/progress/SimpleProgressCaller.h"
#include "support/GameTest.h"
#include "units/trader/Trader.h"
#include "units/trader/TraderViews.h"

namespace units {
namespace {

using enum ResourceType;

constexpr const char* kUnlockKey = "Lactation House 2 Upgrade";

class TraderTest : public support::GameTest {
protected:
    static TraderSaveData& Saved() { return SaveFile::Instance().traderData(); }
    static GameObject& Place() { return Thing("trader").Child("Player place"); }
    // The view counts as shown only near its full size, so one still growing does not.
    static bool IsOrderShown() { return The<TraderOrderView>().Object().LocalScale().x > 0.99f; }
    static int Wanted(ResourceType type) { return Saved().Needs.At(type).Amount; }

    /// With that visit due at once.
    void StartVisit(int index) {
        Start([=] {
            SetProgress(kUnlockKey, 1);
            SetProgress("QuestTraderOrder", index);
            Saved().ArrivalIndex = index;
            Saved().TimeSincePreviousTraderArrived = Saved().TimeSincePreviousTraderLeaved = Trader::MaxTimerValue;
        });
    }
    void Deliver(ResourceType type, int amount) {
        Stack().AddItem(type, amount);
        WalkTo(Place());
        // Ends when either side runs out: 5 milk against an order for 8 leaves an empty stack and
        // 3 still wanted.
        ASSERT_TRUE(RunUntil([&] { return !Stack().CanTake(type) || Wanted(type) == 0; }));
    }
};

TEST_F(TraderTest, AsksForEightMilkRemembersAPartDeliveryPaysAndLeaves) {
    Start();
    RunFor(2);
    EXPECT_FALSE(Saved().Arrived);
    level::ReportProgress(kUnlockKey);
    ASSERT_TRUE(RunUntil(IsOrderShown));
    EXPECT_EQ(Wanted(Milk), 8);
    Deliver(Milk, 5);

    Restart();
    ASSERT_TRUE(RunUntil(IsOrderShown));
    EXPECT_EQ(Wanted(Milk), 3);
    const int money = Money();
    const int nuggets = Shared<GoldNuggetsSO>().Value();
    // One milk more than the 3 still wanted, and a meat he did not ask for: both must stay with
    // the player.
    Stack().AddItem(Milk, 4);
    Stack().AddItem(Meat, 1);
    WalkTo(Place());
    ASSERT_TRUE(RunUntil([] { return Saved().ArrivalIndex == 1; }));
    EXPECT_EQ(Money(), money + 200);
    EXPECT_EQ(Shared<GoldNuggetsSO>().Value(), nuggets + 5);
    EXPECT_EQ(Stack().GetAmount(Milk), 1);
    EXPECT_EQ(Stack().GetAmount(Meat), 1);
    RunFor(5);
    EXPECT_FALSE(Saved().Arrived);
}

TEST_F(TraderTest, QuittingJustAfterTheOrderIsFilledEndsTheVisitWithoutPayingAgain) {
    StartVisit(0);
    Deliver(Milk, 8);
    // The order is filled but he has not begun to leave, which is the moment the restart has to
    // hit.
    ASSERT_FALSE(Saved().Leaving);
    const int paid = Money();

    Restart();
    RunFor(10);
    EXPECT_FALSE(Saved().Arrived);
    EXPECT_EQ(Saved().ArrivalIndex, 1);
    EXPECT_EQ(Money(), paid);
}

TEST_F(TraderTest, TheSecondOrderWaitsUntilThePlayerHasHeardHimOut) {
    StartVisit(1);
    // Time alone must bring neither the talk nor the order while the player stays away.
    RunFor(15);
    EXPECT_FALSE(IsOrderShown());
    EXPECT_FALSE(The<TraderDialogue>().IsShowing());

    WalkTo(Place());
    EXPECT_TRUE(The<TraderDialogue>().IsShowing());
    ASSERT_TRUE(RunUntil(IsOrderShown, 10));
    EXPECT_TRUE(Saved().DialogueFinished);
    EXPECT_EQ(Wanted(Meat), 30);
}

TEST_F(TraderTest, AfterTheThirdVisitHeAndHisCartAreGoneForGood) {
    StartVisit(2);
    Deliver(PumpkinPie, 30);
    ASSERT_TRUE(RunUntil([] { return Saved().AllTradesCompleted; }));
    EXPECT_FALSE(Thing("trader").Child("TraderCart").IsActive());

    Restart();
    EXPECT_FALSE(The<Trader>(Thing("trader")).Object().IsActive());
}

}  // namespace
}  // namespace units
