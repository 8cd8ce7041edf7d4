#pragma once

#include "scenes/ranch/Ranch.h"

namespace engine {
class Animator;
}

namespace scenes {

/// "Pits": `spots` maps each pit's save id to its place; may give `progressOnDig` and `digQuest`.
/// "Tool": a `tool` that lies about until the player owns it, from the time that the key `after` has been raised.
void AddPitPrefabs(PrefabCatalogue& prefabs);

/// Lets the player dig with the shovel of his figure.
void AddPlayerDigger(GameObject& player, Animator& figure);

}  // namespace scenes
