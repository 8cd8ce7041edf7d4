#pragma once

#include "core/Game.h"

namespace engine {
class Camera;
}  // namespace engine

namespace level {

/// Whether something that stays where it was built, such as a house, a mill or a stall, stands between `camera` and
/// `point`: the line of sight runs through the box round its model as built. The ranch's ground and scenery hide
/// nothing.
bool IsHiddenFrom(const Camera& camera, Vec3 point);

}  // namespace level
