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

/// Questions about where agents can walk. A start or a goal off the mesh stands for the mesh point nearest to it. Each
/// is asked for agents of one clearance (`NavAgent::Clearance`); 0 stands for the surface's own.
class Navigation {
public:
    /// The nearest walkable point, if there is one within `maxDistance` on the ground.
    static std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance, float clearance = 0);
    /// Where a straight walk is blocked; none when the way is clear.
    static std::optional<Vec3> Raycast(Vec3 from, Vec3 to, float clearance = 0);
    static NavPath FindPath(Vec3 from, Vec3 to, float clearance = 0);
    /// Whether a walk can end within `tolerance` of `to`, measured on the ground.
    static bool CanReach(Vec3 from, Vec3 to, float tolerance = 0.05f, float clearance = 0);
};

}  // namespace engine
