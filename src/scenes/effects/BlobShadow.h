#pragma once

#include "core/Game.h"

namespace scenes {

/// Adds a child with the shadow that someone has while real ones are switched off. `radii` are across and along.
GameObject& AddBlobShadow(GameObject& parent, Vec2 radii = Vec2(0.55f));

}  // namespace scenes
