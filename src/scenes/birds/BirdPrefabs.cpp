/*
 * Builds the keeping of birds, turkeys or snakes, out of four kinds of entry: nests, incubators, a
 * pen for the young and the yard that ties them together. Nests and incubators share a bought
 * building with a pile for a single egg and differ in what they put on top of it. The yard finds
 * the others by the ids in its entry and gives them to one BirdsManager, along with a function
 * that builds a bird. Looks and sizes come from a table of breeds, so most of the code doesn't ask
 * which bird it deals with.
 */
#include "scenes/birds/BirdPrefabs.h"

#include "animals/birds/BaseBird.h"
#include "animals/birds/BirdFeeder.h"
#include "animals/birds/BirdIncubator.h"
#include "animals/birds/BirdNest.h"
#include "animals/birds/BirdsManager.h"
#include "animals/birds/ReleaseBirdsButton.h"
#include "art/animals/AnimalGraphs.h"
#include "art/buildings/Buildings.h"
#include "art/buildings/Poultry.h"
#include "core/Layers.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "level/player/Bulk.h"
#include "level/progress/ProgressReactors.h"
#include "scenes/animals/Pens.h"
#include "scenes/effects/BlobShadow.h"
#include "scenes/hud/Hud.h"
#include "scenes/hud/Icons.h"
#include "scenes/hud/WorldBars.h"
#include "scenes/level/Effects.h"
#include "scenes/level/Piles.h"
#include "scenes/level/ProgressCallers.h"
#include "scenes/level/Purchases.h"

