#pragma once

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include <memory>
#include <optional>

#include "engine/physics/Physics.h"

// Like every header that includes Bullet's, this one is private to the physics folder.
namespace engine {

inline btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}
inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

/// A shape at its place and size in the world.
class Convex {
public:
    Convex(const Shape& shape, const Pose& pose) { Place(shape, pose); }

    void Place(const Shape& shape, const Pose& pose);

    /// Replaced, never changed, when the size does.
    const std::shared_ptr<btConvexShape>& Form() const { return _form; }
    const btTransform& Transform() const { return _transform; }
    const Bounds& Box() const { return _box; }

    /// What is scaled to nothing touches nothing.
    bool Touches(const Convex& other) const;
    std::optional<RayHit> Raycast(const Ray& ray, float maxDistance) const;

private:
    bool IsCollapsed() const;

    std::shared_ptr<btConvexShape> _form;
    btTransform _transform;
    Bounds _box;
    Shape::Kind _kind = Shape::Kind::Box;
    Vec3 _size = kZero;
    float _rounding = 0;
};

Pose WorldPoseOf(const GameObject& object);

}  // namespace engine
