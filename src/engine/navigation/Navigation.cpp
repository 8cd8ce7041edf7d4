/*
 * Answers each question by having the shared NavWorld locate the start, which gives a mesh for the
 * wanted clearance and a spot on it, and then asking that mesh. Where there is no mesh, each has
 * its own fallback.
 */
#include "engine/navigation/Navigation.h"

#include "engine/navigation/NavWorld.h"

namespace engine {

float NavPath::Length() const {
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1], corners[i]);
    return length;
}

std::optional<Vec3> Navigation::SamplePosition(Vec3 point, float maxDistance, float clearance) {
    const auto [mesh, spot] = Shared<NavWorld>().Locate(point, maxDistance, clearance);
    return mesh ? std::optional(spot.position) : std::nullopt;
}

std::optional<Vec3> Navigation::Raycast(Vec3 from, Vec3 to, float clearance) {
    const auto [mesh, start] = Shared<NavWorld>().Locate(from, NavWorld::kAnyDistance, clearance);
    return mesh ? mesh->Raycast(start, to) : std::nullopt;
}

NavPath Navigation::FindPath(Vec3 from, Vec3 to, float clearance) {
    const auto [mesh, start] = Shared<NavWorld>().Locate(from, NavWorld::kAnyDistance, clearance);
    // Without a surface the path is straight and complete at the start's height: from (0, 1, 0) to
    // (3, 5, 4) it ends at (3, 1, 4).
    return mesh ? mesh->FindPath(start, to) : NavPath{{from, {to.x, from.y, to.z}}, true};
}

bool Navigation::CanReach(Vec3 from, Vec3 to, float tolerance, float clearance) {
    // Relies on every path having at least one corner, as `back()` of none is undefined.
    return DistanceXZ(FindPath(from, to, clearance).corners.back(), to) <= tolerance;
}

}  // namespace engine
