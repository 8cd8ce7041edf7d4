/*
 * Hires workers on a small ranch and watches them do their rounds in simulated time: leading
 * animals, carrying goods to the storage, and giving up a job when the player is quicker. The
 * fixture adds free purchases, trough filling and a shared opening in which the milkmaid has
 * already picked her cow. Most tests set up the save in Start, grant the buildings before their
 * workers, then wait for a result with a time limit. The last one buys every plate's upgrades and
 * checks that the work goes on for half an hour.
 */
#include "animals/HerdTest.h"
#include "core/events/Channels.h"
#include "core/save/SaveFile.h"
#include "economy/storage/ResourceStorage.h"
#include "engine/animation/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/navigation/NavAgent.h"
#include "level/carrying/BackpackController.h"
#include "level/plates/UpgradeModule.h"
#include "level/plates/UpgradePlate.h"
#include "level/ropes/RopeFollower.h"
#include "level/ropes/SimpleRope.h"
#include "platform/desktop/OfflineAnalytics.h"
#include "units/workers/AnimalWorkers.h"
#include "units/workers/PlowWorker.h"
#include "units/workers/StorageWorker.h"

namespace units {
namespace {

using animals::BaseAnimal;
using economy::ResourceStorage;
using enum ResourceType;

class WorkersTest : public animals::HerdTest {
protected:
    /// Buys a thing's next step without walking there.
    void Grant(std::string_view id) {
        // Unlocking the module skips the plate and its price. The short run lets the purchase take
        // effect before the test looks at it.
        The<level::UpgradeModule>(Thing(id)).Unlock();
        RunFor(0.1f);
    }

    static void FillTroughs() {
        for (animals::Feeder* trough : Shared<Scenes>().FindAll<animals::Feeder>()) {
            // Only active troughs less than a fifth full are topped up, so calling this every
            // second does not pile food on full ones.
            if (trough->Object().IsActive() && trough->NormalizedFill() < 0.2f) trough->ReceiveFood(false, 1);
        }
    }

