#pragma once

#include "scenes/ranch/Ranch.h"

namespace scenes {

/// `House`: the player's. It is a purchase with a `key` but no price: its site and its planks appear when the key's
/// condition holds. The entry may give `tutorialOnBuilt`, `tutorialOnTake` and the keys of `AddPileReports`.
///
/// `TrashCan`: with its zone in front. It refuses the kinds listed under `keeps`.
void AddHomesteadPrefabs(PrefabCatalogue& prefabs);

}  // namespace scenes
