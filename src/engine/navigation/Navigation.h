#pragma once

#include <optional>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

struct NavPath {
    std::vector<Vec3> corners;  ///< From the start to the end, both included.
    bool complete = false;      ///< Otherwise it ends as near to the goal as one can get.

    float Length() const;
};

/// Questions about where agents can walk. A start or a goal off the mesh stands for the mesh point nearest to it.
class Navigation {
public:
    /// The nearest walkable point, if there is one within `maxDistance` on the ground.
    static std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance);
    /// Where a straight walk is blocked; none when the way is clear.
    static std::optional<Vec3> Raycast(Vec3 from, Vec3 to);
    static NavPath FindPath(Vec3 from, Vec3 to);
    /// Whether a walk can end within `tolerance` of `to`, measured on the ground.
    static bool CanReach(Vec3 from, Vec3 to, float tolerance = 0.05f);
};

}  // namespace engine