    /// The milkmaid, on her way to a cow.
    AIWorker& StartMilkmaidsFirstJob() {
        Start([] {
            AddQuietYard();
            AddAnimal<animals::LactationState>();
        });
        // The house comes before the milkmaid, so that she has somewhere to lead a cow once she is
        // hired.
        for (const char* id : {"milk1", "milkmaid"}) Grant(id);
        AIWorker& milkmaid = The<LactationWorker>();
        // ASSERT cannot be used in a function that returns a value, so a milkmaid without a target
        // is reported by an exception.
        if (!milkmaid.CurrentTarget()) throw std::logic_error("The milkmaid has not set out");
        return milkmaid;
    }
};

TEST_F(WorkersTest, APlateHiresAWorkerWhoseSpeedFollowsUpgradesAndTheBonus) {
    Start([] { SetProgress("Factory Pumpkin Upgrade", 1); });
    NavAgent& legs = The<PlowWorker>().Object().Get<NavAgent>();
    // The worker is in the scene before the hire, but switched off. Paying at the plate turns it
    // on.
    EXPECT_FALSE(legs.Object().IsActive());
    SetMoney(5000);
    StandAt(The<level::UpgradePlate>(Thing("plowman")).Object(), 6);
    EXPECT_TRUE(legs.Object().IsActive());
    EXPECT_EQ(platform::Installed<platform::OfflineCustomAnalytics>().sent.Named("Worker_hired").size(), 1u);

    // Both values are written straight to the save, and the speed stays at 3 until the upgrade
    // event is raised. Code that changes either one must raise the event as well.
    SetProgress("Plow Worker Level", 9);
    SaveFile::Instance().xpData.WorkersSpeed = 10;
    RunFor(0.1f);
    EXPECT_FLOAT_EQ(legs.Speed(), 3);
    Shared<WorkersUpgradeEvent>().Invoke();
    EXPECT_FLOAT_EQ(legs.Speed(), 5.5f);
}

TEST_F(WorkersTest, TheMilkmaidLeadsHerCowIntoTheHouse) {
    BaseAnimal& cow = *StartMilkmaidsFirstJob().CurrentTarget();
    EXPECT_TRUE(RunUntil([&] { return cow.IsIn<animals::LactationProcessState>(); }));
}

TEST_F(WorkersTest, AWorkerWhoseAnimalThePlayerTakesFirstTurnsBack) {
    AIWorker& milkmaid = StartMilkmaidsFirstJob();
    NavAgent& legs = milkmaid.Object().Get<NavAgent>();
    RunFor(1);
    // She is held still so that the player is sure to reach the cow first. Once released, she must
    // drop the target and walk back to her post.
    legs.SetStopped(true);
    StandAt(milkmaid.CurrentTarget()->Object(), 1);
    ASSERT_TRUE(RunUntil([] { return Hero().Get<level::IInteractor>().Rope().GetAnimal() != nullptr; }, 5));

    legs.SetStopped(false);
    RunFor(5);
    EXPECT_FALSE(milkmaid.CurrentTarget());
    EXPECT_LT(DistanceXZ(milkmaid.Position(), Thing("milkmaid").Position()), 0.1f);
}

TEST_F(WorkersTest, OutOfSightTheMilkmaidRestsYetLeadsHerCowByHandAndRopeAsTheirPosesHoldThem) {
    AIWorker& milkmaid = StartMilkmaidsFirstJob();
    // A camera far away with a high priority and no blend takes over the view at once, so the
    // milkmaid and her cow are out of sight.
    Hero().SceneRoot().AddChild("Looking away", {500, 20, 500}).Add<VirtualCamera>({.blendIn = 0, .priority = 100});
    Animator& figure = milkmaid.Animator();
    const GameObject& hips = figure.Object().Child("Hips");
    RunFor(0.1f);
    const Vec3 stood = hips.LocalPosition();
    RunFor(0.5f);
    // An exact comparison: with the pose at rest, the hips must not have moved at all in half a
    // second.
    ASSERT_EQ(hips.LocalPosition(), stood) << "Her stride is not posed unseen";

    const level::SimpleRope& rope = milkmaid.Rope();
    ASSERT_TRUE(RunUntil([&] { return rope.Follower() != nullptr; }));
    const GameObject& hand = figure.Object().Child("HandRight");
    const GameObject& knot = rope.Follower()->StickPoint();
    Animator& cow = *knot.FindInParents<Animator>();
    for (int frame = 0; frame < 120; ++frame) {
        RunFor(tools::Hands::kFrame);
        // Both points are read before the figures are posed. Posing moves the hand and the knot,
        // so reading afterwards would compare them with themselves.
        const Vec3 led = rope.Target().Position();
        const Vec3 tied = rope.Follower()->StickPoint().Position();
        // Playing no time on, each poses the last frame played as an animator in sight would have.
        figure.Advance(0);
        cow.Advance(0);
        ASSERT_EQ(led, hand.Position()) << "Frame " << frame;
        ASSERT_EQ(tied, knot.Position()) << "Frame " << frame;
    }
}

TEST_F(WorkersTest, TheButcherLeavesAnOldCowUntilTwoYoungerOnesAreInTheYard) {
    Start([] {
        AddQuietYard();
        AddAnimal<animals::OldState>();
        AddAnimal<animals::IdleState>();
    });
    for (const char* id : {"butchery1", "butcher"}) Grant(id);
    RunFor(2);
    // One old cow and one younger are not enough for him to take a target. A second younger one,
    // added below, makes the old cow fair game.
    EXPECT_FALSE(The<DeathWorker>().CurrentTarget());

    AddAnimal<animals::IdleState>();
    Restart();
    EXPECT_TRUE(RunUntil([] { return CowsIn<animals::DeathProcessState>() == 1; }));
}

TEST_F(WorkersTest, ADestroyedWorkerHearsOfItsAnimalNoMore) {
    AIWorker& milkmaid = StartMilkmaidsFirstJob();
    BaseAnimal& cow = *milkmaid.CurrentTarget();
    milkmaid.Object().Destroy();
    RunFor(0.1f);
    // There is no check after this: the event reaching a worker that is gone would itself bring
    // the test down.
    Shared<AnimalBusyEvent>().Invoke(cow, true);
    RunFor(0.1f);
}

TEST_F(WorkersTest, TheStorekeeperWaitsForAWorthwhileLoadAndFetchesWhatIsMissingFirst) {
    Start([] {
        for (const char* key : {"Storage", "Factory Pumpkin Upgrade"}) SetProgress(key, 1);
        // One pie in the output pile and one milk in the storage: too little to carry, so he must
        // still be at his post after five seconds.
        SaveFile::Instance().wareHouses()["Factory Pumpkin Upgrade output"] = 1;
        SaveFile::Instance().storageData().Items = {{Milk, 1}};
    });
    Grant("milk1");
    RunFor(5);
    EXPECT_LT(DistanceXZ(The<StorageWorker>().Position(), Thing("storekeeper").Position()), 0.1f);

    for (const char* id : {"milk1", "bakery1"}) {
        // The last warehouse found under each building is the pile he collects from.
        level::Warehouse& pile = *Thing(id).FindAllInChildren<level::Warehouse>().back();
        pile.Fill(5, pile.Object());
    }
    ResourceStorage& storage = The<ResourceStorage>();
    ASSERT_TRUE(RunUntil([&] { return storage.GetAmount(PumpkinPie) > 0; }, 60));
    // The storage had a milk but no pie, so the pie comes first and the milk is still at 1 when it
    // arrives.
    EXPECT_EQ(storage.GetAmount(Milk), 1);
    // A single churn left over is not worth a trip.
    EXPECT_TRUE(RunUntil([&] { return storage.GetAmount(Milk) >= 5 && storage.GetAmount(PumpkinPie) == 6; }, 90));
}

TEST_F(WorkersTest, WhatTheStorekeeperCarriesOutlastsARestart) {
    Start([] { SetProgress("Storage", 1); });
    Grant("milk1");
    level::Warehouse& pile = *Thing("milk1").FindAllInChildren<level::Warehouse>().back();
    pile.Fill(6, pile.Object());
    // The restart has to come while he has milk on him, so the test waits until he carries at
    // least 2.
    ASSERT_TRUE(RunUntil([] { return The<StorageWorker>().Backpack().GetAmount(Milk) >= 2; }, 60));

    Restart();
    EXPECT_GE(The<StorageWorker>().Backpack().GetAmount(Milk), 2);
    // All 6 must reach the storage, so the restart may neither lose nor double what he carried.
    EXPECT_TRUE(RunUntil([] { return The<ResourceStorage>().GetAmount(Milk) == 6; }, 90));
    EXPECT_TRUE(SaveFile::Instance().workerBackpacks().empty());
}

using WorkersPlaythroughTest = WorkersTest;

TEST_F(WorkersPlaythroughTest, WithTheTroughsKeptFilledTheRanchRunsItselfForHalfAnHour) {
    Start();
    for (level::UpgradePlate* plate : Shared<Scenes>().FindAll<level::UpgradePlate>()) {
        while (plate->HaveUpgrades()) plate->Module().Unlock();
    }

    OrderedMap<std::string, int> done;
    const auto count = [&](auto& channel, const char* what) {
        channel.Subscribe(this, [&done, what] { ++done[what]; });
    };
    count(Shared<LactationHouseEnteredEvent>(), "milked");
    count(Shared<NurseryEnteredEvent>(), "nursed");
    count(Shared<DeathHouseEnteredEvent>(), "butchered");
    count(Shared<CellSowedEvent>(), "sown");
    count(Shared<ConverterFedEvent>(), "harvested");
    ResourceStorage& storage = The<ResourceStorage>();
    // The key is built from the resource's name, as in "stored Milk", and must match the list
    // checked below letter for letter.
    storage.OnAdded.Subscribe(this, [&](const StorageItem& entry) { ++done["stored " + NameOf(entry.ResourceType)]; });

    // Each worker must get something done in every stretch, so none can have been stuck for long.
    constexpr int kStretchSeconds = 6 * 60;
    // Five stretches of 360 seconds make 1800, the half hour. The counts start from zero in each,
    // so good work early on cannot hide a worker who stops later.
    for (int stretch = 0; stretch < 5; ++stretch) {
        done.clear();
        SaveFile::Instance().storageData().Items.clear();  // Or it would be full, and the work would rightly stop.
        for (int second = 0; second < kStretchSeconds; ++second) {
            FillTroughs();
            RunFor(1);
        }
        for (const char* what : {"milked", "nursed", "butchered", "sown", "harvested", "stored Milk", "stored Meat",
                                 "stored PumpkinPie"}) {
            EXPECT_GT(done.ValueOr(what, 0), 0) << "nothing " << what << " in stretch " << stretch;
        }
    }
}

}  // namespace
}  // namespace units
