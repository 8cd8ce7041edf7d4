/*
 * Tests three boosts that are paid for with a video: the endless stack, the feeding of all
 * troughs, and the filling of the bird yard. The first two are taken from a card on the screen,
 * the third by walking up to its spawner, and all three go through the same offer window. Each
 * test first builds the shortage or the surplus that brings up the offer, moving the level clock
 * where the offer depends on time. It then accepts, waits out the advert, and compares the scene
 * with what it was before.
 */
#include "rewarded/boosts/EndlessStack.h"

#include "animals/birds/BirdsManager.h"
#include "rewarded/birds/MaxBirdsSpawner.h"

#include "ads/offers/RewardedPanel.h"
#include "animals/feeders/Feeder.h"
#include "core/save/SaveFile.h"
#include "engine/ui/Button.h"
#include "level/carrying/BackpackController.h"
#include "level/carrying/BackpackItem.h"
#include "level/piles/Warehouse.h"
#include "platform/desktop/DesktopAdverts.h"
#include "progression/tutorial/TutorialListSO.h"
#include "rewarded/feeders/FoodManager.h"
#include "support/GameTest.h"

namespace rewarded {
namespace {

constexpr float kWholeAdvert = platform::DesktopAdverts::kDuration + 0.2f;

class HudBoostsTest : public support::GameTest {
protected:
    static float& Clock() { return SaveFile::Instance().adsTimeOnLevel(); }
    static ads::RewardedPanel& Panel() { return The<ads::RewardedPanel>(); }
    static ads::DefaultRvView& Card(RewardedType type) { return Panel().GetViewByType<ads::DefaultRvView>(type); }
    // The frames after the jump let the controllers notice the new time; the clock itself alone
    // changes nothing on the screen.
    void ClockTo(float at) {
        Clock() = at;
        RunFor(0.2f);
    }
    // The card must already be showing. Its button only opens the offer window, and the boost
    // comes after the advert that the window's own button starts.
    void TakeOffer(RewardedType type) {
        Tap(Card(type).RvButton());
        RunFor(0.3f);
        ASSERT_TRUE(Panel().RewardedOfferView().IsOpened());
        Tap(Panel().RewardedOfferView().Window().AcceptButton());
        RunFor(kWholeAdvert + 0.5f);
    }
    /// Holds `items` of its ten places.
    static void Stock(level::Warehouse& pile, int items) {
        // With the capacity fixed at ten, the number of items reads directly as tenths of a full
        // pile: 6 is 60 percent.
        pile.SetCapacity(10);
        while (pile.ItemAmount() > items) pile.RemoveFromWarehouse().Object().Destroy();
        while (pile.ItemAmount() < items) pile.AddItemManual({.from = pile.Object(), .jumpTime = 0});
    }
};

TEST_F(HudBoostsTest, TheEndlessStackIsOfferedWhileEveryPileInTheSceneIsFullAndLetsTheStackGrowForItsTime) {
    Start([] { SetProgress("Lactation House Upgrade", 1); });
    auto& stack = The<EndlessStackController>();
    level::Warehouse& milk = The<level::Warehouse>(Thing("milk1"));
    // The second house is not built, and its empty pile does not count.
    ASSERT_FALSE(The<level::Warehouse>(Thing("milk2")).Object().IsActive());
    Stock(milk, 6);
    // The two times lie on either side of a cooldown of 30 seconds, with the pile full enough
    // throughout, so the cooldown alone makes the difference.
    ClockTo(29);
    EXPECT_FALSE(stack.IsOffered());  // Its cooldown from the start.
    ClockTo(31);
    ASSERT_TRUE(stack.IsOffered());
    RunFor(0.5f);
    EXPECT_TRUE(Card(RewardedType::EndlessStack).Visible());

    // Below the mark to offer it, but above the one to take it back, it stays; at that mark it goes.
    Stock(milk, 4);
    // At 5 of 10 the offer is kept and at 4 it is withdrawn. The gap between the marks keeps the
    // card from flickering while the pile hovers around one value.
    for (const auto& [items, offered] : {std::pair(5, true), {4, false}}) {
        Stock(milk, items);
        RunFor(0.2f);
        EXPECT_EQ(stack.IsOffered(), offered) << items;
    }
    // Offered again after its cooldown, and ignored, it goes after its longest show.
    Stock(milk, 6);
    // Withdrawing the offer started the cooldown afresh: 29 seconds later it is still closed, and
    // with two more it is over.
    ClockTo(Clock() + 29);
    EXPECT_FALSE(stack.IsOffered());
    ClockTo(Clock() + 2);
    ASSERT_TRUE(stack.IsOffered());
    // Read after the offer has come up, so the show is measured from there: still up at 29
    // seconds, gone at 30.5.
    const float shown = Clock();
    ClockTo(shown + 29);
    EXPECT_TRUE(stack.IsOffered());
    ClockTo(shown + 30.5f);
    EXPECT_FALSE(stack.IsOffered());

    // Taken, the stack holds ten more and is served three times as fast, for the minute of the remote values.
    ClockTo(Clock() + 31);
    ASSERT_TRUE(stack.IsOffered());
    RunFor(0.5f);
    level::BackpackController& backpack = Stack();
    // Noted before the boost, as the gain is an addition of ten to whatever the stack holds, and
    // the same number must return at the end.
    const int capacity = backpack.Capacity();
    TakeOffer(RewardedType::EndlessStack);
    ASSERT_TRUE(stack.IsActive());
    EXPECT_EQ(backpack.Capacity(), capacity + 10);
    EXPECT_FLOAT_EQ(backpack.DropTakeSpeedMultiplier, 3);
    EXPECT_TRUE(Panel().GetActiveView(RewardedType::EndlessStack).Visible());
    const float taken = Clock();
    ClockTo(taken + 59);
    EXPECT_TRUE(stack.IsActive());
    // Past the minute, both effects have to be undone together with the active state.
    ClockTo(taken + 60.5f);
    EXPECT_FALSE(stack.IsActive());
    EXPECT_EQ(backpack.Capacity(), capacity);
    EXPECT_FLOAT_EQ(backpack.DropTakeSpeedMultiplier, 1);
}

TEST_F(HudBoostsTest, FeedingThemAllFillsEveryTroughInTheSceneAndNoOther) {
    Start();
    FoodManager& food = The<FoodManager>();
    for (const Handle<animals::Feeder>& feeder : food.Feeders()) feeder->ReceiveFood(false, -1);
    const auto saved = SaveFile::Instance().defaultRvSaveData().Find(RewardedType::FeedAll);
    ASSERT_TRUE(saved);
    ClockTo((*saved)->ChangeStateTime);
    RunFor(0.5f);
    ASSERT_TRUE(Card(RewardedType::FeedAll).Visible());
    TakeOffer(RewardedType::FeedAll);
    int filled = 0;
    for (const Handle<animals::Feeder>& feeder : food.Feeders()) {
        const bool inScene = feeder->Object().IsActive();
        // Works in both directions: a standing trough must be over 95 percent full, and a hidden
        // one must not be.
        EXPECT_EQ(feeder->NormalizedFill() > 0.95f, inScene) << feeder->Object().Path();
        filled += inScene;
    }
    // Without a standing trough the loop above would pass while proving nothing.
    EXPECT_GT(filled, 0);
    // It lasts no time: the offer is over, and the next step waits its delay.
    RunFor(0.5f);
    EXPECT_FALSE((*saved)->IsVisible);
    EXPECT_FALSE(Card(RewardedType::FeedAll).Visible());
}

TEST_F(HudBoostsTest, ABirdYardShortOfBirdsIsFilledUpWithGrownOnesForAVideo) {
    Start([] {
        SaveFile& save = SaveFile::Instance();
        save.level = 2;
        save.CreateCachedLevelData();
        save.isNewLevelLoadingFirstTime() = false;
        save.tutorialStepName() = progression::TutorialListSO::kCompletedStep;
        SetProgress("Bird Nest Upgrade", 1);
    });
    RunFor(2);
    auto& yard = The<animals::BirdsManager>();
    auto& spawner = The<MaxBirdsSpawner>();
    // The yard already lacks at least two birds here, so the spawner is not hidden for want of
    // room.
    ASSERT_GE(spawner.SpawnAmount(), 2);
    EXPECT_FALSE(spawner.IsShown()) << "Until the second nest the quests want the first egg hatched, and the incubator "
                                       "takes no egg into a full yard";
    SetProgress("Bird Nest Upgrade 2", 1);
    RunFor(1);
    const int room = yard.GetMaxBirds();
    ASSERT_TRUE(spawner.IsShown());
    WalkTo(spawner.Object().Child("Front"));
    RunFor(1.5f);
    ASSERT_TRUE(Panel().RewardedOfferView().IsOpened());
    // Both counts are taken with the window open, just before accepting, since the walk there let
    // frames pass in which the yard could change.
    const int birds = Count(yard.Birds());
    // The underscore is needed because `short` is a keyword.
    const int short_ = spawner.SpawnAmount();
    Tap(Panel().RewardedOfferView().Window().AcceptButton());
    RunFor(kWholeAdvert + 1);
    EXPECT_EQ(Count(yard.Birds()), birds + short_);
    // Eggs in the incubators keep their places: a yard for 6 with one egg waiting is filled up to
    // 5 birds.
    EXPECT_EQ(Count(yard.Birds()), room - yard.EggsInIncubatorsCount());
    EXPECT_FALSE(spawner.IsShown());
}

}  // namespace
}  // namespace rewarded
