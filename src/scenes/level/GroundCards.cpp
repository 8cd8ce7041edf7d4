#include "scenes/level/GroundCards.h"

#include "engine/physics/Collider.h"

namespace scenes {
namespace {

/// Tall enough for a rider.
constexpr float kHeight = 2;
/// At the height of a walker's middle, where its width is all there.
constexpr float kSpotHeight = 0.6f;

}  // namespace

Collider& AddCardTrigger(GameObject& owner, float size, LayerMask mask, Vec3 at) {
    return owner.Add<Collider>({.shape = Shape::Box({size, kHeight, size}, at + kUp * (kHeight / 2)), .mask = mask});
}

Collider& AddSpotTrigger(GameObject& spot, float radius, LayerMask mask) {
    return spot.Add<Collider>({.shape = Shape::Sphere(radius, kUp * kSpotHeight), .mask = mask});
}

}  // namespace scenes
