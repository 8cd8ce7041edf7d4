/*
 * Plays one pumpkin round in a running game: the hero plows and sows a field, harvests it, has the
 * bakery turn the crop into pies and drops them at the market. The fixture's helpers steer the
 * hero and count cells by state. The test runs them in a fixed order, since each stage uses up
 * what the one before it left behind.
 */
#include "core/save/SaveFile.h"
#include "economy/factories/BaseConverter.h"
#include "economy/fields/FarmPlowCar.h"
#include "economy/fields/GardenGrid.h"
#include "economy/storage/ResourceStorage.h"
#include "engine/ui/Text.h"
#include "level/carrying/BackpackController.h"
#include "level/progress/SimpleProgressCaller.h"
#include "support/GameTest.h"

namespace economy {
namespace {

using enum GardenCellState;
using enum ResourceType;

class FarmingTest : public support::GameTest {
protected:
    /// Starts with a field, a bakery, the storage and the market built, and the hero on the lane between them.
    void StartFarm(const Action& arrange = {}) {
        Start([&] {
            for (const char* key : {"Garden Pumpkin Upgrade", "Factory Pumpkin Upgrade", "Market Open Progress"}) {
                SetProgress(key, 1);
            }
            if (arrange) arrange();
        });
        WalkTo({28, 0, 11});
    }

    static SaveFile& Save() { return SaveFile::Instance(); }
    static GardenGrid& Field() { return The<GardenGrid>(Thing("field1")); }
    static level::BackpackController& Stack() { return Hero().Get<level::IConsumer>().Backpack(); }
    static int CellsIn(GardenCellState state) {
        const auto& cells = Field().GetCells();
        return int(std::count_if(cells.begin(), cells.end(), [=](auto& cell) { return cell->HasState(state); }));
    }
    static int CellCount() { return Count(Field().GetCells()); }

    void Plow() {
        FarmPlowCar& car = Field().Car();
        WalkTo(car.EnterPos());
        ASSERT_TRUE(RunUntil([&] { return car.IsUsing(); }, 3));
        for (int frame = 0; frame < 900 && car.IsUsing(); ++frame) {
            hands.Push(Normalized(car.TargetPoint() - car.Position()));
        }
        hands.Lift();
        ASSERT_FALSE(car.IsUsing());
    }

    void Sow() {
        // A plowed cell is looked up afresh on each pass, after CanSow has said there is one. The
        // cell count caps the passes, so a stand that sows nothing cannot loop forever.
        for (int round = 0; round < CellCount() && Field().CanSow(); ++round) {
            StandAt(Field().GetPlowedCell(Hero().Position())->Object(), 1.2f);
        }
    }
};

TEST_F(FarmingTest, PlowSowHarvestBakeAndSellAPie) {
    StartFarm();
    Plow();
    EXPECT_EQ(CellsIn(Plowed), CellCount());
    Sow();
    EXPECT_EQ(CellsIn(Plowed), 0);

    WalkTo({28, 0, 12});
    ASSERT_TRUE(RunUntil([] { return CellsIn(Ripe) == CellCount(); }));
    for (int cell = 0; cell < CellCount() && Stack().CanAdd(); ++cell)
        StandAt(Field().GetCells()[cell]->Object(), 0.6f);
    const int pumpkins = Stack().GetAmount(Pumpkin);
    ASSERT_GE(pumpkins, 4);

    StandAt(Thing("bakery1").Child("input"));
    WalkTo(Thing("bakery1").Child("output"));
    // Two pumpkins make one pie and the halving rounds down: 5 pumpkins give 2 pies. The pumpkins
    // were counted before the drop, because the stack no longer holds them here.
    ASSERT_TRUE(RunUntil([&] { return Stack().GetAmount(PumpkinPie) == pumpkins / 2; }, 60));

    Save().wareHouses().clear();
    StandAt(Thing("market").Child("PumpkinPie drop"));
    EXPECT_FALSE(Stack().CanTake(PumpkinPie));
    EXPECT_THAT(Save().converters(), testing::ElementsAre("PumpkinFactory"));
}

}  // namespace
}  // namespace economy
