#pragma once

#include "core/Game.h"

namespace core {

enum class InventoryItemsFlags : int;

/// The player's tools, which are saved and never lost, and the one used last.
class InventoryHelper {
public:
    /// For several tools at once: whether any of them is owned.
    static bool HasItem(InventoryItemsFlags item);
    static bool Empty() { return ItemsAmount() == 0; }
    static int ItemsAmount();
    static InventoryItemsFlags LastUsedItem();

    /// Gaining a tool also counts as using it.
    static void PickUpItem(InventoryItemsFlags item);
    static void OnItemUsed(InventoryItemsFlags item);

    static Event<InventoryItemsFlags>& ItemPicked();
    static Event<InventoryItemsFlags>& ItemUsed();
};

}  // namespace core
