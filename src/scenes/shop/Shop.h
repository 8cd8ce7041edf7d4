#pragma once

#include "core/Game.h"

namespace scenes {

/// The shop: its window with the strip of tabs and the list of cards, its button on the HUD, and the controller that
/// grants every reward on the ranch.
void BuildShop(GameObject& root);

/// The panel on which the desktop's store asks the player to confirm a purchase, which says that no money is charged.
/// It outlives its scene.
void AddDesktopStorePanel(GameObject& self);

}  // namespace scenes
