#pragma once

#include "scenes/ranch/Catalogue.h"

namespace ads {
class LoadableConfig;
class RewardedView;
}  // namespace ads

namespace engine {
class ModelRenderer;
}

namespace animals {
class BaseAnimal;
}

namespace scenes {

/// Golden things that a video or a ticket turns into money or nuggets.
///
/// `GoldenPit` turns one of the `pits` of a `Pits` thing golden from time to time, once the ranch has dug up
/// `dugBeforeFirst` of them, by its `appearances`: each [seconds of the advert clock before it shows, seconds it stays,
/// fewest nuggets, most nuggets and one]; the first delay is the time on the clock itself, the last step repeats.
void AddGoldenPrefabs(PrefabCatalogue& prefabs);

/// The HUD's offer for a golden newborn in the player's arms, on the ranch's adverts.
ads::RewardedView& AddGoldenBabyView(GameObject& adverts);
/// What lets a newborn of the animal's kind turn golden, if its kind ever does: on every farm animal, with the figure
/// that it shows while young.
void AddGoldenBaby(animals::BaseAnimal& animal, ModelRenderer& youngFigure);
/// The golden newborns' settings, which the publisher retunes.
ads::LoadableConfig& GoldenBabiesLoadable();

}  // namespace scenes
