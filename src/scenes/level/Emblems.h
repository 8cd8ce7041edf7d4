#pragma once

#include "core/Game.h"

namespace engine {
class ModelRenderer;
}  // namespace engine

namespace scenes {

/// Keeps the emblem and the name board that a building's model draws, if it has them, in the player's sight while the
/// hero is near it, as the squares on the ground are: the pieces of the HUD that give way fade while one lies under
/// them, and the bandits' markers keep off it. Such as the birth house's heart, a stall's sign or the picture of what a
/// factory makes, high on the front of each, and the painted name of a town building or the jail.
void KeepEmblemInSight(ModelRenderer& building);

}  // namespace scenes
