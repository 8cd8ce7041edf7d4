/*
 * Builds the places where the player digs and the tools that lie about, and equips the player with
 * his shovel. Pits turns each spot into a walk point with a claimed save id, and AddPit puts the
 * whole pit on that point. There the animation drives the effects: its OnSpadeful event throws up
 * earth and plays the sound, while the Pit component holds the animator, the glints and the nugget
 * template.
 */
#include "scenes/pits/PitPrefabs.h"

#include "art/Palette.h"
#include "art/trade/TradeModels.h"
#include "core/Layers.h"
#include "core/sound/Sounds.h"
#include "core/tuning/DiggingSettings.h"
#include "economy/pits/Digger.h"
#include "economy/pits/Pit.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "level/progress/ProgressReactors.h"
#include "meta/effects/SmallEffects.h"
#include "scenes/hud/Pickups.h"
#include "scenes/level/Nuggets.h"
#include "scenes/level/ProgressCallers.h"

namespace scenes {
namespace {

// The radius of the sphere around a pit's middle that the player has to enter.
constexpr float kPitReach = 1.1f;
constexpr Material kFreshEarth{.tint = Rgb(0xD2B8AC)};

// Loops at a steady rate to mark a place, whereas Clods is a single burst for one spadeful.
ParticleEffect::Setup Glints() {
    const Emitter glints{.shape = ParticleShape::Sparkle,
                         .colors = {art::kGold, kWhite},
                         .rate = 5,
                         .offset = {0, 0.45f, 0},
                         .area = {0.7f, 0.15f, 0.7f},
                         .speed = {0.4f, 0.9f},
                         .size = {0.35f, 0.6f}};
    return {.emitters = {glints}, .loops = true};
}

ParticleEffect::Setup Clods() {
    return {.emitters = {{.colors = {art::kSoil, art::kSoilLight, art::kDirt},
                          .burst = 14,
                          .offset = {0, 0.3f, 0},
                          .cone = {15, 45},
                          .speed = {3, 5},
                          .gravity = 12,
                          .size = {0.2f, 0.38f},
                          .fades = false}}};
}

void AddPit(GameObject& self, std::string id, const ContentNode& thing) {
    ModelRenderer& ground = AddModel(self, art::PitModel());
    Animator& animator = ground.Object().Add<Animator>({.graph = art::PitGraph(), .restsUnseen = true});
    auto& spadefuls = ground.Object().Add<meta::AnimationEffectPlayer>(
        {.particles = {AddEffect(self, Clods())}, .event = "OnSpadeful"});
    // A second listener on the event that already plays the clods, so that sound and earth come
    // with the same stroke. Both must name the event alike.
    animator.On("OnSpadeful").Subscribe(&spadefuls, [] { Sounds::Play(SoundType::Dig); });

    self.Add<Collider>({.shape = Shape::Sphere(kPitReach), .mask = MaskOf(layer::kPlayer)});
    // Comes last because it takes the animator and the renderer made above. The progress key and
    // the quest are read from the whole thing, so all of its pits share them.
    self.Add<economy::Pit>({.id = std::move(id),
                            .settings = &Shared<Tuning>().Global().Get<PitSettingsSO>(),
                            .animator = animator,
                            .renderer = ground,
                            .pitEndMaterial = kFreshEarth,
                            .goldenNuggetTemplate = Nugget,
                            .shining = AddEffect(self, Glints()),
                            .simpleProgressCaller = AddProgressCaller(self, thing, "progressOnDig"),
                            .digQuest = thing.Or("digQuest", "")});
}

void Pits(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    for (const auto& [name, place] : thing["spots"].Entries()) {
        // Serves both as the save id and as the name of the walk point.
        const std::string id = ranch.ClaimSaveId(name, "pit", name.As<std::string>());
        GameObject& pit = ranch.AddWalkPoint(self, id, place.As<Vec3>());
        ranch.Clear(pit, Vec2(3));
        AddPit(pit, id, thing);
    }
}

void Tool(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    ToolPickup(self.AddChild("Pickup"), thing["tool"].As<InventoryItemsFlags>());
    // Goes on self, the parent of the pickup, and is left out altogether when no key is given.
    if (thing.Has("after")) self.Add<level::EnableOnProgress>(thing["after"].As<std::string>());
    ranch.Clear(self, Vec2(2));
    ranch.MustBeReachable(self);
}

}  // namespace

void AddPitPrefabs(PrefabCatalogue& prefabs) {
    prefabs["Pits"] = Pits;
    prefabs["Tool"] = Tool;
}

// The figure must have a child named Shovel.
void AddPlayerDigger(GameObject& player, Animator& figure) {
    player.Add<economy::PlayerDigger>({.animator = figure, .shovel = figure.Object().Child("Shovel")});
}

}  // namespace scenes
