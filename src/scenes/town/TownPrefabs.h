#pragma once

#include "scenes/ranch/Ranch.h"

namespace scenes {

/// `TownBuilding`: a lot about 7 wide and 9 deep. Its `name` is one of the tuning's `town`, which gives its stages: up
/// to 25 each of `Plank2` and `Brick` in all. Its `model` is Bank, Chapel or Saloon. Optional: `resident` (a person),
/// `progressOnDrop`, `progressOnBuilt` and `tutorialOnPart`. The player builds from its child "Building spot".
///
/// `Town`: the station, placed on rails that run along x; its train comes from the right. It is bought (see
/// `AddPurchase`) and lists the ids of its `buildings` in the tuning's order. Optional: `progressOnTake` (building name
/// to key), `speedProgress` and `stackProgress`. The player unloads at its children "Plank2 spot" and "Brick spot".
void AddTownPrefabs(PrefabCatalogue& prefabs);

}  // namespace scenes
