#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace engine {

/// A volume in its object's own space; it moves, turns and scales with the object.
struct Shape {
    enum class Kind { Box, Sphere, Capsule };

    static Shape Box(Vec3 size, Vec3 center = kZero) { return {Kind::Box, size, center}; }
    /// A box whose edges and corners are rounded off to `radius`, within its size: a box of `size - 2 * radius` grown
    /// by `radius` all round.
    static Shape RoundedBox(Vec3 size, float radius, Vec3 center = kZero) { return {Kind::Box, size, center, radius}; }
    static Shape Sphere(float radius, Vec3 center = kZero) { return {Kind::Sphere, Vec3(2 * radius), center}; }
    /// Upright, and standing on the object's origin.
    static Shape Capsule(float radius, float height) {
        return {Kind::Capsule, {2 * radius, height, 2 * radius}, {0, height / 2, 0}};
    }

    Kind kind = Kind::Box;
    Vec3 size = kOne;
    Vec3 center = kZero;
    float rounding = 0;  ///< Of a box.
};

/// Gives an object a volume. Who meets whom:
///  - A `Body` sets off every `Trigger` whose mask holds the body's layer, however either of them got there. The
///    components of both objects get `OnTriggerEnter`, then `OnTriggerStay` in that and every further fixed step,
///    then `OnTriggerExit`. Disabling or destroying either ends the contact without an exit.
///  - A `Solid` stops dynamic rigid bodies, and nothing else: it is obstacles that stop agents.
/// Triggers never meet triggers, and an object never meets itself.
///
///     zone.Add<Collider>({.shape = Shape::Box({2, 2, 2}), .mask = MaskOf(layer::kPlayer)});
///     hero.Add<Collider>({.shape = Shape::Capsule(0.4f, 1.8f), .role = Collider::Role::Body});
class Collider final : public Component {
public:
    enum class Role { Trigger, Body, Solid };

    struct Setup {
        Shape shape;
        Role role = Role::Trigger;
        LayerMask mask = kAllLayers;  ///< The layers it meets: as a trigger, or as the shape of a rigid body.
    };

    explicit Collider(Setup setup);
    ~Collider() override;

    bool IsTrigger() const { return _setup.role == Role::Trigger; }
    LayerMask Mask() const { return _setup.mask; }
    const Shape& GetShape() const { return _setup.shape; }
    void SetShape(const Shape& shape);

    /// The box around it in the world, also while it is disabled.
    Bounds WorldBounds() const;
    bool Contains(Vec3 point) const;

private:
    friend class PhysicsWorld;
    friend class Dynamics;

    int Rank() const override { return rank::kEngine; }
    void OnEnabled() override;
    void OnDisabled() override;

    Setup _setup;
    std::unique_ptr<struct Volume> _volume;  ///< Only while enabled.
};

}  // namespace engine
