#pragma once

#include "art/people/People.h"
#include "engine/ui/Sprite.h"
#include "meta/skins/PlayerSkinChanger.h"
#include "scenes/ranch/Ranch.h"

/// Dresses each target in the skin that the save says it wears: the looks of `content/skins.yaml` drawn by the art.
namespace scenes {

/// The changers of the horse, the trolley, the hired hands and the house, and the packs that every player starts with.
/// Comes before the things that wear them.
void BuildSkins(GameObject& root);

/// The hero's looks, for his figure or another of him.
std::vector<meta::PlayerSkinChanger::Skin> HeroSkins();

void AddHeroSkins(GameObject& hero, ModelRenderer& figure, Animator& animator);
/// A second figure of the hero, which shows whatever he wears.
void AddHeroMirror(GameObject& self, ModelRenderer& figure);
void AddHorseSkins(GameObject& self, ModelRenderer& horse);
void AddTrolleySkins(GameObject& self, ModelRenderer& handCar, ModelRenderer& coach);
void AddWorkerSkins(GameObject& self, ModelRenderer& figure, art::Person person);
void AddHouseSkins(GameObject& self, ModelRenderer& house);

/// A skin's picture, as its card in the skins shop shows it: the hero in the look, the saddled horse in the coat, the
/// decoration, or the hero in a pack's look. The same picture each time; none for a name that no catalogue holds.
engine::Sprite SkinPicture(const std::string& name);

/// The skins house: the main house on the ranch, through whose doorway its room is seen, and the skins shop inside.
void AddSkinsHousePrefabs(PrefabCatalogue& prefabs);

}  // namespace scenes
