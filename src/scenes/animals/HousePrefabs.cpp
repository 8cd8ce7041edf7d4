#include "animals/houses/BirthHouse.h"
#include "animals/houses/DeathHouse.h"
#include "animals/houses/HarvestHouses.h"
#include "animals/houses/HouseViews.h"
#include "animals/visuals/AnimalEffects.h"
#include "art/buildings/Buildings.h"
#include "art/buildings/ChoppingBlock.h"
#include "art/people/People.h"
#include "art/people/PeopleGraphs.h"
#include "core/Layers.h"
#include "core/tuning/ProductionSettings.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/render/ModelRenderer.h"
#include "progression/tutorial/TutorialManualActivator.h"
#include "scenes/animals/AnimalKit.h"
#include "scenes/animals/AnimalPrefabs.h"
#include "scenes/hud/Icons.h"
#include "scenes/level/Effects.h"
#include "scenes/level/Emblems.h"
#include "scenes/level/GroundCards.h"
#include "scenes/level/Piles.h"
#include "scenes/level/ProgressCallers.h"
#include "scenes/level/Purchases.h"
#include "scenes/player/PlayerPrefabs.h"

namespace scenes {
namespace {

using namespace animals;

constexpr Vec3 kEntranceAt{0, 0, -2.9f};
/// The porch's sides: their middle, how thick they are and how far they run, from the front.
constexpr float kSideX = 1.95f;
constexpr float kSideThickness = 0.2f;
constexpr Vec2 kSideRun{-1.7f, 0.1f};
/// Close enough to its house that a walker fits between it and the next house of a row 8 m apart, lanterns and all.
constexpr Vec3 kPileAt{3.5f, 0, -0.6f};
constexpr Vec2 kPileSize{1.9f, 1.3f};
constexpr Vec3 kTakeZoneAt{kPileAt.x, 0, -2.9f};
/// On the doorstep: the buyer is left outside the new house, and short of the plate's next place.
constexpr Vec3 kPlateAt{0, 0, -2.5f};
constexpr Vec3 kUpgradePlateAt{0, 0, -6.7f};
constexpr int kPileCapacity = 30;

/// What every house has: the building, and the marked entrance to which animals are led.
struct Shell {
    ModelRenderer& model;
    GameObject& entrance;
    GameObject& animalPoint;
    std::string tutorialOnBring;
    Handle<level::SimpleProgressCaller> progressOnBring;
};

/// The sides of the porch stop walkers where they are drawn, and also where the lanterns and pennant poles of the
/// later levels reach below their shoulders, so that those are never walked through. The house is drawn mirrored.
void AddPorchSides(GameObject& house, const Model& building) {
    Bounds side{{kSideX - kSideThickness / 2, 0, kSideRun.x}, {kSideX + kSideThickness / 2, 0, kSideRun.y}};
    const Bounds rightHalf{{0, -1e30f, -1e30f}, Vec3(1e30f)};
    for (const char* level : {"Level2", "Level3"}) {
        const Bounds reach = building.BoundsBelow(level, kBodyHeight, rightHalf);
        if (!reach.IsEmpty()) side.Include(reach);
    }
    for (const float x : {-side.Center().x, side.Center().x}) {
        house.Add<NavObstacle>({.size = {side.Size().x, side.Size().z}, .center = {x, side.Center().z}});
    }
}

Shell AddShell(GameObject& house, const ContentNode& thing, Ranch& ranch, ModelRef building, Sprite sign) {
    ModelRenderer& model = AddStaticModel(house, building);
    KeepEmblemInSight(model);
    house.Add<NavObstacle>({.size = {3.9f, 1.8f}, .center = {0, 0.95f}});
    AddPorchSides(house, *building);
    // The hero keeps off the floor between the porch's sides as off the rest of the house; the animals are led onto
    // it, and are born there. He may step onto its edge in front of the porch.
    constexpr float kFloorBack = art::kProductionHouseSize.y / 2;
    house.Add<NavObstacle>({.size = {2 * kSideX + kSideThickness, kFloorBack - kSideRun.x},
                            .center = {0, (kFloorBack + kSideRun.x) / 2},
                            .widerOnly = true});
    // The entrance's square, and on from it to the door.
    constexpr float kDoorstepFront = kEntranceAt.z - kZoneSize / 2, kDoorstepBack = -0.3f;
    AddGroundTrigger(house, {kZoneSize, kDoorstepBack - kDoorstepFront}, MaskOf(layer::kPlayer, layer::kWorker),
                     {0, 0, (kDoorstepFront + kDoorstepBack) / 2});
    ranch.Clear(house, {5, 6.4f}, {0, 0, -1});

    AddBoostEffect(house);
    AddZone(house, kEntranceAt, std::move(sign));
    GameObject& entrance = ranch.AddWalkPoint(house, "Entrance", kEntranceAt);
    const Pose& mark = model.Part("Animal").LocalPose();
    GameObject& animalPoint = house.AddChild("Animal point", mark.position, mark.rotation);
    ranch.MustBeReachable(animalPoint);
    return {model, entrance, animalPoint, AddTutorialPlace(entrance, thing, "tutorialOnBring"),
            AddProgressCaller(entrance, thing, "progressOnBring")};
}

/// A house that is bought and makes goods, still without the component that runs it.
struct Workshop {
    GameObject& built;
    ModelRenderer& model;
    std::string key;
    BaseHouse::Setup setup;
};

level::Warehouse& AddOutput(GameObject& built, const ContentNode& thing, Ranch& ranch, ResourceType goods) {
    const std::string id = ranch.ClaimSaveId(thing, "pile", thing["key"].As<std::string>());
    level::Warehouse& pile =
        AddPile(built, kPileAt, {.type = goods, .id = id, .capacity = thing.Or("capacity", kPileCapacity)});
    // It runs in to the porch's side, leaving no nook behind that would look like a way.
    const float inner = kSideX - kPileAt.x, outer = kPileSize.x / 2;
    pile.Object().Add<NavObstacle>({.size = {outer - inner, kPileSize.y}, .center = {(inner + outer) / 2, 0}});
    ranch.Clear(built, {2.8f, 4.6f}, (kPileAt + kTakeZoneAt) / 2.f);

    GameObject& zone = AddTakeZone(built, kTakeZoneAt, pile, thing.Or("tutorialOnTake", "")).Object();
    zone.SetName("Take");
    ranch.MustBeReachable(zone);
    AddTutorialPlace(zone, thing, "tutorialOnTake");
    AddPileReports(pile, zone, thing);
    return pile;
}

Workshop AddWorkshop(GameObject& self, const ContentNode& thing, Ranch& ranch, art::Trade trade, ResourceType goods) {
    const AnimalType animal = ReadAnimalType(thing);
    thing.Optional("goods", goods);

    GameObject& built = self.AddChild("Built");
    const Shell shell = AddShell(built, thing, ranch, art::ProductionHouse(trade), AnimalIcon(animal));
    level::Warehouse& pile = AddOutput(built, thing, ranch, goods);
    const level::UpgradeModule& module = AddPurchase(
        self, thing, ranch,
        {.icon = ResourceIcon(goods), .plateAt = kPlateAt, .upgradePlateAt = kUpgradePlateAt, .showOnUnlock = {built}});

    return {built,
            shell.model,
            module.Progress(),
            {.animalType = animal,
             .point = shell.animalPoint,
             .warehouse = pile,
             .upgradePlate = module.Plate(),
             .spawnPoint = built.AddChild("Goods", {0.9f, 0.9f, -1}),
             .workerTargetTr = shell.entrance,
             .bringAnimalTutor = shell.tutorialOnBring,
             .onTakeProgress = shell.progressOnBring}};
}

/// Adds whoever works there, tool in hand, and has the building show its work and its level.
Animator& Staff(const Workshop& shop, BaseHouse& house, art::Person person, AnimatorGraphRef graph,
                std::string_view tool = {}) {
    shop.built.Add<HouseDress>({.house = house,
                                .tool = shop.model.Part("Tool"),
                                .smoke = AddEffect(shop.model.Part("Smoke"), ChimneySmoke()),
                                .extensions = {shop.model.Part("Level2"), shop.model.Part("Level3")}});
    ModelRenderer& figure = AddModel(shop.model.Part("Worker"), art::PersonModel(person));
    if (!tool.empty()) figure.Part(tool).SetActive(true);
    return figure.Object().Add<Animator>({.graph = std::move(graph)});
}

/// Each blow in the pig butchery sends up pink chips in a pale puff.
ParticleEffect::Setup PigletPuff() {
    ParticleEffect::Setup puff = Chaff(art::kPink);
    puff.emitters.push_back({.colors = {art::kMilk, art::kPink},
                             .burst = 6,
                             .lifetime = {0.4f, 0.7f},
                             .cone = {0, 70},
                             .speed = {1, 2},
                             .drag = 3,
                             .size = {0.35f, 0.6f}});
    return puff;
}

DeathHouse::Mode ReadMode(const ContentNode& thing) {
    const std::string mode = thing.Or("mode", "Timed");
    if (mode == "PerHit") return DeathHouse::Mode::PerHit;
    if (mode == "OneBatch") return DeathHouse::Mode::OneBatch;
    if (mode != "Timed") thing["mode"].Fail("expected Timed, PerHit or OneBatch");
    return DeathHouse::Mode::Timed;
}

}  // namespace

void BirthHousePrefab(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    const Shell shell = AddShell(self, thing, ranch, art::ProductionHouse(art::Trade::Birth), HeartIcon());
    BirthHouse::Setup setup{.animalType = ReadAnimalType(thing),
                            .birthProcessPoints = {shell.animalPoint},
                            // At the front of the floor, where the hero reaches a newborn from outside.
                            .spawnPoints = {ranch.AddWalkPoint(self, "Cradle", {0.8f, 0, -1.8f}, -140),
                                            ranch.AddWalkPoint(self, "Cradle", {-0.9f, 0, -1.9f}, 150)},
                            .bringPregnantTutor = shell.tutorialOnBring,
                            .onTakeAnimalProgress = shell.progressOnBring};
    thing.Optional("duration", setup.birthProcessDuration);
    self.Add<BirthHouse>(std::move(setup));
}

void MilkingHousePrefab(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    const Workshop shop = AddWorkshop(self, thing, ranch, art::Trade::Milking, ResourceType::Milk);
    LactationHouse& house =
        shop.built.Add<LactationHouse>({.base = shop.setup,
                                        .settings = &ranch.Assets().Get<ProductionHouseSettingsSO>(shop.key),
                                        .manualActivator = AddStepActivator(self, thing, "tutorialOnGoods")});
    shop.built.Add<MilkMaid>(
        {.house = house, .animator = Staff(shop, house, art::Person::FarmGirl, art::MilkingGraph())});
}

void ShearingHousePrefab(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    const Workshop shop = AddWorkshop(self, thing, ranch, art::Trade::Shearing, ResourceType::Wool);
    ShearingHouse& house = shop.built.Add<ShearingHouse>(
        {.base = shop.setup, .settings = &ranch.Assets().Get<ProductionHouseSettingsSO>(shop.key)});
    shop.built.Add<MilkMaid>(
        {.house = house, .animator = Staff(shop, house, art::Person::Barber, art::ShearingGraph(), "Shears")});
}

void ButcheryPrefab(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    const AnimalType animal = ReadAnimalType(thing);
    const ResourceType meat = MeatOf(animal);
    const Workshop shop = AddWorkshop(self, thing, ranch, art::Trade::Butchery, meat);

    GameObject& block = shop.built.AddChild("Chopping block", {0.25f, 0, -0.95f});
    AddModel(block, art::ChoppingBlock());
    GameObject& joint = AddModel(block, ResourceModel(meat), kUp * art::kChoppingBlockHeight).Object();

    DeathHouse& house =
        shop.built.Add<DeathHouse>({.base = shop.setup,
                                    .settings = &ranch.Assets().Get<DeathHouseProductionSettingsSO>(shop.key),
                                    .mode = ReadMode(thing),
                                    .progressPoint = shop.built.AddChild("Progress", {0, 1.9f, -1.4f}),
                                    .showOnProcess = {block},
                                    .firstCowDeathTutor = AddStepActivator(self, thing, "tutorialOnGoods"),
                                    .deathCam = AddShowCamera(self, self, 24)});
    house.OnWork.Subscribe(&joint, &GameObject::SetActive);
    Animator& butcher = Staff(shop, house, art::Person::Butcher, art::ChoppingGraph(), "Cleaver");
    if (animal != AnimalType::Pig) {
        shop.built.Add<DeathProgressFollower>(
            {.deathHouse = house, .animator = butcher, .hitEffect = AddEffect(block, Chaff(art::kPink), kUp)});
        return;
    }
    shop.built.Add<DeathProgressFollower>({.deathHouse = house, .animator = butcher});
    auto& squeal = block.Add<PigDeathAnimation>(AddEffect(block, PigletPuff(), kUp));
    butcher.On("OnHit").Subscribe(&squeal, &PigDeathAnimation::OnAnimationTriggered);
}

}  // namespace scenes
