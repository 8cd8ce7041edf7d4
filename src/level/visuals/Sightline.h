#pragma once

#include "core/Game.h"

namespace engine {
class Camera;
}  // namespace engine

namespace level {

/// Whether something that stays where it was built, such as a house, a mill or a stall, stands between `camera` and
/// `point`: the line of sight runs through the box round its model as built. What stands round the point itself hides
/// nothing, and neither does the ranch's ground and scenery, drawn as one piece round everything.
bool IsHiddenFrom(const Camera& camera, Vec3 point);

}  // namespace level
