#pragma once

#include "art/goods/Goods.h"
#include "art/people/People.h"
#include "core/Game.h"
#include "core/kinds/InventoryItemsFlags.h"
#include "core/kinds/ResourceType.h"
#include "engine/ui/Sprite.h"

namespace scenes {

// Each picture is drawn once, when it is first shown.

Sprite GoodIcon(art::Good good);
Sprite ResourceIcon(ResourceType type);
Sprite ToolIcon(InventoryItemsFlags tool);
/// The face of someone on the ranch.
Sprite PersonIcon(art::Person person);

/// What one item of that kind looks like.
ModelRef ResourceModel(ResourceType type);
ModelRef ToolModel(InventoryItemsFlags tool);

/// Enters every kind in `Shared<AllResourcesData>()`, with its icon and the item prefab that `itemOf` gives for it.
void FillResourceCatalogue(const std::function<Prefab(ResourceType)>& itemOf);

}  // namespace scenes
