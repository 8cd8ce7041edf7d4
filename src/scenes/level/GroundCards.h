#pragma once

#include "core/Game.h"

namespace engine {
class Collider;
}  // namespace engine

namespace scenes {

/// The trigger of a square card on the ground, `size` across: a plate, a zone or any other square that reacts to
/// whoever stands on it. It covers the card as it is drawn, so the hero is on it as soon as his body is, which his
/// ring shows well over its edge. Cards of different things therefore lie more than his reach apart. `at` is where the
/// card lies on `owner`, for a trigger that belongs to the object that reacts to it.
Collider& AddCardTrigger(GameObject& owner, float size, LayerMask mask, Vec3 at = kZero);
/// The same for a round spot on the ground, `radius` in size.
Collider& AddSpotTrigger(GameObject& spot, float radius, LayerMask mask);

}  // namespace scenes
