#pragma once

#include <optional>

#include "engine/ui/Sprite.h"
#include "level/plates/ActivationPlate.h"
#include "level/plates/UpgradeModule.h"
#include "level/plates/UpgradePlate.h"
#include "scenes/ranch/Ranch.h"

namespace scenes {

namespace ui {
struct PlateParts;
}

inline constexpr float kPlateSize = 2.7f;

/// What a prefab says about buying its thing.
struct PurchasePlan {
    Sprite icon;
    Vec3 plateAt = kZero;                ///< In the thing's own space.
    std::optional<Vec3> upgradePlateAt;  ///< Where the plate goes once the thing stands on its first place.
    /// Children of the thing. Those still hidden at the start are not created until they are shown, and their static
    /// models then pop in.
    level::UpgradeModule::Objects showOnUnlock;
    level::UpgradeModule::Objects hideOnUnlock;
    level::UpgradeModule::Objects showOnCondition;  ///< Besides the plate.
    level::UpgradeModule::Objects hideOnCondition;
    bool hasPlate = true;  ///< Without one, whoever owns the module calls its `Unlock`.
};

/// Makes a thing purchasable: adds its module to `self`, and below it the plate and the two cameras.
///
///     GameObject& built = self.AddChild("Built");
///     UpgradePlate& plate = *AddPurchase(self, thing, ranch, {.icon = icon, .showOnUnlock = {built}}).Plate();
///
/// The entry gives `key`, and may give `plateAt` and `upgradePlateAt` in place of the plan's, `conditionCamera: false`,
/// `buyCamera: false`, `conditionDelay` (seconds) with `conditionDelayAt` (a count), and `tutorialOnBuy` (a step name).
level::UpgradeModule& AddPurchase(GameObject& self, const ContentNode& thing, Ranch& ranch, PurchasePlan plan);

/// A plate without a price, such as the one that opens the hero's upgrades. `title` is a text id, or empty.
level::ActivationPlate& AddActivationPlate(GameObject& parent, Vec3 position, Sprite icon,
                                           const std::string& title = {}, float size = kPlateSize);

/// For a plate with a sign of its own: an object that lies square to the ranch, so that it reads well whichever way its
/// thing faces, and the step that makes it a plate once the sign is on it.
GameObject& AddTag(GameObject& parent, Vec3 position);
level::ActivationPlate& MakeActivatable(GameObject& tag, const ui::PlateParts& sign, float size);

/// A child that, while it is active, has the camera look at `target` from the usual angle. It starts inactive.
GameObject& AddShowCamera(GameObject& parent, GameObject& target, float distance = 32);

}  // namespace scenes
