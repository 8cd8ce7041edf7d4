/*
 * Turns a shape and a pose into a Bullet shape, a transform and a world box, then answers overlap
 * and ray questions from those three. Place fills them and the constructor calls it, so the
 * questions always find a form. Both questions first rule out by box what cannot meet, and leave
 * the rest to Bullet's exact tests.
 */
#include "engine/physics/Convex.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>

namespace engine {
namespace {

// The floor for every side, so that Bullet never gets a side of zero, and also the mark by which a
// collapsed shape is known.
constexpr float kSmallestSize = 1e-4f;

float Largest(Vec3 size) {
    return std::max({size.x, size.y, size.z});
}

// A capsule stands along y, and Bullet wants its height without the caps: size (1, 2, 1) gives
// radius 0.5 and height 1. One that is wider than tall gets height 0 and so becomes a ball.
std::shared_ptr<btConvexShape> MakeForm(Shape::Kind kind, Vec3 size, float rounding) {
    // Made with `new`, which Bullet overloads to align its shapes.
    using Owner = std::shared_ptr<btConvexShape>;
    if (kind == Shape::Kind::Box) {
        auto box = Owner(new btBoxShape(ToBullet(size / 2.f)));
        // Bullet keeps the outer size and rounds the box off by its margin, which it measures from the core.
        const float smallest = std::min({size.x, size.y, size.z}) / 2;
        // A margin beyond half the thinnest side would leave the core a negative size.
        if (rounding > 0) box->setMargin(std::min(rounding, smallest));
        return box;
    }
    if (kind == Shape::Kind::Sphere) return Owner(new btSphereShape(Largest(size) / 2));
    const float width = std::max(size.x, size.z);
    return Owner(new btCapsuleShape(width / 2, std::max(size.y - width, 0.f)));
}

}  // namespace

void Convex::Place(const Shape& shape, const Pose& pose) {
    const Vec3 size = glm::max(glm::abs(shape.size * pose.scale), Vec3(kSmallestSize));
    const Vec3 scale = glm::abs(pose.scale);
    const float rounding = shape.rounding * std::min({scale.x, scale.y, scale.z});
    // The first call always makes a form, since _size starts at zero and size never falls below
    // the floor. Later a new pointer means a new form, which Dynamics takes as the sign to rebuild
    // its actor.
    if (size != _size || shape.kind != _kind || rounding != _rounding) _form = MakeForm(shape.kind, size, rounding);
    _size = size;
    _kind = shape.kind;
    _rounding = rounding;

    const Quat& turn = pose.rotation;
    // The centre takes the signed scale, so a mirrored object mirrors its offset, while the size
    // above takes the absolute one.
    const Vec3 center = pose.position + turn * (shape.center * pose.scale);
    _transform = btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(center));

    btVector3 min;
    btVector3 max;
    _form->getAabb(_transform, min, max);
    _box = {FromBullet(min), FromBullet(max)};
}

bool Convex::Touches(const Convex& other) const {
    if (!_box.Overlaps(other._box) || IsCollapsed() || other.IsCollapsed()) return false;
    // The solver measures between the cores of the shapes: a sphere is a point, a capsule a line.
    btGjkEpaSolver2::sResults gap;
    if (!btGjkEpaSolver2::Distance(_form.get(), _transform, other._form.get(), other._transform, {1, 0, 0}, gap)) {
        return true;
    }
    // A sphere's margin is its radius: two of radius 0.5 with centres 0.9 apart touch, for 0.9 is
    // within 0.5 + 0.5.
    return gap.distance <= _form->getMargin() + other._form->getMargin();
}

std::optional<RayHit> Convex::Raycast(const Ray& ray, float maxDistance) const {
    // Only the stretch that can meet the shape is cast, for Bullet's precision falls with the ray's length.
    const float middle = glm::dot(_box.Center() - ray.origin, ray.direction);
    const float reach = Length(_box.Size());
    const float start = std::max(middle - reach, 0.f);
    const float end = std::min(middle + reach, maxDistance);
    // With the box centre 50 ahead and a diagonal of 2, the cast runs from 48 to 52. The stretch
    // is empty when the box lies behind the origin or beyond maxDistance.
    if (start >= end || IsCollapsed() || Distance(ray.At(middle), _box.Center()) > reach) return std::nullopt;

    const btTransform from(btQuaternion::getIdentity(), ToBullet(ray.At(start)));
    const btTransform to(btQuaternion::getIdentity(), ToBullet(ray.At(end)));
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    result.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    btCollisionObject object;
    btCollisionWorld::rayTestSingle(from, to, &object, _form.get(), _transform, result);
    if (!result.hasHit()) return std::nullopt;

    // The fraction counts along the shortened stretch: 0.25 between 48 and 52 is a distance of 49.
    const float distance = Lerp(start, end, result.m_closestHitFraction);
    return RayHit{.point = ray.At(distance), .normal = FromBullet(result.m_hitNormalWorld), .distance = distance};
}

bool Convex::IsCollapsed() const {
    // True only when all three sides are at the floor, so a flat sheet still counts as a shape.
    return Largest(_size) <= kSmallestSize;
}

Pose WorldPoseOf(const GameObject& object) {
    return {object.Position(), object.Rotation(), object.WorldScale()};
}

}  // namespace engine
