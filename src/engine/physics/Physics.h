#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

struct RayHit {
    Collider* collider = nullptr;
    Vec3 point = kZero;
    Vec3 normal = kUp;
    float distance = 0;
};

/// Questions about the enabled colliders, triggers included, as they stand at this moment.
class Physics {
public:
    static constexpr float kFar = 1000;

    /// The nearest collider that the ray enters.
    static std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = kFar, LayerMask layers = kAllLayers);
    /// Those that touch a shape placed in the world, in the order they were enabled.
    static std::vector<Collider*> Overlap(const Shape& shape, const Pose& pose, LayerMask layers = kAllLayers);
};

}  // namespace engine
