#include "scenes/map/MapScene.h"

#include "art/animals/AnimalGraphs.h"
#include "art/animals/Animals.h"
#include "art/guides/Guides.h"
#include "art/map/MapArt.h"
#include "art/people/People.h"
#include "art/people/PeopleGraphs.h"
#include "core/Layers.h"
#include "core/localisation/TextLocalizer.h"
#include "core/save/SaveFile.h"
#include "core/tuning/LevelListSO.h"
#include "core/tuning/Tuning.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/content/Content.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ModelRenderer.h"
#include "engine/ui/UiSystem.h"
#include "meta/map/GrindLevel.h"
#include "meta/map/MapController.h"
#include "meta/map/MapGrindLevelArrow.h"
#include "meta/map/MapLevelBanner.h"
#include "meta/map/MapOpenButton.h"
#include "meta/map/MapPlates.h"
#include "meta/map/MapPlayer.h"
#include "meta/map/PassiveIncome.h"
#include "scenes/effects/BlobShadow.h"
#include "scenes/hud/Hud.h"
#include "scenes/level/GroundCards.h"
#include "scenes/map/MapScreens.h"
#include "scenes/skins/Skins.h"

namespace scenes {
namespace {

using art::OnGround;

/// Far from the ranch, so that their bodies and volumes never meet.
constexpr Vec3 kMapOrigin{0, 0, -600};
constexpr Vec2 kCenterOfTheWest{-109, 35};
constexpr Vec2 kUnitsPerDegree{2, 2.4f};
// From a region's site.
constexpr Vec3 kRanchOffset{0, 0, 0.6f};
constexpr Vec3 kPlateOffset{0, 0.06f, -3};
constexpr float kPlateSize = 3.2f;
// A ranch's sign, drawn at twice its size, points at the top of the ranch's cloud and shows its name board just above
// it: low enough to keep its size while the ranch is in sight by an edge of the screen, and near enough to the board
// to slide off the banner rather than shrink away beside it.
constexpr Vec3 kSignPoint{0, 3, 1};
constexpr float kSignScale = 2;
constexpr Vec2 kBoardSize{240, 68};
constexpr float kBoardLift = 52;
/// From the board's lower edge to the top of the lock that hangs from it.
constexpr float kLockDrop = 60;
/// The cowboy's hat above the ground.
constexpr float kRiderHeight = 2.4f;
/// The current ranch's pin floats beside it, over this point, at the lowest of its bob.
constexpr Vec3 kPinPlace{-3.2f, 0, 0.8f};
constexpr float kPinLift = 1;
/// Where the rider cannot ride, across and along the map, round the point under the pin: the camera looks at the map
/// from the front and high up, so the pin hides what stands behind it, and a rider in front of it hides it with his
/// hat. Narrow, since beside it his own width keeps him off it.
constexpr Vec2 kPinFooting{0.8f, 4.2f};
/// How far of that lies in front of the point.
constexpr float kPinFootingAhead = 1.3f;
/// Where the banner can stand clear of nothing, a plate or the pin under it counts a tenth as much as a name or the
/// rider: a name that it covers has to slide off it or go, while a plate or the pin partly covered still shows where it
/// is.
constexpr float kLandmarkWeight = 0.1f;
/// A ranch's banner closes once the rider is further than `kBannerReach` from the middle of its plate: this much beyond
/// where the plate last has him as he rides straight off it, so that a nudge off it leaves the banner up and riding on
/// closes it.
constexpr float kBannerMargin = 1.2f;
constexpr float kBannerReach = kPlateSize / 2 + kFourLeggedBlob.y + kBannerMargin;
/// Above the ranch's own cameras, which go on cutting to things meanwhile.
constexpr int kCameraPriority = 100;

/// What the banner of a ranch leaves in sight: the names of the ranches, the rider, every plate and the current
/// ranch's pin. The names keep off the plates and the pin too.
struct KeptInSight {
    struct Pin {
        Handle<GameObject> pin;
        Bounds reach;  ///< From its ranch's place, over all of its bob.
    };

    std::vector<Handle<Canvas>> names;
    std::vector<Handle<GameObject>> plates;
    std::vector<Pin> pins;
    Handle<GameObject> rider;

