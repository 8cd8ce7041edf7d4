#pragma once

#include "core/Game.h"
#include "core/kinds/InventoryItemsFlags.h"
#include "engine/model/Model.h"

namespace engine {
class Collider;
}

namespace scenes {

/// Shows a prize swaying and bobbing over a patch of light. Returns what holds both, which is what pops in and out.
GameObject& AddPrize(GameObject& self, ModelRef model, float scale);
/// The hero takes the prize as soon as the middle of his ring is on its light.
Collider& AddPrizeReach(GameObject& self);
/// The marker that a new player walks into for the free tickets.
void TicketsSpot(GameObject& self);
/// A tool that waits for the player, or is handed over with `InventoryItem::PickUp`.
void ToolPickup(GameObject& self, InventoryItemsFlags tool);

}  // namespace scenes
