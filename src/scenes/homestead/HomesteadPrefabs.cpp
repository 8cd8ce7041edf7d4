/*
 * Builds the homestead, which is raised from planks, and the trash can. The house's site appears
 * on a condition and not at a plate; planks are then taken at one zone and brought to another,
 * where `PartDrop` passes them to `House`. The house needs the pile and the zones in its setup, so
 * the components that link these back to it are added last. The can needs no purchase and works
 * through a drop zone before it.
 */
#include "scenes/homestead/HomesteadPrefabs.h"

#include "art/buildings/Homestead.h"
#include "art/ui/Sprites.h"
#include "core/Layers.h"
#include "economy/house/House.h"
#include "economy/trash/TrashCan.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "level/zones/PartDrop.h"
#include "scenes/hud/Icons.h"
#include "scenes/level/Piles.h"
#include "scenes/level/ProgressCallers.h"
#include "scenes/level/Purchases.h"
#include "scenes/skins/Skins.h"

namespace scenes {
namespace {

using namespace economy;

constexpr Vec3 kBuildZoneAt{0, 0, -4.5f};
constexpr Vec3 kPlankPileAt{4.6f, 0, -2.4f};
constexpr Vec3 kPlankZoneAt{4.6f, 0, -4.5f};
/// From anywhere in the zone to the furthest part.
constexpr float kBuildReach = 9;
constexpr Vec3 kTrashZoneAt{0, 0, -1.7f};
// Radius round the can within which the player is noticed. It reaches beyond the middle of the
// drop zone, 1.7 away.
constexpr float kLidRange = 2.6f;

/// All but the first, which is the foundation.
std::vector<Handle<GameObject>> PartsOf(const ModelRenderer& model) {
    // The foundation is part 0 and the others hang directly under it, so its children are the
    // list; a part nested deeper would not be counted.
    const std::vector<GameObject*>& parts = model.FindPart(0)->Children();
    return {parts.begin(), parts.end()};
}

void HousePrefab(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    ranch.Clear(self, {11, 9}, {1.5f, 0, -1.5f});
    ranch.AddWalkPoint(self, "Building spot", kBuildZoneAt);
    ranch.AddWalkPoint(self, "Plank spot", kPlankZoneAt);

    GameObject& site = self.AddChild("Site");
    const Vec2 withPorch = art::kHomesteadSize + Vec2(0, art::kPorchDepth);
    // Covers house and porch in one box. A porch 2 deep adds 2 to the depth and moves the centre
    // by -1, so the back edge stays in place.
    site.Add<NavObstacle>({.size = withPorch, .center = {0, -art::kPorchDepth / 2}});
    ModelRenderer& model = AddStaticModel(site, art::Homestead());
    AddHouseSkins(site, model);
    const std::vector<Handle<GameObject>> parts = PartsOf(model);
    GameObject& stakes = AddModel(site, art::HomesteadStakes()).Object();

    // The capacity follows the model: a house of 12 parts gets a pile for 12 planks.
    const PilePlan planks{
        .type = ResourceType::WoodenPlank, .capacity = Count(parts), .columns = 1, .rows = 3, .hasMaxSign = false};
    level::Warehouse& pile = AddPile(site, kPlankPileAt, planks);
    GameObject& takeZone = AddTakeZone(site, kPlankZoneAt, pile, thing.Or("tutorialOnTake", "")).Object();
    AddPileReports(pile, takeZone, thing);
    static const Sprite houseIcon = art::sprites::ModelIcon([] { return art::Homestead(); });
    GameObject& buildZone = AddZone(site, kBuildZoneAt, houseIcon);

    level::UpgradeModule& module =
        AddPurchase(self, thing, ranch, {.plateAt = kBuildZoneAt, .showOnUnlock = {site}, .hasPlate = false});
    // With no plate to pay at, the condition itself shows the site. `site` is already a reference,
    // so the capture stays good after this function returns, as long as the object lives.
    module.OnCondition.Subscribe(&site, [&site] { site.SetActive(true); });

    // The stakes, the pile and both zones only serve the building, so they are handed over to be
    // hidden once it is done.
    auto& house = site.Add<House>({.parts = parts,
                                   .partFindRadius = kBuildReach,
                                   .upgradeModule = module,
                                   .hideOnBuilt = {stakes, pile.Object(), takeZone, buildZone},
                                   .houseBuiltTutorial = thing.Or("tutorialOnBuilt", "")});
    buildZone.Add<level::PartDrop<House>>(house);
    pile.Object().Add<HousePlankSpawner>({.house = house, .warehouse = pile});
}

void TrashCanPrefab(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    // Centred halfway to the zone at -1.7, so the depth of 4 runs from -2.85 to 1.15 and takes in
    // both can and zone.
    ranch.Clear(self, {2.4f, 4}, kTrashZoneAt / 2.f);
    self.Add<NavObstacle>({.radius = 0.55f});
    self.Add<Collider>({.shape = Shape::Sphere(kLidRange), .mask = MaskOf(layer::kPlayer)});

    ModelRenderer& bin = AddModel(self, art::TrashBin());
    auto& can = self.Add<TrashCan>({.dropTr = bin.Part("Mouth"),
                                    .animator = bin.Object().Add<Animator>({.graph = art::TrashBinGraph()}),
                                    .ignoredTypes = thing.Or("keeps", std::vector<ResourceType>{})});
    static const Sprite binIcon = art::sprites::ModelIcon(art::TrashBin);
    GameObject& zone = AddZone(self, kTrashZoneAt, binIcon);
    zone.Add<level::FactoryDrop>({.factory = can, .useAllowedCustomers = true});
    // Asked of the zone and not of the can, which is itself an obstacle to walkers.
    ranch.MustBeReachable(zone);
}

}  // namespace

void AddHomesteadPrefabs(PrefabCatalogue& prefabs) {
    prefabs["House"] = HousePrefab;
    prefabs["TrashCan"] = TrashCanPrefab;
}

}  // namespace scenes
