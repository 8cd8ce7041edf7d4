#pragma once

#include "scenes/ranch/Ranch.h"

namespace scenes {

/// `Fish`: a school in an oval of water of that `size`, which the land provides. It may give `amount`.
///
/// `Dam`: a dry pond of that `size` with a rockfall at its back. The plate in front appears `after` a key, or from the
/// start without one, and raises `key`. It may give the `amount` of fish.
void AddWaterPrefabs(PrefabCatalogue& prefabs);

}  // namespace scenes
