/*
 * Puts goods on a carrier's stack, leaves crops and nuggets for him to touch, lets money fly, and
 * checks what is held, shown and saved. The stack, the save and the shared lists and events are
 * several sides of one state: a test alters one side and reads another. Flights and slides take
 * game time, so frames are run before their results are read.
 */
#include "level/BareYardTest.h"
#include "level/carrying/HarvestListSO.h"
#include "level/money/MoneyItem.h"
#include "scenes/level/Nuggets.h"
#include "scenes/level/StackPanel.h"

namespace scenes {
namespace {

using enum ResourceType;
using level::BackpackItem;
using level::MakeItem;

class StackTest : public BareYardTest {
protected:
    BackpackItem& Item(int index) const { return *Stack().Items().at(index); }
    // Index 0 is the bottom item; once it has gone, the rest slide down.
    void DestroyLowest() const { Item(0).RemoveAndDestroy(Stack()); }
    int ShownCount() const {
        const auto& items = Stack().Items();
        return int(std::count_if(items.begin(), items.end(), [](auto& item) { return item->Object().IsActive(); }));
    }
};

TEST_F(StackTest, ItemsRestOnEachOtherCloseGapsAndComeBackFromTheSave) {
    Give(Milk, 2);
    Give(Meat, 1);
    const float milk = Item(0).Size().y;
    const float meat = Item(2).Size().y;
    // Positions are centres, and the lowest item's centre is at 0: half a milk, a whole milk and
    // half a meat make 1.5 * milk + meat / 2.
    EXPECT_NEAR(Item(2).Object().LocalPosition().y, 1.5f * milk + meat / 2, 1e-3);

    DestroyLowest();
    RunFor(1);
    EXPECT_NEAR(Item(1).Object().LocalPosition().y, (milk + meat) / 2, 1e-3);

    Reload();
    EXPECT_EQ(Stack().GetAmount(Milk), 1);
    EXPECT_EQ(Stack().GetAmount(Meat), 1);
    EXPECT_EQ(SavedOnStack(Milk), 1);
}

TEST_F(StackTest, PlanksHaveTheirOwnQuotaAndAnUpgradeMakesRoomAtOnce) {
    Give(WoodenPlank, 2);
    EXPECT_FALSE(Stack().CanAdd(WoodenPlank));
    // The two planks fill their own quota of 2, so three milks still leave one of the 4 ordinary
    // places.
    Give(Milk, kCapacity - 1);
    EXPECT_TRUE(Stack().CanAdd(Milk));
    Give(Milk, 1);
    EXPECT_FALSE(Stack().CanAdd(Milk));
    EXPECT_TRUE(Stack().CanAdd(GoldenNugget));
    EXPECT_EQ(SavedOnStack(WoodenPlank), 0);

    Save().AddProgress("Upgrade Capacity");
    // The event follows the saved progress, and the capacity goes from 4 to 8 with no frame run in
    // between.
    Shared<HeroUpgradeEvent>().Invoke();
    EXPECT_TRUE(Stack().CanAdd(Milk));
}

TEST_F(StackTest, WhatIsCarriedBeyondTheCapacityIsShownAndSavedAsTheStackShrinks) {
    Stack().EnableEndlessCapacity(3, 1);
    // Seven milks on four places: five are active, the capacity and one more, while the save takes
    // four.
    Give(Milk, kCapacity + 3);
    EXPECT_EQ(ShownCount(), kCapacity + 1);
    EXPECT_EQ(SavedOnStack(Milk), kCapacity);

    Stack().DisableEndlessCapacity();
    EXPECT_FALSE(Stack().CanAdd());
    for (int left = kCapacity + 2; left >= 0; --left) {
        DestroyLowest();
        RunFor(0.5f);
        EXPECT_EQ(SavedOnStack(Milk), std::min(left, kCapacity));
        // A lower bound, since an item above the capacity may still be active. With 6 left at
        // least 4 are shown, with 2 left at least 2.
        EXPECT_GE(ShownCount(), std::min(left, kCapacity));
    }
}

TEST_F(StackTest, NoBirdIsSavedEvenWhenItSlidesDown) {
    Give(Milk, kCapacity);
    for (const ResourceType bird : {Snake, BirdGobbler}) {
        BackpackItem& item = MakeItem(Milk, kZero);
        item.Init(bird);
        // The bird goes on top of four others. Removing the lowest brings it from index 4 to index
        // 3, among the first kCapacity items, which is the part that gets saved.
        item.Add(Stack());
        DestroyLowest();
        EXPECT_EQ(SavedOnStack(bird), 0);
    }
}

TEST_F(StackTest, TheStackTrailsAWalkerHoldsStillInAPauseAndSettles) {
    Give(Milk, kCapacity);
    GameObject& top = Item(kCapacity - 1).Child();
    // Thirty steps of 0.1 take him 3 metres along x, so a top that trails has a smaller x than he
    // has.
    for (int frame = 0; frame < 30; ++frame) {
        hero->Object().SetPosition(hero->Position() + kRight * 0.1f);
        RunFrames(1);
    }
    const Vec3 trailing = top.Position();
    EXPECT_LT(trailing.x, hero->Position().x - 0.05f);

    Hold pause = Time::HoldPause();
    RunFrames(5);
    EXPECT_EQ(top.Position(), trailing);

    pause.Release();
    RunFor(4);
    EXPECT_NEAR(top.Position().x, hero->Position().x, 0.02);
}

TEST_F(StackTest, ThePanelCountsTheGoodsOnlyWhileTheStackOverflows) {
    Instantiate([&](GameObject& self) { AddStackPanel(self, Stack()); });
    Give(Milk, kCapacity);
    EXPECT_FALSE(Shown("4"));
    // AddItems goes past the capacity. The fifth milk makes the count appear, while at exactly
    // four it stays hidden.
    Give(Milk, 1);
    EXPECT_TRUE(Shown("5"));
    DestroyLowest();
    RunFor(1);
    EXPECT_FALSE(Shown("4"));
}

class GroundTest : public BareYardTest {
protected:
    BackpackItem& NewCrop() {
        const Prefab crop =
            GroundItemPrefab(Pumpkin, {.onlyPlayerCanTake = false, .radius = 0.3f, .harvestList = list});
        BackpackItem& item = MakeItem(crop, kUp * 0.3f);
        item.SetCanTakeFromGround();
        return item;
    }

