/*
 * Assembles the gold nugget from a dressed item, a physical body and a pickup trigger, and joins
 * them under one component.
 */
#include "scenes/level/Nuggets.h"

#include "core/Layers.h"
#include "engine/physics/Collider.h"
#include "scenes/level/Items.h"

namespace scenes {
namespace {

constexpr float kPickupRadius = 0.9f;

}  // namespace

void Nugget(GameObject& self) {
    const ResourceType type = ResourceType::GoldenNugget;
    level::BackpackItem::Setup item = DressItem(self, type);
    // The body fits the model's box exactly; the wider sphere is the trigger, and it answers to
    // the player only.
    Collider& body = self.Add<Collider>({.shape = Shape::Box(ItemExtent(type)), .role = Collider::Role::Body});
    Collider& reach = self.Add<Collider>({.shape = Shape::Sphere(kPickupRadius), .mask = MaskOf(layer::kPlayer)});
    RigidBody& rigidBody = self.Add<RigidBody>({.kinematic = true, .drag = 0.1f, .angularDrag = 0.8f});
    // The inner item is added first, because the nugget's setup refers to it.
    self.Add<level::GoldenNugget>({.item = self.Add<level::PhysicBackpackItem>(
                                       {.base = std::move(item), .rigidbody = rigidBody, .colliders = {body, reach}})});
}

}  // namespace scenes
