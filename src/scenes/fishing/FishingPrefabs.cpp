/*
 * Builds the two ways of fishing: a spot where the player stays, with its plate, camera and
 * screen, and a hired fisher who is bought. In both, a `FishingController` gets a flat box of
 * water and `FishItem` as the template of a catch, and the fish go to a pile named in the save.
 * The player's rod belongs to the hero and not to a spot; `AddPlayerFisher` makes it with the same
 * `AddRod` that equips the hired man.
 */
#include "scenes/fishing/FishingPrefabs.h"

#include <fmt/format.h>

#include "art/Palette.h"
#include "art/fishing/Fishing.h"
#include "art/goods/Goods.h"
#include "art/people/PeopleGraphs.h"
#include "art/ui/Sprites.h"
#include "art/water/Water.h"
#include "core/Layers.h"
#include "core/localisation/TextLocalizer.h"
#include "engine/animation/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ModelRenderer.h"
#include "level/player/Player.h"
#include "scenes/hud/Icons.h"
#include "scenes/level/Items.h"
#include "scenes/level/Piles.h"
#include "scenes/level/Purchases.h"
#include "scenes/skins/Skins.h"
#include "scenes/ui/Widgets.h"
#include "units/fishing/Fish.h"
#include "units/fishing/FishTank.h"
#include "units/fishing/FisherWorker.h"
#include "units/fishing/FishingAnimationEvents.h"
#include "units/fishing/FishingController.h"
#include "units/fishing/FishingEnterPlate.h"
#include "units/fishing/FishingTutorial.h"
#include "units/fishing/PlayerFisher.h"

