#include "scenes/player/PlayerPrefabs.h"
#include "level/carrying/StackRack.h"

#include "art/Palette.h"
#include "art/guides/Guides.h"
#include "art/hero/HeroProps.h"
#include "art/people/People.h"
#include "art/people/PeopleGraphs.h"
#include "art/rewarded/GoldenBoots.h"
#include "core/Layers.h"
#include "core/tuning/UnitSettings.h"
#include "economy/fields/Sowers.h"
#include "engine/animation/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/TrailRenderer.h"
#include "level/carrying/BackpackController.h"
#include "level/carrying/StackFigure.h"
#include "level/carrying/StackFraming.h"
#include "level/player/Bulk.h"
#include "level/player/Player.h"
#include "level/player/PlayerMovement.h"
#include "level/player/PlayerRvEffect.h"
#include "level/ropes/LetGoButton.h"
#include "level/zones/NearMiss.h"
#include "rewarded/boots/GoldenBoots.h"
#include "scenes/animals/AnimalKit.h"
#include "scenes/effects/BlobShadow.h"
#include "scenes/farming/FarmingPrefabs.h"
#include "scenes/fishing/FishingPrefabs.h"
#include "scenes/hud/Hud.h"
#include "scenes/level/GroundCards.h"
#include "scenes/level/Items.h"
#include "scenes/level/StackPanel.h"
#include "scenes/mine/MinePrefabs.h"
#include "scenes/pits/PitPrefabs.h"
#include "scenes/player/LassoPrefabs.h"
#include "scenes/player/WorkerKit.h"
#include "scenes/skins/Skins.h"
#include "scenes/ui/Widgets.h"