    // Shared by the crops and the test, which reads from it whether a crop is ripe, dropped or
    // taken.
    const std::shared_ptr<level::HarvestListSO> list = std::make_shared<level::HarvestListSO>();
};

TEST_F(GroundTest, TheFirstTouchKnocksACropLooseAndALaterOneTakesItIfThereIsRoom) {
    Give(Milk, kCapacity);
    int touches = 0;
    NewCrop().OnTakenFromGround.Subscribe(this, [&] { ++touches; });
    EXPECT_EQ(list->RipeItems.size(), 1u);

    StandAt(kZero, 2);
    EXPECT_TRUE(list->RipeItems.empty());
    EXPECT_EQ(list->DroppedItems.size(), 1u);

    Stack().Items().front()->RemoveAndDestroy(Stack());
    RunFor(0.2f);
    EXPECT_EQ(Stack().GetAmount(Pumpkin), 1);
    EXPECT_TRUE(list->DroppedItems.empty());
    // Knocking the crop loose and taking it raise the event once between them.
    EXPECT_EQ(touches, 1);
}

TEST_F(GroundTest, AWorkerTakesOnlyItsOwnKindsAndTheOneItemItIsAfter) {
    level::BackpackController& stack = NewPorter(kZero, {.checkSpecificItemToAdd = true}).Backpack();
    NewCrop();
    stack.CurrentSpecificItemToAdd = NewCrop();
    RunFor(2);
    // Both conditions must hold: even the chosen crop is left alone while its kind is not allowed.
    // The two crops start at the same spot, so distance cannot decide between them.
    EXPECT_EQ(list->RipeItems.size(), 2u);

    stack.AllowedDroppedResourceTypes.Add(Pumpkin);
    RunFor(2);
    EXPECT_EQ(list->RipeItems.size(), 1u);
    EXPECT_EQ(stack.Items(), std::vector{stack.CurrentSpecificItemToAdd});
}

using FlyingMoneyTest = BareYardTest;

TEST_F(FlyingMoneyTest, ASecondDropAbandonsTheFirstAndAHomingNoteFollowsItsTarget) {
    level::MoneyItem& note = Instantiate(Banknote).Get<level::MoneyItem>();
    std::string landings;
    note.DropTo(kForward, [&] { landings += "first"; });
    // Shorter than the flight, so the second drop cuts in before the first callback could run.
    RunFor(0.2f);
    note.DropTo(kRight, [&] { landings += "second"; });
    RunFor(2);
    EXPECT_EQ(landings, "second");
    EXPECT_EQ(note.Position(), kRight);

    note.MoveTo(hero->Object());
    // He moves 40 metres after the flight has begun, so a note aimed at his old place would miss
    // him.
    StandAt(-kAway, 2);
    EXPECT_LT(Distance(note.Position(), hero->Position() + kUp), 1e-3);

    const Handle<GameObject> object = note.Object();
    note.DestroyOnMoveComplete();
    note.MoveTo(hero->Object());
    RunFor(2);
    EXPECT_FALSE(object);
}

class NuggetTest : public BareYardTest {
protected:
    static level::GoldenNugget& NewNugget(Vec3 position) {
        return Instantiate(Nugget, nullptr, position).Get<level::GoldenNugget>();
    }
    static int Balance() { return Shared<GoldNuggetsSO>().Value(); }
};

TEST_F(NuggetTest, ANuggetComesBackWhereItLayUntilItsFlightHasBeenCredited) {
    // Made in one place and moved to another, so the save has to follow the nugget and not the
    // point where it was created.
    NewNugget(kForward * 5.f).Object().SetPosition(kZero);
    RunFor(3);
    // Long enough to pick it up but too short for the flight to end, so the reload falls between
    // the two.
    StandAt(kZero, 0.2f);
    EXPECT_EQ(Balance(), 0);

    Reload();
    NewObject().Add<level::GoldenNuggetLoader>(Nugget);
    ASSERT_EQ(Save().goldenNuggets().size(), 1u);
    EXPECT_LT(DistanceXZ(Find<level::GoldenNugget>()->Position(), kZero), 0.1);

    StandAt(kZero, 1.5f);
    EXPECT_EQ(Balance(), 1);
    EXPECT_TRUE(Save().goldenNuggets().empty());
}

TEST_F(NuggetTest, AThrownNuggetWaitsToLandAndALostOneIsNotCredited) {
    level::GoldenNugget& thrown = NewNugget(kZero);
    thrown.DisablePickUp();
    // This one is out of his reach, 20 metres off, with physics on. After 7 seconds the save holds
    // one entry for the two nuggets, and the balance is still 0.
    NewNugget(-kAway).Item().EnablePhysics();
    StandAt(kZero, 7);
    EXPECT_EQ(Balance(), 0);
    EXPECT_EQ(Save().goldenNuggets().size(), 1u);

    // He already stands on it, so allowing the pick-up must be enough without a new approach.
    thrown.EnablePickUp();
    RunFor(1);
    EXPECT_EQ(Balance(), 1);
}

}  // namespace
}  // namespace scenes
