#pragma once

#include "engine/ui/Sprite.h"
#include "level/piles/Warehouse.h"
#include "level/zones/FactoryZones.h"
#include "level/zones/FillBarInteractable.h"

namespace scenes {

inline constexpr float kZoneSize = 1.7f;

struct PilePlan {
    ResourceType type{};
    std::string id;  ///< From `Ranch::ClaimSaveId`; empty for a pile that is not saved.
    int capacity = 30;
    int columns = 3;  ///< Along x.
    int rows = 2;
    int visibleLayers = 5;
    bool onPallet = true;  ///< Otherwise the goods lie on the pile's origin, such as a counter top.
    bool hasMaxSign = true;
    Handle<GameObject> point;  ///< Where workers come to.
};

/// A pile with the middle of its base at a local position. The usual one is about 2 wide and 1.4 deep.
level::Warehouse& AddPile(GameObject& parent, Vec3 position, const PilePlan& plan);
/// For a pile class of a feature's own: gives `pile` its pallet and grid, and returns the setup that goes with them.
level::Warehouse::Setup LayOutPile(GameObject& pile, const PilePlan& plan);
/// The sign that pulses `height` above a pile while it is full.
void AddMaxSign(level::Warehouse& pile, float height);
/// The same sign, always shown, for an owner with its own idea of full.
GameObject& AddMaxLabel(GameObject& parent, Vec3 position);

/// A dashed square that lights up under the player, with a trigger for every carrier: the object for a zone class.
GameObject& AddZone(GameObject& parent, Vec3 position, Sprite icon, float size = kZoneSize);
/// Both show the icon of the pile's goods. `tutorialOnTake` is the step that each item taken counts for.
level::FactoryDrop& AddDropZone(GameObject& parent, Vec3 position, level::BaseWarehouse& pile, float size = kZoneSize);
level::FactoryTake& AddTakeZone(GameObject& parent, Vec3 position, level::BaseWarehouse& pile,
                                std::string tutorialOnTake = {}, float size = kZoneSize);

/// Adds the component to `self`, with a ring round `icon` floating at a local position; a plain bar without an icon.
level::FillBarInteractable& AddFillBarInteractable(GameObject& self, Vec3 barPosition, Sprite icon = {},
                                                   float duration = 0.75f);

}  // namespace scenes
