#pragma once

#include "level/lasso/LassoCatcher.h"
#include "level/lasso/LassoTarget.h"
#include "scenes/ranch/Ranch.h"

namespace engine {
class Animator;
}

namespace scenes {

/// Gives a person a lasso's parts. `figure` animates a `PersonModel` that has a coil.
level::BaseCatcher::Setup AddLasso(GameObject& self, Animator& figure);
/// The player's, with its HUD. Its arrow leads to the ranch's `LassoUnstickTrigger`, if there is one.
level::LassoCatcher& AddPlayerLasso(GameObject& self, Animator& figure, Ranch& ranch);
/// Makes a person something to throw at. His `ICatchable` then calls `Init` on it.
level::LassoTarget& AddLassoTarget(GameObject& self);

}  // namespace scenes
