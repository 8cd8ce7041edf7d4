/*
 * Fills the catalogue with the farming builders, each under its function's name.
 */
#include "scenes/farming/FarmingPrefabs.h"

namespace scenes {

void AddFarmingPrefabs(PrefabCatalogue& prefabs) {
    prefabs["Field"] = Field;
    prefabs["Factory"] = Factory;
    prefabs["Storage"] = Storage;
}

}  // namespace scenes
