/*
 * Builds the animals' part of a ranch from content entries: yards, troughs, nurseries, hay sheds
 * and gates, made by functions that hang models, zones, obstacles and components on the object
 * they are given. A yard looks up its trough, nursery and houses through the Ranch, and gates look
 * up their yard the same way, so what an entry refers to has to be there when it is asked for. The
 * larger builders fill a Setup step by step and move it into the component at the end; whatever is
 * needed after that is read out before the move.
 */
#include "animals/feeders/AnimalFoodGenerator.h"
#include "animals/feeders/BaseItemFeeder.h"
#include "animals/feeders/Feeder.h"
#include "animals/houses/BirthHouse.h"
#include "animals/houses/DeathHouse.h"
#include "animals/houses/HarvestHouses.h"
#include "animals/visuals/AnimalStatus.h"
#include "animals/yards/AnimalsManager.h"
#include "animals/yards/Gates.h"
#include "animals/yards/Nursery.h"
#include "art/buildings/Buildings.h"
#include "art/land/Fences.h"
#include "core/Layers.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/render/ModelRenderer.h"
#include "level/plates/AmountCounter.h"
#include "level/progress/ProgressReactors.h"
#include "progression/quests/FeederQuestController.h"
#include "progression/tutorial/TutorialManualActivator.h"
#include "scenes/animals/AnimalKit.h"
#include "scenes/animals/AnimalPrefabs.h"
#include "scenes/animals/Pens.h"
#include "scenes/hud/Icons.h"
#include "scenes/hud/WorldBars.h"
#include "scenes/level/GroundCards.h"
#include "scenes/level/Piles.h"
#include "scenes/level/ProgressCallers.h"
#include "scenes/level/Purchases.h"
#include "scenes/quests/Pointers.h"
#include "scenes/ui/Widgets.h"

