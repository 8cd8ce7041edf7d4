/*
 * Builds the ranch's workers and enters their builders in the prefab catalogue by name. A builder
 * first has `AddBody` make the figure as a child of the placed thing, then adds the component that
 * does the job, wired to the yards, factories or piles its content node names. Last, except for
 * the storekeeper, `OfferForHire` puts a purchase on the thing itself. `Body` carries references
 * to the same object, animator, agent and legs through these steps, so it has to be made first.
 * Bird workers and porters also pass through `ServeOnly`, which makes them exceptions at zones
 * that are not theirs.
 */
#include "scenes/workers/WorkerPrefabs.h"
#include "level/carrying/StackRack.h"

#include "animals/birds/BirdFeeder.h"
#include "animals/birds/BirdsManager.h"
#include "animals/yards/AnimalsManager.h"
#include "art/hero/HeroProps.h"
#include "art/people/People.h"
#include "art/people/PeopleGraphs.h"
#include "core/Layers.h"
#include "core/analytics/Analytics.h"
#include "core/tuning/UnitSettings.h"
#include "core/tuning/WorkerUpgrades.h"
#include "economy/factories/BaseConverter.h"
#include "economy/fields/GardenGrid.h"
#include "economy/fields/Sowers.h"
#include "economy/mine/GroundOre.h"
#include "economy/mine/MineWalls.h"
#include "economy/storage/ResourceStorage.h"
#include "economy/storage/StorageZones.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "level/piles/Warehouse.h"
#include "level/player/KeepsClear.h"
#include "level/progress/ProgressReactors.h"
#include "level/zones/FactoryZones.h"
#include "scenes/birds/BirdPrefabs.h"
#include "scenes/effects/BlobShadow.h"
#include "scenes/farming/FarmingPrefabs.h"
#include "scenes/hud/Icons.h"
#include "scenes/level/Items.h"
#include "scenes/level/ProgressCallers.h"
#include "scenes/level/Purchases.h"
#include "scenes/player/PlayerPrefabs.h"
#include "scenes/player/WorkerKit.h"
#include "scenes/skins/Skins.h"
#include "scenes/ui/Widgets.h"
#include "units/workers/AnimalWorkers.h"
#include "units/workers/BirdWorkers.h"
#include "units/workers/FactoryPorter.h"
#include "units/workers/GardenHarvester.h"
#include "units/workers/Hiring.h"
#include "units/workers/MinerWorker.h"
#include "units/workers/PlowWorker.h"
#include "units/workers/StorageWorker.h"
#include "units/workers/WorkerLegs.h"

