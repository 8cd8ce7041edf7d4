#pragma once

#include "art/hero/HeroProps.h"
#include "core/Game.h"

namespace engine {
class Collider;
}  // namespace engine

namespace scenes {

/// How far from his middle the hero reaches a square or spot on the ground: to the middle of the ring he stands in,
/// which is what the player sees of him there. Cards of different things therefore lie more than twice this apart.
inline constexpr float kHeroReach = art::kHeroRingRadius;

/// The trigger of a square card on the ground, `size` across: a plate, a zone or any other square that reacts to
/// whoever stands on it. `at` is where the card lies on `owner`, for a trigger that belongs to the object that reacts
/// to it. The hero sets it off as soon as the middle of his ring is over the card as it is drawn; workers and bandits,
/// who wear no ring, as soon as their bodies are. Either way one trigger meets each of them.
void AddCardTrigger(GameObject& owner, float size, LayerMask mask, Vec3 at = kZero);
/// The same for an oblong patch of ground, such as a square together with the doorstep behind it.
void AddGroundTrigger(GameObject& owner, Vec2 size, LayerMask mask, Vec3 at = kZero);
/// The same for a round spot on the ground, `radius` in size, which only the hero steps on.
Collider& AddSpotTrigger(GameObject& spot, float radius);

}  // namespace scenes
