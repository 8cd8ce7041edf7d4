#pragma once

#include "engine/physics/RigidBody.h"
#include "level/carrying/BackpackItem.h"

namespace level {

/// An item that can be thrown and tumbles to the ground, such as a gold nugget.
class PhysicBackpackItem : public BackpackItem {
public:
    struct Setup {
        BackpackItem::Setup base;
        Handle<RigidBody> rigidbody;
        std::vector<Handle<Collider>> colliders;
    };

    explicit PhysicBackpackItem(Setup setup);

    void Add(BackpackController& backpack) override;

    void EnablePhysics() { _rigidbody->SetKinematic(false); }
    void DisablePhysics() { _rigidbody->SetKinematic(true); }
    void RemoveColliders();
    /// Throws it, spinning.
    void AddForce(Vec3 force, ForceMode mode);

private:
    Handle<RigidBody> _rigidbody;
    std::vector<Handle<Collider>> _colliders;
};

}  // namespace level
