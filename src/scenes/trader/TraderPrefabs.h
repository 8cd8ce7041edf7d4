#pragma once

#include "scenes/ranch/Ranch.h"

namespace scenes {

/// "Trader": his stop, with the cart on the thing's origin. `key` names his unlock entry; `enter` and `exit` are where
/// he appears and vanishes. It may give `progressOnItem` and `progressOnOrder`.
void AddTraderPrefabs(PrefabCatalogue& prefabs);

}  // namespace scenes
