#pragma once

#include "core/Game.h"

namespace engine {
class Animator;
}

namespace level {

/// Makes the driver a child of the seat and slides him onto it.
Tween SitDown(GameObject& driver, GameObject& seat);
/// Fades a figure into its driving pose, or out of it.
void BlendIntoCart(Animator& figure, bool seated);

}  // namespace level
