/*
 * Plays the opening of the ranch at level 2 with a simulated hand, from the first field to the
 * first sale, and checks how the HUD fades over things on the ground. Tests either Arrive on a
 * fresh save and play on through PlayToTheFirstSale, or start from a save with progress already
 * set. The fading tests use OpenTheMillsPlate for a plate that stays put, BringUnder to move the
 * view until the plate lies beneath a piece of the HUD, and Opacity to read the result.
 */
#include <fmt/format.h>

#include "animals/HerdTest.h"
#include "core/inventory/InventoryViews.h"
#include "core/widgets/FeedbackBanner.h"
#include "economy/fields/FarmPlowCar.h"
#include "economy/fields/GardenGrid.h"
#include "economy/market/Customer.h"
#include "economy/market/MarketController.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "level/carrying/BackpackController.h"
#include "level/carrying/BackpackItem.h"
#include "level/visuals/PlainSight.h"
#include "meta/settings/SettingsPanel.h"
#include "progression/guides/HintLine.h"
#include "units/bandits/Bandit.h"

namespace scenes {
namespace {

using economy::GardenGrid;
using level::GiveWayToGround;

/// Game seconds that a newcomer may look round Oklahoma before he sets about its first sale.
constexpr float kNewcomerLooksRound = 10 * 60;
/// The alpha below which a piece of the HUD lets the ranch show through.
constexpr float kSeeThrough = 0.5f;

// Puts a world point into the screen coordinates that ScreenArea uses, so that the two can be
// compared.
Vec2 Seen(Vec3 point) {
    return Vec2(Camera::Main().WorldToScreen(point));
}

/// How much of a piece of the HUD shows, as its groups fade it.
float Opacity(const GameObject& piece) {
    float alpha = 1;
    // Starts at the piece itself and climbs to the root, since a group on any ancestor fades it
    // too. A group at 0.5 inside one at 0.8 gives 0.4; with no group at all the result stays 1.
    for (const GameObject* at = &piece; at; at = at->Parent()) {
        if (const CanvasGroup* group = at->Find<CanvasGroup>()) alpha *= group->Alpha();
    }
    return alpha;
}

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
        // The target is read afresh for each push because it moves on as the car works. The limit
        // of 900 pushes ends the loop even if the car never finishes.
        for (int frame = 0; frame < 900 && car.IsUsing(); ++frame) {
            hands.Push(Normalized(car.TargetPoint() - car.Position()));
        }
        hands.Lift();
        // One round per cell at most. Each round asks for a plowed cell from where the hero now
        // stands, and the loop ends early once nothing is left to sow.
        for (int round = 0; round < Count(field.GetCells()) && field.CanSow(); ++round) {
            StandAt(field.GetPlowedCell(Hero().Position())->Object(), 1.2f);
        }
    }

    /// Walks the hero to where the camera shows `point` under `share` of `piece`, as near as he can get.
    void BringUnder(Vec3 point, const UiRect& piece, Vec2 share = Vec2(0.5f)) {
        // Each round measures what error is left and corrects it, as the hero may be stopped short
        // of his goal and the camera only follows him afterwards.
        for (int round = 0; round < 3; ++round) {
            const Ray ray = Camera::Main().ScreenToRay(piece.ScreenArea().At(share));
            // The point where the ray meets the ground at height 0. From a height of 20 with a
            // downward slope of -0.8, that is 25 along the ray.
            const Vec3 under = ray.At(-ray.origin.y / ray.direction.y);
            // The camera moves with the hero, so he walks by the offset still missing. If the
            // point is at (10, 4) and the ground under the piece at (7, 9), he goes 3 along x and
            // -5 along z.
            const Vec3 goal = Hero().Position() + Flat(point - under);
            std::ignore = hands.WalkTo([goal] { return goal; }, 0.2f, 20);
            RunFor(1);  // The camera catches up.
        }
    }

    /// With two tools in the tool bar, so that it opens, and nothing to pay for the mill's plate with, so that the
    /// plate stays.
    GameObject& OpenTheMillsPlate() {
        guided = true;
        Start([] {
            SaveFile::Instance().level = 2;
            SaveFile::Instance().CreateCachedLevelData();
            SaveFile::Instance().playerItems = InventoryItemsFlags::Shovel | InventoryItemsFlags::Pickaxe;
            SetProgress("CornGarden Upgrade", 1);
        });
        RunFor(12);
        SetMoney(0);
        return Thing("UpgradePlate Corn Factory Upgrade").Child("Activation plate");
    }

