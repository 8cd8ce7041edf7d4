/*
 * Builds a crop field from its content entry: a purchase, a grid of cells, and a horse-drawn car
 * that is ridden along z to plow them. `Field` settles the number and size first, then puts what
 * the purchase unlocks under one child. The grid and the car refer to each other, so the car takes
 * the finished grid in its setup and the grid learns of the car last, through `SetCar`. The
 * harvest lists live on the ranch's root, one for a crop, so fields with the same crop share
 * theirs.
 */
#include "art/animals/AnimalGraphs.h"
#include "art/farming/Farming.h"
#include "core/Layers.h"
#include "core/tuning/ProductionSettings.h"
#include "economy/fields/FarmPlowCar.h"
#include "economy/fields/GardenGrid.h"
#include "economy/fields/Sowers.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "level/carrying/HarvestListSO.h"
#include "scenes/effects/BlobShadow.h"
#include "scenes/farming/FarmingPrefabs.h"
#include "scenes/hud/Icons.h"
#include "scenes/level/Effects.h"
#include "scenes/level/Items.h"
#include "scenes/level/Piles.h"
#include "scenes/level/ProgressCallers.h"
#include "scenes/level/Purchases.h"
#include "scenes/ui/Widgets.h"

namespace scenes {
namespace {

using namespace economy;

// Who sets off the colliders of the field and of its car.
constexpr LayerMask kFarmers = MaskOf(layer::kPlayer, layer::kWorker);
// Beyond the field's edge.
constexpr float kRideOverrun = 0.9f;
// Must stay above the overrun: with 3.2 and 0.9 the parking lies 2.3 outside the end of the track.
// `Field` clears its ground by this gap too.
constexpr float kParkingGap = 3.2f;
constexpr float kPonySize = 0.8f;
// Along z, the way the car rides.
constexpr float kBladesDepth = 1.5f;
/// Drivers get on from the side.
constexpr Vec3 kEnterPoint{1.5f, 0, 0.3f};

/// Keeps a ranch's harvest lists on its root.
struct HarvestLists final : Component {
    OrderedMap<ResourceType, std::shared_ptr<level::HarvestListSO>> byCrop;
};

/// Spreads the harrow across the field for a ride, and folds it up for parking.
class HarrowWings final : public Component {
public:
    struct Setup {
        Handle<FarmPlowCar> car;
        Handle<GameObject> left;
        Handle<GameObject> right;
        // Degrees about z from flat, mirrored for the two wings. At 300 a second the full swing
        // takes a third of a second.
        float foldedAngle = 100;
        float turnSpeed = 300;  ///< Degrees a second.
    };