namespace scenes {
namespace {

using namespace level;

/// The town's materials that he can carry besides his goods.
constexpr int kBuildingItemsCapacity = 25;

/// On an object of its own, which cut scenes hide.
BackpackController& AddHeroStack(GameObject& self, const PlayerSettingsSO& settings) {
    GameObject& stack = self.AddChild("Backpack");
    return AddStack(stack, stack, {0, 0.9f, -0.7f},
                    {.isPlayer = true,
                     .capacities = settings.Capacities,
                     .capacityUpgrade = "Upgrade Capacity",
                     .buildingItems = {ResourceType::Plank2, ResourceType::Brick},
                     .buildingItemsCapacity = kBuildingItemsCapacity});
}

PlayerRvEffect& AddAura(GameObject& self) {
    const Emitter sparkles{.shape = ParticleShape::Sparkle,
                           .colors = {art::kGold, art::kCream},
                           .rate = 22,
                           .offset = {0, 0.4f, 0},
                           .area = {0.8f, 0.3f, 0.8f},
                           .cone = {0, 8},
                           .speed = {1.5f, 2.6f}};
    const Emitter ripples{.shape = ParticleShape::Ripple,
                          .colors = {art::kGold},
                          .rate = 2.5f,
                          .offset = {0, 0.1f, 0},
                          .speed = {0},
                          .size = {1},
                          .growth = 2.6f};
    ParticleEffect& aura = AddEffect(self, {.emitters = {sparkles, ripples}, .loops = true, .followsObject = true});
    return self.Add<PlayerRvEffect>({.effect = aura});
}

/// Golden boots over his own, which glitter and leave a trail while a pair lasts.
/// A hero who stops a step off a square is shown that he is not on it: an orange frame lights up round the square, his
/// ring flashes and a small arrow beside it points there.
void AddNearMissCue(GameObject& self, ModelRenderer& ring) {
    constexpr float kArrowSize = 0.4f;
    constexpr float kArrowHeight = 0.1f;
    GameObject& arrow = self.AddChild("Near miss", kUp * kArrowHeight);
    arrow.SetLocalScale(kArrowSize);
    arrow.Add<ModelRenderer>({.model = art::CompassArrowModel(), .material = {.unlit = true}, .castsShadow = false});
    GameObject& frame = self.AddChild("Near miss frame");
    for (const char* side : {"Near", "Far", "Left", "Right"}) {
        frame.AddChild(side).Add<ModelRenderer>(
            {.model = art::NearMissBarModel(), .material = {.unlit = true}, .castsShadow = false});
    }
    self.Add<level::NearMissCue>(
        {.ring = ring, .arrow = arrow, .frame = frame, .reach = kHeroReach, .flash = art::kOrange});
}

void AddGoldenBoots(GameObject& self, const ModelRenderer& model) {
    std::vector<Handle<GameObject>> boots;
    std::vector<Handle<TrailRenderer>> trails;
    for (const char* leg : {"LegLeft", "LegRight"}) {
        GameObject& boot = AddModel(model.Part(leg), art::GoldenBootOnLeg()).Object();
        boots.emplace_back(boot);
        GameObject& heel = boot.AddChild("Trail", {0, -0.4f, -0.1f});
        trails.emplace_back(
            heel.Add<TrailRenderer>({.color = art::kGold.WithAlpha(0.8f), .width = 0.2f, .lifetime = 0.4f}));
    }
    self.Add<rewarded::GoldenBoots>({.movement = self.Get<PlayerMovement>(),
                                     .aura = self.Get<PlayerRvEffect>(),
                                     .boots = std::move(boots),
                                     .trails = std::move(trails)});
    self.Add<rewarded::GoldenBootsRefSetter>();
}

/// The lowest of the round buttons at the right, below the birds' release and the horse's dismount button, on a screen
/// of any shape: it shows whenever he leads an animal to a square, and higher up it would lie over the squares he walks
/// to from the left.
void AddLetGoButton(Hud& hud, Player& player) {
    constexpr float kSize = 128;
    Button& button = ui::IconButton(hud.Screen(), art::sprites::RoundButton(),
                                    UiPlace::At(anchor::kBottomRight, {-92, 300}, Vec2(kSize)));
    Image& portrait = ui::Icon(button, {}, kSize * 0.545f, {0, 1});
    ui::Icon(button, art::sprites::Close(), 54, {40, -40});
    hud.KeepOffersClearOf(button.Object().Get<UiRect>());
    button.OnClick.Subscribe(
        &button.Object().Add<LetGoButton>({.player = player, .portrait = portrait, .portraitOf = AnimalIcon}),
        &LetGoButton::OnClick);
}

void AddControls(GameObject& hero, GameObject& root) {
    VirtualCamera& camera = root.AddChild("FollowCamera")
                                .Add<VirtualCamera>({.follow = hero, .aimOffset = {-0.6f, 0, 1.9f}, .damping = 0.12f});
    hero.Add<StackFraming>({.camera = camera, .stack = hero.Get<Player>().Backpack()});
    ui::FloatingJoystick(root);
}

void PlayerPrefab(GameObject& self, const ContentNode& /*thing*/, Ranch& ranch) {
    const auto& settings = Shared<Tuning>().Global().Get<PlayerSettingsSO>();
    self.SetLayer(layer::kPlayer);
    self.Add<Collider>({.shape = Shape::Capsule(kHeroBodyRadius, 1.8f), .role = Collider::Role::Body});
    NavAgent& agent = self.Add<NavAgent>({.angularSpeed = 1080, .acceleration = 40, .clearance = kHeroClearance});

    ModelRenderer& model = AddModel(self, art::PersonModel(art::Person::Cowboy));
    Animator& figure = model.Object().Add<Animator>({.graph = art::CowboyGraph()});
    AddHeroSkins(self, model, figure);
    // Behind a house or a stall he shows in a warm orange that no roof or awning has, not as a shadow on it.
    model.Object().Add<Silhouette>({.color = art::kOrange.WithAlpha(0.7f), .owner = self});
    GameObject& ring = self.AddChild("Ring");
    ModelRenderer& ringModel = ring.Add<ModelRenderer>({.model = art::HeroRing(), .castsShadow = false});
    AddBlobShadow(ring);
    AddNearMissCue(self, ringModel);

    // The animals keep out of his body as far as he keeps his middle out of theirs.
    constexpr Bulk::Outline kBody{.halfWidth = kKeepOffAnimals, .rear = -kKeepOffAnimals, .front = kKeepOffAnimals};
    self.Add<Bulk>({.agent = agent, .forms = {{model.Object(), kBody}}, .isPerson = true});

    BaseWorker::Setup hands = AddHands(self, figure, agent);
    PlayerMovement& movement =
        self.Add<PlayerMovement>({.agent = agent, .animator = figure, .berth = {.keepOff = kKeepOffAnimals}});
    self.Add<Player>({.base = std::move(hands),
                      .movement = movement,
                      .agent = agent,
                      .mountHoldingPoints = {{.Point = model.Part("Hold")}},
                      .stick = AddModel(model.Part("HandRight"), art::DrivingStick()).Object(),
                      .settings = &settings,
                      .speedProgress = "Upgrade Speed",
                      .backpack = AddHeroStack(self, settings),
                      .lassoCatcher = AddPlayerLasso(self, figure, ranch),
                      .rvEffect = AddAura(self),
                      .simpleShadow = ring});
    self.Add<PlayerRefSetter>();
    AddGoldenBoots(self, model);
    self.Add<StackRack>({.stack = self.Get<Player>().Backpack(), .rack = model.Part("Rack")});
    self.Add<economy::PlayerSower>({.base = {.sowerAnimations = AddSowerAnimations(self, figure),
                                             .agent = agent,
                                             .rangeToSow = 1.7f,
                                             .sowAgentSpeed = 2.5f},
                                    .player = self.Get<Player>()});
    AddStackPanel(self, self.Get<Player>().Backpack());
    AddPlayerDigger(self, figure);
    AddPlayerMiner(self, figure);
    AddPlayerFisher(self, model, figure);
    AddControls(self, ranch.Root());
    AddLetGoButton(Hud::Of(self), self.Get<Player>());
    // Another's bubble seen over him or his goods would read as his own.
    self.Add<StackFigure>(
        {.stack = self.Get<Player>().Backpack(), .radius = kHeroSeenRadius, .height = kHeroSeenHeight});
}

}  // namespace

void AddPlayerPrefabs(PrefabCatalogue& prefabs) {
    prefabs["Player"] = PlayerPrefab;
    prefabs["Horse"] = HorsePrefab;
    prefabs["Trolley"] = TrolleyPrefab;
    prefabs["IncomingTrolley"] = IncomingTrolleyPrefab;
}

}  // namespace scenes