namespace scenes {
namespace {

using namespace animals;
using Objects = std::vector<Handle<GameObject>>;

// Shared by the yard's fence, the gate and the reach of the gate's triggers, so that a gate fits
// the front of a yard. Change it in one place for all three. The yard's sign stands at minus this
// in x, clear of the opening, which ends at 1.6.
constexpr float kYardOpening = 3.2f;
constexpr float kNurseryOpening = 2.2f;
/// How far the icon of a counter on a sign stands out of its pill, which is 60 units high.
constexpr Insets kCounterIconOverhang{.left = 25, .top = 6};
constexpr float kYardCameraDistance = 42;
/// Where a trough that is filled from the stack is unloaded into.
constexpr Vec3 kStackTroughZone{0, 0, -2};

/// Animals rest three-quarters on to the camera, turned to the middle of their pen.
void AddPlaces(GameObject& pen, const ContentNode& places, Ranch& ranch, Objects& points) {
    for (const Vec3& at : places.As<std::vector<Vec3>>()) {
        // Counts the points already in the list, so the turns go 125, 139, 153 and then 125 again,
        // and neighbours don't lie in parallel. The list runs on from level to level: a level that
        // follows two places begins at 153. A place with x above 0 gets the negative turn, one at
        // exactly 0 the positive.
        const float turn = 125 + 14 * float(Count(points) % 3);
        points.emplace_back(ranch.AddWalkPoint(pen, "Place", at, at.x > 0 ? -turn : turn));
    }
}

/// Hay is brought in the hands, anything else on the stack, through a zone before the trough.
Feeder& AddTrough(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    const int index = thing["index"].As<int>();
    // A nursery's trough comes through here as well, and the pen for young birds claims its index
    // under the same "trough", so the indices of all of them have to be told apart.
    ranch.ClaimSaveId(thing, "trough", std::to_string(index));
    const auto food = thing.Or("food", ResourceType::Hay);
    // An entry without `food` counts as hay. This one answer picks the colour of the feed and,
    // further down, whether the trough gets a zone to unload in.
    const bool byHand = food == ResourceType::Hay;
    const Color feed = byHand ? art::kHay : art::kGold;
    ModelRenderer& model = AddStaticModel(self, art::Trough(feed));
    self.Add<NavObstacle>({.size = art::kTroughSize});
    // Larger than the trough by 0.8 at either end and 1.2 before and behind. The trough is an
    // obstacle, so people can't walk into its footprint, and a reach of the same size would hardly
    // be touched.
    AddReach(self, art::kTroughSize + Vec2(1.6f, 2.4f));
    ranch.Clear(self, art::kTroughSize);

    GameObject& dropPoint = self.AddChild("Drop point", {0, 0.5f, 0});
    // Filled before the kind of feeder is chosen, because BaseItemFeeder takes the same setup as
    // its base. The progress caller made here ends up on the trough's own object, where
    // TroughPrefab looks for it.
    Feeder::Setup trough{.index = index,
                         .duration = thing["lasts"].As<float>(),
                         .resourceType = food,
                         .dropPoint = dropPoint,
                         .progressBar = AddFillBar(self, {0, 1.2f, 0}, ResourceIcon(food), ui::Hue::Gold),
                         .visual = {model.Part("Fill1"), model.Part("Fill2"), model.Part("Fill3")},
                         .eventFeederName = thing["name"].As<std::string>(),
                         .camera = AddShowCamera(self, self),
                         .onTakeProgresses = {AddProgressCaller(self, thing, "progressOnFill")},
                         .effect = AddEffect(self, Chaff(feed)),
                         .bringHayToCalfTutor = AddTutorialPlace(self, thing, "tutorialOnFill")};
    if (byHand) return self.Add<Feeder>(std::move(trough));

    // Returned as a Feeder like the plain one, so callers need not know which kind they got. The
    // setup has been moved away by now and must not be read again.
    auto& feeder = self.Add<BaseItemFeeder>({.base = std::move(trough)});
    // Carriers unload on the ground two units before the trough and not at the trough itself, so
    // the zone is checked for being reachable on its own and hands what it takes to the feeder.
    GameObject& zone = AddZone(self, kStackTroughZone, ResourceIcon(food));
    ranch.MustBeReachable(zone);
    zone.Add<BaseItemFeederDropZone>({.feeder = feeder});
    return feeder;
}

// Gives a null handle when the entry has no `countsCows`. With it, `tutorial` and `amount` are
// read as a matter of course, while `progress` may be left out and is then an empty string.
Handle<level::AmountCounter> AddCowCounter(GameObject& nursery, const ContentNode& thing) {
    const std::optional<ContentNode> counts = thing.Find("countsCows");
    if (!counts) return nullptr;
    return nursery.Add<level::AmountCounter>({.manualActivator = AddStepActivator(nursery, *counts, "tutorial"),
                                              .stepName = (*counts)["tutorial"].As<std::string>(),
                                              .amount = (*counts)["amount"].As<int>(),
                                              .progress = counts->Or("progress", "")});
}

// Reads what a level says of itself. `atOnce` sets three limits together, for milking, shearing
// and dying, and is 1 when left out; optional cooldowns that are missing keep the defaults of
// AnimalManagerUpgrade. The most animals, the camera, the fences and the trough's place are left
// to AddYardLevels, which knows them once it has built the level.
AnimalManagerUpgrade ReadYardLevel(const ContentNode& node) {
    AnimalManagerUpgrade level;
    level.LactationMax = level.ShearingMax = level.DeathMax = node.Or("atOnce", 1);
    node.Required("keeps", level.MinAnimalsAmount);
    node.Required("eat", level.CooldownEat);
    node.Required("birth", level.CooldownBirth);
    node.Optional("lactation", level.CooldownLactation);
    node.Optional("shearing", level.CooldownShearing);
    node.Optional("death", level.CooldownDeath);
    node.Optional("sell", level.CooldownSell);
    return level;
}

/// Each level has a whole fence of its own, which takes the place of the one before.
void AddYardLevels(GameObject& self, const ContentNode& thing, Ranch& ranch, AnimalsManager::Setup& yard) {
    // One pen serves all the levels: its style and openings belong to the yard, and only the size
    // is read anew for each level.
    Pen pen{.style = thing.Or("fence", art::FenceStyle::Ranch), .opening = kYardOpening};
    thing.Optional("openings", pen.openings);

    Handle<GameObject> previousFence;
    // A blank entry for level 0, so that the index of an upgrade is the number of its level. The
    // first level of the content lands at 1, which is where YardPrefab looks for it.
    yard.upgrades.emplace_back();
    for (const ContentNode& node : thing["levels"].Items()) {
        node.Required("size", pen.size);
        // Places are added to those of earlier levels and don't replace them. This has to come
        // before the count below: with 3 places in the first level and 2 more in the second, the
        // levels hold 3 and 5 animals.
        AddPlaces(self, node["places"], ranch, yard.spawnPoints);
        GameObject& fence = AddFence(self, pen);
        // A fence starts at its front, so the middle of the pen is half its depth behind the
        // yard's origin. For a depth of 8 that is z 4, and the ground kept open runs from -1 to 9.
        const Vec3 middle{0, 0, pen.size.y / 2};
        ranch.KeepOpen(self, pen.size + Vec2(2), middle);

        AnimalManagerUpgrade& level = yard.upgrades.emplace_back(ReadYardLevel(node));
        level.MaxAnimalsAmount = Count(yard.spawnPoints);
        level.UpgradeCam = AddShowCamera(self, self.AddChild("Middle", middle), kYardCameraDistance);
        // Takes the fence of the level before and leaves this one for the next. The first level
        // gets an empty handle, the second the fence of the first.
        level.Border = std::exchange(previousFence, fence);
        if (const std::optional<ContentNode> trough = node.Find("troughAt")) {
            // Given in the yard's own space but kept in the world's, since the yard may be moved
            // or turned. The height is dropped on the way.
            const Vec2 at = trough->As<Vec2>();
            const Vec3 world = self.ToWorld({at.x, 0, at.y});
            level.FeederAt = Vec2(world.x, world.z);
        }
        // The stretches go in one by one and not as a whole fence, which could only appear at
        // once. A pen without side openings has 5 of them, two beside the front opening and one
        // for each other side; every opening named in `openings` adds one.
        level.EnableOnUpgrade.assign(fence.Children().begin(), fence.Children().end());
    }
    // Asked after the loop, so that it covers an empty list of levels as well as levels that name
    // no places. A single level may add none as long as another does.
    if (yard.spawnPoints.empty()) thing["levels"].Fail("expected a level with a place");
}

// Gathers what a yard has whatever its level. The animals eat what their trough holds, so the food
// is copied into the plan before the template is made from it; the entry need not repeat it.
AnimalsManager::Setup ReadYardWork(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    Feeder& trough = ranch.Get<Feeder>(thing["trough"]);
    AnimalPlan animal = ReadAnimalPlan(thing);
    animal.food = trough.ResourceType();
    // Naming `butcheries` or `milkingHouses` is in itself what lets the animals grow old or give
    // milk; there is no separate switch. Selling does have one, `sells`, and `firstSaleAfter`
    // falls back to the yard's own `key`.
    AnimalsManager::Setup yard{.index = thing["index"].As<int>(),
                               .type = animal.type,
                               .animalTemplate = AnimalTemplate(animal),
                               .feeder = trough,
                               .nursery = ranch.Get<Nursery>(thing["nursery"]),
                               .birthHouse = ranch.Get<BirthHouse>(thing["birthHouse"]),
                               .lactationHouses = ranch.GetAll<LactationHouse>(thing, "milkingHouses"),
                               .deathHouses = ranch.GetAll<DeathHouse>(thing, "butcheries"),
                               .canBecomeOld = thing.Has("butcheries"),
                               .canBecomeLactation = thing.Has("milkingHouses"),
                               .canBecomeWantsToSell = thing.Or("sells", false),
                               .sellHorsesTutorManualActivator = AddStepActivator(self, thing, "tutorialOnReadyToSell"),
                               .deadTutorial = animal.old.tutorial,
                               .onBornProgress = AddProgressCaller(self, thing, "progressOnBorn"),
                               .readyToSellProgress = AddProgressCaller(self, thing, "progressOnReadyToSell"),
                               .readyToDieProgress = AddProgressCaller(self, thing, "progressOnOld"),
                               .progressToAllowSell = thing.Or("firstSaleAfter", thing["key"].As<std::string>())};
    ranch.ClaimSaveId(thing, "yard", std::to_string(yard.index));
    return yard;
}

// The reach is 3.8 wide, a little more than the opening, and 1.2 deep around `z`. With the gates'
// 1.7 and -1.7 the two sides cover 1.1 to 2.3 before and behind the gate, so they don't overlap.
GateTrigger& AddGateSide(GameObject& gates, std::string name, float z) {
    GameObject& side = gates.AddChild(std::move(name));
    AddReach(side, {kYardOpening + 0.6f, 1.2f}, {0, 0, z});
    return side.Add<GateTrigger>();
}

}  // namespace

// The setup is passed along before the manager gets it: first the work, then the levels, then the
// plate and the counter. The levels have to come before the sign, because the sign is added to one
// of them.
void YardPrefab(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    AnimalsManager::Setup yard = ReadYardWork(self, thing, ranch);
    AddYardLevels(self, thing, ranch, yard);
    yard.managerUpgradePlate = AddPurchase(self, thing, ranch, {.icon = AnimalIcon(yard.type)}).Plate();

    Canvas& sign = ui::Sign(self, {-kYardOpening, 1.2f, -0.2f}, {170, 60});
    // The counter's icon hangs over its pill's left end and top; the sign keeps in sight a group round both.
    UiRect& counter = ui::Group(sign, UiPlace::Fill(kCounterIconOverhang * -1));
    yard.counter = ui::Counter(counter, AnimalIcon(yard.type), UiPlace::Fill(kCounterIconOverhang)).text;
    // Joins the stretches of the first level's fence, so that the sign comes out together with
    // them.
    yard.upgrades.at(1).EnableOnUpgrade.emplace_back(sign.Object());

    // Read now, because the setup is moved into the manager below and can't be asked afterwards.
    const bool sells = yard.canBecomeWantsToSell;
    const auto shearingHouses = ranch.GetAll<ShearingHouse>(thing, "shearingHouses");
    // Just one branch runs, so the setup is moved once. The lambda binds one reference to three
    // kinds of manager, and its return type has to be spelled out: deduced, the branches would
    // disagree.
    AnimalsManager& manager = [&]() -> AnimalsManager& {
        if (yard.type == AnimalType::Sheep) {
            return self.Add<SheepManager>({.base = std::move(yard), .shearingHouses = shearingHouses});
        }
        if (yard.type == AnimalType::Pig) return self.Add<PigManager>(std::move(yard));
        return self.Add<AnimalsManager>(std::move(yard));
    }();
    if (!sells) return;
    Image& icon = ui::IconBubble(sign, ResourceIcon(ResourceType::Money), {0, 34});
    self.Add<SellStateStatus>({.image = icon.Object().Parent(), .manager = manager});
}

void TroughPrefab(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    Feeder& trough = AddTrough(self, thing, ranch);
    if (!thing.Has("countsAsFilledOn")) return;
    // The quest controller works through the caller that AddTrough made for `progressOnFill` and
    // fetches it from the same object, so `countsAsFilledOn` can't stand alone.
    if (!thing.Has("progressOnFill")) thing["countsAsFilledOn"].Fail("expected progressOnFill beside it");
    self.Add<progression::FeederQuestController>({.buyButcherProgress = thing["countsAsFilledOn"].As<std::string>(),
                                                  .feeder = trough,
                                                  .feedTheCowsCaller = self.Get<level::SimpleProgressCaller>()});
}

void NurseryPrefab(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    const auto size = thing["size"].As<Vec2>();
    // A nursery's origin is the middle of its square, while a fence is placed by the middle of its
    // front. For a depth of 4 the fence therefore starts at z -2 and ends at 2.
    const Vec3 front{0, 0, -size.y / 2};
    const ResourceType young = YoungOf(ReadAnimalType(thing));
    AddFence(self, {.size = size, .style = art::FenceStyle::Low, .opening = kNurseryOpening}, front);
    const Vec3 zoneAt = front - kForward * 0.4f;
    AddZone(self, zoneAt, ResourceIcon(young));
    // The young are taken from whoever brings them onto the square before the gate.
    AddCardTrigger(self, kZoneSize, MaskOf(layer::kPlayer, layer::kWorker), zoneAt);
    ranch.KeepOpen(self, size + Vec2(2));
    // The gateway gets a cleared square as wide as the opening, half of it inside the pen and half
    // outside.
    ranch.Clear(self, Vec2(kNurseryOpening), front);

    const ContentNode trough = thing["trough"];
    GameObject& entrance = ranch.AddWalkPoint(self, "Entrance", zoneAt);
    // The trough has an entry of its own nested in the nursery's and is built like one that stands
    // alone, so it needs its own `index`, `name` and `lasts`. What concerns bringing the young
    // hangs on the entrance, so that it is shown where they are handed over.
    Nursery::Setup setup{.feeder = AddTrough(self.AddChild("Trough", trough["at"].As<Vec3>()), trough, ranch),
                         .resource = young,
                         .amountCounter = AddCowCounter(self, thing),
                         .bringHayToCowChild = thing.Or("tutorialOnFed", ""),
                         .bringChildToNurseryTutor = AddTutorialPlace(entrance, thing, "tutorialOnBring"),
                         .onTakeProgresses = {AddProgressCaller(entrance, thing, "progressOnBring")}};
    // Appends straight to the setup, so it has to happen before the setup is moved into the
    // component.
    AddPlaces(self, thing["places"], ranch, setup.idlePoints);
    self.Add<Nursery>(std::move(setup));
}

void HayShedPrefab(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    constexpr Vec3 kFront{0, 0, -2.2f};
    AddStaticModel(self, art::HayShed());
    self.Add<NavObstacle>({.size = art::kHayShedSize});
    AddZone(self, kFront, ResourceIcon(ResourceType::Hay));
    AddCardTrigger(self, kZoneSize, MaskOf(layer::kPlayer, layer::kWorker), kFront);
    // Centred halfway to the front point, at z -1.1, so the cleared ground runs from -3.6 to 1.4
    // and takes in the zone as well as the shed.
    ranch.Clear(self, {4, 5}, kFront / 2.f);

    GameObject& front = ranch.AddWalkPoint(self, "Take", kFront);
    const auto steps = thing.Or("tutorialsOnTake", std::vector<std::string>());
    // The steps are used twice: each gets a controller at the point where hay is taken, and the
    // generator below gets the same list by name.
    for (const std::string& step : steps) front.Add<progression::TutorialStepController>(TutorialPlace(front, step));
    self.Add<AnimalFoodGenerator>(
        {.resource = ResourceType::Hay,
         .fillBarInteractable = AddFillBarInteractable(self, {0, 2.4f, -1}, ResourceIcon(ResourceType::Hay)),
         .item = [](GameObject& bale) { AddModel(bale, ResourceModel(ResourceType::Hay)); },
         .itemSpawnPos = self.AddChild("Bale", {0, 0.8f, -0.5f}),
         .takeItemPoint = front,
         .onGiveProgress = {AddProgressCaller(front, thing, "progressOnTake")},
         .tutorialsOnInteracted = steps});
}

void GatesPrefab(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    ModelRenderer& model = AddModel(self, art::Gate({.width = kYardOpening, .arch = true}));
    // Quests point past the gateway: a rider who stops in it is not home yet.
    GameObject& home = self.AddChild("Home", {0, 0, 2.2f});
    // The inside is at positive z, the way a yard's pen lies behind its front, so gates have to be
    // turned like their yard. The obstacle spans the whole opening and goes to the component
    // together with the leaves.
    Gates::Setup setup{.insideTrigger = AddGateSide(self, "Inside", 1.7f),
                       .outsideTrigger = AddGateSide(self, "Outside", -1.7f),
                       .horsesManager = ranch.Get<AnimalsManager>(thing["yard"]),
                       .left = model.Part("LeafLeft"),
                       .right = model.Part("LeafRight"),
                       .obstacle = self.Add<NavObstacle>({.size = {kYardOpening, art::kFenceThickness}}),
                       .onCloseProgress = AddProgressCaller(home, thing, "progressOnReturn")};
    for (const ContentNode& way : thing.Items("sideWays")) {
        // Side openings have no leaves of their own. Each gets one more reach on the inside
        // trigger, so that coming in by the side counts as being inside. It is 1 by 3.2, long in
        // z, because the side fences run that way.
        AddReach(setup.insideTrigger->Object(), {1, kYardOpening}, way.As<Vec3>());
    }
    // The result is empty when the entry has no `tutorialOnReturn`. Otherwise the step's
    // controller is on the gates by now and can be fetched from there.
    if (!AddTutorialPlace(self, thing, "tutorialOnReturn").empty()) {
        setup.tutorialOnClose = self.Get<progression::TutorialStepController>();
    }
    if (const std::optional<ContentNode> returned = thing.Find("returnedAfter")) {
        const auto condition = returned->As<level::ConditionLevel>();
        setup.progressToCheckOnLoad = condition.Condition;
        setup.progressToCheckOnLoadLevel = condition.Level;
    }
    self.Add<Gates>(std::move(setup));
    // The gates follow the progress of their yard's purchase and need no key of their own in the
    // content.
    self.Add<level::EnableOnProgress>(ranch.Get<level::UpgradeModule>(thing["yard"]).Progress());
}

// The keys are the names by which things are looked up in the catalogue; assigning to one that is
// already there replaces it.
void AddAnimalPrefabs(PrefabCatalogue& prefabs) {
    prefabs["Yard"] = YardPrefab;
    prefabs["Trough"] = TroughPrefab;
    prefabs["Nursery"] = NurseryPrefab;
    prefabs["HayShed"] = HayShedPrefab;
    prefabs["Gates"] = GatesPrefab;
    prefabs["BirthHouse"] = BirthHousePrefab;
    prefabs["MilkingHouse"] = MilkingHousePrefab;
    prefabs["ShearingHouse"] = ShearingHousePrefab;
    prefabs["Butchery"] = ButcheryPrefab;
}

}  // namespace scenes
