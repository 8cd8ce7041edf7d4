/*
 * Builds the two rail trolleys, the exit that is paid for at a plate and the one that brings the
 * player in, both from the same car and passenger helpers. The exit looks up the ranch's town and
 * its receipt of goods first, because they decide which rows its sign gets and who is given the
 * plate. Without a receipt `Trolley` holds the plate; with one `TrolleyReceiptPlate` holds it and
 * refers to the trolley, so it is added last. Both share the sign's canvas, its price text and the
 * population text.
 */
#include "animals/yards/Gates.h"
#include "art/buildings/Buildings.h"
#include "art/hero/HeroProps.h"
#include "art/land/Props.h"
#include "art/people/People.h"
#include "art/people/PeopleGraphs.h"
#include "core/localisation/TextLocalizer.h"
#include "core/tuning/ProgressLists.h"
#include "core/tuning/TownSettings.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/render/ModelRenderer.h"
#include "level/trolley/IncomingTrolley.h"
#include "level/trolley/Trolley.h"
#include "level/trolley/TrolleyReceiptPlate.h"
#include "level/zones/FactoryZones.h"
#include "scenes/hud/Icons.h"
#include "scenes/level/ProgressCallers.h"
#include "scenes/level/Purchases.h"
#include "scenes/player/PlayerPrefabs.h"
#include "scenes/skins/Skins.h"
#include "scenes/town/TownKit.h"
#include "scenes/ui/Widgets.h"

