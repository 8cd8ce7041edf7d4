#pragma once

#include "scenes/ranch/Ranch.h"

namespace scenes {

/// `Player`: the cowboy with his stack, the camera that follows him and the joystick.
void AddPlayerPrefabs(PrefabCatalogue& prefabs);

}  // namespace scenes
