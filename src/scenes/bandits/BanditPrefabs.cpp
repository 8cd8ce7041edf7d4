/*
 * Sets up the bandits of a ranch and the jail that takes them in. The bandits' entry is first
 * checked against the ranch's tuning and then becomes a spawner, which gets the areas to come and
 * go by, the piles and yards that may be robbed, and a function that builds one bandit from his
 * BanditInfo. The jail is an entry of its own, where a lasso trigger at the entrance swings the
 * cage door and serves the prison component, which knows the places in the cell. Neither entry
 * refers to the other.
 */
#include "scenes/bandits/BanditPrefabs.h"

#include "animals/yards/AnimalsManager.h"
#include "art/buildings/Buildings.h"
#include "art/people/People.h"
#include "art/people/PeopleGraphs.h"
#include "core/Layers.h"
#include "core/localisation/TextLocalizer.h"
#include "core/tuning/DiggingSettings.h"
#include "engine/animation/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "level/carrying/StackRack.h"
#include "scenes/effects/BlobShadow.h"
#include "scenes/hud/Icons.h"
#include "scenes/level/Effects.h"
#include "scenes/level/Emblems.h"
#include "scenes/level/Items.h"
#include "scenes/level/Nuggets.h"
#include "scenes/level/Piles.h"
#include "scenes/level/ProgressCallers.h"
#include "scenes/level/Purchases.h"
#include "scenes/player/LassoPrefabs.h"
#include "scenes/player/WorkerKit.h"
#include "scenes/quests/Pointers.h"
#include "scenes/ui/Widgets.h"
#include "units/bandits/Bandit.h"
#include "units/bandits/BanditStrategies.h"
#include "units/bandits/BanditsPrison.h"
#include "units/bandits/BanditsSpawner.h"

