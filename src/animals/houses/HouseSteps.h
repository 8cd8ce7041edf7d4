#pragma once

#include "core/Game.h"

namespace core {
enum class AnimalType : int;
}

// What all houses do alike with the animals that are led to them.
namespace animals {

class BaseAnimal;

/// The animal on the rope of the unit that this collider belongs to, if it is of that kind. Bandits deliver nothing.
BaseAnimal* FindRopedAnimal(Collider& unit, AnimalType type);

/// Walks the animal to the point and eases it into place.
void LeadIn(BaseAnimal& animal, GameObject& point, Action onSettled);
/// Puts it there at once.
void PlaceAt(BaseAnimal& animal, const GameObject& point);
/// Sends it home, free for others to take.
void TurnAway(BaseAnimal& animal);

/// How many times faster than usual the houses work, by the player's rank and any bonus that runs.
float AnimalBoost();

}  // namespace animals
