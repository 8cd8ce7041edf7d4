#pragma once

#include "core/kinds/ResourceType.h"
#include "engine/model/Model.h"
#include "level/carrying/BackpackController.h"

namespace scenes {

/// One carried item of that kind; empty for a kind without a model. Money is a `Banknote`, gold a `Nugget`.
Prefab ItemPrefab(ResourceType type);
/// The same with a trigger volume, to be picked up from the ground once `SetCanTakeFromGround` is called.
Prefab GroundItemPrefab(ResourceType type, level::BackpackItem::GroundSetup ground = {},
                        std::string progressOnTake = {});
/// For an item class of a feature's own: gives `item` its model, and returns the setup that goes with it.
level::BackpackItem::Setup DressItem(GameObject& item, ResourceType type, ModelRef model = nullptr);
/// The box around one item. An item's object stands at the middle of it.
Vec3 ItemExtent(ResourceType type);

/// Both carry a `MoneyItem`.
void Banknote(GameObject& self);
void FlyingCoin(GameObject& self);

/// Gives a carrier a stack whose lowest item has its middle at a local position of `anchor`: the carrier itself, or a
/// part of its figure. The player's also sways and sparkles.
level::BackpackController& AddStack(GameObject& carrier, GameObject& anchor, Vec3 position,
                                    level::BackpackController::Setup setup = {});

}  // namespace scenes
