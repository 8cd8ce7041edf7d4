/*
 * Tests what happens when the hero stands on things in the level: zones that fill, tools that fly
 * to him, the tickets marker and small money rewards. The fixture puts a bare body into the HUD
 * level and names it as the player. Tests move that body by hand between the origin and a spot ten
 * units away, let time run, and read fills, completions and the save.
 */
#include "core/Layers.h"
#include "core/currencies/MiniMoneyReward.h"
#include "core/events/Channels.h"
#include "core/inventory/InventoryItem.h"
#include "core/popups/UpgradeWatcher.h"
#include "core/tickets/TicketsTutorial.h"
#include "engine/physics/Collider.h"
#include "level/player/PlayerRefSO.h"
#include "scenes/hud/HudTest.h"
#include "scenes/hud/Pickups.h"
#include "scenes/hud/WorldBars.h"
#include "scenes/level/GroundCards.h"

namespace scenes {
namespace {

constexpr Vec3 kAway{10, 0, 0};

/// Whatever is tested stands at the origin, and the hero starts away from it.
class ZonesTest : public HudTest {
protected:
    // The hero is a member, so he already exists here, and he is made after the base class has
    // loaded the level.
    ZonesTest() { Shared<level::PlayerRefSO>().SetObject(&hero); }

    // Gives any body the player's layer and collider. Only the one set in PlayerRefSO is the hero,
    // which lets a test put a stranger in a zone.
    static GameObject& NewBody(Vec3 position) {
        const Prefab body = [](GameObject& self) {
            self.SetLayer(layer::kPlayer);
            self.Add<Collider>({.shape = Shape::Capsule(0.4f, 1.8f), .role = Collider::Role::Body});
        };
        return Instantiate(body, nullptr, position);
    }

    void StandAt(Vec3 position, float seconds) {
        // The hero is set down at once, without walking the way between.
        hero.SetPosition(position);
        RunFor(seconds);
    }

    TriggerFillBar& NewZone() {
        auto& zone = AddStandStillZone(NewObject(), kZero, {});
        zone.OnInteractionComplete.Subscribe(this, [this] { ++completions; });
        return zone;
    }