namespace scenes {
namespace {

using namespace level;

// How far the coach stands behind the hand car, along the car's own length. The obstacle of the
// exit is derived from it too.
constexpr float kCoachOffset = 3;
// Must agree with the coach seats among the `seatPoints` in `AddCar`.
constexpr int kCoachSeats = 2;
/// How far up or down the line a ride begins or ends.
constexpr float kRideLength = 24;
constexpr Vec3 kPlateAt{0, 0, -3.7f};
constexpr float kTrolleyPlateSize = 3;

Sprite TrolleyIcon() {
    // Made on the first call and kept, so that later calls copy the same sprite.
    static const Sprite icon = art::sprites::ModelIcon([] { return art::RailTrolley(); });
    return icon;
}

TrolleyCar& AddCar(GameObject& station, Vec3 position) {
    // The quarter turn lays the car along the rails: what is behind it, at its own -z, lies
    // towards the station's -x.
    GameObject& car = station.AddChild("Car", position, Yaw(90));
    ModelRenderer& handCar = AddModel(car, art::RailTrolley());
    ModelRenderer& coach = AddModel(car, art::RailCoach(), {0, 0, -kCoachOffset});
    AddTrolleySkins(car, handCar, coach);

    std::vector<Handle<GameObject>> wheels;
    for (const char* wheel : {"FrontWheelLeft", "FrontWheelRight", "RearWheelLeft", "RearWheelRight"}) {
        // Hand car and coach name their wheels alike, so each name adds one from either, eight in
        // all, and a single `TrolleyCar` has them together.
        wheels.insert(wheels.end(), {handCar.Part(wheel), coach.Part(wheel)});
    }
    // The hand car's rider comes first among the seats, then the coach's two. The enter point
    // hangs on the station, not on the car, so it stays beside the rails wherever the car is.
    return car.Add<TrolleyCar>({.animator = handCar.Object().Add<Animator>({.graph = art::TrolleyGraph()}),
                                .seatPoints = {handCar.Part("Rider"), coach.Part("FrontSeat"), coach.Part("RearSeat")},
                                .wheels = wheels,
                                .enterPoint = station.AddChild("Enter point", {-1.9f, 0, -1.5f}),
                                .passengerMoveSpeed = 0.7f,
                                .changeLayerDuration = 0.1f,
                                .afterJumpDelay = 0.1f,
                                .jumpStrength = 0.9f,
                                .jumpOnDuration = 0.2f,
                                .wheelsSpeedMod = 900,
                                .wheelsAcceleration = 600});
}

std::vector<Handle<Animator>> AddPassengers(GameObject& station, const ContentNode& thing) {
    std::vector<Handle<Animator>> passengers;
    for (const ContentNode& person : thing.Items("passengers")) {
        // Checked before the figure is made: with two already in the list, a third entry fails
        // with its own place in the content.
        if (Count(passengers) == kCoachSeats) person.Fail("the coach has only two seats");
        // The first, at place 0, stands at x -3.2 with an idle offset of 0; the second, at place
        // 1, at x -4.4 with 0.4.
        const float place = float(Count(passengers));
        const ModelRef model = art::PersonModel(person.As<art::Person>());
        GameObject& figure = AddModel(station, model, {-3.2f - 1.2f * place, 0, -1.9f}, 165).Object();
        passengers.emplace_back(figure.Add<Animator>({.graph = art::WorkerGraph()}));
        passengers.back()->SetFloat("IdleOffset", 0.4f * place);
    }
    return passengers;
}

/// A row of the plate's list of what else it wants. Returns its number.
Text& AddDemand(Layout& list, Sprite icon) {
    // The number starts empty; the components that are handed the text have it to fill in.
    return ui::Amount(list, std::move(icon), "", ui::kOutlined.Sized(42), UiPlace::Centered({220, 50})).text;
}

}  // namespace

void TrolleyPrefab(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    const auto* town = ranch.Assets().Find<BuildingReceiptsSO>();
    const auto* receipt = ranch.Assets().Find<TrolleyReceiptSO>();
    TrolleyCar& car = AddCar(self, kZero);
    // It covers hand car and coach together: 2.6 + 3 = 5.6 long and centred at x -1.5, it reaches
    // from -4.3 to 1.3, which is 1.3 beyond the middle of either.
    self.Add<NavObstacle>({.size = {2.6f + kCoachOffset, 1.6f}, .center = {-kCoachOffset / 2, 0}});
    ranch.Clear(self, {8, 7}, {-1.5f, 0, -2});

    GameObject& tag = AddTag(self, kPlateAt);
    const bool wantsMore = town || receipt;
    // With a town or a receipt the sign goes without the trolley's icon, as the rows of demands
    // stand on its canvas.
    const ui::PlateParts sign = ui::PlateSign(tag, "", wantsMore ? Sprite() : TrolleyIcon(),
                                              ResourceIcon(ResourceType::Money), kTrolleyPlateSize);
    Localize(sign.title, "plates.trolley");
    Layout& demands = ui::Column(sign.canvas, 0, UiPlace::Centered({220, 100}, {0, 10}));
    // The population row is added before any goods, so it heads the column. Without a town the
    // handle stays null, and both components below receive it so.
    const Handle<Text> population = town ? &AddDemand(demands, TownsfolkIcon()) : nullptr;
    ActivationPlate& plate = MakeActivatable(tag, sign, kTrolleyPlateSize);
    ranch.AddWalkPoint(self, "Plate", kPlateAt);

    // The plate has been made above, so the purchase is told to add none, and gets the tag to show
    // on its condition.
    UpgradeModule& module =
        AddPurchase(self, thing, ranch, {.plateAt = kPlateAt, .showOnCondition = {tag}, .hasPlate = false});
    if (auto* gates = ranch.GetOptional<animals::Gates>(thing, "gates")) {
        // Bound to the condition, not to the payment: the gates open once the trolley is on sale,
        // before it is paid for.
        module.OnCondition.Subscribe(gates, &animals::Gates::ForceOpen);
    }
    // `Trolley` gets the plate only where there is no receipt, so that one component alone is
    // given it. The move point is a child of the station, 24 towards +x, and does not travel with
    // the car.
    auto& trolley = self.Add<Trolley>({.car = car,
                                       .passengers = AddPassengers(self, thing),
                                       .seatCam = AddShowCamera(self, car.EnterPoint(), 30),
                                       .moveCam = AddShowCamera(self, car.Object(), 40),
                                       .movePoint = self.AddChild("Move point", kRight * kRideLength),
                                       .moveSpeed = 6,
                                       .upgradeModule = module,
                                       .priceList = &ranch.Assets().Get<PriceListSO>(),
                                       .buildingReceipts = town,
                                       .activationPlate = receipt ? nullptr : &plate,
                                       .canvas = sign.canvas.Object(),
                                       .costText = sign.price.text,
                                       .populationText = population,
                                       .onCollectProgress = AddProgressCaller(tag, thing, "progressOnPay"),
                                       .trolleyTutorial = thing.Or("tutorialOnPay", "")});
    if (!receipt) return;

    sign.price.text.SetFontSize(34);  // It shows the money as well as the fare.
    std::vector<Handle<Text>> lines;
    // One row for each of the receipt's items, in their order, so that a line and its item share
    // an index.
    for (const ReceiptItems& goods : receipt->Items) lines.emplace_back(AddDemand(demands, ResourceIcon(goods.Type)));
    // The drop point is a child of the car, so it moves along with it.
    auto& cargo = self.Add<TrolleyReceiptPlate>({.trolleyReceipt = receipt,
                                                 .buildingReceipts = town,
                                                 .trolley = trolley,
                                                 .activationPlate = plate,
                                                 .itemDropTr = car.Object().AddChild("Cargo", {0, 1, 0.9f}),
                                                 .canvas = sign.canvas.Object(),
                                                 .lines = lines,
                                                 .moneyText = sign.price.text,
                                                 .populationText = population});
    // On the plate's object, not the trolley's own, and after `cargo`, which it takes as its
    // factory.
    tag.Add<FactoryDrop>({.factory = cargo});
}

void IncomingTrolleyPrefab(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    ranch.Clear(self, {8, 6}, {-1.5f, 0, -1.5f});
    // The car starts 24 towards -x of the station, whose own place is where it comes in: over 3.5
    // seconds that is nearly 7 a second on average.
    self.Add<IncomingTrolley>({.car = AddCar(self, -kRight * kRideLength),
                               .passengers = AddPassengers(self, thing),
                               .comeInPoint = self,
                               .comeInDuration = 3.5f,
                               .playerExitPoint = ranch.AddWalkPoint(self, "Exit point", {-0.4f, 0, -2.2f}),
                               .comeInRandomPoint = self.AddChild("Stroll", {-7, 0, -4.5f}),
                               .sign = AddModel(self, art::PropModel(art::Prop::Signpost), {0, 0, 1.3f}).Object()});
}

}  // namespace scenes
