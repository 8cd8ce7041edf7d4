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
