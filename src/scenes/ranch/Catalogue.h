#pragma once

#include "scenes/ranch/Ranch.h"

namespace scenes {

/// Every prefab that a ranch's layout can name.
PrefabCatalogue AllRanchPrefabs();

}  // namespace scenes