    explicit HarrowWings(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnFrame() override {
        // The step is scaled by the frame's length, so the swing lasts equally long at any frame
        // rate: a frame of 0.02 s turns the wings 6 degrees.
        _angle = MoveTowards(_angle, _setup.car->IsUsing() ? 0 : _setup.foldedAngle, _setup.turnSpeed * Time::Delta());
        _setup.left->SetLocalRotation(Euler({0, 0, -_angle}));
        _setup.right->SetLocalRotation(Euler({0, 0, _angle}));
    }

    Setup _setup;
    // Starts folded, so that a parked car shows no swing at first. It must be declared after
    // `_setup`, from which it is initialised.
    float _angle = _setup.foldedAngle;
};

GardenCell& AddCell(GameObject& field, Vec3 position, ResourceType crop, const Prefab& item) {
    GameObject& cell = field.AddChild("Cell", position);
    // The yaw follows from the position alone, so a field looks the same each time it is built. A
    // step of 1 along x adds 47 to it, a step of 1 along z adds 141.
    const float yaw = 47 * (position.x + 3 * position.z);  // No two neighbours alike.
    // Half the item's height on top of the furrow lets an item centred on its origin rest on the
    // soil: one 0.4 high is lifted 0.2 above the furrow.
    const float cropHeight = art::kFurrowHeight + ItemExtent(crop).y / 2;
    Image& warning = ui::Icon(ui::Sign(cell, kUp * 1.2f), art::sprites::Alert(), 70);
    // `filledCanvas` is found as the icon's parent, so the icon must stay a direct child of its
    // sign.
    return cell.Add<GardenCell>({.resourceType = crop,
                                 .itemToSpawn = item,
                                 .itemToSpawnPos = cell.AddChild("Crop", kUp * cropHeight, Yaw(yaw)),
                                 .furrow = AddStaticModel(cell, art::Furrow()).Object(),
                                 .plant = AddModel(cell, art::CropLeaves(), kUp * 0.1f, yaw).Object(),
                                 .filledCanvas = warning.Object().Parent()});
}

// Lays the cells row by row, x first, in a grid centred on the field's origin. A count of zero in
// either direction gives an empty list.
std::vector<Handle<GardenCell>> AddCells(GameObject& field, glm::ivec2 count, const ContentNode& thing, Ranch& ranch) {
    const auto crop = thing["crop"].As<ResourceType>();
    const std::string onHarvest = thing.Or("progressOnHarvest", "");
    // One prefab is made for the whole field and passed to each cell, so all its crops carry the
    // same harvest list.
    const Prefab item = GroundItemPrefab(
        crop, {.onlyPlayerCanTake = false, .jumpStrength = 1.3f, .harvestList = HarvestListOf(crop, ranch)}, onHarvest);
    if (!onHarvest.empty()) field.Add<level::SimpleProgressCaller>({.progress = onHarvest});  // For quests to point at.

    std::vector<Handle<GardenCell>> cells;
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            // Four columns give offsets of -1.5, -0.5, 0.5 and 1.5 cells, and a single one gives
            // 0. The count becomes a float vector before it is halved; in integers the middle of
            // an even count would be lost.
            const Vec2 at = (Vec2(column, row) - Vec2(count - 1) / 2.f) * art::kCellSize;
            cells.emplace_back(AddCell(field, {at.x, 0, at.y}, crop, item));
        }
    }
    return cells;
}

/// Arrows on the ground that show a new driver which way to push.
GameObject& AddDrivingHint(GameObject& car) {
    GameObject& hint = car.AddChild("Hint", {0, 0.25f, 3.9f});
    Canvas& decal = ui::Decal(hint, kZero, {200, 240});
    // Icons of 90 set 70 apart overlap a little and reach from -115 to 115, inside the decal's
    // height of 240.
    for (const float y : {-70.f, 0.f, 70.f}) ui::Icon(decal, art::sprites::UpArrow(), 90, {0, y});
    return hint;
}

// `size` is the field's width along x and its depth along z.
FarmPlowCar& AddCar(GameObject& field, GardenGrid& grid, Vec2 size, const ContentNode& thing, Ranch& ranch) {
    // `side` is -1 for the start and 1 for the far end. In a field 4 deep the far track end lies
    // at z 2.9 and its parking at 5.2. Both belong to the field, so they stay put while the car
    // moves.
    const auto endAt = [&](float side) {
        return FarmPlowCar::End{field.AddChild("Track end", kForward * side * (size.y / 2 + kRideOverrun)),
                                field.AddChild("Parking", kForward * side * (size.y / 2 + kParkingGap))};
    };
    // Made before the car, which starts at this parking. Both are children of the field, so the
    // local position can be passed on as it is.
    const FarmPlowCar::End start = endAt(-1);
    GameObject& self = field.AddChild("Plow car", start.parking->LocalPosition());
    ModelRenderer& sulky = AddModel(self, art::PlowCar(size.x - 0.4f));
    // The pony hangs on the car's object and only borrows its place from the sulky's `Horse` part.
    GameObject& pony = AddModel(self, art::HorseModel(), sulky.Part("Horse").LocalPosition()).Object();
    pony.SetLocalScale(kPonySize);
    AddBlobShadow(pony, {0.6f, 1.2f});
    GameObject& enterPoint = ranch.AddWalkPoint(self, "Plow seat", kEnterPoint);
    const ui::ZoneParts marker = ui::ZoneMarker(enterPoint, art::sprites::UpArrow(), 1.3f);

    self.Add<Collider>({.shape = Shape::Box({3.6f, 2, 1.4f}, {0.2f, 1, 0.2f}), .mask = kFarmers});
    FarmPlowCar& car = self.Add<FarmPlowCar>(
        {.garden = grid,
         .start = start,
         .end = endAt(1),
         .enterPoint = enterPoint,
         .enterMarker = marker.canvas.Object(),
         .seat = sulky.Part("Seat"),
         .fillBarInteractable = AddFillBarInteractable(self, kUp * 2.4f),
         // The seat and the blades are points that no pose moves: only the wheels turn and the harrow swings.
         .animators = {sulky.Object().Add<Animator>({.graph = art::PlowCarGraph(), .restsUnseen = true}),
                       pony.Add<Animator>({.graph = art::AnimalGraph(art::Species::Horse), .restsUnseen = true})},
         .percent = ui::Label(ui::Sign(self, kUp * 3.2f, {220, 80}), "", ui::kOutlined.Sized(60)),
         .showOnFirstTime = AddDrivingHint(self),
         .manualActivator = AddStepActivator(self, thing, "beginsStepOnPlowed"),
         .usePlowCarTutor = thing.Or("tutorialOnRide", ""),
         .onRideProgress = AddProgressCaller(enterPoint, thing, "progressOnRide"),
         .onRideDoneProgress = AddProgressCaller(enterPoint, thing, "progressOnPlowed")});
    // The blades span the field's full width, though the car's model is 0.4 narrower, so a single
    // ride reaches the outer columns too.
    sulky.Part("Blades").Add<CarPlower>({.car = car, .blades = Bounds::Around(kZero, {size.x, 2, kBladesDepth})});
    self.Add<HarrowWings>({.car = car, .left = sulky.Part("WingLeft"), .right = sulky.Part("WingRight")});
    return car;
}

}  // namespace