namespace scenes {
namespace {

using namespace units;
using art::Person;

constexpr Vec2 kAreaSize{2, 2};
constexpr Vec3 kLowestItem{0, 0.25f, 0};
constexpr float kEntranceSize = 2.4f;
constexpr float kCellSpacing = 0.6f;
constexpr float kDoorOpenYaw = 100;
/// Fits the lettering within the jail's board.
constexpr Vec2 kSignSize{185, 50};
constexpr float kDoorSwingTime = 0.3f;
// Counted from the moment the door begins to open, so it stands wide open for 2.2 seconds of this.
constexpr float kDoorOpenTime = 2.5f;

// A figure named in the tuning goes before the one that fits the type. The result is empty when
// the name is no Person, which CheckFigures has to catch before a bandit is built.
std::optional<Person> FigureOf(const BanditInfo& info) {
    if (!info.Template.empty()) return ParseEnum<Person>(info.Template);
    return info.Type == BanditType::AnimalThief ? Person::Rustler : Person::Bandit;
}

void BanditPrefab(GameObject& self, const BanditInfo& info) {
    self.SetLayer(layer::kBandit);
    self.Add<Collider>({.shape = Shape::Capsule(0.4f, 1.8f), .role = Collider::Role::Body});
    AddBlobShadow(self);
    NavAgent& agent = self.Add<NavAgent>({});
    // value() throws on an empty result, so this relies on CheckFigures having gone through the
    // same waves before the spawner was given this function.
    GameObject& model = AddModel(self, art::PersonModel(FigureOf(info).value())).Object();
    Animator& figure = model.Add<Animator>({.graph = art::BanditGraph()});
    // The stack, the rack and the bonds hang on children of the figure, so a model used for a
    // bandit needs a "Stack", a "Rack" and "Bonds".
    level::BackpackController& stack = AddStack(self, model.Child("Stack"), kLowestItem);
    self.Add<level::StackRack>({.stack = stack, .rack = model.Child("Rack")});

    // Both ways of stealing are put on each bandit whatever his type, and the strategy controller
    // holds the two.
    std::vector<Handle<BaseBanditStrategy>> strategies{self.Add<BanditResourceThief>(), self.Add<BanditAnimalThief>()};
    Bandit& bandit = self.Add<Bandit>({.base = AddHands(self, figure, agent),
                                       .lassoTarget = AddLassoTarget(self),
                                       .backpack = stack,
                                       .agent = agent,
                                       .strategyController = self.Add<BanditStrategyController>(std::move(strategies)),
                                       .lassoPart = model.Child("Bonds"),
                                       .speeds = {2.2f, 2.7f, 3.2f, 3.7f}});
    // One who gets away is gone in a puff of dust where he shrank away.
    bandit.OnExit.Subscribe(&bandit, [&bandit](level::ICatchable&) { PlayEffect(DustPuff(), bandit.Position()); });
}

/// Ground on which bandits come or go, all of which has to be free.
Bounds AddArea(GameObject& parent, const std::string& name, Vec3 position, Ranch& ranch) {
    GameObject& area = parent.AddChild(name, position);
    // With an area of 2 by 2 the corners lie at -1 and 1 on both axes. They are points in the
    // area's own space, while the bounds returned below are placed by its position.
    for (const float x : {-0.5f, 0.5f}) {
        for (const float z : {-0.5f, 0.5f}) ranch.AddWalkPoint(area, "Corner", {x * kAreaSize.x, 0, z * kAreaSize.y});
    }
    return Bounds::Around(area.Position(), {kAreaSize.x, 0, kAreaSize.y});
}

void CheckFigures(const BanditsSettingsSO& settings, const ContentNode& thing) {
    for (const BanditsWave& wave : settings.Waves) {
        for (const BanditInfo& info : wave.Bandits) {
            // An empty result equals no Person, so a name that can't be read counts 0 and fails in
            // the same way as a person who exists but is no bandit.
            if (std::count(std::begin(art::kBandits), std::end(art::kBandits), FigureOf(info)) > 0) continue;
            thing.Fail("the ranch's tuning asks for \"" + info.Template + "\", who is no bandit");
        }
    }
}

void BanditsPrefab(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    const auto& settings = ranch.Assets().Get<BanditsSettingsSO>();
    // Comes before anything is built, so that a wrong name shows when the ranch is set up and not
    // when its wave arrives.
    CheckFigures(settings, thing);
    Vec2 exit{0};
    thing.Required("exit", exit);
    // The settings are handed over by address, so the ranch's assets have to outlive the spawner.
    // The hideout is at this object's origin, and the exit is measured from there.
    self.Add<BanditsSpawner>({.banditsSettings = &settings,
                              .banditTemplate = BanditPrefab,
                              .spawnArea = AddArea(self, "Hideout", kZero, ranch),
                              .exitArea = AddArea(self, "Exit", {exit.x, 0, exit.y}, ranch),
                              .resourceContainers = ranch.GetAll<level::FactoryTake>(thing, "piles"),
                              .animalManagers = ranch.GetAll<animals::AnimalsManager>(thing, "yards"),
                              .camera = AddShowCamera(self, self).Get<VirtualCamera>(),
                              .onCatchCaller = AddProgressCaller(self, thing, "progressOnCatch"),
                              .questNameToRunFirstThieves = thing.Or("firstQuest", ""),
                              .talkedProgress = thing.Or("talkedKey", "")});
}

void SwingOpen(GameObject& door) {
    // Drops what is left of an earlier swing, its pending closing included. If a second captive
    // comes 2 seconds after the first, the closing due at 2.5 is gone and a new one is due at 4.5,
    // so the door doesn't shut on him.
    Tween::KillAll(door);
    door.LocalRotateTo(Yaw(kDoorOpenYaw), kDoorSwingTime);
    door.LocalRotateTo(kNoRotation, kDoorSwingTime).SetDelay(kDoorOpenTime);
}

void PrisonPrefab(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    ModelRenderer& model = AddModel(self, art::Jail());
    KeepEmblemInSight(model);
    GameObject& jail = model.Object();
    Localize(ui::Label(ui::Poster(jail.Child("Sign"), kZero, kSignSize), "", ui::kTitle.Sized(40)), "town.nameJail");
    self.Add<NavObstacle>({.size = art::kJailSize});
    ranch.Clear(self, art::kJailSize + Vec2(1, 5), {0, 0, -2});

    // Walk points are placed in this object's space, so the cell's position in the world is
    // brought back into it first.
    const Vec3 cell = self.ToLocal(jail.Child("Cell").Position());
    std::vector<Handle<GameObject>> places;
    // The middle place goes into the list first, then the ones 0.6 to either side.
    for (const float x : {0.f, -kCellSpacing, kCellSpacing}) {
        places.emplace_back(ranch.AddWalkPoint(self, "Place", cell + kRight * x, 180));
    }

    GameObject& entrance = jail.Child("Entrance");
    ranch.MustBeReachable(entrance);
    SetPointerTipOverSquare(entrance, kEntranceSize);
    auto& trigger =
        AddZone(entrance, kZero, GoodIcon(art::Good::Lasso), kEntranceSize).Add<level::LassoUnstickTrigger>();
    // The door is held by reference, which works because it and the trigger are both parts of this
    // jail.
    trigger.OnUnstick.Subscribe(&trigger, [&door = jail.Child("CageDoor")] { SwingOpen(door); });
    entrance.Add<BanditsPrison>({.unstickTrigger = trigger,
                                 .idlePoints = places,
                                 .simpleProgressCaller = AddProgressCaller(entrance, thing, "progressOnJail"),
                                 .goldenNugget = Nugget,
                                 .pitSettings = &Shared<Tuning>().Global().Get<PitSettingsSO>()});
}

}  // namespace

// These names and their fields are what content has to use; a further kind of entry is added here.
void AddBanditPrefabs(PrefabCatalogue& prefabs) {
    prefabs["Bandits"] = BanditsPrefab;
    prefabs["Prison"] = PrisonPrefab;
}

}  // namespace scenes
