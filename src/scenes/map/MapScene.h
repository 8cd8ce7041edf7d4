#pragma once

#include "core/Game.h"

namespace scenes {

/// Adds the hidden map of `content/map.yaml` to a ranch, with its screens and its button on the HUD.
void BuildMap(GameObject& root);

}  // namespace scenes
