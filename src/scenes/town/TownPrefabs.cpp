/*
 * Assembles the town around its railway station and registers the two town prefabs by name. The
 * train is built first, from a Setup that the helpers fill car by car; the buildings manager then
 * takes the train and the checked list of buildings, and the HUD is given both. After that, events
 * drive what is seen: the HUD stays hidden until building starts or the train goes out of service,
 * and each finished building sets off a celebration.
 */
#include "scenes/town/TownPrefabs.h"

#include "art/Palette.h"
#include "art/people/People.h"
#include "art/sounds/SoundClips.h"
#include "art/town/Railway.h"
#include "core/localisation/TextLocalizer.h"
#include "economy/town/Building.h"
#include "economy/town/BuildingsManager.h"
#include "economy/town/Train.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/render/ModelRenderer.h"
#include "scenes/level/Effects.h"
#include "scenes/level/Piles.h"
#include "scenes/level/Purchases.h"
#include "scenes/town/TownKit.h"
#include "scenes/ui/Widgets.h"

namespace scenes {
namespace {

using namespace economy;

constexpr Vec2 kPlatformSize{13, 2.6f};
constexpr Vec3 kPlatformAt{0, 0, -2.5f};
constexpr Vec3 kPlateAt{0, 0, -2.6f};
constexpr Vec3 kCountdownAt{0, 3.6f, 0};
constexpr Vec3 kRefusalAt{0, 3.2f, 0};
/// How far down the line the train waits between trips.
constexpr float kLineLength = 42;
/// The stretch of the line, to the left and the right of the station, that nobody may walk on.
constexpr float kClosedLeft = 7;
constexpr float kClosedRight = 22;
constexpr float kCameraDistance = 44;

/// The first wagon stops in the middle of the platform, with the locomotive to its left.
GameObject& AddCar(GameObject& cars, ModelRef model, int place, Train::Setup& train) {
    GameObject& car = AddModel(cars, std::move(model), kRight * (float(place) * art::kTrainCarSpacing), -90).Object();
    // The animators gather in the order the cars are added, so the locomotive's comes first.
    train.animators.emplace_back(car.Add<Animator>({.graph = art::TrainGraph()}));
    return car;
}

void AddWagon(GameObject& station, ResourceType type, Color paint, Train::Setup& train, Ranch& ranch) {
    // The wagons added so far give the place, so this must be read before the new one is pushed.
    // Plank2 gets place 0 and Brick place 1; the locomotive is not in this list and does not shift
    // them.
    const int place = Count(train.wagons);
    GameObject& deck = AddCar(*train.cars, art::FreightWagon(paint), place, train).Child("Load");
    // The pile hangs from the wagon's deck and belongs to the car, while the take zone below
    // belongs to the station.
    level::Warehouse& pile = AddPile(
        deck, kZero, {.type = type, .capacity = 100, .columns = 1, .rows = 6, .onPallet = false, .hasMaxSign = false});

    // The same step as between the cars, so each zone lies level with its wagon when the cars
    // stand at the station.
    const Vec3 spot = kPlatformAt + kRight * (float(place) * art::kTrainCarSpacing);
    ranch.AddWalkPoint(*station.Parent(), std::string(NameOf(type)) + " spot", spot);
    train.wagons.push_back({pile, AddTakeZone(station, spot, pile).Object()});
}

// Fills the whole Setup before the Train component exists, since the component takes it by move at
// the end.
Train& AddTrain(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    GameObject& station = self.AddChild("Train");
    // Serves as both start and leaving point, so the train comes from the right and goes back the
    // same way, stopping at the town's own origin.
    GameObject& farPoint = self.AddChild("Down the line", kRight * kLineLength);
    Image& countdown = ui::Panel(ui::Sign(station, kCountdownAt, {260, 100}), UiPlace::Fill());
    Train::Setup train{
        .settings = &ranch.Assets().Get<TrainSettingsSO>(),
        .cars = station.AddChild("Cars"),
        .startPoint = farPoint,
        .finishPoint = self,
        .leavePoint = farPoint,
        .speedProgress = thing.Or("speedProgress", ""),
        .stackProgress = thing.Or("stackProgress", ""),
        .timer = ui::Label(countdown, "", ui::kHeading.Sized(44), UiPlace::Fill(16)),
        .itemTakeProgresses = thing.Or("progressOnTake", OrderedMap<std::string, std::string>{}),
        .camera = AddShowCamera(station, self, kCameraDistance),
        .cameraProgress = "Train Camera",
        .movingSound = station.Add<AudioSource>({.clip = art::sounds::TrainChuff(), .volume = 0.5f, .loop = true}),
        .hornSound = station.Add<AudioSource>({.clip = art::sounds::TrainWhistle(), .volume = 0.6f}),
        .arrivingLocId = "town.arriving"};

    // The Setup must exist by now, because AddCar puts the locomotive's animator into it. The
    // steam hangs from the funnel and so belongs to the car.
    train.effect = AddEffect(AddCar(*train.cars, art::Locomotive(), -1, train).Child("Funnel"), LocomotiveSteam());
    // The order of these two calls decides which material stands next to the locomotive.
    AddWagon(station, ResourceType::Plank2, art::kBlue, train, ranch);
    AddWagon(station, ResourceType::Brick, art::kOrange, train, ranch);
    return station.Add<Train>(std::move(train));
}

GameObject& AddRefusalSign(GameObject& self) {
    Image& panel = ui::Panel(ui::Sign(self, kRefusalAt, {440, 150}), UiPlace::Fill());
    Localize(ui::Label(panel, "", ui::kParagraph.Sized(34).Colored(ui::kLoss), UiPlace::Fill(20)), "town.cannotCome");
    return panel.Object();
}

std::vector<Handle<Building>> BuildingsOf(const ContentNode& thing, const BuildingReceiptsSO& receipts, Ranch& ranch) {
    const std::vector<Handle<Building>> buildings = ranch.GetAll<Building>(thing, "buildings");
    // Compares addresses, so a building matches only the very entry of the asset that its receipt
    // points to, not one with equal contents.
    const auto matches = [](const auto& building, const auto& receipt) { return &building->Receipt() == &receipt; };
    // With both ends given, a difference in length fails too: three buildings for four receipts
    // are refused, as are two in swapped order.
    if (!std::equal(buildings.begin(), buildings.end(), receipts.Items.begin(), receipts.Items.end(), matches)) {
        thing["buildings"].Fail("expected every building of the tuning's town, in its order");
    }
    return buildings;
}

void TownPrefab(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    const auto& receipts = ranch.Assets().Get<BuildingReceiptsSO>();
    ranch.Clear(self, kPlatformSize + 2.f, kPlatformAt);
    // The closed stretch is not even about the station: 7 + 22 makes it 29 long, and a centre at
    // (22 - 7) / 2 = 7.5 makes it run from -7 to 22.
    self.Add<NavObstacle>({.size = {kClosedLeft + kClosedRight, 2}, .center = {(kClosedRight - kClosedLeft) / 2, 0}});

    // Made before the purchase, which has to be given the platform it shows on unlocking.
    GameObject& platform = AddStaticModel(self, art::StationPlatform(kPlatformSize), kPlatformAt).Object();
    level::UpgradeModule& module =
        AddPurchase(self, thing, ranch, {.icon = TrainIcon(), .plateAt = kPlateAt, .showOnUnlock = {platform}});
    Train& train = AddTrain(self, thing, ranch);
    auto& manager = self.Add<BuildingsManager>({.train = train,
                                                .buildings = BuildingsOf(thing, receipts, ranch),
                                                .trainCantMoveSign = AddRefusalSign(self),
                                                .upgradeModule = module});

    GameObject& hud = AddTownHud(self, train, manager, receipts);
    hud.SetActive(false);
    // Capturing a reference this way binds to the HUD object itself, not to the local name, so the
    // handler can still run after this function returns.
    const auto showHud = [&hud] { hud.SetActive(true); };
    manager.BuildingStarted.Subscribe(&hud, showHud);
    train.OnOutOfService.Subscribe(&hud, showHud);  // A complete town still shows its population.
    // The active building is looked up when the event fires, so the manager must still hold the
    // finished one as active at that moment.
    manager.OnBuildingFinished.Subscribe(
        &manager, [&manager] { PlayEffect(BuildCelebration(), manager.ActiveBuilding()->Position()); });
}

}  // namespace

Sprite TrainIcon() {
    // Made on the first call and kept, so the HUD and the purchase plate share one icon.
    static const Sprite icon = art::sprites::ModelIcon(art::Locomotive, {.yaw = 115, .pitch = 14});
    return icon;
}

Sprite TownsfolkIcon() {
    // The lambda is there to supply the person, as ModelIcon is given a function to call and not a
    // finished model.
    static const Sprite icon = art::sprites::ModelIcon([] { return art::PersonPortrait(art::Person::Lady); });
    return icon;
}

void AddTownPrefabs(PrefabCatalogue& prefabs) {
    // Both functions take the same three arguments, which lets the catalogue hold them alike; the
    // keys are the names they are found by.
    prefabs["Town"] = TownPrefab;
    prefabs["TownBuilding"] = TownBuildingPrefab;
}

}  // namespace scenes
