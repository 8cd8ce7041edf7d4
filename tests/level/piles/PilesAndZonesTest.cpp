/*
 * Checks how piles store and show goods, and how zones hand them to carriers and take them back.
 * The pile tests mostly move goods by direct calls, while the zone tests place the hero or a
 * porter on a square and let game time run, so that the zone does the moving. Results are read
 * from the pile, the backpack and the save, usually after a run long enough for the transfer to
 * end. The last test drives a fill bar interaction on its own.
 */
#include "core/fillbars/FillBar.h"
#include "core/localisation/LocalizerSyncer.h"
#include "level/BareYardTest.h"
#include "level/piles/WarehouseListeners.h"
#include "scenes/level/GroundCards.h"
#include "scenes/level/ProgressCallers.h"

namespace scenes {
namespace {

using enum ResourceType;
using level::Warehouse;

using PileTest = BareYardTest;

TEST_F(PileTest, FillsRowsThenLayersHidesTheRestAndIsRebuiltWithoutCountingAgain) {
    // Three columns by two rows make layers of six: index 2 ends the first row, 3 begins the
    // second, and 6 lies on top of 0. Two visible layers hold 12 items, so index 11 is the last
    // one shown, while 12 is counted but inactive.
    const PilePlan plan{.type = Milk, .id = "milk", .columns = 3, .rows = 2, .visibleLayers = 2};
    NewPile(plan, 14);
    Reload();
    // Built without an amount, so its 14 items come from the save under the same id. Counting them
    // as new arrivals would leave 28 there.
    const Warehouse& pile = NewPile(plan);
    RunFor(1);

    ASSERT_EQ(pile.ItemAmount(), 14);
    EXPECT_EQ(Save().wareHouses().ValueOr("milk", 0), 14);
    const auto fromFirst = [&](int index) { return pile.Items()[index]->Position() - pile.Items()[0]->Position(); };
    EXPECT_EQ(Normalized(fromFirst(2)), kRight);
    EXPECT_EQ(Normalized(fromFirst(3)), kForward);
    EXPECT_EQ(Normalized(fromFirst(6)), kUp);
    EXPECT_TRUE(pile.Items()[11]->Object().IsActive());
    EXPECT_FALSE(pile.Items()[12]->Object().IsActive());
}

TEST_F(PileTest, TheSignShowsWhileItIsFullAndAnOverflowShrinksAway) {
    Warehouse& pile = NewPile({.type = Milk, .capacity = 3}, 2);
    RunFor(1);
    EXPECT_FALSE(Shown("MAX"));
    // Two of the three places are taken, so this item fills the pile and brings up the sign.
    // Taking one off again hides it.
    pile.AddItemManual({.from = pile.Object()});
    RunFor(1);
    EXPECT_TRUE(Shown("MAX"));
    Shared<LocalizerSyncer>().ChangeLanguage(SystemLanguage::Afrikaans);
    EXPECT_TRUE(Shown("MAX")) << "as a full storage row, in every language";
    pile.MoveFromWarehouse(*hero);
    RunFor(1);
    EXPECT_FALSE(Shown("MAX"));

    // With destroyIfMax, the item that would bring the pile from 2 to its capacity of 3 does not
    // stay, and a second later the count is 2 again.
    pile.AddItemManual({.from = pile.Object(), .destroyIfMax = true});
    RunFor(1);
    EXPECT_EQ(pile.ItemAmount(), 2);
}

TEST_F(PileTest, ReportsWhatCarriersMoveButNotWhatIsProduced) {
    Warehouse& pile = NewPile({.type = Milk});
    AddPileReports(pile, pile.Object(),
                   ContentNode::Parse("{progressOnAdd: In, progressOnRemove: Out, tutorialOnAdd: Bring}", "entry"));
    std::vector<std::string> steps;
    Shared<TutorialProgressEvent>().Subscribe(this, [&](const std::string& step) { steps.push_back(step); });

    // Filling stands for production: three goods arrive without touching In or the tutorial step.
    // After that, two moves out make Out 2, and one move in makes In 1 and sends Bring once.
    pile.Fill(3, pile.Object());
    pile.MoveFromWarehouse(*hero);
    pile.MoveFromWarehouse(*hero);
    pile.MoveToWarehouse(*hero);
    EXPECT_EQ(Save().GetProgress("Out"), 2);
    EXPECT_EQ(Save().GetProgress("In"), 1);
    EXPECT_THAT(steps, testing::ElementsAre("Bring"));
}

TEST_F(PileTest, StolenGoodsFindTheirWayBack) {
    Warehouse& pile = NewPile({.type = Milk, .id = "milk"}, 1);
    Porter& thief = NewPorter(-kAway);
    pile.MoveFromWarehouse(thief);
    RunFor(1);
    // Kept by reference so that the same item can be followed after it has left the thief.
    level::BackpackItem& loot = *thief.Backpack().Items().front();
    loot.ReturnToLastWarehouse();
    RunFor(2);
    EXPECT_EQ(Save().wareHouses().ValueOr("milk", 0), 1);
    EXPECT_LT(Distance(loot.Position(), pile.GetNextPosition()), 1e-3);
}

using ZoneTest = BareYardTest;

TEST_F(ZoneTest, GoodsGoOneAtATimeOntoTheStackUpToItsCapacityAndOffAgain) {
    Warehouse& from = NewPile({.type = Milk, .id = "from"}, 10);
    Warehouse& to = NewPile({.type = Milk, .id = "to", .capacity = 2});
    AddTakeZone(NewObject(), kZero, from);
    AddDropZone(NewObject(), -kAway, to);
    // The hay takes up one place on the stack, which is why the milk stops at kCapacity - 1.
    Give(Hay, 1);

    // Long enough for the first item but not for a second, which shows that goods move singly.
    StandAt(kZero, 0.15f);
    EXPECT_EQ(Stack().GetAmount(Milk), 1);
    RunFor(2);
    EXPECT_EQ(Stack().GetAmount(Milk), kCapacity - 1);

    // Three milk were loaded, so the first pile keeps 10 - 3 = 7. The second has room for 2, which
    // leaves 3 - 2 = 1 on the stack beside the hay, as hay does not go onto a milk pile.
    StandAt(-kAway, 2);
    EXPECT_EQ(Stack().GetAmount(Hay), 1);
    EXPECT_EQ(SavedOnStack(Milk), 1);
    EXPECT_EQ(Save().wareHouses().ValueOr("from", 0), 7);
    EXPECT_EQ(Save().wareHouses().ValueOr("to", 0), 2);
}

/// The hero reaches as far as the middle of his ring, a worker as far as his body.
TEST_F(ZoneTest, TheHeroLoadsAsSoonAsHisRingIsOnTheSquareAsDrawnAndAWorkerAsSoonAsHisBodyIs) {
    constexpr float kEdge = kZoneSize / 2, kBody = 0.4f;
    // Most spots lie 0.1 inside or outside a limit. At a corner the straight distance counts: 0.35
    // past both edges is about 0.49 away, within the hero's reach but beyond the worker's 0.4, and
    // 0.6 past both is about 0.85, too far for either.
    const struct {
        Vec3 at;
        bool heroLoads;
        bool workerLoads;
    } spots[] = {{{0, 0, 0}, true, true},
                 {{0, 0, -kEdge - kBody + 0.1f}, true, true},
                 {{0, 0, -kEdge - kBody - 0.1f}, true, false},
                 {{0, 0, -kEdge - kHeroReach + 0.1f}, true, false},
                 {{kEdge + kHeroReach - 0.1f, 0, 0}, true, false},
                 {{kEdge + 0.35f, 0, -kEdge - 0.35f}, true, false},
                 {{0, 0, -kEdge - kHeroReach - 0.1f}, false, false},
                 {{-kEdge - kHeroReach - 0.1f, 0, 0}, false, false},
                 {{kEdge + 0.6f, 0, -kEdge - 0.6f}, false, false}};
    Warehouse& pile = NewPile({.type = Milk}, 20);
    level::FactoryTake& zone = AddTakeZone(NewObject(), kZero, pile);
    Porter& worker = NewPorter(-kAway);
    zone.AllowedConsumers.Add(worker);
    // Says whether the carrier had loaded, and puts the goods back so that they are not taken for
    // a load at the next spot.
    const auto unload = [&](level::IConsumer& carrier) {
        const bool loaded = carrier.Backpack().GetAmount(Milk) > 0;
        while (carrier.Backpack().GetAmount(Milk) > 0) pile.MoveToWarehouse(carrier);
        return loaded;
    };
    for (const auto& spot : spots) {
        SCOPED_TRACE(testing::Message() << "at " << spot.at.x << ", " << spot.at.z);
        StandAt(spot.at, 0.3f);
        EXPECT_EQ(unload(*hero), spot.heroLoads);
        // The hero leaves before the worker comes, so that each is measured alone.
        StandAt(kAway, 0.5f);

        worker.Object().SetPosition(spot.at);
        RunFor(0.5f);
        EXPECT_EQ(unload(worker), spot.workerLoads);
        worker.Object().SetPosition(-kAway);
        RunFor(0.5f);
    }
}

TEST_F(ZoneTest, ATouchStopsThePlayerButNotAWorkerWhoIsAllowed) {
    level::FactoryTake& zone = AddTakeZone(NewObject(), kZero, NewPile({.type = Milk}, 20));
    Porter& worker = NewPorter(kZero);
    Porter& stranger = NewPorter(kZero);
    worker.Backpack().SetBaseCapacity(3);
    // Both porters stand on the square, but only this one is on its list, so the stranger ends
    // with nothing.
    zone.AllowedConsumers.Add(worker);
    Shared<Input>().SetKeyAxis({1, 0});
    StandAt(kZero, 1);
    EXPECT_FALSE(Stack().CanTake());
    EXPECT_EQ(worker.Backpack().GetAmount(Milk), 3);

    Shared<Input>().SetKeyAxis({0, 0});
    RunFor(1);
    EXPECT_TRUE(Stack().CanTake());
    EXPECT_FALSE(stranger.Backpack().CanTake());
}

TEST_F(ZoneTest, ACarrierDestroyedInsideIsServedNoMore) {
    Warehouse& pile = NewPile({.type = Milk}, 20);
    Porter& worker = NewPorter(kZero);
    AddTakeZone(NewObject(), kZero, pile).AllowedConsumers.Add(worker);
    RunFor(0.3f);
    worker.Object().Destroy();
    RunFrames(1);
    // Counted one frame after the destruction and compared two seconds later. A count below 20
    // shows that he was being served until then, without which an unchanged pile would prove
    // nothing.
    const int left = pile.ItemAmount();
    RunFor(2);
    EXPECT_LT(left, 20);
    EXPECT_EQ(pile.ItemAmount(), left);
}

TEST_F(ZoneTest, AnInteractionCompletesOnceAndStartsAfreshAfterAStop) {
    level::FillBarInteractable& interaction = AddFillBarInteractable(NewObject(), kUp);
    int completions = 0;
    interaction.OnInteractionComplete.Subscribe(this, [&] { ++completions; });
    // Half a second on, half a second off and half a second on again do not complete it. The two
    // seconds that follow do, and a count of exactly one shows that it does not run a second time
    // by itself.
    interaction.StartInteract();
    RunFor(0.5f);
    interaction.StopInteract();
    RunFor(0.5f);
    interaction.StartInteract();
    RunFor(0.5f);
    EXPECT_EQ(completions, 0);
    RunFor(2);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(interaction.FillBar().IsShown());
}

}  // namespace
}  // namespace scenes
