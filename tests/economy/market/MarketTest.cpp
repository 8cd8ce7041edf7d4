/*
 * Tests the market's cycle: an order is opened, goods reach a stall, the order is sold, and its
 * price lands on the money pile for the hero to collect. StartOpen writes stock and progress into
 * the save before play begins, and SetOrder can put a chosen order there too. Tests then wait for
 * the MarketOrders progress to rise with a sale and compare the pile's saved sum with the price of
 * the goods.
 */
#include "core/save/SaveFile.h"
#include "core/widgets/ResourceTableInfoUI.h"
#include "economy/market/Customer.h"
#include "economy/market/MarketController.h"
#include "economy/market/MoneyStack.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "level/carrying/BackpackController.h"
#include "support/GameTest.h"

namespace economy {
namespace {

using enum ResourceType;

class MarketTest : public support::GameTest {
protected:
    static SaveFile& Save() { return SaveFile::Instance(); }
    static MarketController& Market() { return The<MarketController>(); }
    static MoneyStack& Pile() { return The<MoneyStack>(); }
    static GameObject& Place(std::string_view name) { return Thing("market").Child(name); }
    static void Carry(ResourceType type, int amount) { Stack().AddItem(type, amount); }

    /// With the market built, some sales behind it, and that stock on its stalls.
    void StartOpen(const OrderedMap<ResourceType, int>& stock, const Action& arrange = {}) {
        Start([&] {
            SetProgress("Lactation House Upgrade", 1);
            SetProgress("Market Open Progress", 1);
            // One sale already counts as done, so the first sale in a test brings this to 2, which
            // is why tests wait with RunUntilSold(2).
            SetProgress("MarketOrders", 1);
            Save()._marketOrderCounter = 1;
            for (const auto& [type, amount] : stock) Save().wareHouses()["Market 0 " + NameOf(type)] = amount;
            if (arrange) arrange();
        });
    }
    static void SetOrder(OrderData order) { Save()._currentOrder() = std::make_shared<OrderData>(order); }
    bool RunUntilSold(int orders, float timeout = 30) {
        return RunUntil([&] { return Progress("MarketOrders") >= orders; }, timeout);
    }
};

TEST_F(MarketTest, BuyingItStockingItAndCollectingTheFirstSale) {
    Start([] { SetProgress("Lactation House Upgrade", 1); });
    SetMoney(65);
    EXPECT_TRUE(Market().Customers().empty());
    WalkTo(Place("UpgradePlate Market Open Progress"));
    ASSERT_TRUE(RunUntil([] { return Market().GetOrder(); }));
    EXPECT_EQ(Market().GetOrder()->Type, Milk);
    EXPECT_EQ(Market().GetOrder()->Amount, 1);
    EXPECT_FALSE(Place("Site").IsActive());
    RunFor(3);
    std::vector<std::string> prices;
    for (const auto* sign : Thing("market").FindAllInChildren<ResourceTableInfoUI>()) {
        prices.push_back(sign->Object().FindInChildren<Text>()->String());
    }
    EXPECT_EQ(prices, (std::vector<std::string>{"3", "50", "50", "10"}));  // Milk, meat, pies and pumpkins.
    const int before = Money();

    Carry(Milk, 1);
    WalkTo(Place("Milk drop"));
    ASSERT_TRUE(RunUntil([] { return Pile().CanTake(); }));
    EXPECT_EQ(Progress("MarketOrders"), 1);
    EXPECT_EQ(Progress("QuestBringMilkToTheMarket"), 1);
    EXPECT_EQ(Pile().SavedStack(), 3);

    StandAt(Place("Takings"));
    EXPECT_GE(Money(), before + 3);  // Quests may pay too.
    EXPECT_EQ(Pile().SavedStack(), 0);
    EXPECT_FALSE(Pile().CanTake());
}

TEST_F(MarketTest, TheQueueGoesRoundUntilTheStallIsEmpty) {
    StartOpen({{Milk, 40}});
    OrderedSet<std::string> looks;
    ASSERT_TRUE(RunUntil(
        [&] {
            // The queue can be empty at first, so it is checked before its front customer is read.
            // The set keeps each name once.
            if (!Market().Customers().empty()) looks.Add(Market().Customers()[0]->Look().Animator->Object().Name());
            return Market().GetAmountOnStall(Milk) == 0;
        },
        120));
    EXPECT_EQ(Pile().SavedStack(), 120);
    // The order that StartOpen counted in advance is taken off. More sales than customers means
    // that some have come round again.
    EXPECT_GT(Progress("MarketOrders") - 1, Count(Market().Customers()));
    EXPECT_GT(looks.size(), 2u);
}

TEST_F(MarketTest, ACustomerWaitsForTheWholeOrderAndPaysTheProfitBonuses) {
    StartOpen({{Meat, 3}}, [] {
        SetOrder({.Type = Meat, .Amount = 4, .Duration = 1});
        SetProgress("Upgrade Profit", 2);
        Save().xpData.PlayerProfit = 3;
    });
    RunFor(2);
    EXPECT_EQ(Market().GetOrder()->PassedTime, 0);
    // The stall has 3 of the 4 meat, so 1 is missing. The bar stays at 0, although two seconds
    // would have filled one of Duration 1.
    EXPECT_EQ(Market().GetTargetResourceAmount(), std::pair(1, Meat));

    Carry(Meat, 1);
    WalkTo(Place("Meat drop"));
    ASSERT_TRUE(RunUntilSold(2));
    // Four meat at 50 come to 200, and the profit bonuses add the other 11.
    EXPECT_EQ(Pile().SavedStack(), 211);
}

TEST_F(MarketTest, TheBestStockedGoodsAreOrderedButNeverMoreThanThereIs) {
    StartOpen({{Milk, 2}, {Meat, 3}, {Pumpkin, 3}});
    ASSERT_TRUE(RunUntil([] { return Market().GetOrder(); }));
    // Meat and pumpkins tie at 3, ahead of milk at 2, and the tie goes to meat.
    EXPECT_EQ(Market().GetOrder()->Type, Meat);
    EXPECT_EQ(Market().GetOrder()->Amount, 3);
}

TEST_F(MarketTest, EmptyStallsBringOrdersOnlyForWhatTheRanchCanMake) {
    StartOpen({});
    const auto ordered = [] {
        OrderedSet<ResourceType> types;
        // The kind ordered can differ from pass to pass, so many passes are needed for each
        // possible kind to turn up.
        for (int i = 0; i < 60; ++i) {
            Market().CloseOrder();
            Market().OpenOrder();
            types.Add(Market().GetOrder()->Type);
        }
        return types;
    };
    EXPECT_EQ(ordered(), OrderedSet<ResourceType>{Milk});
    EXPECT_FALSE(Market().CanOrderItem(Wool));

    Save().converters().emplace_back("PumpkinFactory");
    EXPECT_EQ(ordered().size(), 2u);
    EXPECT_TRUE(ordered().Contains(PumpkinPie));

    // Snake eggs are laid on the nests, not in the yard: one ordered before there is a nest would be waited for while
    // the queue earns nothing, and the nest could never be paid for.
    SetProgress("YardSnake", 1);
    EXPECT_FALSE(Market().CanOrderItem(SnakeEgg));
    SetProgress("NestSnake", 1);
    EXPECT_TRUE(Market().CanOrderItem(SnakeEgg));
}

TEST_F(MarketTest, QuittingWhileTheGoodsAreHandedOverKeepsTheSale) {
    StartOpen({{Milk, 8}}, [] { SetOrder({.Type = Milk, .Amount = 8, .Duration = 15}); });
    WalkTo(Place("Takings"));
    const int before = Money();
    ASSERT_TRUE(RunUntilSold(2));
    // Long enough for the handover to begin, but not to end. The restart then has to complete it:
    // an empty stall and 8 x 3 = 24 on the pile.
    RunFor(0.3f);
    EXPECT_EQ(Money(), before) << "The money is not the player's until the last item has changed hands";

    Restart();
    EXPECT_EQ(Market().GetAmountOnStall(Milk), 0);
    EXPECT_EQ(Pile().SavedStack(), 24);
    EXPECT_EQ(Pile().ItemAmount(), 24);
}

TEST_F(MarketTest, AHalfFilledBarSurvivesARestart) {
    StartOpen({{Milk, 2}}, [] { SetOrder({.Type = Milk, .Amount = 2, .Duration = 30}); });
    RunFor(10);
    Restart();
    // Ten seconds passed before the restart, so a higher value shows that the bar went on from
    // there.
    EXPECT_GT(Market().GetOrder()->PassedTime, 10);
    EXPECT_EQ(Market().GetOrder()->Duration, 30);
}

TEST_F(MarketTest, ABoostOfAHundredPercentOrMoreSellsAtOnce) {
    StartOpen({}, [] { SetOrder({.Type = Milk, .Amount = 1, .Duration = 100}); });
    // The order's Duration is 100, but the sale has to come within the 1 second allowed below. The
    // price is still 3, so the boost changes the time and not the pay.
    Save().overallBoost = 150;
    Carry(Milk, 1);
    WalkTo(Place("Milk drop"));
    ASSERT_TRUE(RunUntilSold(2, 1));
    EXPECT_EQ(Pile().SavedStack(), 3);
}

TEST_F(MarketTest, ASavedOrderForGoodsWithoutAStallIsReplaced) {
    StartOpen({}, [] { SetOrder({.Type = Jeans, .Amount = 1, .Duration = 5}); });
    RunFor(0.1f);
    EXPECT_EQ(Market().GetOrder()->Type, Milk);
}

TEST_F(MarketTest, AFullMoneyPileStillCountsEverySale) {
    StartOpen({}, [] { Save().moneyStack() = 1250; });
    Pile().Add(50, 3, Hero());
    RunFor(1);
    // The items stop at the pile's capacity while the sum owed keeps growing: 1250 + 50 = 1300,
    // all of it paid out below.
    EXPECT_EQ(Pile().ItemAmount(), Pile().GetCapacity());

    const int before = Money();
    WalkTo(Place("Takings"));
    EXPECT_EQ(Money(), before + 1300);
    EXPECT_TRUE(RunUntil([] { return !Pile().CanTake(); }, 10));
}

}  // namespace
}  // namespace economy