    // The order matters: the field gives the corn that the mill turns into flour, and the market
    // needs both. The last walk, to the takings, ends the sale.
    void PlayToTheFirstSale() {
        Buy("CornGarden Upgrade");
        GardenGrid& field = The<GardenGrid>(Thing("corn1"));
        PlowAndSow(field);
        Buy("Corn Factory Upgrade");
        RunFor(16);
        // A stack that fills up before 8 cobs leaves the quest short after one trip, so a second
        // is allowed; it is skipped when the first brought all 8.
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
        // Asked again before every stop, since each stop may change the stack. Harvesting ends at
        // `amount` cobs in the stack, counting those he already carried, or when nothing more
        // fits.
        const auto wantsMore = [&] { return stack.CanAdd() && stack.GetAmount(ResourceType::Corn) < amount; };
        for (const auto& cell : field.GetCells()) {
            if (wantsMore()) StandAt(cell->Object(), 1.2f);
        }
        // A cob knocked loose by a full stack may roll off its patch; a player walks over to it.
        std::vector<Handle<level::BackpackItem>> loose;
        // The cobs are gathered first and kept as handles, because one may be picked up or vanish
        // while he walks to another. Each is checked again before he goes.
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
    // These 600 seconds come on top of the 12 that Arrive runs, and all of them pass before the
    // first purchase.
    RunFor(kNewcomerLooksRound);
    PlayToTheFirstSale();
    ASSERT_TRUE(RunUntil([] { return Progress("QuestTakeMoney") > 0; }, 60));
    EXPECT_TRUE(Shared<Scenes>().FindAll<units::Bandit>().empty());
    EXPECT_GT(SaveFile::Instance().banditsDelay(), 0) << "the first raid is still counting down";
}

/// The pieces along the bottom give way to whatever lies under them; the quest panel along the top, which says what to
/// do, only to what lies near the hero, and the plate under it lies far up the screen from him.
TEST_F(OklahomaTest, TheToolBarAndTheFeedbackBannerLetTheMillsPlateShowThroughWhileTheQuestPanelStaysToBeRead) {
    GameObject& plate = OpenTheMillsPlate();
    const GameObject& tools = The<InventoryView>().Object();
    const GameObject& quest = Thing("Quest panel");
    The<FeedbackBanner>().Show();
    RunFor(4);
    const GameObject& feedback = Thing("Feedback banner");
    // A plate that the camera does not see at all counts as not under the piece.
    const auto isUnder = [&](const GameObject& piece) {
        const std::optional<Rect> seen = The<level::PlainSight>(plate).SeenBy(Camera::Main());
        return seen && seen->Overlaps(piece.Get<UiRect>().ScreenArea());
    };
    // Upright, tall and wide screens, as the layout and the view of the ground differ between
    // them.
    for (const Vec2& screen : {Vec2(540, 960), Vec2(1080, 2400), Vec2(1280, 720)}) {
        Shared<Input>().SetScreenSize(screen);
        for (const GameObject* piece : {&tools, &quest, &feedback}) {
            SCOPED_TRACE(fmt::format("{} on {}x{}", piece->Name(), screen.x, screen.y));
            // Standing on the plate again takes it out from under the last piece, so every piece
            // starts its turn fully shown.
            WalkTo(plate);
            RunFor(1);
            ASSERT_TRUE(plate.IsActive() && piece->IsActive());
            EXPECT_FALSE(isUnder(*piece));
            EXPECT_GT(Opacity(*piece), 0.99f) << "the plate is under the hero, clear of it";

            // Its middle just beyond the far corner, where the ground under the piece lies furthest from the hero.
            BringUnder(plate.Position(), piece->Get<UiRect>(), {-0.2f, 1.3f});
            // The aim lies outside the piece, so only the plate's own extent makes them overlap.
            // Without this check a missed aim would make the opacity below meaningless.
            ASSERT_TRUE(isUnder(*piece));
            if (piece == &quest) {
                // Were the plate near the hero, the panel would be expected to give way, so the
                // distance has to be shown along with the opacity.
                EXPECT_GT(DistanceXZ(plate.Position(), Hero().Position()), GiveWayToGround::kNearHero);
                EXPECT_GT(Opacity(*piece), 0.99f);
            } else {
                EXPECT_LT(Opacity(*piece), kSeeThrough);
            }
            EXPECT_TRUE(piece->IsActive()) << "it only fades";
        }
    }
}

TEST_F(OklahomaTest, AButtonFadedOverThePlateLetsADragThereWalkTheHeroAndTakesTapsAgainOnceItIsBack) {
    GameObject& plate = OpenTheMillsPlate();
    Button& toolBar = *The<InventoryView>().Object().FindInChildren<Button>();
    int clicks = 0;
    // The counter runs through the whole test: it must stay 0 after the drag and reach 1 with the
    // single tap at the end.
    toolBar.OnClick.Subscribe(this, [&clicks] { ++clicks; });
    const UiRect& face = toolBar.Object().Get<UiRect>();

    BringUnder(plate.Position(), face, {-0.2f, 1.3f});
    // The drag has to begin while the button is faded below this limit, or it would be an ordinary
    // press on a solid button.
    ASSERT_LT(Opacity(toolBar.Object()), GiveWayToGround::kLegible);
    EXPECT_FALSE(toolBar.IsReachable());
    const Vec3 start = Hero().Position();
    Shared<Input>().Press(face.ScreenPoint());
    for (int frame = 1; frame <= 60; ++frame) {
        // The finger moves by 2 a frame, up to 120 from where it pressed, so this is plainly a
        // drag and not a tap.
        Shared<Input>().Drag(face.ScreenPoint() + Vec2(0, -2.f * float(frame)));
        RunFor(tools::Hands::kFrame);
    }
    Shared<Input>().Release();
    RunFor(0.5f);
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(DistanceXZ(Hero().Position(), start), 1) << "the drag walks the hero";

    // Back on the plate, the hero has it at his feet and no longer under the button, which gets a
    // second to return.
    WalkTo(plate);
    RunFor(1);
    ASSERT_GT(Opacity(toolBar.Object()), 0.99f);
    EXPECT_TRUE(hands.Tap(toolBar, 1));
    EXPECT_EQ(clicks, 1) << "a tap reaches it once it is back";
}

TEST_F(OklahomaTest, TheGearOverAPlateFarUpTheScreenStaysSolidAndTakesATap) {
    GameObject& plate = OpenTheMillsPlate();
    Button& gear = The<meta::SettingsPanel>().OpenButton();
    BringUnder(plate.Position(), gear.Object().Get<UiRect>(), {-0.2f, 1.3f});
    // Proves the overlap first; a gear with nothing behind it would stay solid anyway.
    ASSERT_TRUE(
        The<level::PlainSight>(plate).SeenBy(Camera::Main())->Overlaps(gear.Object().Get<UiRect>().ScreenArea()));
    EXPECT_GT(DistanceXZ(plate.Position(), Hero().Position()), GiveWayToGround::kNearHero);
    EXPECT_GT(Opacity(gear.Object()), 0.99f);
    int clicks = 0;
    gear.OnClick.Subscribe(this, [&clicks] { ++clicks; });
    EXPECT_TRUE(hands.Tap(gear, 1));
    EXPECT_EQ(clicks, 1);
}

TEST_F(OklahomaTest, TheHintLetsTheCustomersAtTheMarketShowThroughWhileTheHeroServesThem) {
    guided = true;
    Start([] {
        SaveFile::Instance().level = 2;
        SaveFile::Instance().CreateCachedLevelData();
        for (const char* key : {"CornGarden Upgrade", "Corn Factory Upgrade", "Market Open Progress"}) {
            SetProgress(key, 1);
        }
        SaveFile::Instance().quest() = "QuestHirePlowman";
    });
    Shared<Input>().SetScreenSize({1280, 720});  // Where the head of the queue stands lowest.
    RunFor(12);
    SetMoney(0);
    WalkTo(Thing("market").Child("FlourBag drop"));
    const progression::HintLine& hint = The<progression::HintLine>();
    const auto& customers = The<economy::MarketController>().Customers();
    const auto isACustomerUnderTheHint = [&] {
        // The area is that of the label's parent, the same object whose opacity is measured at the
        // end.
        const Rect note = hint.Label()->Object().Parent()->Get<UiRect>().ScreenArea();
        return std::ranges::any_of(customers, [&](const Handle<economy::Customer>& customer) {
            return customer && note.Contains(Seen(customer->Position()));
        });
    };
    // Both must hold at the same moment: a hint with text in it and a customer whose position
    // falls inside it. Customers come and go, hence the wait.
    ASSERT_TRUE(RunUntil([&] { return !hint.Hint().empty() && isACustomerUnderTheHint(); }, 30));
    // Gives the fade time to run before the alpha is read.
    RunFor(0.5f);
    EXPECT_LT(Opacity(*hint.Label()->Object().Parent()), kSeeThrough);
}

// Arrive buys nothing, so no yard stands here that could supply these goods, and an order for them
// could not be met.
TEST_F(OklahomaTest, AMarketWithoutAYardOrdersNeitherWoolNorMeat) {
    Arrive();
    const economy::MarketController& market = The<economy::MarketController>();
    for (const ResourceType goods : {ResourceType::Wool, ResourceType::Meat, ResourceType::SheepMeat}) {
        EXPECT_FALSE(market.CanOrderItem(goods)) << NameOf(goods);
    }
}

}  // namespace
}  // namespace scenes