namespace scenes {
namespace {

using namespace units;

/// Where the float lands, ahead of the fisher, on the water.
constexpr Vec3 kCastAhead{0, 0.05f, 3.4f};
constexpr float kLineWidth = 0.014f;
/// The fish that comes to the hook is larger than those of a school, so that it reads from above.
constexpr float kHookedFishScale = 1.8f;
constexpr float kFishingCameraDistance = 22;
constexpr Vec2 kButtonSize{250, 96};
constexpr float kButtonsRise = 90;
constexpr float kHandSize = 170;

// A caught fish is a common backpack item with `Fish` on top, which is given two models: the
// swimming one it is dressed in here and the one it has as goods.
void FishItem(GameObject& self) {
    const ModelRef swimming = art::PondFishModel();
    level::BackpackItem::Setup item = DressItem(self, ResourceType::Fish, swimming);
    // Relies on `DressItem` having put the model under the item's first child, so a change in what
    // that builds must be matched here.
    ModelRenderer& model = *self.Children().at(0)->FindInChildren<ModelRenderer>();
    Animator& animator = model.Object().Add<Animator>({.graph = art::PondFishGraph()});
    // The setup from `DressItem` is moved into the base, so `item` must not be read after this.
    self.Add<Fish>({.base = std::move(item),
                    .model = model,
                    .animator = animator,
                    .swimming = swimming,
                    .goods = art::GoodModel(art::Good::Fish),
                    .swimmingScale = kHookedFishScale});
}

// Starts from the defaults of `FisherSettingsSO` and lets the entry replace single values. The
// check runs on the result, so it covers an amount left at its default as well.
FisherSettingsSO ReadSettings(const ContentNode& thing) {
    FisherSettingsSO settings;
    thing.Optional("amountByCatch", settings.AmountByCatch);
    thing.Optional("missChance", settings.MissChance);
    thing.Optional("timeToCatch", settings.MinMaxTimeToCatch);
    thing.Optional("delayToBite", settings.DelayToBite);
    thing.Optional("delayToThrow", settings.DelayToThrow);
    // The maximum is never drawn, so a catch brings in from the minimum to one less than the maximum.
    if (settings.AmountByCatch.Min < 1 || settings.AmountByCatch.Max <= settings.AmountByCatch.Min) {
        // [2, 2] leaves nothing to draw and [0, 3] could draw a catch of none, so both fail; [1,
        // 2] passes and brings in one fish each time.
        thing["amountByCatch"].Fail("expected [min, max] with 1 <= min < max: every catch must bring in a fish");
    }
    return settings;
}

/// The screen of a stay by the water: Exit at the bottom, and the lesson's dimmer and hand over the rest.
struct FishingScreen {
    // The struct owns nothing: these are references to parts of the screen, which hangs under the
    // spot. This group holds the whole screen, the lesson's dimmer included.
    CanvasGroup& group;
    Button& exit;
    FishingTutorial& tutorial;
};

FishingScreen BuildScreen(GameObject& spot, const std::string& lessonKey) {
    GameObject& screen = ui::Screen(spot, "Fishing screen", ui::order::kWindow).Object();
    CanvasGroup& group = ui::FadingGroup(screen);
    ui::TapArea(group);  // The touch reels; it must not reach the ranch.
    // A group of its own inside the screen's, so that the lesson can fade the dimmer and its text
    // while the exit button stays as it is.
    CanvasGroup& dim = ui::FadingGroup(group);
    ui::Dimmer(dim, 0.45f);
    Localize(ui::Label(dim, "", ui::kHeading.Sized(34), UiPlace::At(anchor::kCenter, {0, 300}, {500, 90})),
             "fishing.tap");
    Image& hand = ui::Icon(group, art::sprites::Hand(), kHandSize, {0, -120});
    // The place gives the button's centre, so half its width is added to the margin: 40 + 125 sets
    // it 165 from the right edge, with 40 left free.
    const ui::ButtonParts exit =
        ui::TextButton(group, "", ui::Hue::Green,
                       UiPlace::At(anchor::kBottomRight, {-40 - kButtonSize.x / 2, kButtonsRise}, kButtonSize));
    Localize(exit.text, "fishing.exit");
    FishingTutorial& tutorial = screen.Add<FishingTutorial>({.hand = hand.Object(),
                                                             .exitButton = exit.button.Object(),
                                                             .background = dim,
                                                             .progressToCheckTutorial = lessonKey});
    return {group, exit.button, tutorial};
}

// The tank and its zone belong to `self`, and what serves a stay belongs to `spot`. The controller
// is made after the things it refers to, except for the enter plate, which needs the controller
// itself.
void FishingSpotPrefab(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    const FisherSettingsSO settings = ReadSettings(thing);
    const ContentNode water = thing["water"];
    // Two numbers, x and z, with the height taken as 0. A `Fisher` reads its water's `at` as
    // three.
    const Vec2 waterAt = water["at"].As<Vec2>();
    const Vec2 waterSize = water["size"].As<Vec2>();

    // The id is claimed under `pile`, as a hired fisher's is, so both kinds draw their names from
    // one set.
    level::Warehouse& tank = AddPile(self, thing["tank"].As<Vec3>(),
                                     {.type = ResourceType::Fish,
                                      .id = ranch.ClaimSaveId(thing, "pile", thing["id"].As<std::string>()),
                                      .capacity = thing.Or("capacity", 30)});

    GameObject& spot = self.AddChild("Spot");
    GameObject& fishes = spot.AddChild("Water", {waterAt.x, 0, waterAt.y});
    // Only marks where fish come from: it is 0.01 high, and with a mask of 0 no layer sets it off.
    Collider& volume = fishes.Add<Collider>({.shape = Shape::Box({waterSize.x, 0.01f, waterSize.y}), .mask = 0});
    GameObject& point = ranch.AddWalkPoint(spot, "Fishing point", kZero);
    // Shares the plate's place, so the player ends a stay where he began it.
    GameObject& exitPoint = ranch.AddWalkPoint(spot, "Exit point", thing["plate"].As<Vec3>());
    GameObject& camera = AddShowCamera(spot, point, kFishingCameraDistance);
    const std::string lesson = thing.Or("lesson", std::string());
    const FishingScreen screen = BuildScreen(spot, lesson);

    GameObject& plateAt = spot.AddChild("Plate", thing["plate"].As<Vec3>());
    level::ActivationPlate& plate = AddActivationPlate(plateAt, kZero, GoodIcon(art::Good::FishingRod));
    ranch.Clear(plateAt, Vec2(kPlateSize));

    // The zone lies 1.6 from the tank towards -z, away from the water: a tank at z -2 is taken
    // from at z -3.6.
    GameObject& tankTake = AddZone(self, thing["tank"].As<Vec3>() - kForward * 1.6f, ResourceIcon(ResourceType::Fish));
    std::vector<std::string> catchKeys;
    thing.Optional("catch", catchKeys);
    // `fishTemplate` is the function itself, so each fish can be built anew from it. `catchKeys`
    // is moved in and must not be read afterwards.
    FishingController& controller = spot.Add<FishingController>({.settings = settings,
                                                                 .fishTemplate = FishItem,
                                                                 .fishColliders = {volume},
                                                                 .fishingCam = camera,
                                                                 .fishTank = tank,
                                                                 .fishTankTake = tankTake,
                                                                 .fishingCanvas = screen.group,
                                                                 .exitButton = screen.exit,
                                                                 .playerExitPoint = exitPoint,
                                                                 .playerFishingPoint = point,
                                                                 .progressToEnable = thing.Or("key", std::string()),
                                                                 .catchProgress = std::move(catchKeys),
                                                                 .fishingTutorial = screen.tutorial});
    FishingEnterPlate& enter =
        plateAt.Add<FishingEnterPlate>({.activationPlate = plate, .fishingController = controller});
    // The plate and the controller refer to each other, so this second link has to wait until both
    // exist.
    controller.SetEnterPlate(enter);
    // The controller was given `tankTake` as a plain object; only now can the zone get the
    // component that refers back to the controller.
    tankTake.Add<FishTank>({.base = {.base = {.factory = tank}}, .fishingController = controller});
}

/// The rod, its float and line in a fisher's hands; the float lands ahead of `fisher`.
Fisher::Setup AddRod(GameObject& fisher, ModelRenderer& model, Animator& figure) {
    // The rod hangs on the right hand and follows the animation, while the float and the line hang
    // on the fisher. The model needs a part named `HandRight`.
    ModelRenderer& rod = AddModel(model.Part("HandRight"), art::FishingRodModel());
    Animator& rodAnimator = rod.Object().Add<Animator>({.graph = art::FishingRodGraph()});
    // In the fisher's space, so the float lies 3.4 before him whichever way he faces.
    GameObject& hook = fisher.AddChild("Hook", kCastAhead);
    AddModel(hook, art::BobberModel());
    LineRenderer& line = fisher.AddChild("Line").Add<LineRenderer>({.color = art::kInk, .width = kLineWidth});
    // Only a setup comes back, and no component is added for it, so that the player's and the
    // worker's classes can each take it as their `base`.
    return {.rod = rod.Object(),
            .rodAnimator = rodAnimator,
            .animator = figure,
            .hook = hook,
            .rodTip = rod.Part("Tip"),
            .line = line};
}

/// A hired fisher, bought with `key`: he stands where the thing is, the water ahead along +z, and lays his catch on the
/// pile at `pile`, which the player takes from at `zone`. It gives `water` and may give `capacity` and how fishing
/// goes, as a spot does.
void FisherPrefab(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    constexpr auto kPerson = art::Person::OldTimer;
    constexpr Vec3 kIconAbove{0, 2.7f, 0};
    // Read before anything is built, as for a spot, so both kinds of entry keep to the same rules
    // for a catch.
    const FisherSettingsSO settings = ReadSettings(thing);
    const ContentNode water = thing["water"];

    // The pile, its zone, the water and the man all hang here, so the purchase shows them
    // together.
    GameObject& built = self.AddChild("Built");
    level::Warehouse& pile = AddPile(built, thing["pile"].As<Vec3>(),
                                     {.type = ResourceType::Fish,
                                      .id = ranch.ClaimSaveId(thing, "pile", thing["id"].As<std::string>()),
                                      .capacity = thing.Or("capacity", 20)});
    AddTakeZone(built, thing["zone"].As<Vec3>(), pile);

    GameObject& spot = built.AddChild("Spot");
    // Here `at` is a full position with a height, in the space of `built`.
    GameObject& fishes = spot.AddChild("Water", water["at"].As<Vec3>());
    const Vec2 size = water["size"].As<Vec2>();
    Collider& volume = fishes.Add<Collider>({.shape = Shape::Box({size.x, 0.01f, size.y}), .mask = 0});
    // Gets no camera, screen, exit or plate, since no player stays here; those fields keep their
    // defaults. The pile goes to the worker instead.
    FishingController& controller =
        spot.Add<FishingController>({.settings = settings, .fishTemplate = FishItem, .fishColliders = {volume}});

    GameObject& person = built.AddChild(NameOf(kPerson));
    person.SetLayer(layer::kWorker);
    ModelRenderer& model = AddModel(person, art::PersonModel(kPerson));
    AddWorkerSkins(person, model, kPerson);
    Animator& figure = model.Object().Add<Animator>({.graph = art::WorkerGraph()});
    figure.SetLayerWeight("Fishing", 1);  // He stands at the water and does nothing else.
    GameObject& icon = person.AddChild("Full", kIconAbove);
    AddModel(icon, art::GoodModel(art::Good::Fish));
    FisherWorker& worker = person.Add<FisherWorker>(
        {.base = AddRod(person, model, figure), .controller = controller, .fishStorage = pile, .fishIcon = icon});
    // Sits on the animator's object and not on the person, as it does for the player, and needs
    // the finished worker to refer to.
    figure.Object().Add<FishingAnimationEvents>({.animator = figure, .fisher = worker});

    ranch.Clear(self, {3, 3});
    // Can come last because nothing above needs the module it returns, unlike in a field or a
    // barn. `built` must exist by now.
    AddPurchase(self, thing, ranch, {.icon = PersonIcon(kPerson), .showOnUnlock = {built}});
}

}  // namespace

// The hero must already carry a `level::Player`, which is fetched here, so call this after that
// component has been added.
void AddPlayerFisher(GameObject& hero, ModelRenderer& model, Animator& figure) {
    PlayerFisher& fisher =
        hero.Add<PlayerFisher>({.base = AddRod(hero, model, figure), .player = hero.Get<level::Player>()});
    figure.Object().Add<FishingAnimationEvents>({.animator = figure, .fisher = fisher});
}

// Content entries name a prefab by these keys, so renaming a function must leave them as they are.
void AddFishingPrefabs(PrefabCatalogue& prefabs) {
    prefabs["FishingSpot"] = FishingSpotPrefab;
    prefabs["Fisher"] = FisherPrefab;
}

}  // namespace scenes
