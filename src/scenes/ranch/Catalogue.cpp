#include "scenes/ranch/Catalogue.h"

#include "scenes/player/PlayerPrefabs.h"

namespace scenes {

PrefabCatalogue AllRanchPrefabs() {
    PrefabCatalogue prefabs;
    AddPlayerPrefabs(prefabs);
    return prefabs;
}

}  // namespace scenes
