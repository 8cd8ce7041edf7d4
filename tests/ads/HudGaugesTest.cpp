#include "ads/offers/HudGauges.h"

#include "ads/offers/RewardedPanel.h"
#include "animals/birds/BirdFeeder.h"
#include "animals/feeders/Feeder.h"
#include "core/events/Channels.h"
#include "core/popups/UpgradeWatcher.h"
#include "core/save/SaveFile.h"
#include "economy/storage/ResourceStorage.h"
#include "engine/ui/Button.h"
#include "rewarded/feeders/FoodManager.h"
#include "support/GameTest.h"

namespace ads {
namespace {

/// A hand at his spot, who counts what the gauge asks of him.
class FakeSpot final : public Component, public IRvWorkerOffer {
public:
    RewardedType OfferType() const override { return RewardedType::HayFeeder; }
    bool IsVisible() const override { return visible; }
    bool IsActive() const override { return active; }
    void ShowWorkerUsingCameraFor(float /*seconds*/) override { ++cameraShows; }
    void ShowOffer(Action /*onSuccess*/, Action /*onClose*/) override { ++offers; }

    bool visible = true;
    bool active = false;
    int cameraShows = 0;
    int offers = 0;
};

class HudGaugesTest : public support::GameTest {
protected:
    static FoodView& Food() { return The<FoodView>(); }
    static animals::Feeder& Trough(std::string_view id) { return The<animals::Feeder>(Thing(id)); }
    static void FillTo(animals::Feeder& trough, float share) {
        trough.ReceiveFood(false, -1);
        trough.ReceiveFood(false, share);
    }
    /// Every other trough full, so that the gauge follows this one.
    static void Follow(animals::Feeder& trough) {
        for (const Handle<animals::Feeder>& other : The<rewarded::FoodManager>().Feeders()) FillTo(*other, 1);
        for (const Handle<animals::BirdFeeder>& other : The<rewarded::FoodManager>().BirdFeeders()) {
            other->ReceiveFullFood();
        }
        FillTo(trough, 0.5f);
    }
    static void Reach(const std::string& key) {
        SaveFile::Instance().AddProgress(key);
        Shared<ProgressEvent>().Invoke(key);
    }
    FakeSpot& HireableFeeder() {
        auto& spot = Thing("gauges").AddChild("Feeder spot").Add<FakeSpot>();
        The<rewarded::FoodManager>().SetFeederSpot(spot, spot);
        RunFor(0.1f);
        return spot;
    }
};

TEST_F(HudGaugesTest, TheFoodGaugeComesAtItsKeyAndFollowsTheEmptiestTroughInTheScene) {
    Start();
    // A ranch without a hand to hire for its troughs.
    Thing("hayHand").Destroy();
    EXPECT_FALSE(Food().Object().IsActive());
    animals::Feeder& cows = Trough("cowTrough");
    // The horses' trough stands in a yard not yet bought, and an empty one there is not counted.
    ASSERT_FALSE(Trough("horseTrough").Object().IsActive());
    Follow(cows);
    FillTo(Trough("horseTrough"), 0);
    Reach("QuestFeedCows");
    RunFor(0.5f);
    ASSERT_TRUE(Food().IsShown());
    EXPECT_EQ(Food().LowestFillFeeder(), &cows);
    EXPECT_NEAR(Food().Fill(), 0.5f, 0.01f);
    EXPECT_FALSE(Food().IsWarning());

    // At its threshold it warns, and just above it no longer; empty, it throbs.
    for (const auto& [share, warns, pulses] :
         {std::tuple(0.33f, true, false), {0.34f, false, false}, {0, true, true}}) {
        FillTo(cows, share);
        RunFor(0.1f);
        EXPECT_EQ(Food().IsWarning(), warns) << share;
        EXPECT_EQ(Food().IsPulsing(), pulses) << share;
    }
    // With no hand to hire it warns all the same, but there is nothing to tap.
    EXPECT_FALSE(Food().TapButton().IsInteractable());

    // The map hides it, and it comes back as it was.
    Shared<MapVisibilityChangedEvent>().Invoke(true);
    RunFor(0.5f);
    EXPECT_FALSE(Food().IsShown());
    EXPECT_EQ(Food().Object().LocalScale(), kZero);
    Shared<MapVisibilityChangedEvent>().Invoke(false);
    RunFor(0.5f);
    EXPECT_TRUE(Food().IsShown());
    EXPECT_TRUE(Food().IsPulsing());
}

TEST_F(HudGaugesTest, ATapShowsTheHandAndOpensHisOfferAndTheQueueIsFreeAfterwardsWhateverHappens) {
    Start([] { SetProgress("QuestFeedCows", 1); });
    FakeSpot& spot = HireableFeeder();
    Follow(Trough("cowTrough"));
    FillTo(Trough("cowTrough"), 0.2f);
    RunFor(0.1f);
    ASSERT_TRUE(Food().TapButton().IsInteractable());

    // While he is at work he is not offered, and once he is done he is again, the trough still low.
    spot.active = true;
    RunFor(0.1f);
    EXPECT_FALSE(Food().TapButton().IsInteractable());
    spot.active = false;
    RunFor(0.1f);
    ASSERT_TRUE(Food().TapButton().IsInteractable());

    Tap(Food().TapButton());
    RunFor(0.5f);
    EXPECT_TRUE(UpgradeWatcher::IsBlocked());
    EXPECT_EQ(spot.cameraShows, 1);
    EXPECT_EQ(spot.offers, 0);
    RunFor(6);
    EXPECT_EQ(spot.offers, 1);
    EXPECT_FALSE(UpgradeWatcher::IsBlocked());

    // A gauge that goes in the middle of its show lets the queue go with it.
    Tap(Food().TapButton());
    RunFor(0.5f);
    ASSERT_TRUE(UpgradeWatcher::IsBlocked());
    Food().Object().Destroy();
    RunFor(0.2f);
    EXPECT_FALSE(UpgradeWatcher::IsBlocked());
    EXPECT_EQ(spot.offers, 1);
}

TEST_F(HudGaugesTest, TheStorageGaugeWarnsAndThrobsWhenTheStorageIsFull) {
    Start([] { SetProgress("Storage", 1); });
    auto& storage = The<economy::ResourceStorage>(Thing("storage"));
    auto& gauge = The<ResourceStorageView>();
    ASSERT_TRUE(gauge.IsShown());
    ASSERT_FALSE(storage.AllowedResources().empty());
    const ResourceType kind = storage.AllowedResources().front();
    EXPECT_FALSE(gauge.IsWarning());
    while (storage.NormalizedFill() < 1) {
        for (ResourceType type : storage.AllowedResources()) {
            if (storage.CanBringResource(type)) storage.AddItem(type);
        }
    }
    RunFor(0.3f);
    EXPECT_NEAR(gauge.Fill(), 1, 0.001f);
    EXPECT_TRUE(gauge.IsWarning());
    EXPECT_TRUE(gauge.IsPulsing());
    storage.RemoveItem(kind);
    RunFor(0.3f);
    EXPECT_FALSE(gauge.IsWarning());
    EXPECT_FALSE(gauge.IsPulsing());
}

}  // namespace
}  // namespace ads
