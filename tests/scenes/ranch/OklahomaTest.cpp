#include "animals/HerdTest.h"
#include "economy/fields/FarmPlowCar.h"
#include "economy/fields/GardenGrid.h"
#include "economy/market/MarketController.h"
#include "level/carrying/BackpackController.h"
#include "level/carrying/BackpackItem.h"
#include "units/bandits/Bandit.h"

namespace scenes {
namespace {

using economy::GardenGrid;

/// Game seconds that a newcomer may look round Oklahoma before he sets about its first sale.
constexpr float kNewcomerLooksRound = 10 * 60;

class OklahomaTest : public animals::HerdTest {
protected:
    void Arrive() {
        guided = true;
        Start([] {
            SaveFile::Instance().level = 2;
            SaveFile::Instance().CreateCachedLevelData();
        });
        RunFor(12);
    }

    void PlowAndSow(GardenGrid& field) {
        economy::FarmPlowCar& car = field.Car();
        WalkTo(car.EnterPos());
        ASSERT_TRUE(RunUntil([&] { return car.IsUsing(); }, 10));
        for (int frame = 0; frame < 900 && car.IsUsing(); ++frame) {
            hands.Push(Normalized(car.TargetPoint() - car.Position()));
        }
        hands.Lift();
        for (int round = 0; round < Count(field.GetCells()) && field.CanSow(); ++round) {
            StandAt(field.GetPlowedCell(Hero().Position())->Object(), 1.2f);
        }
    }

    void PlayToTheFirstSale() {
        Buy("CornGarden Upgrade");
        GardenGrid& field = The<GardenGrid>(Thing("corn1"));
        PlowAndSow(field);
        Buy("Corn Factory Upgrade");
        RunFor(16);
        for (int trip = 0; trip < 2 && Progress("QuestBringCorn") < 8; ++trip) {
            Harvest(field, 8);
            StandAt(Thing("mill1").Child("input"), 3);
        }
        Buy("Market Open Progress");
        Harvest(field, 4);
        StandAt(Thing("market").Child("Corn drop"), 3);
        StandAt(Thing("mill1").Child("output"), 3);
        StandAt(Thing("market").Child("FlourBag drop"), 3);
        WalkTo(Thing("market").Child("Takings"), 1);
    }

    void Harvest(GardenGrid& field, int amount) {
        const level::BackpackController& stack = Player().Backpack();
        const auto wantsMore = [&] { return stack.CanAdd() && stack.GetAmount(ResourceType::Corn) < amount; };
        for (const auto& cell : field.GetCells()) {
            if (wantsMore()) StandAt(cell->Object(), 1.2f);
        }
        // A cob knocked loose by a full stack may roll off its patch; a player walks over to it.
        std::vector<Handle<level::BackpackItem>> loose;
        for (level::BackpackItem* item : Shared<Scenes>().FindAll<level::BackpackItem>()) {
            if (item->Type() == ResourceType::Corn && item->CanTakeFromGround()) loose.emplace_back(item);
        }
        for (const Handle<level::BackpackItem>& cob : loose) {
            if (cob && cob->CanTakeFromGround() && wantsMore()) StandAt(cob->Object(), 1);
        }
    }
};

TEST_F(OklahomaTest, TheQuestsLeadFromTheArrivalToTheFirstSaleOnTheStartingMoney) {
    Arrive();
    PlayToTheFirstSale();
    EXPECT_TRUE(RunUntil([] { return SaveFile::Instance().quest() == "QuestHirePlowman"; }, 60))
        << SaveFile::Instance().quest();
}

TEST_F(OklahomaTest, ANewcomerWhoLooksRoundFirstHasSoldHisFlourBeforeTheFirstBanditsCome) {
    Arrive();
    RunFor(kNewcomerLooksRound);
    PlayToTheFirstSale();
    ASSERT_TRUE(RunUntil([] { return Progress("QuestTakeMoney") > 0; }, 60));
    EXPECT_TRUE(Shared<Scenes>().FindAll<units::Bandit>().empty());
    EXPECT_GT(SaveFile::Instance().banditsDelay(), 0) << "the first raid is still counting down";
}

TEST_F(OklahomaTest, AMarketWithoutAYardOrdersNeitherWoolNorMeat) {
    Arrive();
    const economy::MarketController& market = The<economy::MarketController>();
    for (const ResourceType goods : {ResourceType::Wool, ResourceType::Meat, ResourceType::SheepMeat}) {
        EXPECT_FALSE(market.CanOrderItem(goods)) << NameOf(goods);
    }
}

}  // namespace
}  // namespace scenes
