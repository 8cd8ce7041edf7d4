#pragma once

#include "engine/ui/Sprite.h"
#include "scenes/ranch/Ranch.h"

namespace core {
struct BuildingReceiptsSO;
}

namespace economy {
class BuildingsManager;
class Train;
}  // namespace economy

// What the town's prefabs are made of.

namespace scenes {

Sprite TrainIcon();
Sprite TownsfolkIcon();

void TownBuildingPrefab(GameObject& self, const ContentNode& thing, Ranch& ranch);
/// Adds the status overlay and the population counter to the HUD, and returns what holds both.
GameObject& AddTownHud(GameObject& town, economy::Train& train, economy::BuildingsManager& manager,
                       const BuildingReceiptsSO& receipts);

}  // namespace scenes