namespace scenes {
namespace {

using namespace animals;

// Radius of the ball around a bird within which a player or a worker can catch it, far larger than
// the bird's own body.
constexpr float kCatchRadius = 2;

/// How one kind of bird looks, and how much room it takes.
struct Breed {
    // What BreedOf searches the table by.
    ResourceType type;
    // The models are given as functions, so they are made when a bird is built and not along with
    // the table.
    ModelRef (*adult)();
    ModelRef (*young)();
    // Becomes the middle one of a bird's three sizes as a carried thing; the other two stay 0.
    float carriedHeight;
    /// A grown one's body; the young are too small to be in anyone's way.
    level::Bulk::Outline body;
    /// How far its head reaches out before its body, more than a carrier's stack stands off his back.
    float carriedSetBack;
    /// The grown one's shadow on the ground, for one too low to cast much of its own; none when zero.
    Vec2 shadow{0};
};

// The table is made on the first call and lasts as long as the program, so a reference to one of
// its rows may be kept, as Bird does.
const Breed& BreedOf(ResourceType type) {
    static const Breed breeds[] = {
        // A turkey's round body, without the fan of its tail. It flaps on a carrier's back, its head reaching out the
        // more.
        {.type = ResourceType::BirdGobbler,
         .adult = art::TurkeyModel,
         .young = art::ChickModel,
         .carriedHeight = 0.7f,
         .body = {.halfWidth = 0.35f, .rear = -0.35f, .front = 0.4f},
         .carriedSetBack = 0.6f},
        // A snake's loose coil, with its raised head.
        {.type = ResourceType::Snake,
         .adult = art::SnakeModel,
         .young = art::SnakeletModel,
         .carriedHeight = 0.55f,
         .body = {.halfWidth = 0.4f, .rear = -0.6f, .front = 0.5f},
         .carriedSetBack = 0.8f,
         .shadow = {0.5f, 0.62f}},
    };
    for (const Breed& breed : breeds) {
        if (breed.type == type) return breed;
    }
    // Another type gets the turkey's row. ReadBird lets only turkeys and snakes through, so
    // content doesn't come here; a third kind would need a row above, a place in ReadBird and an
    // egg in EggOf.
    return breeds[0];
}

/// Turkeys unless the entry's `bird` says Snake.
ResourceType ReadBird(const ContentNode& thing) {
    if (!thing.Has("bird")) return ResourceType::BirdGobbler;
    const auto bird = thing["bird"].As<ResourceType>();
    if (bird != ResourceType::BirdGobbler && bird != ResourceType::Snake)
        thing["bird"].Fail("expected BirdGobbler or Snake");
    return bird;
}
// Taken off the whole width and depth of a pen, which leaves 0.8 free along each side.
constexpr float kFenceMargin = 1.6f;
constexpr float kYardOpening = 3.2f;
constexpr Vec2 kNurserySize{4.6f, 3};
/// From the middle of a coop to where one stands before it.
constexpr Vec3 kBeforeCoop{0, 0, -2.1f};
/// So close together that whoever stands between a nest's two zones is in both.
constexpr Vec3 kHalfZoneGap{0.92f, 0, 0};
constexpr Vec3 kCoopBar{0, 2.6f, 0};

// The bounds lie along the world's axes, so the size is turned with its owner: after a quarter
// turn 3 by 1 becomes 1 by 3, and abs drops the signs that the turn brings in. The result fits
// owners turned in steps of 90 degrees.
Areas AreaOf(const GameObject& owner, Vec3 center, Vec2 size) {
    const Vec3 extent = glm::abs(owner.Rotation() * Vec3(size.x, 0, size.y));
    return {Bounds::Around(owner.ToWorld(center), extent)};
}

// Gives back the animator and not the model, since that is what the setups ask for; the model's
// object can still be reached through it.
Animator& AddFigure(GameObject& parent, ModelRef model, AnimatorGraphRef graph, bool restsUnseen = false) {
    return AddModel(parent, std::move(model))
        .Object()
        .Add<Animator>({.graph = std::move(graph), .restsUnseen = restsUnseen});
}

// Returns a function that builds a bird each time it is run. The breed is captured by reference,
// so it has to be a row of the lasting table and not a local copy. The handle to the caller is
// shared by all the birds made this way.
Prefab Bird(const Breed& breed, Handle<level::SimpleProgressCaller> onCatch) {
    return [&breed, onCatch](GameObject& self) {
        self.SetName(NameOf(breed.type));
        self.SetLayer(layer::kItem);
        GameObject& model = self.AddChild("Model");
        NavAgent& agent = self.Add<NavAgent>({.radius = 0.25f});
        // A new bird starts with its walking switched off, and BaseBird is given the agent in that
        // state.
        agent.SetEnabled(false);
        // Nothing follows a bird's parts but the eye.
        Animator& chick = AddFigure(model, breed.young(), art::BirdGraph(), true);
        Animator& adult = AddFigure(model, breed.adult(), art::BirdGraph(), true);
        // A width of 0 stands for no blob at all. The young one's is 0.6 of the grown one's, which
        // makes 0.3 by 0.372 for a snake.
        if (breed.shadow.x > 0) {
            AddBlobShadow(chick.Object(), breed.shadow * 0.6f);
            AddBlobShadow(adult.Object(), breed.shadow);
        }
        self.Add<level::Bulk>({.agent = agent, .forms = {{adult.Object(), breed.body}}});
        // Both figures are there from the start, and BaseBird holds the two of them, so growing up
        // needs no new model. The collider is the range for catching, centred half a unit above
        // the ground, and its mask names players and workers alone.
        self.Add<BaseBird>({.base = {.type = breed.type, .size = {0, breed.carriedHeight, 0}},
                            .catchFillBar = AddFillDial(self, {0, 1.8f, 0}, ResourceIcon(breed.type)),
                            .chick = chick,
                            .adult = adult,
                            .navMeshAgent = agent,
                            .collider = self.Add<Collider>({.shape = Shape::Sphere(kCatchRadius, kUp * 0.5f),
                                                            .mask = MaskOf(layer::kPlayer, layer::kWorker)}),
                            .onCatchProgress = onCatch,
                            .childSize = 1,  // The young are modelled at their own size.
                            .carriedSetBack = breed.carriedSetBack});
    };
}

/// What a nest and an incubator share.
struct Coop {
    // Holds what is to be seen once the coop is bought; parts added to it later are hidden and
    // shown with it.
    GameObject& built;
    level::UpgradePlate& plate;
    ModelRenderer& model;
    // Still a plan and not a component: the nest and the incubator each take it as the base of
    // their own setup.
    level::Warehouse::Setup pile;
};

/// `icon` is the plate's, a picture of `model`.
Coop AddCoop(GameObject& self, const ContentNode& thing, Ranch& ranch, ModelRef model, const Sprite& icon, Vec3 eggAt) {
    // The building hangs under this child, which the purchase shows on unlocking. The cleared
    // ground and the worker's place belong to the coop itself, so the room is kept for it before
    // it is bought.
    GameObject& built = self.AddChild("Built");
    level::UpgradeModule& module =
        AddPurchase(self, thing, ranch, {.icon = icon, .plateAt = {0, 0, -1}, .showOnUnlock = {built}});
    built.Add<NavObstacle>({.size = art::kCoopSize});
    AddBoostEffect(built);
    ranch.Clear(self, {4, 4.6f}, {0, 0, -1});

    // The pile holds one egg, of the kind that belongs to the entry's bird. Its save id is claimed
    // with the progress of the purchase, so it depends on that key staying the same.
    const PilePlan plan{.type = EggOf(ReadBird(thing)),
                        .id = ranch.ClaimSaveId(thing, "pile", module.Progress()),
                        .capacity = 1,
                        .columns = 1,
                        .rows = 1,
                        .onPallet = false,
                        .point = ranch.AddWalkPoint(self, "Worker place", kBeforeCoop)};
    return {built, *module.Plate(), AddModel(built, std::move(model)), LayOutPile(built.AddChild("Eggs", eggAt), plan)};
}

void Nest(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    // The pictures are made when the first nest is built and then shared by all.
    static const Sprite turkeyIcon = art::sprites::ModelIcon(art::NestBox);
    static const Sprite snakeIcon = art::sprites::ModelIcon(art::SnakeNest);
    const ResourceType bird = ReadBird(thing);
    const bool isSnake = bird == ResourceType::Snake;
    const Coop coop = AddCoop(self, thing, ranch, isSnake ? art::SnakeNest() : art::NestBox(),
                              isSnake ? snakeIcon : turkeyIcon, {0.82f, 0.3f, -0.66f});
    // The parts are fetched by the same names for either bird, so both nest models need a "Seat",
    // a "Hen" and an "Egg". The area for dropping birds is centred at z -3.57 and 1 deep, from
    // -4.07 to -3.07, which is beyond the worker's place at -2.1.
    BirdNest& nest =
        coop.built.Add<BirdNest>({.base = coop.pile,
                                  .nestDuration = thing["duration"].As<FloatRange>(),
                                  .progressBar = AddFillBar(coop.built, kCoopBar, ResourceIcon(coop.pile.type)),
                                  .seatPoint = coop.model.Part("Seat"),
                                  .upgradePlate = coop.plate,
                                  .nestAnimator = coop.model.Object().Add<Animator>({.graph = art::NestGraph()}),
                                  .nestModel = coop.model.Part("Hen"),
                                  .eggModel = coop.model.Part("Egg"),
                                  .birdDropAreas = AreaOf(self, kBeforeCoop * 1.7f, {3, 1}),
                                  .birdTakePoint = coop.pile.point});

    // The bird is brought in at x -0.92 and the egg is taken out at 0.92, both 2.1 before the
    // coop.
    GameObject& drop = AddZone(coop.built, kBeforeCoop - kHalfZoneGap, ResourceIcon(bird));
    drop.Add<BirdNestDrop>(
        {.birdNest = nest, .resourceType = bird, .onTakeProgress = AddProgressCaller(drop, thing, "progressOnBird")});
    // The zone needs a finished nest and the nest needs the zone, so this link can't be part of
    // the setup and is made afterwards. The reports come last because they are placed on the
    // zone's object.
    nest.FactoryTake = AddTakeZone(coop.built, kBeforeCoop + kHalfZoneGap, nest);
    AddPileReports(nest, nest.FactoryTake->Object(), thing);
}

void Incubator(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    static const Sprite icon = art::sprites::ModelIcon(art::Incubator);
    static const Sprite chickIcon = art::sprites::ModelIcon(art::ChickModel);
    static const Sprite snakeletIcon = art::sprites::ModelIcon(art::SnakeletModel);
    const Coop coop = AddCoop(self, thing, ranch, art::Incubator(), icon, {0, 0.4f, -0.25f});
    // Refers to one of the two statics above, so no picture is copied or made anew.
    const Sprite& youngIcon = ReadBird(thing) == ResourceType::Snake ? snakeletIcon : chickIcon;
    // The egg that hatches is a figure of its own in the model's "Bed", apart from the pile. The
    // bar and the warning share one spot above the coop. Progress for a brought egg hangs on the
    // worker's place, which isn't part of the building.
    BirdIncubator& incubator = coop.built.Add<BirdIncubator>(
        {.base = coop.pile,
         .duration = thing["duration"].As<FloatRange>(),
         .animator = AddFigure(coop.model.Part("Bed"), art::HatchingEgg(), art::HatchingEggGraph()),
         .upgradePlate = coop.plate,
         .progressBar = AddFillBar(coop.built, kCoopBar, youngIcon),
         .limitWarning = AddMaxLabel(coop.built, kCoopBar),
         .onTakeProgress = AddProgressCaller(*coop.pile.point, thing, "progressOnEgg")});
    AddDropZone(coop.built, kBeforeCoop, incubator);
}

/// A child that is there once the entry's key `after` is.
GameObject& AddLatecomer(GameObject& self, const ContentNode& thing) {
    GameObject& built = self.AddChild("Built");
    built.Add<level::EnableOnProgress>(thing["after"].As<std::string>());
    return built;
}

/// A yard bought on a plate of its own before its front.
GameObject& AddBoughtYard(GameObject& self, const ContentNode& thing, Ranch& ranch, ResourceType bird) {
    // The plate is 2.4 before the fence and belongs to the yard's own object, so it can be reached
    // while the yard itself is still hidden.
    GameObject& built = self.AddChild("Built");
    AddPurchase(self, thing, ranch, {.icon = ResourceIcon(bird), .plateAt = {0, 0, -2.4f}, .showOnUnlock = {built}});
    return built;
}

void ChickPen(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    // The trough stands outside the fence, at z -0.7, and is filled from a zone 1.5 further out at
    // the same x.
    constexpr Vec3 kTrough{1, 0, -0.7f};
    constexpr Vec3 kZone{1, 0, -2.2f};
    const auto food = thing["food"].As<ResourceType>();
    GameObject& built = AddLatecomer(self, thing);
    // With a width of 4.6 and an opening of 3.4, the front keeps a stretch of 0.6 at each end, and
    // the trough at x 1 stands before the opening.
    AddFence(built, {.size = kNurserySize, .style = art::FenceStyle::Low, .opening = 3.4f});
    // The young have 3 by 1.4 of the pen, what is left of 4.6 by 3 without the margin. BirdYard
    // finds both this component and the feeder below through its one field `nursery`, so the two
    // have to come from the same entry.
    built.Add<BirdNursery>(AreaOf(self, {0, 0, kNurserySize.y / 2}, kNurserySize - kFenceMargin));
    ranch.Clear(self, kNurserySize + Vec2(1, 4));

    ModelRenderer& trough = AddModel(built, art::Trough(art::kGold), kTrough);
    trough.Object().Add<NavObstacle>({.size = art::kTroughSize});
    AddBoostEffect(trough.Object());
    GameObject& zone = AddZone(built, kZone, ResourceIcon(food));
    ranch.MustBeReachable(zone);
    Image& hunger = ui::IconBubble(ui::Sign(built, kTrough + kUp), ResourceIcon(food));
    // Without an `index` the feeder gets -1 and no save id is claimed. With one, it shares its
    // numbers with the troughs of the other animals, which claim theirs under the same "trough".
    const int index = thing.Or("index", -1);
    if (index >= 0) ranch.ClaimSaveId(thing, "trough", std::to_string(index));
    // The visuals are four stages: the first shows nothing in the trough, and each later one lists
    // a single part without repeating those before it.
    zone.Add<BirdFeeder>({.index = index,
                          .duration = thing["lasts"].As<float>(),
                          .resourceType = food,
                          .dropPoint = built.AddChild("Drop point", kTrough + kUp * 0.5f),
                          .progressBar = AddFillBar(built, kTrough + kUp * 1.2f, ResourceIcon(food), ui::Hue::Gold),
                          .visuals = {{}, {{trough.Part("Fill1")}}, {{trough.Part("Fill2")}}, {{trough.Part("Fill3")}}},
                          .icon = hunger.Object().Parent(),
                          .camera = AddShowCamera(self, trough.Object()),
                          .onTakeProgress = AddProgressCaller(zone, thing, "progressOnFill")});
}

// Returns the label, which starts out empty, so that the manager can be given it as the place for
// its count.
Text& AddPopulationSign(GameObject& yard, Vec3 position, ResourceType bird) {
    Canvas& sign = ui::Sign(yard, position, {210, 64});
    Image& pill = ui::Picture(sign, art::sprites::Pill(), UiPlace::Fill(), art::kCream);
    // Over the pill's left end, and beside the pill rather than in it, so that the sign keeps it in sight too.
    ui::Icon(sign, ResourceIcon(bird), 84, {-104, 6});
    return ui::Label(pill, "", ui::kOutlined.Sized(42));
}

// The button belongs to the screen and not to the yard's object, and the component behind it is
// given just the button. It is placed from the bottom right corner, and offers are kept clear of
// its rectangle.
void AddReleaseButton(GameObject& self, ResourceType bird) {
    Hud& hud = Hud::Of(self);
    Button& button =
        ui::RoundButton(hud.Screen(), ResourceIcon(bird), UiPlace::At(anchor::kBottomRight, {-92, 450}, {128, 128}));
    hud.KeepOffersClearOf(button.Object().Get<UiRect>());
    ui::Icon(button, art::sprites::GuideArrow(), 62, {40, -40});
    // The listener is added to the button's own object, so it lasts as long as the event it
    // listens to.
    button.OnClick.Subscribe(&button.Object().Add<ReleaseBirdsButton>(button), &ReleaseBirdsButton::OnClick);
}

void BirdYard(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    Pen pen{.size = thing["size"].As<Vec2>(), .style = art::FenceStyle::Picket, .opening = kYardOpening};
    thing.Optional("openings", pen.openings);
    const auto maxBirds = thing["maxBirds"].As<std::vector<int>>();
    if (maxBirds.empty()) thing["maxBirds"].Fail("expected at least one number");

    const Vec3 middle{0, 0, pen.size.y / 2};
    const Breed& breed = BreedOf(ReadBird(thing));
    // A `key` in the entry makes this a yard to be bought; without one it appears by itself, and
    // then `after` has to say when.
    GameObject& built = thing.Has("key") ? AddBoughtYard(self, thing, ranch, breed.type) : AddLatecomer(self, thing);
    AddFence(built, pen);
    ranch.KeepOpen(self, pen.size + Vec2(2), middle);
    // The point is on the yard's own object and not under the part that appears later, so it is
    // there from the start. It also carries the caller for catches.
    GameObject& center = ranch.AddWalkPoint(self, "Middle", middle);
    // One caller for catches is made here and shared by all the yard's birds. They idle in the pen
    // less 0.8 along each side: a pen of 10 by 8 leaves them 8.4 by 6.4.
    built.Add<BirdsManager>({.type = breed.type,
                             .birdTemplate = Bird(breed, AddProgressCaller(center, thing, "progressOnCatch")),
                             .nests = ranch.GetAll<BirdNest>(thing, "nests"),
                             .feeder = ranch.Get<BirdFeeder>(thing["nursery"]),
                             .nursery = ranch.Get<BirdNursery>(thing["nursery"]),
                             .incubators = ranch.GetAll<BirdIncubator>(thing, "incubators"),
                             .idleAreas = AreaOf(self, middle, pen.size - kFenceMargin),
                             .maxBirds = maxBirds,
                             .populationText = AddPopulationSign(built, {kYardOpening, 1.4f, 0}, breed.type)});
    AddReleaseButton(self, breed.type);
}

}  // namespace

// The names are those content uses, and "BirdNursery" stands for the whole pen with its trough,
// not just the component of that name.
void AddBirdPrefabs(PrefabCatalogue& prefabs) {
    prefabs["BirdNest"] = Nest;
    prefabs["BirdIncubator"] = Incubator;
    prefabs["BirdNursery"] = ChickPen;
    prefabs["BirdYard"] = BirdYard;
}

// Whatever is no snake lays a GobblerEgg, in keeping with the turkey being the fallback in
// BreedOf. AddCoop uses this to choose what a coop's pile holds.
ResourceType EggOf(ResourceType bird) {
    return bird == ResourceType::Snake ? ResourceType::SnakeEgg : ResourceType::GobblerEgg;
}

}  // namespace scenes
