/*
 * Tests the farm from plowing to pies, and what a restart does to work that is half done. Saved
 * state is arranged in the callback given to StartFarm or Start, the game runs until a condition
 * holds or time is up, and the outcome is read from live objects and the save. The field and cell
 * helpers look their objects up on each call, so they serve both before and after Restart.
 */
#include "core/save/SaveFile.h"
#include "economy/factories/BaseConverter.h"
#include "economy/fields/FarmPlowCar.h"
#include "economy/fields/GardenGrid.h"
#include "economy/fields/Sowers.h"
#include "engine/navigation/NavAgent.h"
#include "level/carrying/BackpackController.h"
#include "support/GameTest.h"

namespace economy {
namespace {

using enum GardenCellState;
using enum ResourceType;

class FarmingTest : public support::GameTest {
protected:
    /// Starts with a field, a bakery and the market built, and the hero on the lane by the field.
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
    static int CellsIn(GardenCellState state) {
        const auto& cells = Field().GetCells();
        return int(std::count_if(cells.begin(), cells.end(), [=](auto& cell) { return cell->HasState(state); }));
    }
    static int CellCount() { return Count(Field().GetCells()); }

    /// For `arrange`: the first cells of the field, as saved.
    static void SaveCells(const std::vector<GardenCellData>& cells) {
        // Records are appended to the first garden in list order, so the place in the list is the
        // cell's index in the field: of {Plowed, Ripe, Sowing}, the ripe one becomes cell 1.
        for (const GardenCellData& cell : cells) AddRecord(RecordAt(Save().gardenDatas(), 0)->CellData, cell);
    }
    static int Piled(const char* id) { return Save().wareHouses().ValueOr(id, 0); }

    void Plow() {
        FarmPlowCar& car = Field().Car();
        WalkTo(car.EnterPos());
        ASSERT_TRUE(RunUntil([&] { return car.IsUsing(); }, 3));
        // The direction is worked out anew on each pass as the car moves. The cap of 900 turns a
        // ride that never ends into a failed assertion instead of a hang.
        for (int frame = 0; frame < 900 && car.IsUsing(); ++frame) {
            hands.Push(Normalized(car.TargetPoint() - car.Position()));
        }
        hands.Lift();
        ASSERT_FALSE(car.IsUsing());
    }

    /// Closes the game in the middle of a ride, when its car has plowed a few cells, and starts it again.
    void RestartMidRide(const FarmPlowCar& car) {
        ASSERT_TRUE(RunUntil([&] { return car.IsUsing() && CellsIn(Plowed) >= 2; }, 60));
        // Some cells must still be unplowed, or the checks after the restart would pass without
        // anything having finished the ride.
        ASSERT_GT(CellsIn(NotPlowed), 0);
        Restart();
    }
    /// The ride is over, as if the car had reached the far end, and counted once.
    static void ExpectTheRideFinished() {
        EXPECT_EQ(CellsIn(Plowed), CellCount());
        EXPECT_EQ(Progress("QuestPlowField"), 1);
    }