    /// Where the camera shows them.
    std::vector<ui::InSight> operator()() const {
        std::vector<ui::InSight> seen;
        if (!meta::MapController::IsOnMap()) return seen;
        const Camera& camera = Camera::Main();
        for (const Handle<Canvas>& name : names) {
            if (!name || !name->Object().IsActive()) continue;
            if (const std::optional<Rect> area = name->SeenInPlace(camera)) seen.push_back({*area});
        }
        std::vector<ui::InSight> landmarks = Landmarks(camera);
        seen.insert(seen.end(), landmarks.begin(), landmarks.end());
        // The horse, the cowboy on it and their shadow, each as it stands.
        if (rider) {
            for (const ModelRenderer* figure : rider->FindAllInChildren<ModelRenderer>()) {
                if (const std::optional<Rect> area = SeenBox(camera, figure->WorldBounds())) seen.push_back({*area});
            }
        }
        return seen;
    }

    /// Where `camera` shows the plates and the pin: what the names keep off as well.
    std::vector<ui::InSight> Landmarks(const Camera& camera) const {
        std::vector<ui::InSight> seen;
        const auto add = [&](const Bounds& box, float weight) {
            if (const std::optional<Rect> area = SeenBox(camera, box)) seen.push_back({*area, weight});
        };
        for (const Handle<GameObject>& plate : plates) {
            if (!plate || !plate->IsActive()) continue;
            // The plate that he stands on counts as much as he does.
            const bool isHis = rider && DistanceXZ(plate->Position(), rider->Position()) <= kPlateSize;
            add(Bounds::Around(plate->Position(), {kPlateSize, 0, kPlateSize}), isHis ? 1 : kLandmarkWeight);
        }
        for (const auto& [pin, reach] : pins) {
            if (!pin || !pin->IsActive()) continue;
            const Vec3 ranch = pin->Parent()->Position();
            add({ranch + reach.min, ranch + reach.max}, kLandmarkWeight);
        }
        return seen;
    }