void Field(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    // Checked before anything is built, because the number serves both as the field's name in the
    // save and as the grid's id.
    const int number = thing["number"].As<int>();
    if (number < 1) thing["number"].Fail("expected a number from 1");
    ranch.ClaimSaveId(thing, "field", std::to_string(number));
    // x counts columns and y counts rows, so `size.y` below is a depth along z.
    const glm::ivec2 count{thing.Or("columns", 4), thing.Or("rows", 4)};
    const Vec2 size = Vec2(count) * art::kCellSize;

    GameObject& built = self.AddChild("Built");
    const Sprite icon = ResourceIcon(thing["crop"].As<ResourceType>());
    // The purchase comes before the grid, which takes its settings by the module's progress and
    // also needs the module's plate.
    level::UpgradeModule& module = AddPurchase(self, thing, ranch, {.icon = icon, .showOnUnlock = {built}});
    AddStaticModel(built, art::FieldBed(size + 0.3f));
    AddBoostEffect(built);
    // A field of 4 by 4 clears 5 by 12.4: half a unit at each side and, at both ends, the 3.2 to
    // the parking and 1 more for the car that stands there.
    ranch.Clear(self, size + Vec2(1, 2 * kParkingGap + 2));

    built.Add<Collider>({.shape = Shape::Box({size.x, 2, size.y}, kUp), .mask = kFarmers});
    GardenGrid& grid = built.Add<GardenGrid>({.gardenId = number,
                                              .settings = &ranch.Assets().Get<GardenSettingsSO>(module.Progress()),
                                              .cells = AddCells(built, count, thing, ranch),
                                              .upgradePlate = module.Plate(),
                                              .manualActivator = AddStepActivator(self, thing, "beginsStepOnBuy"),
                                              .sowCellTutor = thing.Or("tutorialOnSow", ""),
                                              .sowProgress = AddProgressCaller(built, thing, "progressOnSow")});
    grid.SetCar(AddCar(built, grid, size, thing, ranch));
}

// Both the component on the root and the list for a crop are made on first request; later calls
// for that crop return the same list.
std::shared_ptr<level::HarvestListSO> HarvestListOf(ResourceType crop, Ranch& ranch) {
    HarvestLists* lists = ranch.Root().Find<HarvestLists>();
    // A reference to the map's own slot, so that the list made below is stored and not just
    // returned. A new crop's slot starts as null.
    std::shared_ptr<level::HarvestListSO>& list = (lists ? *lists : ranch.Root().Add<HarvestLists>()).byCrop[crop];
    if (!list) list = std::make_shared<level::HarvestListSO>();
    return list;
}

// The bag is looked up by name, so the figure's model must hold a `SeedBag`.
SowerAnimations& AddSowerAnimations(GameObject& sower, Animator& figure) {
    return sower.Add<SowerAnimations>({.animator = figure, .bag = figure.Object().Child("SeedBag")});
}

}  // namespace scenes
