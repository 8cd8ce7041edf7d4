#include "scenes/ranch/Catalogue.h"

namespace scenes {

PrefabCatalogue AllRanchPrefabs() {
    PrefabCatalogue prefabs;
    return prefabs;
}

}  // namespace scenes
