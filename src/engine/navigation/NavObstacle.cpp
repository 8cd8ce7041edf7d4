#include "engine/navigation/NavObstacle.h"

#include <algorithm>

#include "engine/navigation/NavWorld.h"

namespace engine {

void NavObstacle::OnEnabled() {
    Shared<NavWorld>().Add(*this);
}

void NavObstacle::OnDisabled() {
    Shared<NavWorld>().Remove(*this);
}

float NavObstacle::DistanceTo(Vec3 point) const {
    const Footprint footprint = Measure();
    const Vec2 offset(point.x - footprint.center.x, point.z - footprint.center.z);
    const Vec2 forward(-footprint.right.y, footprint.right.x);
    const Vec2 along(glm::dot(offset, footprint.right), glm::dot(offset, forward));
    const Vec2 beyond = glm::max(glm::abs(along) - footprint.halfSize, Vec2(0));
    return std::max(glm::length(beyond) - footprint.radius, 0.f);
}

NavObstacle::Footprint NavObstacle::Measure() const {
    const Vec3 scale = glm::abs(Object().WorldScale());
    Footprint footprint{.center = Object().ToWorld({_setup.center.x, 0, _setup.center.y})};
    if (_setup.radius > 0) {
        footprint.radius = _setup.radius * std::max(scale.x, scale.z);
        return footprint;
    }
    if (const Vec3 right = Normalized(Flat(Object().Right())); right != kZero) footprint.right = {right.x, right.z};
    footprint.halfSize = _setup.size * Vec2(scale.x, scale.z) / 2.f;
    return footprint;
}

}  // namespace engine
