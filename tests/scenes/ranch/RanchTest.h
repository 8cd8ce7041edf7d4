#pragma once

#include <fmt/format.h>

#include "core/fillbars/TriggerFillBar.h"
#include "core/inventory/InventoryItem.h"
#include "core/tickets/TicketsTutorial.h"
#include "economy/pits/Pit.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "level/zones/ZoneHighlight.h"
#include "scenes/level/Purchases.h"
#include "support/GameTest.h"

namespace scenes {

/// Seconds; some buildings appear only when the camera has come to look at them.
inline constexpr float kAllCameraShows = 120;

/// In pixels, from the bottom left.
inline std::string Describe(const Rect& area) {
    return fmt::format("({:.0f}, {:.0f})-({:.0f}, {:.0f})", area.min.x, area.min.y, area.max.x, area.max.y);
}

/// The window sizes at which every text has to fit and the HUD's pieces keep apart: upright phones, short and tall,
/// and landscape screens, with tablets and phones of 16 : 10 and 4 : 3 both ways up, and the smallest windows that
/// the game opens, square and a little longer either way.
inline constexpr Vec2 kScreens[] = {{540, 960},  {1080, 2400}, {1280, 720}, {2400, 1080}, {800, 1280}, {1280, 800},
                                    {768, 1024}, {1024, 768},  {540, 540},  {540, 720},   {720, 540}};

/// How many ranches the rules walk: the campaign's and then the grind ranch. The slow rules are tests of one ranch,
/// run once for each, so that they run side by side.
inline constexpr int kRanchesWalked = 6;

/// A label, and every English wording that the game may hand it, or every text that code looks up for it by id.
struct Wordings {
    const Text* label = nullptr;
    std::vector<std::string> english;
    std::vector<std::string> ids;
    std::vector<std::string> arguments;  ///< English wordings, one of which code puts in the text's first placeholder.
    std::string after;                   ///< What code writes after the text.
};

/// The rules that would otherwise stall play silently, and what every built ranch must look like, in four files:
/// RanchTest.cpp (plates, entry and texts), RanchGroundTest.cpp (what stops the hero and where he walks),
/// RanchHudTest.cpp (the HUD, signs and windows on every screen) and RanchGuidesTest.cpp (chests, arrows and markers
/// over what they point at).
class RanchTest : public support::GameTest, public testing::WithParamInterface<int> {
protected:
    /// For a test of one ranch: starts it and has it checked, or skips the test while that ranch is not built.
    void ForThisRanch(const std::function<void(const TuningAssets&)>& check) {
        if (!ForRanch(GetParam(), check)) GTEST_SKIP() << "ranch " << GetParam() << " is not built";
    }

    /// Opens each ranch for the first time and has it checked.
    void BuyEverything() {
        for (level::UpgradePlate* plate : Shared<Scenes>().FindAll<level::UpgradePlate>()) {
            while (plate->HaveUpgrades()) plate->Module().Unlock();
        }
        RunFor(kAllCameraShows);
    }

    /// Has the ranch checked before anything is bought, after each purchase that a plate on show offers, and with
    /// everything bought: what a yard or house looks like at a level between its first and its last counts as well.
    void ForEachStageOfBuying(const std::function<void(const std::string& stage)>& check) {
        RunFor(kAllCameraShows);  // Some buildings show only once the camera has come to them.
        for (int bought = 0;; ++bought) {
            check(fmt::format("after {} purchases", bought));
            const std::vector<level::UpgradePlate*> plates = Shared<Scenes>().FindAll<level::UpgradePlate>();
            const auto onSale = std::ranges::find_if(plates, [](const level::UpgradePlate* plate) {
                const Collider* tag = plate->Object().FindInChildren<Collider>();
                return plate->HaveUpgrades() && tag && tag->IsActiveAndEnabled();
            });
            if (onSale == plates.end()) break;
            (*onSale)->Module().Unlock();
            RunFor(6);
        }
        BuyEverything();
        check("with everything bought");
    }

    /// The triggers that the hero sets off, of every square and spot on the ground that he can step on now.
    static std::vector<const Collider*> ActiveCards() {
        std::vector<const Collider*> cards;
        const auto add = [&](const Component* owner) {
            for (const Component* part : owner->Object().Components()) {
                const auto* trigger = dynamic_cast<const Collider*>(part);
                if (trigger && trigger->IsTrigger() && trigger->IsActiveAndEnabled() && Hero().IsIn(trigger->Mask())) {
                    cards.push_back(trigger);
                }
            }
        };
        const Scenes& scenes = Shared<Scenes>();
        for (const auto* zone : scenes.FindAll<level::ZoneHighlight>()) add(zone);
        for (const auto* plate : scenes.FindAll<level::ActivationPlate>()) add(plate);
        for (const auto* zone : scenes.FindAll<TriggerFillBar>()) add(zone);
        for (const auto* spot : scenes.FindAll<TicketsTutorialSpot>()) add(spot);
        for (const auto* prize : scenes.FindAll<InventoryItem>()) add(prize);
        for (const auto* pit : scenes.FindAll<economy::Pit>()) add(pit);
        return cards;
    }

    static float GapXZ(const Bounds& a, const Bounds& b) {
        const float x = std::max({a.min.x - b.max.x, b.min.x - a.max.x, 0.f});
        const float z = std::max({a.min.z - b.max.z, b.min.z - a.max.z, 0.f});
        return std::hypot(x, z);
    }

    static void ExpectReachable(const GameObject& point, float tolerance) {
        const Vec3 position = point.Position();
        EXPECT_TRUE(Navigation::CanReach(Hero().Position(), position, tolerance))
            << point.Path() << " at " << position.x << ", " << position.z;
    }
};

}  // namespace scenes
