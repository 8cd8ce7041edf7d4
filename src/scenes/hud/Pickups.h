#pragma once

#include "core/Game.h"
#include "core/kinds/InventoryItemsFlags.h"

namespace scenes {

/// The marker that a new player walks into for the free tickets.
void TicketsSpot(GameObject& self);
/// A tool that waits for the player, or is handed over with `InventoryItem::PickUp`.
void ToolPickup(GameObject& self, InventoryItemsFlags tool);

}  // namespace scenes
