/*
 * Tests building a house from planks, with one restart halfway and one after it is done, and what
 * the trash can takes from the hero. The planks are tracked in three places, the house's need, the
 * pile and the hero's stack, which have to agree again after a restart. FetchEveryPlank empties
 * the pile and walks to the building spot, so a second call brings the remainder.
 */
#include "core/save/SaveFile.h"
#include "economy/house/House.h"
#include "economy/trash/TrashCan.h"
#include "engine/animation/Animator.h"
#include "level/carrying/BackpackController.h"
#include "level/piles/Warehouse.h"
#include "level/player/Player.h"
#include "level/zones/FactoryZones.h"
#include "platform/desktop/OfflineAnalytics.h"
#include "support/GameTest.h"

namespace economy {
namespace {

constexpr const char* kKey = "House Progress";

class HomesteadTest : public support::GameTest {
protected:
    static void OpenSite() { SetProgress("Lactation House 2 Upgrade", 1); }
    static level::Warehouse& Planks() { return The<level::Warehouse>(Thing("house")); }
    static int Missing() { return The<House>().GetPlanksAmount(); }

    void FetchEveryPlank() {
        GameObject& spot = Thing("house").Child("Plank spot");
        The<level::Player>().Warp(spot.Position() - kForward * 2.f);
        WalkTo(spot);
        ASSERT_TRUE(RunUntil([] { return !Planks().CanTake(); }, 5));
        WalkTo(Thing("house").Child("Building spot"));
    }
};

TEST_F(HomesteadTest, TheHouseRisesPlankByPlankAcrossARestartAndUnlocksWhenTheLastHasLanded) {
    Start(OpenSite);
    const int parts = Missing();
    EXPECT_EQ(Planks().ItemAmount(), parts);
    EXPECT_EQ(Stack().Capacity(), 30);

    FetchEveryPlank();
    // Stops while most planks are still undelivered: only the 5 that landed count. After the
    // restart the others are back on the pile and the stack is empty.
    ASSERT_TRUE(RunUntil([&] { return Missing() == parts - 5; }, 5));
    Restart();
    EXPECT_EQ(Missing(), parts - 5);
    EXPECT_EQ(Planks().ItemAmount(), parts - 5);
    EXPECT_FALSE(Stack().CanTake());

    FetchEveryPlank();
    ASSERT_TRUE(RunUntil([] { return Progress(kKey) > 0; }, 5));
    EXPECT_EQ(Missing(), 0);
    RunFor(1);
    // The stack holds 30 while the house is being built and 6 once it stands.
    EXPECT_EQ(Stack().Capacity(), 6);

    Restart();
    EXPECT_EQ(Progress(kKey), 1);
    EXPECT_TRUE(Thing("house").Child("RoofLeft").IsActive());
    EXPECT_FALSE(Planks().Object().IsActive());
    EXPECT_EQ(Stack().Capacity(), 6);
}

TEST_F(HomesteadTest, TheTrashCanTakesAllButPlanksAndReportsEachKindOnceAsItCloses) {
    Start();
    Stack().AddItem(ResourceType::Meat, 2);
    Stack().AddItem(ResourceType::Milk, 3);
    Stack().AddItem(ResourceType::WoodenPlank, 1);
    const Animator& lid = The<Animator>(Thing("trash"));

    StandAt(The<level::FactoryDrop>(Thing("trash")).Object(), 2);
    EXPECT_TRUE(lid.GetBool("Open"));
    ASSERT_EQ(Count(Stack().Items()), 1);
    EXPECT_TRUE(Stack().CanTake(ResourceType::WoodenPlank));

    WalkTo(Hero().Position() - kForward * 4.f);
    RunFor(1);
    EXPECT_FALSE(lid.GetBool("Open"));
    std::vector<std::string> reported;
    for (const auto& event : platform::Installed<platform::OfflineCustomAnalytics>().sent.Named("Trash")) {
        reported.push_back(event.parameters.At("Type"));
    }
    // Meat was added first, yet milk is reported first. The 5 items give two events, one for each
    // kind.
    EXPECT_EQ(reported, (std::vector<std::string>{"Milk", "Meat"}));
}

}  // namespace
}  // namespace economy
