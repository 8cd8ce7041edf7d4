#include "art/animals/AnimalGraphs.h"
#include "art/hero/HeroProps.h"
#include "core/Layers.h"
#include "engine/animation/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "level/player/Bulk.h"
#include "level/player/PlayerMovement.h"
#include "level/riding/DismountButton.h"
#include "level/riding/HorseMount.h"
#include "scenes/effects/BlobShadow.h"
#include "scenes/hud/Hud.h"
#include "scenes/level/Piles.h"
#include "scenes/level/ProgressCallers.h"
#include "scenes/player/PlayerPrefabs.h"
#include "scenes/skins/Skins.h"

namespace scenes {
namespace {

using namespace level;

constexpr float kRideSpeed = 8;
constexpr float kMountingRange = 1.7f;

/// Its trunk and head as far as they reach below a man's shoulders, seen from above, and as wide as its rider's legs
/// in the stirrups.
Bulk::Outline OutlineOf(const Model& horse) {
    const Bounds trunk = horse.BoundsBelow("Trunk", kBodyHeight);
    const Bounds head = horse.BoundsBelow("Head", kBodyHeight);
    const Bounds whole = horse.ComputeBounds();
    return {.halfWidth = std::max(-whole.min.x, whole.max.x),
            .rear = trunk.min.z,
            .front = head.IsEmpty() ? trunk.max.z : std::max(trunk.max.z, head.max.z)};
}

/// The horse and its rider keep out of the animals' bodies as far as its outline reaches.
Berth BerthOf(const Bulk::Outline& outline) {
    const float halfLength = std::max(-outline.rear, outline.front);
    return {.keepOff = outline.halfWidth, .reach = std::max(0.f, halfLength - outline.halfWidth)};
}

Sprite HorseIcon() {
    static const Sprite icon = art::sprites::ModelIcon([] { return art::HorsePortrait(); });
    return icon;
}

/// A little further out than on foot, since the horse covers more ground.
GameObject& AddRideCamera(GameObject& horse) {
    GameObject& camera = horse.AddChild("Ride camera");
    camera.SetActive(false);
    camera.Add<VirtualCamera>({.follow = horse,
                               .followOffset = OrbitOffset(45, -18, 42),
                               .aimOffset = {-0.6f, 0, 1.9f},
                               .damping = 0.15f,
                               .blendIn = 0.8f});
    return camera;
}

/// Above the birds' release and the let-go button, which may show with it. A wide screen is too low for that column to
/// stay clear of the HUD's buttons at the top right, so there it stands left of the let-go button.
void AddDismountButton(Hud& hud) {
    const UiPlace above = UiPlace::At(anchor::kBottomRight, {-92, 600}, {128, 128});
    const UiPlace beside = UiPlace::At(anchor::kBottomRight, {-240, 300}, {128, 128});
    Button& button = ui::RoundButton(hud.Screen(), HorseIcon(), above);
    ui::PlacedByShape(button.Object().Get<UiRect>(), above, beside);
    hud.KeepOffersClearOf(button.Object().Get<UiRect>());
    Image& arrow = ui::Icon(button, art::sprites::GuideArrow(), 62, {40, -40});
    arrow.Object().SetLocalRotation(Euler({0, 0, 180}));
    button.OnClick.Subscribe(&button.Object().Add<DismountButton>(DismountButton::Setup{}), &DismountButton::OnClick);
    button.Object().Add<DismountButtonRefSetter>();
}

}  // namespace

void HorsePrefab(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    AddStaticModel(self, art::HitchingRail(), {0, 0, 2}).Object().Add<NavObstacle>({.size = art::kHitchingRailSize});
    ranch.Clear(self, {3, 5});
    ranch.MustBeReachable(self);

    GameObject& horse = self.AddChild("Mount");
    horse.Add<Collider>({.shape = Shape::Sphere(kMountingRange, kUp), .mask = MaskOf(layer::kPlayer)});
    const float speed = thing.Or("speed", kRideSpeed);
    // Its rider sits over its middle, which keeps fences as far from his legs as from him on foot.
    NavAgent& agent =
        horse.Add<NavAgent>({.speed = speed, .angularSpeed = 480, .radius = 0.7f, .clearance = kHeroClearance});

    const ModelRef saddled = art::SaddledHorse();
    ModelRenderer& model = AddModel(horse, saddled);
    AddHorseSkins(horse, model);
    const Bulk::Outline outline = OutlineOf(*saddled);
    // The animals walk round it as round the hero on foot, whether it stands at its rail or he sits in the saddle.
    horse.Add<Bulk>({.agent = agent, .forms = {{model.Object(), outline}}, .isPerson = true});
    Animator& animator = model.Object().Add<Animator>({.graph = art::MountGraph()});
    model.Object().Add<MountAnimator>();
    AddBlobShadow(horse, kFourLeggedBlob);

    horse.Add<HorseMount>(
        {.movement = horse.Add<PlayerMovement>({.agent = agent, .isMount = true, .berth = BerthOf(outline)}),
         .fillBarInteractable = AddFillBarInteractable(horse, {0, 3, 0}, HorseIcon()),
         .seatPoint = model.Part("Seat"),
         .dropPoint = horse.AddChild("Drop point", {1.4f, 0, 0}),
         .agent = agent,
         .animator = animator,
         .rein = model.Part("Reins").Add<Animator>({.graph = art::ReinsGraph()}),
         .rideSpeed = speed,
         .walkSpeed = 4,
         .rideCamera = AddRideCamera(horse),
         .mountTutorial = thing.Or("tutorialOnMount", ""),
         .mountProgress = AddProgressCaller(horse, thing, "progressOnMount")});
    AddDismountButton(Hud::Of(self));
}

}  // namespace scenes
