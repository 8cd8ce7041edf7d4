/*
 * Joins the skins of the catalogue to the models that the art draws for them, and hands the pairs
 * to the components that put them on. One part sets up the shared changers with their default
 * skins; the other attaches a component to each figure, with a model ready for every skin. SkinsOf
 * does the pairing for all but the hero, and gets from each caller a function that turns a look
 * into models. A look the art does not know is an error at building time.
 */
#include "scenes/skins/Skins.h"

#include "art/animals/Animals.h"
#include "art/buildings/Buildings.h"
#include "art/buildings/Homestead.h"
#include "art/people/Looks.h"
#include "engine/content/Content.h"
#include "meta/skins/SkinModel.h"

namespace scenes {
namespace {

using namespace meta;

/// The art's look of that name; the catalogue names each.
template <class Look>
Look LookOf(const BaseSkinData& skin) {
    // The skin's text must be the name of a value of the Look enum. The type is chosen by the
    // caller, so the same text may be valid for a horse and wrong for a house.
    if (const std::optional<Look> look = ParseEnum<Look>(skin.Look)) return *look;
    throw ContentError("skins.yaml: the skin \"" + skin.Name + "\" has a look \"" + skin.Look + "\" that is not drawn");
}

const SkinCatalogues& Catalogues() {
    return Shared<SkinCatalogues>();
}

/// A variant for every skin of the catalogue, each putting on its models what `wear` gives for its look.
template <class Data, class Look, class Wears>
std::vector<Skin<Data>> SkinsOf(const SkinsHolder& holder, Wears wears) {
    // All the models are made at once, in the order of the catalogue, rather than when a skin is
    // chosen.
    std::vector<Skin<Data>> skins;
    for (const auto& skin : holder.Skins()) {
        // Casting to a reference throws std::bad_cast if the holder has a skin of another kind.
        // The result then points into the shared catalogue, which must outlive the component.
        const Data& data = dynamic_cast<const Data&>(*skin);
        skins.push_back({.Data = &data, .Visual = wears(LookOf<Look>(data))});
    }
    return skins;
}

}  // namespace

void BuildSkins(GameObject& root) {
    // The changers share one object; the packs opened from the start get a child of their own.
    GameObject& self = root.AddChild("Skins");
    const SkinCatalogues& all = Catalogues();
    self.Add<HorseSkinChanger>({.defaultSkin = &SkinCatalogues::DefaultOf<HorseSkinData>(all.Horse)});
    self.Add<HorseSkinChangerRefSetter>();
    self.Add<TrolleySkinChanger>({.defaultSkin = &SkinCatalogues::DefaultOf<TrolleySkinData>(all.Trolley)});
    self.Add<TrolleySkinChangerRefSetter>();
    self.Add<WorkerSkinChanger>({.defaultSkin = &SkinCatalogues::DefaultOf<WorkersSkinData>(all.Workers)});
    self.Add<WorkerSkinChangerRefSetter>();
    self.Add<PlayerHouseSkinChanger>({.defaultSkin = &SkinCatalogues::DefaultOf<PlayerHouseSkinData>(all.House)});
    self.Add<PlayerHouseSkinChangerRefSetter>();
    self.AddChild("Default packs").Add<DefaultDioramaSkinOpener>({.openedByDefault = all.OpenedByDefault});
}

// Separate from SkinsOf because the hero's entry holds a single model instead of a list of
// renderers with their models.
std::vector<PlayerSkinChanger::Skin> HeroSkins() {
    std::vector<PlayerSkinChanger::Skin> skins;
    for (const auto& skin : Catalogues().Hero.Skins()) {
        const auto& data = dynamic_cast<const PlayerSkinData&>(*skin);
        skins.push_back({.Data = &data, .Visual = art::HeroModel(LookOf<art::HeroLook>(data))});
    }
    return skins;
}

// Takes the animator as well, which the mirror below does without.
void AddHeroSkins(GameObject& hero, ModelRenderer& figure, Animator& animator) {
    hero.Add<PlayerSkinChanger>({.skins = HeroSkins(), .model = figure, .animator = animator});
}

void AddHeroMirror(GameObject& self, ModelRenderer& figure) {
    self.Add<PlayerSkinPreview>({.skins = HeroSkins(), .model = figure});
}

void AddHorseSkins(GameObject& self, ModelRenderer& horse) {
    // The function captures the renderer by reference, which is sound because SkinsOf calls it
    // before returning. The same holds for the ones below.
    self.Add<HorseSkinModel>({.skins = SkinsOf<HorseSkinData, art::HorseCoat>(
                                  Catalogues().Horse, [&](art::HorseCoat coat) -> std::vector<Wear> {
                                      return {{horse, art::SaddledHorse(coat)}};
                                  })});
}

void AddTrolleySkins(GameObject& self, ModelRenderer& handCar, ModelRenderer& coach) {
    // One skin dresses two renderers: a paint gives both the hand car and the coach, so they
    // always match.
    self.Add<TrolleyModel>({.skins = SkinsOf<TrolleySkinData, art::TrolleyPaint>(
                                Catalogues().Trolley, [&](art::TrolleyPaint paint) -> std::vector<Wear> {
                                    return {{handCar, art::RailTrolley(paint)}, {coach, art::RailCoach(paint)}};
                                })});
}

// The person is fixed for this figure, and the look varies: each worker keeps his own build of
// models for every look.
void AddWorkerSkins(GameObject& self, ModelRenderer& figure, art::Person person) {
    self.Add<WorkerModel>({.skins = SkinsOf<WorkersSkinData, art::WorkerLook>(
                               Catalogues().Workers, [&](art::WorkerLook look) -> std::vector<Wear> {
                                   return {{figure, art::WorkerModel(person, look)}};
                               })});
}

void AddHouseSkins(GameObject& self, ModelRenderer& house) {
    self.Add<PlayerHouseSkinModel>({.skins = SkinsOf<PlayerHouseSkinData, art::HouseLook>(
                                        Catalogues().House, [&](art::HouseLook look) -> std::vector<Wear> {
                                            return {{house, art::Homestead(look)}};
                                        })});
}

}  // namespace scenes