    /// None while any of it is behind the camera.
    static std::optional<Rect> SeenBox(const Camera& camera, const Bounds& box) {
        Rect area{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 pixel =
                camera.WorldToScreen(glm::mix(box.min, box.max, Vec3(corner & 1, (corner >> 1) & 1, corner >> 2)));
            if (pixel.z <= 0) return std::nullopt;
            area = {glm::min(area.min, Vec2(pixel)), glm::max(area.max, Vec2(pixel))};
        }
        return area;
    }
};

Vec2 PointOf(const ContentNode& degrees) {
    return (degrees.As<Vec2>() - kCenterOfTheWest) * kUnitsPerDegree;
}

std::vector<Vec2> PointsOf(const ContentNode& list, int atLeast = 0) {
    std::vector<Vec2> points;
    for (const ContentNode& item : list.Items()) points.push_back(PointOf(item));
    if (Count(points) < atLeast) list.Fail("expected at least " + std::to_string(atLeast) + " points");
    return points;
}

void AddSolid(GameObject& parent, Shape shape, Vec3 position = kZero, float yaw = 0) {
    parent.AddChild("Solid", position, Yaw(yaw)).Add<Collider>({.shape = shape, .role = Collider::Role::Solid});
}

/// Its sides are upright at every height that the rider has.
Shape Pillar(float radius) {
    Shape pillar = Shape::Capsule(radius, 2 * radius + 8);
    pillar.center = kZero;
    return pillar;
}

void AddLandscape(GameObject& map, const ContentNode& plan) {
    art::MapLand land{.coast = PointsOf(plan["coast"], 3), .mesas = PointsOf(plan["mesas"])};
    for (const char* key : {"regions", "surround"}) {
        for (const ContentNode& state : plan.Items(key)) {
            land.states.push_back({PointsOf(state["border"], 3), state["color"].As<Color>()});
        }
    }
    for (const ContentNode& trail : plan.Items("trails")) land.trails.push_back(PointsOf(trail, 2));
    for (const auto& [prop, points] : plan["props"].Entries()) {
        for (const Vec2& point : PointsOf(points)) land.props.emplace_back(prop.As<art::Prop>(), point);
    }
    AddModel(map, art::MapLandscape(land));

    for (const Vec2& mesa : land.mesas) AddSolid(map, Pillar(art::kMapMesaRadius), OnGround(mesa));
    const std::vector<Vec2> limit = PointsOf(plan["limit"], 3);
    Vec2 from = limit.back();
    for (const Vec2& to : limit) {
        const Shape wall = Shape::Box({1, 8, glm::distance(from, to) + 1});
        AddSolid(map, wall, OnGround((from + to) / 2.f), art::HeadingOf(to - from));
        from = to;
    }
}

/// How a plate's sign is lettered, in the units of its square of 270: a short word under a large arrow, or words that
/// take two lines under a smaller one.
struct Lettering {
    TextStyle style;
    UiPlace title;
    float arrowSize = 0;
    float arrowLift = 0;
};

Lettering OneWord() {
    return {ui::kTitle.Sized(76), UiPlace::Centered({220, 90}, {0, -62}), 124, 44};
}

Lettering TwoLines() {
    return {ui::kTitle.Sized(56).Wrapped(), UiPlace::Centered({256, 164}, {0, -42}), 64, 92};
}

/// A plate that fills under the rider, with `title` and an arrow on it.
template <class Plate = meta::LevelEnterPlate>
Plate& AddEnterPlate(GameObject& parent, Vec3 at, int index, const std::string& name, const std::string& title,
                     const Lettering& lettering = OneWord()) {
    GameObject& plate = parent.AddChild("Plate", at);
    const ui::PlateParts sign = ui::PlateSign(plate, "", {}, {}, kPlateSize);
    sign.price.root.SetActive(false);
    Localize(ui::Label(sign.canvas, "", lettering.style, lettering.title), title);
    ui::Icon(sign.canvas, art::sprites::UpArrow(), lettering.arrowSize, {0, lettering.arrowLift});
    // The rider wears no ring: the plate takes him as soon as his body is over any of what it draws.
    AddCardTrigger(plate, kPlateSize, MaskOf(layer::kMap));
    return plate.Add<Plate>({.base = {.bar = sign.fill}, .levelIndex = index, .levelName = name});
}

/// The lock of a shut ranch hangs from its name board, on the same sign, so that the two go together as one wherever
/// the sign slides to keep on the screen or off the banner, and the name never slides over the lock.
GameObject& AddLock(Canvas& sign, bool isBuilt) {
    // Straight on the sign, which is measured by its children alone when it keeps on the screen.
    const float boardBottom = kBoardLift - kBoardSize.y / 2;
    UiRect& lock = ui::Group(sign, UiPlace::Centered({kBoardSize.x, 130}, {0, boardBottom - kLockDrop}));
    ui::Icon(lock, art::sprites::Lock(), 80, {0, 22});
    if (!isBuilt) Localize(ui::Label(lock, "", ui::kHeading.Sized(32), UiPlace::Across(0, 20, 42)), "map.coming_soon");
    return lock.Object();
}

Vec2 PlateOf(const ContentNode& region) {
    return PointOf(region["site"]) + Vec2(kPlateOffset.x, kPlateOffset.z);
}

/// Returns where the rider starts while this is the current ranch, facing the plate of `next`.
GameObject& AddRegion(GameObject& map, const ContentNode& region, const ContentNode& next, int index, bool isBuilt,
                      KeptInSight& inSight) {
    const auto name = region["name"].As<std::string>();
    GameObject& site = map.AddChild(name, OnGround(PointOf(region["site"])));
    AddModel(site, art::MapRanch(), kRanchOffset);
    AddSolid(site, Shape::Box({4.6f, 8, 1.8f}), kRanchOffset);
    // The sign's point is on the ranch itself, not above it, so that the sign keeps its size for as long as the ranch
    // is in sight.
    Canvas& sign = ui::NameSign(site, kSignPoint, kBoardSize);
    sign.Object().SetLocalScale(kSignScale);
    Image& board = ui::WoodPanel(sign, UiPlace::Centered(kBoardSize, {0, kBoardLift}));
    Localize(ui::Label(board, name, ui::kTitle.Sized(38), UiPlace::Fill(10)), meta::RegionTextId(name));
    GameObject& lock = AddLock(sign, isBuilt);
    inSight.names.emplace_back(sign);

    GameObject& boulders = AddModel(site, art::MapBoulders()).Object();
    AddSolid(boulders, Pillar(art::kMapRanchRadius));
    const bool isGrind = index == SaveFile::kGrindLevelIndex;
    meta::LevelEnterPlate* plate =
        isGrind ? &AddEnterPlate<meta::GrindLevelEnterPlate>(site, kPlateOffset, index, name, "loading.go")
                : &AddEnterPlate(site, kPlateOffset, index, name, "loading.go");
    inSight.plates.emplace_back(plate->Object());
    // Beside the grind level, the way to start the campaign over.
    meta::LevelEnterPlate* reset = nullptr;
    if (region.Has("reset")) {
        const Vec3 at = OnGround(PointOf(region["reset"]));
        reset = &AddEnterPlate<meta::FakeLevelEnterPlate>(map, at, index, "Restart", "map.restart", TwoLines());
        inSight.plates.emplace_back(reset->Object());
    }
    const Vec3 pinRest = kPinPlace + kUp * kPinLift;
    GameObject& pin = AddModel(site, art::MapPin(), pinRest).Object();
    const Bounds drawn = art::MapPin()->ComputeBounds();
    inSight.pins.push_back(
        {pin, {pinRest + drawn.min, pinRest + drawn.max + kUp * meta::MapLevelController::kMarkerBob}});
    GameObject& footing = site.AddChild("Pin footing", kPinPlace + kForward * (kPinFooting.y / 2 - kPinFootingAhead));
    AddSolid(footing, Shape::RoundedBox({kPinFooting.x, 8, kPinFooting.y}, kPinFooting.x / 2));
    site.Add<meta::MapLevelController>({.levelIndex = index,
                                        .levelEnterPlate = plate,
                                        .resetPlate = reset,
                                        .obstacles = boulders,
                                        .smoke = AddModel(site, art::MapCloud()).Object(),
                                        .lock = lock,
                                        .marker = pin,
                                        .markerFooting = footing});
    const Vec2 start = PointOf(region["start"]);
    return map.AddChild(name + " start", OnGround(start), Yaw(art::HeadingOf(PlateOf(next) - start)));
}

std::vector<Handle<GameObject>> AddRegions(GameObject& map, const ContentNode& list, KeptInSight& inSight) {
    const LevelListSO& levels = Shared<Tuning>().Global().Get<LevelListSO>();
    const std::vector<ContentNode> regions = list.Items();
    if (regions.size() != levels.Levels.size() + 1) list.Fail("expected one for each level, and the grind level's");

    // Each start faces the ranch that opens after it; the grind level's, with none after it, its own ranch.
    std::vector<Handle<GameObject>> starts;
    for (int index = 0; index <= levels.GetLastIndex(); ++index) {
        starts.emplace_back(
            AddRegion(map, regions[index], regions[index + 1], index, levels.Levels[index].isBuilt, inSight));
    }
    starts.emplace_back(
        AddRegion(map, regions.back(), regions.back(), SaveFile::kGrindLevelIndex, levels.GrindLevel.isBuilt, inSight));
    return starts;
}

GameObject& AddRider(GameObject& map, Joystick& joystick) {
    GameObject& rider = map.AddChild("Rider");
    ModelRenderer& horse = AddModel(rider, art::SaddledHorse());
    ModelRenderer& cowboy = AddModel(rider, art::PersonModel(art::Person::Cowboy));
    AddHorseSkins(rider, horse);
    AddHeroMirror(rider, cowboy);
    AddBlobShadow(rider, kFourLeggedBlob);
    // As long and as wide as the horse, and turning with it, so that a plate takes him as soon as his shadow is on it.
    constexpr Vec2 kReach = kFourLeggedBlob;
    constexpr Vec3 kBody{2 * kReach.x, kRiderHeight, 2 * kReach.y};
    rider.Add<Collider>(
        {.shape = Shape::RoundedBox(kBody, kReach.x, kUp * (kRiderHeight / 2)), .role = Collider::Role::Body});
    // The names of the ranches slide off him as he rides past them.
    Shared<UiSystem>().KeepSignsOff(rider, kReach.y, kRiderHeight);
    rider.Add<meta::MapPlayer>(
        {.heroAnimator = cowboy.Object().Add<Animator>({.graph = art::CowboyGraph()}),
         .horseAnimator = horse.Object().Add<Animator>({.graph = art::MountGraph()}),
         .seat = horse.Part("Seat"),
         .mapJoystick = joystick,
         .rigidbody = rider.Add<RigidBody>({.gravity = false, .upright = true, .friction = 0, .bounce = 0})});
    return rider;
}

/// Points the rider to the grind level once it opens, until he has played there.
void AddGrindArrow(GameObject& map, GameObject& rider) {
    auto* plate = map.FindInChildren<meta::GrindLevelEnterPlate>();
    GameObject& arrow = map.AddChild("Grind arrow");
    arrow.SetLocalScale(Vec3(2.2f));
    arrow.Add<ModelRenderer>({.model = art::CompassArrowModel(), .material = {.unlit = true}, .castsShadow = false});
    map.AddChild("Grind arrow rules")
        .Add<meta::MapGrindLevelArrow>(
            {.mapPlayer = rider, .grindLevel = plate->Object(), .arrow = arrow, .distance = 5, .hideDistance = 7});
}

VirtualCamera& AddCamera(GameObject& parent, GameObject& rider, float distance, float blendIn) {
    VirtualCamera& camera = parent.AddChild("Camera").Add<VirtualCamera>({.follow = rider,
                                                                          .followOffset = OrbitOffset(52, 0, distance),
                                                                          .aimOffset = {3, 0, 1},
                                                                          .damping = 0.2f,
                                                                          .blendIn = blendIn,
                                                                          .blendOut = 0,
                                                                          .priority = kCameraPriority});
    camera.SetEnabled(false);
    return camera;
}

}  // namespace

void BuildMap(GameObject& root) {
    GameObject& self = root.AddChild("Levels map");
    GameObject& map = self.AddChild("Landscape", kMapOrigin);
    map.SetLayer(layer::kMap);
    const ContentNode plan = Shared<Content>().Load("map.yaml");
    AddLandscape(map, plan);
    KeptInSight inSight;
    std::vector<Handle<GameObject>> starts = AddRegions(map, plan["regions"], inSight);
    plan.RejectUnreadKeys();

    Joystick& joystick = ui::FloatingJoystick(self, false);
    GameObject& rider = AddRider(map, joystick);
    inSight.rider = rider;
    // The names slide off the plates and the pin where a short way leads off them, as the banner keeps off them.
    Shared<UiSystem>().KeepSignsOffWhereTheyCan(rider.Get<meta::MapPlayer>(), [inSight](const Camera& camera) {
        std::vector<Rect> areas;
        for (const ui::InSight& landmark : inSight.Landmarks(camera)) areas.push_back(landmark.area);
        return areas;
    });
    AddGrindArrow(map, rider);
    VirtualCamera& riding = AddCamera(self, rider, 70, 1.2f);
    const MapScreen screen = BuildMapScreen(self, {rider, kBannerReach, riding}, std::move(inSight));
    Hud& hud = Hud::Of(root);
    hud.AddRoundButton(art::sprites::Map()).Object().Add<meta::MapOpenButton>();

    auto& controller = self.Add<meta::MapController>({.map = map,
                                                      .mapCanvas = screen.group,
                                                      .exitButton = screen.exit.Object(),
                                                      .tutorialHand = screen.tutorialHand,
                                                      .endOfTrail = screen.endOfTrail,
                                                      .mapPlayer = rider,
                                                      .playerPoints = std::move(starts),
                                                      .cutCamera = AddCamera(self, rider, 130, 0),
                                                      .playerCartCamera = riding,
                                                      .mapJoystick = joystick,
                                                      .cloudsEffect = BuildClouds(self),
                                                      .toHide = {hud.Group()}});
    screen.exit.OnClick.Subscribe(&controller, &meta::MapController::Hide);
    self.Add<meta::MapControllerRefSetter>();
    self.Add<meta::OnlineIncomeCalculator>();
    hud.AddDebugButton("Map", std::bind_front(&meta::MapController::Show, &controller), art::sprites::Map());
}

}  // namespace scenes
