/*
 * Hands the item's motion to physics when it is thrown and takes it back when a stack receives it.
 */
#include "level/carrying/PhysicBackpackItem.h"

#include "engine/physics/Collider.h"

namespace level {

PhysicBackpackItem::PhysicBackpackItem(Setup setup)
    : BackpackItem(std::move(setup.base)), _rigidbody(setup.rigidbody), _colliders(std::move(setup.colliders)) {}

void PhysicBackpackItem::Add(BackpackController& backpack) {
    DisablePhysics();
    BackpackItem::Add(backpack);
}

void PhysicBackpackItem::RemoveColliders() {
    // The exchange empties the list, so a second call removes nothing.
    for (const Handle<Collider>& collider : std::exchange(_colliders, {})) collider->RemoveComponent();
}

void PhysicBackpackItem::AddForce(Vec3 force, ForceMode mode) {
    // A kinematic body ignores forces, so this comes first.
    EnablePhysics();
    _rigidbody->AddForce(force, mode);
    _rigidbody->AddTorque(force, mode);
}

}  // namespace level
