#pragma once

#include "scenes/ranch/Ranch.h"

namespace engine {
class Animator;
class ModelRenderer;
}  // namespace engine

namespace scenes {

/// `FishingSpot`: a place on the shore where the player fishes, behind its plate. Places are in its own space, the
/// water ahead along +z: `water` {at, size}, the box where fish come from; `tank` where his catch is piled, and
/// `plate`. It may give `key` (the spot waits for it, as for a dam's), `catch` (keys each fish reports), `lesson`
/// (the key after which the first stay's lesson is over), `capacity` of the tank, and `amountByCatch`, `missChance`,
/// `timeToCatch`, `delayToBite` and `delayToThrow` for how fishing goes.
///
/// `Fisher`: a hired fisher, bought with `key`, who fishes `water` where he stands and piles his catch at `pile`; the
/// player takes it at `zone`.
void AddFishingPrefabs(PrefabCatalogue& prefabs);

/// Gives the hero his rod, its line and float, and what fishes with them.
void AddPlayerFisher(GameObject& hero, ModelRenderer& model, Animator& figure);

}  // namespace scenes
