#pragma once

#include "level/carrying/BackpackController.h"

namespace scenes {

/// The panel beside the player that counts his goods while his stack overflows.
void AddStackPanel(GameObject& hero, level::BackpackController& stack);

}  // namespace scenes
