/*
 * Keeps a volume in the shared PhysicsWorld for as long as the collider is enabled, while
 * questions about its shape are worked out afresh from the object's pose.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider::Collider(Setup setup) : _setup(setup) {}

// Defined here because destroying the `unique_ptr` needs the complete `Volume`.
Collider::~Collider() = default;

void Collider::SetShape(const Shape& shape) {
    _setup.shape = shape;
    if (_volume) _volume->Reshape();
}

Bounds Collider::WorldBounds() const {
    return Convex(_setup.shape, WorldPoseOf(Object())).Box();
}

bool Collider::Contains(Vec3 point) const {
    constexpr float kPointRadius = 1e-3f;
    // The point is tested as a tiny ball, so one just outside the surface may count as inside.
    return Convex(_setup.shape, WorldPoseOf(Object())).Touches({Shape::Sphere(kPointRadius), {.position = point}});
}

void Collider::OnEnabled() {
    _volume = Shared<PhysicsWorld>().Add(*this);
}

void Collider::OnDisabled() {
    // Must come before the reset, since it is handed the volume itself.
    Shared<PhysicsWorld>().Remove(*_volume);
    _volume.reset();
}

}  // namespace engine
