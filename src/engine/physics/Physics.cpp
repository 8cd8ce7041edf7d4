/*
 * Answers ray and overlap questions by going through the enabled volumes one by one, bringing each
 * up to date after the layer check.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    // Convex::Raycast reads a dot product with the direction as a distance, which holds only at
    // unit length.
    const Ray unitRay{ray.origin, Normalized(ray.direction)};
    std::optional<RayHit> nearest;
    for (Volume* volume : Shared<PhysicsWorld>().Volumes()) {
        if (!volume->collider.Object().IsIn(layers)) continue;
        volume->Refresh();
        // Each hit shortens the ray for the volumes after it, so a later hit is never farther
        // away.
        if (const auto hit = volume->convex.Raycast(unitRay, nearest ? nearest->distance : maxDistance)) {
            nearest = hit;
            nearest->collider = &volume->collider;
        }
    }
    return nearest;
}

std::vector<Collider*> Physics::Overlap(const Shape& shape, const Pose& pose, LayerMask layers) {
    const Convex probe(shape, pose);
    std::vector<Collider*> touched;
    for (Volume* volume : Shared<PhysicsWorld>().Volumes()) {
        if (!volume->collider.Object().IsIn(layers)) continue;
        volume->Refresh();
        if (volume->convex.Touches(probe)) touched.push_back(&volume->collider);
    }
    return touched;
}

}  // namespace engine