    void Sow() {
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
    ASSERT_TRUE(RunUntil([&] { return Stack().GetAmount(PumpkinPie) == pumpkins / 2; }, 60));

    // The customer at the counter may want something else first.
    for (const ResourceType goods : {Milk, Pumpkin}) {
        for (level::Warehouse* stall : Thing("market").FindAllInChildren<level::Warehouse>()) {
            if (stall->Type() == goods) stall->Fill(stall->GetCapacity(), stall->Object());
        }
    }
    StandAt(Thing("market").Child("PumpkinPie drop"));
    EXPECT_FALSE(Stack().CanTake(PumpkinPie));
    // The hero dropped pumpkins / 2 pies, so a lower saved count means that at least one was sold.
    EXPECT_TRUE(RunUntil([&] { return Piled("Market 0 PumpkinPie") < pumpkins / 2; }, 300));
}

TEST_F(FarmingTest, CellsSurviveARestartAndOneCropKeepsThePlowFromStarting) {
    StartFarm([] { SaveCells({{Plowed}, {Ripe}, {Sowing, 60}}); });
    // The check after the restart asks for more than this value, so merely restoring the number is
    // not enough.
    const float left = Save().gardenDatas()[0]->CellData[2]->RipeTime;
    Restart();
    EXPECT_EQ(CellsIn(Plowed), 1);
    EXPECT_EQ(CellsIn(Ripe), 1);
    EXPECT_EQ(CellsIn(Sowing), 1);
    EXPECT_GT(Save().gardenDatas()[0]->CellData[2]->RipeTime, left);

    // With cells 0 and 2 cleared, the ripe cell 1 is the only crop left to hold the car back. Once
    // the hero has harvested it, the same stand at the seat starts the ride.
    Field().GetCells()[0]->SetState(NotPlowed);
    Field().GetCells()[2]->SetState(NotPlowed);
    StandAt(Thing("field1").Child("Plow seat"), 2);
    EXPECT_FALSE(Field().Car().IsUsing());
    StandAt(Field().GetCells()[1]->Object());
    StandAt(Thing("field1").Child("Plow seat"), 2);
    EXPECT_TRUE(Field().Car().IsUsing());
}

TEST_F(FarmingTest, TheHerosRideCutShortByARestartIsFinishedWhenTheGameStartsAgain) {
    StartFarm();
    FarmPlowCar& car = Field().Car();
    WalkTo(car.EnterPos());
    ASSERT_TRUE(RunUntil([&] { return car.IsUsing(); }, 3));
    // Steers only until two cells are plowed, since RestartMidRide needs the car still on its way.
    // Plow would ride to the end.
    for (int frame = 0; frame < 900 && CellsIn(Plowed) < 2; ++frame) {
        hands.Push(Normalized(car.TargetPoint() - car.Position()));
    }
    RestartMidRide(car);
    ExpectTheRideFinished();
    Sow();
    EXPECT_EQ(CellsIn(Sowing), CellCount());
}

TEST_F(FarmingTest, TheWorkersRideCutShortByARestartIsFinishedWhenTheGameStartsAgain) {
    StartFarm([] { SetProgress("Plow Worker Upgrade", 1); });
    RestartMidRide(Field().Car());
    ExpectTheRideFinished();
    // Ripe cells count too, because the first ones sown may ripen before the last is sown.
    EXPECT_TRUE(RunUntil([] { return CellsIn(Sowing) + CellsIn(Ripe) == CellCount(); }, 60)) << "The worker sows it";
}

TEST_F(FarmingTest, APumpkinKnockedLooseByAFullStackIsNotLostToARestart) {
    StartFarm([] { SaveCells({{Ripe}}); });
    // Leaves no room for the pumpkin harvested next. After the restart the milk is gone, and the
    // same stand puts the pumpkin in the stack.
    Stack().AddItem(Milk, Stack().GetFreeCapacity());  // Unsaved.
    StandAt(Field().GetCells()[0]->Object(), 1);
    EXPECT_FALSE(Stack().CanTake(Pumpkin));
    EXPECT_EQ(CellsIn(Ripe), 1) << "The plow must wait for the pumpkin lying on the field";

    Restart();
    EXPECT_EQ(CellsIn(Ripe), 1);
    StandAt(Field().GetCells()[0]->Object(), 1);
    EXPECT_EQ(Stack().GetAmount(Pumpkin), 1);
    EXPECT_EQ(CellsIn(Ripe), 0);
}

TEST_F(FarmingTest, ASowerFasterOnTheFieldThanOffItGetsItsOwnPaceBack) {
    StartFarm([] { SetProgress("Plow Worker Upgrade", 1); });
    SowerWorker& sower = The<SowerWorker>();
    const NavAgent& legs = sower.Object().Get<NavAgent>();
    const float pace = legs.Speed();
    sower.SetSowAgentSpeed(pace + 5);
    // The sow speed takes effect while the worker has a grid, and taking the grid away brings back
    // the speed read at the start.
    sower.SetGrid(&Field());
    EXPECT_FLOAT_EQ(legs.Speed(), pace + 5);
    sower.SetGrid(nullptr);
    EXPECT_FLOAT_EQ(legs.Speed(), pace);
}

TEST_F(FarmingTest, TheBakeryNeedsAFullBatchAndRoomAndBoostsShortenItsCycle) {
    constexpr const char* kInput = "Factory Pumpkin Upgrade input";
    constexpr const char* kOutput = "Factory Pumpkin Upgrade output";
    StartFarm([&] {
        // A batch is 2 pumpkins for 1 pie. From 5 and 23, one cycle leaves 3 and 24, which fills
        // the output, so no further cycle may use pumpkins during the wait.
        Save().wareHouses()[kInput] = 5;
        Save().wareHouses()[kOutput] = 23;
    });
    BaseConverter& bakery = The<BaseConverter>(Thing("bakery1"));
    RunFor(3 * bakery.GetDuration());
    EXPECT_EQ(Piled(kInput), 3);
    EXPECT_EQ(bakery.GetOutFreeCapacity(), 0);

    const float plain = bakery.GetDuration();
    Save().xpData.BoostPlants = 25;
    Save().overallBoost = 25;
    // The two boosts are added before they divide: 1 + 0.25 + 0.25 = 1.5.
    EXPECT_FLOAT_EQ(bakery.GetDuration(), plain / 1.5f);
    StandAt(Thing("bakery1").Child("output"), 3 * plain);
    // Taking pies makes room for one more batch, from 3 pumpkins to 1. The last pumpkin is less
    // than a batch and stays. The pies come to 24 + 1 = 25, wherever they lie.
    EXPECT_EQ(Piled(kInput), 1);
    EXPECT_EQ(Piled(kOutput) + Stack().GetAmount(PumpkinPie), 25);
}

TEST_F(FarmingTest, PumpkinsInTheOvenAreNotLostToARestart) {
    constexpr const char* kInput = "Factory Pumpkin Upgrade input";
    constexpr const char* kOutput = "Factory Pumpkin Upgrade output";
    Start([] {
        SetProgress("Factory Pumpkin Upgrade", 1);
        Save().wareHouses()[kInput] = 2;
    });
    const level::Warehouse& intake = *Thing("bakery1").FindAllInChildren<level::Warehouse>().front();
    ASSERT_TRUE(RunUntil([&] { return intake.ItemAmount() == 0; }, 2));
    // The intake is empty, yet the save still counts both pumpkins, so a restart at this moment
    // can load them again. They have left the save by the time the pie is on the output.
    EXPECT_EQ(Piled(kInput), 2);

    Restart();
    EXPECT_TRUE(RunUntil([] { return Piled(kOutput) > 0; }, 30));
    EXPECT_EQ(Piled(kInput), 0);
}

}  // namespace
}  // namespace economy
