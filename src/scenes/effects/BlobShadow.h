#pragma once

#include "core/Game.h"

namespace scenes {

inline constexpr Vec2 kFourLeggedBlob{0.7f, 1.2f};

/// Adds a child with the shadow that someone has while real ones are switched off. `radii` are across and along.
GameObject& AddBlobShadow(GameObject& parent, Vec2 radii = Vec2(0.55f));

}  // namespace scenes
