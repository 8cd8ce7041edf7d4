/*
 * Makes the piles of building materials that a ranch offers for a video. Settings are read from
 * the layouts into one shared table by campaign level, which is also what the loader gets to
 * retune. When a ranch is assembled, the prefab looks up its level there, builds one pile for each
 * material and hands piles, settings and the town's buildings to a single manager.
 */
#include "scenes/rewarded/WorkerSpots.h"

#include <fmt/core.h>

#include "ads/offers/WorldOffer.h"
#include "art/buildings/Buildings.h"
#include "art/ui/Sprites.h"
#include "core/Layers.h"
#include "economy/town/BuildingsManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/Image.h"
#include "rewarded/construction/ConstructionResources.h"
#include "scenes/hud/Icons.h"
#include "scenes/level/Effects.h"
#include "scenes/level/GroundCards.h"
#include "scenes/rewarded/RewardedPrefabs.h"
#include "scenes/ui/Widgets.h"

namespace scenes {
namespace {

using rewarded::AllConstructionResourcesLoadable;
using rewarded::ConstructionResourcesSettings;

/// Of the patch of light round a pile, on which the hero stops to take it.
constexpr float kPileReach = 1.3f;
constexpr float kBannerHeight = 2.2f;
// Radius in which the banner senses the hero, much wider than the 1.3 of the pile itself, so that
// he can read the amount before he steps onto the light.
constexpr float kBannerReach = 7;
constexpr Color kGlow = Rgb(0xFFE08A);
/// Its items, three by two and two high, on a pallet.
constexpr Vec3 kItemSpacing{0.55f, 0.32f, 0.5f};

ads::RewardedOfferSettings PileOffer(ResourceType type) {
    return {.Title = "Building materials",
            .Duration = 0,
            .Sprite = ResourceIcon(type),
            .OfferType = ads::RewardedOfferType::WithReward,
            .RewardIcon = ResourceIcon(type)};
}

/// The ranch's own times, cap and materials; the remote text retunes the first three.
ConstructionResourcesSettings ReadPiles(const ContentNode& thing) {
    // A key that the layout leaves out keeps the default set by ConstructionResourcesSettings;
    // `goods` alone is required.
    ConstructionResourcesSettings settings;
    thing.Optional("firstShow", settings.MinimumTimeBeforeFirstShow);
    thing.Optional("cooldown", settings.MinimumTimeBetweenShows);
    thing.Optional("maxResources", settings.MaxResourcesToGive);
    for (const ResourceType type : thing["goods"].As<std::vector<ResourceType>>()) {
        settings.instancesSettings.push_back({.resourceType = type, .offerSettings = PileOffer(type)});
    }
    if (settings.instancesSettings.empty()) thing["goods"].Fail("expected at least one material");
    return settings;
}

// Built by whichever caller comes first, the loader or a prefab, and found again by the others, so
// both work on the same settings.
AllConstructionResourcesLoadable& AllPiles() {
    if (auto* found = FindShared<AllConstructionResourcesLoadable>()) return *found;
    OrderedMap<int, ConstructionResourcesSettings> data;
    // There is one slot for each level, so a second such thing on a ranch would replace the first
    // one's settings. ClaimSaveId in the prefab rejects that ranch when it is assembled.
    ForEachCampaignThing("ConstructionPiles",
                         [&](int level, const ContentNode& thing) { data[level] = ReadPiles(thing); });
    return Provide<AllConstructionResourcesLoadable>(
        std::make_unique<AllConstructionResourcesLoadable>(std::move(data)));
}

/// A pallet stacked with the material, over a patch of light, with a banner of how much it gives.
rewarded::ConstructionResourcePile& AddPile(GameObject& self, ResourceType type) {
    GameObject& light = self.AddChild("Glow");
    // Converts the trigger's diameter into canvas units, so that the light covers just the ground
    // that counts: with a unit of 0.01, 2 * 1.3 / 0.01 makes it 260 wide.
    Canvas& decal = ui::Decal(light, kZero, Vec2(2 * kPileReach / Canvas::Setup().unit));
    Image& rays = ui::Picture(decal, art::sprites::Sunburst(), UiPlace::Fill(), kGlow);
    // Linear easing keeps the pace even where one full turn passes into the next; any other would
    // make the rays slow down or jerk at each lap.
    rays.Object().RotateBy({0, 0, 360}, 12).SetEase(Ease::Linear).SetLoops(kForever);
    Collider& reach = AddSpotTrigger(self, kPileReach);
    auto& staying = self.Add<ads::PlayerStayingTrigger>({});

    GameObject& figure = self.AddChild("Pile");
    AddStaticModel(figure, art::Pallet({1.9f, 1.3f}));
    for (int layer = 0; layer < 2; ++layer) {
        for (int x = -1; x <= 1; ++x) {
            for (int z = 0; z < 2; ++z) {
                // Centers the stack on the pallet: x is -0.55, 0 or 0.55, z is -0.25 or 0.25, and
                // the layers sit at heights 0.2 and 0.52. The upper layer is turned by 90 degrees.
                const Vec3 at{x * kItemSpacing.x, 0.2f + layer * kItemSpacing.y, (z - 0.5f) * kItemSpacing.z};
                AddStaticModel(figure, ResourceModel(type), at, layer * 90.f);
            }
        }
    }
    ParticleEffect& sparkles = AddEffect(figure, BoostSparkles());

    GameObject& banner = self.AddChild("Banner");
    banner.Add<Collider>({.shape = Shape::Sphere(kBannerReach), .mask = MaskOf(layer::kPlayer)});
    Image& bubble = ui::Bubble(ui::Sign(banner, kUp * kBannerHeight), {230, 110});
    // The text starts empty because the amount is not known here; the view below receives this
    // label as its `reward`.
    const ui::IconAndText amount =
        ui::Amount(bubble, ResourceIcon(type), "", ui::kTitle.Sized(44), UiPlace::Centered({210, 72}, {0, 12}));
    Image& fill = ui::Bar(bubble, ui::Hue::Green, UiPlace::Centered({170, 16}, {0, -34})).fill;
    // The bar takes its progress from the same trigger that the pile is given, so what the hero
    // sees filling is his own stay on the light.
    auto& view = banner.Add<ads::RvInteractionView>(
        {.bannerParent = bubble.Object(), .reward = amount.text, .progressProvider = staying, .progress = fill});
    return self.Add<rewarded::ConstructionResourcePile>({.resourceType = type,
                                                         .collider = reach,
                                                         .staying = staying,
                                                         .view = view,
                                                         .figure = figure,
                                                         .light = light,
                                                         .activeEffect = sparkles});
}

/// Piles of the `goods` that the `town`'s buildings are made of, each of which gives what its stage still needs for
/// a video. They stand at each building's place for them, and `at` until the first building starts.
void ConstructionPilesPrefab(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    // The id is fixed, so a second ConstructionPiles on the same ranch fails here.
    ranch.ClaimSaveId(thing, "construction piles", "piles");
    const ConstructionResourcesSettings* settings = AllPiles().Level(CampaignLevel(ranch.Name()));
    // A ranch whose level is not in the table reads its own entry instead. The manager receives a
    // pointer, so the settings must be held somewhere that outlasts this call; a local would leave
    // it dangling.
    if (!settings) settings = &KeptSettings<ConstructionResourcesSettings>(ranch, [&] { return ReadPiles(thing); });
    std::vector<Handle<rewarded::ConstructionResourcePile>> piles;
    for (const ResourceType type : thing["goods"].As<std::vector<ResourceType>>()) {
        piles.emplace_back(AddPile(self.AddChild(NameOf(type)), type));
    }
    // Get assembles the town first if its entry comes later in the layout, and fails if nothing on
    // or under it is a BuildingsManager.
    self.Add<rewarded::ConstructionResourcesManager>(
        {.settings = settings,
         .buildingsManager = ranch.Get<economy::BuildingsManager>(thing["town"]),
         .piles = piles});
}

}  // namespace

std::vector<ads::LoadableConfig*> ConstructionPileLoadables() {
    return {&AllPiles()};
}

void AddConstructionPilePrefabs(PrefabCatalogue& prefabs) {
    // Must stay the same name that AllPiles searches the campaign for, or the table would miss
    // these things.
    prefabs["ConstructionPiles"] = ConstructionPilesPrefab;
}

}  // namespace scenes
