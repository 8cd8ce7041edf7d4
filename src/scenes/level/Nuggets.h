#pragma once

#include "level/nuggets/GoldenNugget.h"

namespace scenes {

/// A `GoldenNugget` on its `PhysicBackpackItem`. It lies still until the item is thrown or given its physics.
void Nugget(GameObject& self);

}  // namespace scenes
