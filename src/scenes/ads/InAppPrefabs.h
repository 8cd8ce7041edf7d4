#pragma once

#include "engine/ui/Sprite.h"
#include "scenes/ranch/Ranch.h"

namespace engine {
class GameObject;
}

namespace scenes {

/// The starter pack's picture: the hero in the pack's outfit, and for a player who wears a girl's skin, the pack's
/// horse.
engine::Sprite StarterPackPicture();
engine::Sprite StarterPackGirlPicture();

/// The paid offers of a ranch: their popup, their buttons on the HUD and their schedules. Comes after the shop, whose
/// cards they sell.
void BuildInAppOffers(engine::GameObject& root);

/// The starter pack's salesman, who stands on a ranch.
void AddInAppPrefabs(PrefabCatalogue& prefabs);

}  // namespace scenes
