#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace engine {

enum class ForceMode {
    Force,           ///< Pushes for the length of one fixed step.
    Impulse,         ///< At once; the heavier the body, the less it gives way.
    VelocityChange,  ///< At once, whatever the mass.
};

/// Lets an object fall, tumble and come to rest. Its shape is the first collider on the object that is no trigger.
/// It bumps into solid colliders and other dynamic bodies, and both objects then get `OnCollisionEnter`. There is no
/// ground unless the scene has a solid one. A kinematic body is left to whoever moves it, and costs nothing.
class RigidBody final : public Component {
public:
    struct Setup {
        float mass = 1;
        bool kinematic = false;
        bool gravity = true;
        bool upright = false;  ///< Bumps never turn it.
        float drag = 0;        ///< The share of its speed that it loses in a second, 0..1.
        float angularDrag = 0.5f;
        float friction = 0.7f;
        float bounce = 0.2f;
    };

    explicit RigidBody(Setup setup);
    ~RigidBody() override;

    bool IsKinematic() const { return _setup.kinematic; }
    /// Becoming kinematic stops it dead.
    void SetKinematic(bool kinematic);

    // A kinematic body ignores these. Placing or turning the object itself works at any time.

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    Vec3 Velocity() const { return _velocity; }
    void SetVelocity(Vec3 velocity);
    /// Radians a second.
    Vec3 AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(Vec3 velocity);

private:
    friend class Dynamics;

    int Rank() const override { return rank::kEngine; }
    void OnEnabled() override;
    void OnDisabled() override;

    Setup _setup;
    Vec3 _velocity = kZero;
    Vec3 _angularVelocity = kZero;
    bool _pushed = false;  ///< The velocities were changed since the last step.
};

}  // namespace engine