namespace scenes {
namespace {

using namespace units;
using art::Person;

// Local to the worker's object, not to his model: the signs with his food bubble hang here, above
// the 1.8 given to his capsule.
constexpr Vec3 kBubbleTip{0, 2.2f, 0};
constexpr Vec3 kLowestItem{0, 0.25f, 0};
constexpr float kFacingTheCamera = 170;

/// What every worker is made of.
struct Body {
    // The child that `AddBody` makes under the placed thing. Collider, agent, legs, load and job
    // sit on it, while the purchase sits on its parent.
    GameObject& object;
    // Sits on the model's own object, a different one from `object`. Look up named parts such as
    // "Stack", "HandRight" or "Pickaxe" through `figure.Object()`.
    Animator& figure;
    NavAgent& agent;
    WorkerLegs& legs;
    // Refers to the entry in the ranch's tuning asset, not to a copy, so a job may keep its
    // address after this `Body` has gone out of scope.
    const WorkerSettings& settings;
};

// Null when the level has no upgrade table, when the table has no entry for this type, or when
// that entry has no speed upgrade. Each lookup is guarded by the one before it, and the null is
// passed on to `WorkerLegs` as it is.
const WorkerUpgradeSettings* SpeedUpgradeOf(WorkerType type, const Ranch& ranch) {
    const auto* table = ranch.Assets().Find<LevelWorkerUpgrades>();
    const auto* upgrades = table ? table->WorkersUpgrades.Find(type) : nullptr;
    return upgrades ? upgrades->Find(UpgradeType::Speed) : nullptr;
}

// `type` is only the builder's default: the content may name another under "type". That changes
// the tuning entry and the speed upgrade he gets, but neither his looks, which follow `person`,
// nor his job, which the builder has fixed.
Body AddBody(GameObject& self, const ContentNode& thing, Ranch& ranch, Person person, WorkerType type) {
    thing.Optional("type", type);
    const WorkerSettings* settings = ranch.Assets().Get<WorkersSettingsSO>().GetItem(type);
    // The settings are dereferenced at the end without another check, which relies on `Fail` not
    // returning.
    if (!settings) thing.Fail("the ranch's tuning has no worker " + NameOf(type));
    ranch.MustBeReachable(self);

    // The figure gets an object of its own so that it can be shown on unlocking while the placed
    // thing, which carries the purchase, is there beforehand.
    GameObject& object = self.AddChild(NameOf(person), kZero, Yaw(kFacingTheCamera));
    object.SetLayer(layer::kWorker);
    object.Add<Collider>({.shape = Shape::Capsule(0.4f, 1.8f), .role = Collider::Role::Body});
    AddBlobShadow(object);
    NavAgent& agent = object.Add<NavAgent>({.speed = 3});
    // The rope asks for the pose of the hand that holds it; nothing else follows his parts but the eye.
    ModelRenderer& model = AddModel(object, art::PersonModel(person));
    AddWorkerSkins(object, model, person);
    Animator& figure = model.Object().Add<Animator>({.graph = art::WorkerGraph(), .restsUnseen = true});
    WorkerLegs& legs =
        object.Add<WorkerLegs>({.agent = agent, .animator = figure, .speed = SpeedUpgradeOf(type, ranch)});
    object.Add<level::KeepsClear>({.agent = agent, .berth = {.keepOff = kKeepOffAnimals}});
    return {object, figure, agent, legs, *settings};
}

// Finds the placed thing as the parent of the body's object, so the figure must stay its direct
// child. An empty `reportedType` leaves out the `Hiring` component, and "beginsStepOnBuy" is then
// not read here either; the plate, the portrait and the wave on unlocking remain.
void OfferForHire(const Body& body, Person person, std::string reportedType, const ContentNode& thing, Ranch& ranch) {
    GameObject& self = *body.object.Parent();
    const Sprite portrait = PersonIcon(person);
    level::UpgradeModule& module = AddPurchase(self, thing, ranch, {.icon = portrait, .showOnUnlock = {body.object}});
    if (!reportedType.empty()) {
        self.Add<Hiring>({.upgradePlate = module.Plate(),
                          .reportedType = std::move(reportedType),
                          .onBuyManualActivator = AddStepActivator(self, thing, "beginsStepOnBuy")});
    }
    // The capture binds to the animator itself, not to `body`, which is a local of the builder and
    // gone by the time anyone is hired.
    module.OnUnlocked.Subscribe(&body.figure, [&figure = body.figure] { figure.SetTrigger("Wave"); });
}

/// His load is saved under his id.
level::BackpackController& AddLoad(const Body& body, const ContentNode& thing, Ranch& ranch) {
    // "Stack" and "Rack" are parts of the model, so they are looked up here, while the components
    // that use them go on the body's object.
    GameObject& figure = body.figure.Object();
    level::BackpackController& stack =
        AddStack(body.object, figure.Child("Stack"), kLowestItem,
                 {.saveId = ranch.ClaimSaveId(thing, "load", thing["id"].As<std::string>())});
    // The base capacity comes from the tuning entry of his type, so a "type" given in the content
    // changes how much he carries as well.
    stack.SetBaseCapacity(body.settings.Capacity);
    body.object.Add<level::StackRack>({.stack = stack, .rack = figure.Child("Rack")});
    return stack;
}

// One builder for the workers who differ only in component, looks and default tuning. `Worker`
// must take a setup with `base`, `legs`, `yards` and `needFoodIcon`.
template <class Worker, Person kPerson, WorkerType kType>
void AnimalWorker(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    const Body body = AddBody(self, thing, ranch, kPerson, kType);
    const auto yards = ranch.GetAll<animals::AnimalsManager>(thing, "yards");
    if (yards.empty()) thing.Fail("expected at least one of \"yards\"");
    // `IconBubble` returns the icon, whose parent is the bubble. The worker is given that parent,
    // so that hiding it takes away bubble and icon together.
    Image& hay = ui::IconBubble(ui::Sign(body.object, kBubbleTip), ResourceIcon(ResourceType::Hay));
    body.object.Add<Worker>({.base = AddHands(body.object, body.figure, body.agent),
                             .legs = body.legs,
                             .yards = yards,
                             .needFoodIcon = hay.Object().Parent()});
    // The barber is registered with the milkmaid's type, so the name of his type would report him
    // as a milkmaid. The others are reported by the type in their tuning entry, not by `kType`.
    OfferForHire(body, kPerson, kPerson == Person::Barber ? "Barber" : NameOf(body.settings.Type), thing, ranch);
}

void Plowman(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    const Body body = AddBody(self, thing, ranch, Person::Plowman, WorkerType::Plow);
    // Added before `PlowWorker`, which takes a reference to it.
    economy::SowerWorker& sower = body.object.Add<economy::SowerWorker>(
        {.sowerAnimations = AddSowerAnimations(body.object, body.figure), .agent = body.agent});
    body.object.Add<PlowWorker>(
        {.legs = body.legs,
         .sowerWorker = sower,
         .grids = ranch.GetAll<economy::GardenGrid>(thing, "fields"),
         .stick = AddModel(body.figure.Object().Child("HandRight"), art::DrivingStick()).Object(),
         .settings = &body.settings});
    OfferForHire(body, Person::Plowman, "Plow", thing, ranch);
}

void Harvester(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    const Body body = AddBody(self, thing, ranch, Person::Harvester, WorkerType::Harvester);
    const auto factories = ranch.GetAll<economy::BaseConverter>(thing, "factories");
    // Must stay ahead of the setup below, where `front()` needs at least one factory.
    if (factories.empty()) thing.Fail("expected at least one of \"factories\"");
    // What he harvests follows from the input of the first factory alone, though he is given them
    // all: the order of "factories" in the content matters. `AddLoad` runs while this setup is
    // built, so his load is there before he is added.
    body.object.Add<GardenHarvester>({.legs = body.legs,
                                      .backpack = AddLoad(body, thing, ranch),
                                      .harvestList = HarvestListOf(factories.front()->InputType(), ranch),
                                      .targetFactories = factories});
    OfferForHire(body, Person::Harvester, Analytics::Underscored(thing["key"].As<std::string>()), thing, ranch);
}

// The half of the setup that both bird workers share. It is no mere getter: it adds a sign and a
// load and claims a save id, so call it once for a worker.
BirdsWorker::Setup EquipForBirds(const Body& body, const ContentNode& thing, Ranch& ranch,
                                 animals::BirdsManager& yard) {
    Image& food = ui::IconBubble(ui::Sign(body.object, kBubbleTip), ResourceIcon(yard.GetFeeder().FoodType()));
    return {.legs = body.legs,
            .backpack = AddLoad(body, thing, ranch),
            .birdsManager = yard,
            .needFoodIcon = food.Object().Parent()};
}

void NestKeeper(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    const Body body = AddBody(self, thing, ranch, Person::NestKeeper, WorkerType::BirdNest);
    auto& yard = ranch.Get<animals::BirdsManager>(thing["yard"]);
    auto& worker = body.object.Add<BirdsNestWorker>(
        {.base = EquipForBirds(body, thing, ranch, yard), .eggType = EggOf(yard.Type())});
    // Of all the zones on the ranch, he is left only those under this yard's buildings.
    ServeOnly(worker, yard.Buildings(), ranch);
    OfferForHire(body, Person::NestKeeper, "BirdNest", thing, ranch);
}

void BirdCatcher(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    const Body body = AddBody(self, thing, ranch, Person::BirdCatcher, WorkerType::BirdFactory);
    const auto factories = ranch.GetAll<economy::BaseConverter>(thing, "factories");
    // `factories` is passed on without being moved from, because the loop below still reads it.
    auto& worker = body.object.Add<BirdsFactoryWorker>(
        {.base = EquipForBirds(body, thing, ranch, ranch.Get<animals::BirdsManager>(thing["yard"])),
         .converters = factories});
    // `ServeOnly` compares places in the object tree, so it needs the factories' objects rather
    // than the converters themselves.
    std::vector<Handle<GameObject>> halls;
    for (const Handle<economy::BaseConverter>& factory : factories) halls.emplace_back(factory->Object());
    ServeOnly(worker, std::move(halls), ranch);
    OfferForHire(body, Person::BirdCatcher, "BirdFactory", thing, ranch);
}

void Porter(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    // He borrows the harvester's figure but has a type of his own, so his tuning and speed upgrade
    // are separate.
    const Body body = AddBody(self, thing, ranch, Person::Harvester, WorkerType::Amulet);
    const auto factories = ranch.GetAll<economy::BaseConverter>(thing, "factories");
    if (factories.empty()) thing.Fail("expected at least one of \"factories\"");
    auto& porter = body.object.Add<FactoryPorter>({.legs = body.legs,
                                                   .backpack = AddLoad(body, thing, ranch),
                                                   .sources = ranch.GetAll<level::FactoryTake>(thing, "sources"),
                                                   .targetFactories = factories});
    // Both ends of his route belong in this list: two target factories and three sources make five
    // entries. With the sources left out, he would become an exception at the very zones he
    // fetches from.
    std::vector<Handle<GameObject>> served;
    for (const Handle<economy::BaseConverter>& factory : factories) served.emplace_back(factory->Object());
    for (const Handle<level::FactoryTake>& source : ranch.GetAll<level::FactoryTake>(thing, "sources")) {
        served.emplace_back(source->Object());
    }
    ServeOnly(porter, std::move(served), ranch);
    OfferForHire(body, Person::Harvester, Analytics::Underscored(thing["key"].As<std::string>()), thing, ranch);
}

void Storekeeper(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    const Body body = AddBody(self, thing, ranch, Person::Storekeeper, WorkerType::Storage);
    const ContentNode storage = thing["storage"];
    // The thing named by "storage" is asked for three components: the storage, its drop zone and,
    // below, its upgrade module.
    body.object.Add<StorageWorker>({.legs = body.legs,
                                    .backpack = AddLoad(body, thing, ranch),
                                    .storage = ranch.Get<economy::ResourceStorage>(storage),
                                    .storageDrop = ranch.Get<economy::StorageDrop>(storage),
                                    .factories = ranch.GetAll<level::FactoryTake>(thing, "sources")});
    // He has no plate of his own. His object is tied to the progress of the storage's purchase
    // instead, which is why `OfferForHire` is not called.
    body.object.Add<level::EnableOnProgress>(ranch.Get<level::UpgradeModule>(storage).Progress());
}

/// The mine's piles, each with the zones that drop onto it and take from it.
std::vector<MinerWorker::Pile> OrePilesOf(GameObject& thing) {
    std::vector<MinerWorker::Pile> piles;
    const auto drops = thing.FindAllInChildren<level::FactoryDrop>();
    const auto takes = thing.FindAllInChildren<level::FactoryTake>();
    for (level::Warehouse* pile : thing.FindAllInChildren<level::Warehouse>()) {
        MinerWorker::Pile entry{.pile = pile};
        // With a drop zone D and a take zone T on one pile, `drops` holds both. Without the cast,
        // T could overwrite D as the place to unload. Should several zones match, the last one
        // found is kept, and the same goes for the takes below.
        for (level::FactoryDrop* drop : drops) {
            // A take zone is a kind of drop zone too.
            if (&drop->Factory() == pile && !dynamic_cast<level::FactoryTake*>(drop)) entry.drop = drop;
        }
        for (level::FactoryTake* take : takes) {
            if (&take->Factory() == pile) entry.take = take;
        }
        // A pile with only one of its two zones is left out, so the miner never has to check an
        // entry for null zones.
        if (entry.drop && entry.take) piles.push_back(entry);
    }
    return piles;
}

void Miner(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    const Body body = AddBody(self, thing, ranch, Person::Miner, WorkerType::Mine);
    auto& walls = ranch.Get<economy::WallsManager>(thing["mine"]);
    std::vector<MinerWorker::Pile> piles = OrePilesOf(ranch.Thing(thing["piles"]));
    // Also reached when there are piles but none has both zones. The failure is raised on the
    // "piles" node, to point at the entry concerned.
    if (piles.empty()) thing["piles"].Fail("expected the mine's ore piles");
    body.object.Add<MinerWorker>({.miner = {.animator = body.figure, .pickaxe = body.figure.Object().Child("Pickaxe")},
                                  .legs = body.legs,
                                  .backpack = AddLoad(body, thing, ranch),
                                  .harvest = walls.Object().FindInChildren<economy::GroundOre>()->Harvest(),
                                  .walls = walls,
                                  .piles = std::move(piles),
                                  .settings = &body.settings});
    // He is hired on his plate like the rest, but his hiring is not reported.
    OfferForHire(body, Person::Miner, {}, thing, ranch);
}

}  // namespace

// The search is handed to `Afterwards` instead of running at once, since it goes through the zones
// of the whole ranch and a builder may run before other things are built. `worker` and the root
// are captured by reference and must still exist then; `things` is moved in because the caller's
// list is gone by that time.
void ServeOnly(level::IConsumer& worker, std::vector<Handle<GameObject>> things, Ranch& ranch) {
    ranch.Afterwards([&worker, things = std::move(things), &root = ranch.Root()] {
        for (level::BaseInteractionZone* zone : root.FindAllInChildren<level::BaseInteractionZone>()) {
            const auto holdsIt = [&](const Handle<GameObject>& thing) { return zone->Object().IsUnder(*thing); };
            // With two halls given, a zone under the second gets no exception, and a zone under
            // neither gets one. An empty list matches nothing, so it would make the worker an
            // exception at every zone. Other workers are not affected.
            if (std::none_of(things.begin(), things.end(), holdsIt)) zone->AddException(worker);
        }
    });
}

void AddWorkerPrefabs(PrefabCatalogue& prefabs) {
    prefabs["Milkmaid"] = AnimalWorker<LactationWorker, Person::Milkmaid, WorkerType::Milkmaid>;
    // Shares the milkmaid's type, and with it her tuning and speed upgrade, unless the content
    // sets "type".
    prefabs["Barber"] = AnimalWorker<ShearingWorker, Person::Barber, WorkerType::Milkmaid>;
    prefabs["Butcher"] = AnimalWorker<DeathWorker, Person::Butcher, WorkerType::Butcher>;
    prefabs["Midwife"] = AnimalWorker<BirthWorker, Person::Midwife, WorkerType::Birth>;
    prefabs["Plowman"] = Plowman;
    prefabs["Harvester"] = Harvester;
    prefabs["NestKeeper"] = NestKeeper;
    prefabs["BirdCatcher"] = BirdCatcher;
    prefabs["Storekeeper"] = Storekeeper;
    prefabs["Porter"] = Porter;
    prefabs["Miner"] = Miner;
}

}  // namespace scenes
