#pragma once

#include "engine/base/NamedEnum.h"

namespace core {

/// One of the hero's tools, or a set of them.
NAMED_ENUM(InventoryItemsFlags, None = 0, Shovel = 1, Pickaxe = 2, Lasso = 4, Pen = 8, FishingRod = 16);

constexpr InventoryItemsFlags operator|(InventoryItemsFlags a, InventoryItemsFlags b) {
    return InventoryItemsFlags(int(a) | int(b));
}

}  // namespace core
