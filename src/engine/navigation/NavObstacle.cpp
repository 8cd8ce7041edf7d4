/*
 * Works out what ground an obstacle covers and enters it with the shared `NavWorld` while it is
 * enabled. `Measure` turns the setup and the object's present pose into a `Footprint`, from which
 * distances and outlines are derived. A footprint has either half sizes or a radius, the other
 * being 0, so one formula can serve both shapes.
 */
#include "engine/navigation/NavObstacle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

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
    // With half sizes of (1, 1), a point at (4, 5) along the box's axes is (3, 4) beyond it, so 5
    // away.
    const Vec2 beyond = glm::max(glm::abs(along) - footprint.halfSize, Vec2(0));
    return std::max(glm::length(beyond) - footprint.radius, 0.f);
}

Outline NavObstacle::Footprint::ToOutline(int sides) const {
    const Vec2 middle(center.x, center.z);
    Outline outline;
    if (radius > 0) {
        // The corners lie outside the circle so that the sides touch it: 16 sides put them at
        // about 1.02 times the radius.
        const float step = 2 * std::numbers::pi_v<float> / float(sides), outer = radius / std::cos(step / 2);
        for (int i = 0; i < sides; ++i) {
            outline.push_back(middle + outer * Vec2(std::cos(step * float(i)), std::sin(step * float(i))));
        }
        return outline;
    }
    const Vec2 along = right * halfSize.x, across = Vec2(-right.y, right.x) * halfSize.y;
    return {middle - along - across, middle + along - across, middle + along + across, middle - along + across};
}

NavObstacle::Footprint NavObstacle::Measure() const {
    const Vec3 scale = glm::abs(Object().WorldScale());
    Footprint footprint{.center = Object().ToWorld({_setup.center.x, 0, _setup.center.y}),
                        .widerOnly = _setup.widerOnly};
    if (_setup.radius > 0) {
        footprint.radius = _setup.radius * std::max(scale.x, scale.z);
        return footprint;
    }
    // An object whose x axis points straight up or down has no heading on the ground and keeps the
    // default one.
    if (const Vec3 right = Normalized(Flat(Object().Right())); right != kZero) footprint.right = {right.x, right.z};
    footprint.halfSize = _setup.size * Vec2(scale.x, scale.z) / 2.f;
    return footprint;
}

}  // namespace engine