    GameObject& hero = NewBody(kAway);
    int completions = 0;
};

TEST_F(ZonesTest, AZoneFillsOnlyForAHeroWhoStandsStillAndOnceAVisit) {
    const FillBar& bar = *NewZone().Object().FindInChildren<FillBar>();
    // A stranger with the same layer and collider stands in the zone and must not fill it.
    NewBody(kZero);
    RunFor(0.2f);
    EXPECT_EQ(bar.Fill(), 0);

    StandAt(kZero, 0.5f);
    // The body has nothing that would move it, so it stays at the origin. The zone takes the
    // pressed key itself as a sign that the hero isn't standing still.
    Shared<Input>().SetKeyAxis({1, 0});
    RunFor(0.25f);
    // About a third is filled: moving inside the zone neither completes it nor throws away what
    // was gained.
    EXPECT_NEAR(bar.Fill(), 1.f / 3, 0.05f);

    Shared<Input>().SetKeyAxis({0, 0});
    RunFor(0.6f);
    EXPECT_EQ(completions, 1);
    RunFor(2);
    // Staying on earns nothing more; the hero has to leave and come back for the second completion
    // below.
    EXPECT_EQ(completions, 1);

    StandAt(kAway, 0.1f);
    StandAt(kZero, 0.85f);
    EXPECT_EQ(completions, 2);
}

/// Spots by how far beyond the edge of what is drawn the hero's middle lies.
TEST_F(ZonesTest, ASquareAndAPrizeMeetTheHeroAsSoonAsTheMiddleOfHisRingIsOnWhatIsDrawn) {
    const struct {
        float beyondEdge;
        bool meets;
    } spots[] = {{-0.5f, true}, {0, true}, {kHeroReach - 0.1f, true}, {kHeroReach + 0.1f, false}, {1.5f, false}};
    // The square is 1.9 wide, so its edge lies 0.95 from the middle. A spot of 0 puts the hero at
    // 0.95 from the square's middle and at 1.3 from the prize's.
    const FillBar& bar = *NewZone().Object().FindInChildren<FillBar>();
    constexpr float kSquareEdge = 1.9f / 2;
    constexpr float kPrizeRadius = 1.3f;
    // Opposite the hero's resting place and ten units from the square, so that standing at one
    // touches neither of the others.
    const Vec3 prizeAt = -kAway;
    for (const auto& spot : spots) {
        SCOPED_TRACE(testing::Message() << spot.beyondEdge << " beyond the edge");
        StandAt(-kForward * (kSquareEdge + spot.beyondEdge), 0.2f);
        EXPECT_EQ(bar.Fill() > 0, spot.meets);

        // Emptied for each spot, or a shovel won at an earlier spot would pass for one won here.
        Save().playerItems = InventoryItemsFlags::None;
        Instantiate([](GameObject& self) { ToolPickup(self, InventoryItemsFlags::Shovel); }, nullptr, prizeAt);
        StandAt(prizeAt + kRight * (kPrizeRadius + spot.beyondEdge), 1.5f);
        EXPECT_EQ(Save().playerItems == InventoryItemsFlags::Shovel, spot.meets);
        // A prize out of reach is still lying there and would be met at the next spot.
        if (InventoryItem* left = Find<InventoryItem>()) left->Object().Destroy();
        StandAt(kAway, 0.1f);
    }
}

TEST_F(ZonesTest, AZoneThatPausesTheGameCompletesOnce) {
    Hold pause;
    // Taking the pause from within the completion stops game time at that very moment, while
    // frames go on. The zone must not complete again in them.
    NewZone().OnInteractionComplete.Subscribe(this, [&] { pause = Time::HoldPause(); });
    StandAt(kZero, 1.5f);
    EXPECT_EQ(completions, 1);
}

TEST_F(ZonesTest, AToolFollowsTheHeroWhoTouchedItAndIsOwnedOnArrival) {
    Instantiate([](GameObject& self) { ToolPickup(self, InventoryItemsFlags::Shovel); });
    StandAt(kZero, 0.1f);
    // The hero leaves after the touch, so the tool has to chase him. At 0.8 seconds it is close to
    // him but not yet owned.
    StandAt(kAway, 0.8f);
    EXPECT_TRUE(InventoryHelper::Empty());
    EXPECT_LT(DistanceXZ(Find<InventoryItem>()->Position(), kAway), 1);

    RunFor(0.3f);
    EXPECT_EQ(Save().playerItems, InventoryItemsFlags::Shovel);
    EXPECT_FALSE(Find<InventoryItem>());
}

TEST_F(ZonesTest, TheTicketsMarkerWorksFromItsProgressCountOn) {
    auto& settings = Shared<RvTicketsTutorialSettings>();
    settings.Level = 2;
    const auto progress = [&] {
        // The save is counted up before the event goes out, so that listeners find the new count.
        Save().AddProgress(settings.ProgressStep);
        Shared<ProgressEvent>().Invoke(settings.ProgressStep);
    };
    Instantiate(TicketsSpot);
    progress();
    StandAt(kZero, 0.1f);
    EXPECT_FALSE(UpgradeWatcher::IsBlocked());

    // The hero hasn't moved since the first step. The marker must notice someone already standing
    // on it when the count reaches 2.
    progress();
    RunFor(0.5f);
    EXPECT_TRUE(UpgradeWatcher::IsBlocked());
    EXPECT_FALSE(Find<TicketsTutorialSpot>());
}

TEST_F(ZonesTest, ASmallRewardIsPaidAMomentLaterEvenWhilePaused) {
    // Game time stands still for the whole test, so the payment between 0.4 and 0.6 seconds has to
    // run on a clock that ignores the pause.
    const Hold pause = Time::HoldPause();
    Hud::Of(hero).MoneyReward().Give(15);
    RunFor(0.4f);
    EXPECT_EQ(Save().money(), 0);
    RunFor(0.2f);
    EXPECT_EQ(Save().money(), 15);
}

}  // namespace
}  // namespace scenes
