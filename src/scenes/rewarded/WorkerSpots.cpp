#include "scenes/rewarded/WorkerSpots.h"

#include "ads/offers/RewardedPanel.h"
#include "ads/offers/UiRvManager.h"
#include "ads/offers/WorldOffer.h"
#include "animals/birds/BirdFeeder.h"
#include "animals/feeders/AnimalFoodGenerator.h"
#include "animals/feeders/Feeder.h"
#include "art/people/People.h"
#include "art/people/PeopleGraphs.h"
#include "art/rewarded/SheriffStand.h"
#include "art/ui/Sprites.h"
#include "core/Layers.h"
#include "core/localisation/TextLocalizer.h"
#include "economy/market/MarketController.h"
#include "economy/storage/ResourceStorage.h"
#include "economy/storage/StorageZones.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/Image.h"
#include "level/carrying/BackpackController.h"
#include "level/lasso/LassoTarget.h"
#include "level/piles/Warehouse.h"
#include "level/player/KeepsClear.h"
#include "level/zones/FactoryZones.h"
#include "rewarded/feeders/FeederOfferQuestSkipper.h"
#include "rewarded/feeders/FeederWorkers.h"
#include "rewarded/feeders/FoodManager.h"
#include "rewarded/marketer/Marketer.h"
#include "rewarded/sheriff/Sheriff.h"
#include "scenes/effects/BlobShadow.h"
#include "scenes/farming/FarmingPrefabs.h"
#include "scenes/hud/Icons.h"
#include "scenes/level/Effects.h"
#include "scenes/level/GroundCards.h"
#include "scenes/level/Items.h"
#include "scenes/level/Purchases.h"
#include "scenes/player/LassoPrefabs.h"
#include "scenes/player/PlayerPrefabs.h"
#include "scenes/player/WorkerKit.h"
#include "scenes/ui/Widgets.h"
#include "scenes/workers/WorkerPrefabs.h"
#include "units/bandits/BanditsSpawner.h"
#include "units/workers/WorkerLegs.h"

namespace scenes {
namespace {

using art::Person;
using rewarded::MarketerLoadable;
using rewarded::MarketerSettings;

/// Of the patch of light in front of the hand, on which the hero stops to hire him.
constexpr float kSpotReach = 1.3f;
/// Where the hand stands: behind his patch of light, facing the camera.
constexpr Vec3 kHandAt{0, 0, 1.6f};
constexpr float kFacingTheCamera = 170;
constexpr float kBannerHeight = 2.6f;
constexpr float kBannerReach = 7;
constexpr Color kGlow = Rgb(0xFFE08A);
constexpr Vec3 kLowestItem{0, 0.25f, 0};

/// As the game ships them; the remote text retunes them before the first ranch.
MarketerSettings ShippedMarketer() {
    MarketerSettings settings{.Capacity = 10, .MoveSpeed = 4.5f, .ResourceStorageFillPercent = 0.4f};
    settings.rv.offer = {.Title = "Marketer",
                         .Duration = 120,
                         .Sprite = PersonIcon(Person::Marketer),
                         .Description = "He stocks the market's stalls for you"};
    settings.rv.appearances = {{.ShowDelay = 600, .ShowDuration = 90}, {.ShowDelay = 120, .ShowDuration = 90}};
    return settings;
}

MarketerLoadable& TheMarketer() {
    if (MarketerLoadable* found = FindShared<MarketerLoadable>()) return *found;
    return Provide<MarketerLoadable>(std::make_unique<MarketerLoadable>(ShippedMarketer()));
}

/// As the game ships them; the remote text retunes them before the first ranch.
std::vector<rewarded::FeederSettings> ShippedFeeders() {
    rewarded::FeederSettings hay{.Type = rewarded::FeederWorkerType::Hay};
    hay.rv.offer = {.Title = "Hay hand",
                    .Duration = 300,
                    .Sprite = PersonIcon(Person::HayHand),
                    .Description = "He keeps the troughs filled with hay"};
    hay.rv.appearances = {{.ShowDelay = 660, .ShowDuration = 90}, {.ShowDelay = 300, .ShowDuration = 90}};
    rewarded::FeederSettings corn{.Type = rewarded::FeederWorkerType::Corn, .Capacity = 6};
    corn.rv.offer = {.Title = "Corn hand",
                     .Duration = 300,
                     .Sprite = PersonIcon(Person::CornHand),
                     .Description = "She keeps the birds' feeders filled with corn"};
    corn.rv.appearances = {{.ShowDelay = 300, .ShowDuration = 90}, {.ShowDelay = 300, .ShowDuration = 90}};
    rewarded::FeederSettings fish{.Type = rewarded::FeederWorkerType::Fish, .Capacity = 6};
    fish.rv.offer = {.Title = "Fish hand",
                     .Duration = 300,
                     .Sprite = PersonIcon(Person::FishHand),
                     .Description = "She keeps the troughs filled with fish"};
    fish.rv.appearances = {{.ShowDelay = 300, .ShowDuration = 90}, {.ShowDelay = 300, .ShowDuration = 90}};
    return {corn, fish, hay};
}

rewarded::AllFeedersLoadable& TheFeeders() {
    if (auto* found = FindShared<rewarded::AllFeedersLoadable>()) return *found;
    return Provide<rewarded::AllFeedersLoadable>(std::make_unique<rewarded::AllFeedersLoadable>(ShippedFeeders()));
}

struct Spot {
    GameObject& hand;
    Animator& figure;
    ads::DefaultRvWorkerSpot::Setup setup;
};

/// The patch of light that the hero stops on, the banner over the hand with his portrait, and the hand himself,
/// standing behind the light on the ranch's walkable ground, which is where his work starts and ends.
Spot AddSpot(GameObject& self, Ranch& ranch, Person person, const std::string& title) {
    ranch.Clear(self, Vec2(2 * kSpotReach + 1), kHandAt / 2.f);
    ranch.MustBeReachable(self);
    GameObject& light = self.AddChild("Glow");
    Canvas& decal = ui::Decal(light, kZero, Vec2(2 * kSpotReach / Canvas::Setup().unit));
    Image& rays = ui::Picture(decal, art::sprites::Sunburst(), UiPlace::Fill(), kGlow);
    rays.Object().RotateBy({0, 0, 360}, 12).SetEase(Ease::Linear).SetLoops(kForever);
    Collider& reach = AddSpotTrigger(self, kSpotReach);
    auto& staying = self.Add<ads::PlayerStayingTrigger>({});

    GameObject& hand = self.AddChild(NameOf(person), kHandAt, Yaw(kFacingTheCamera));
    hand.SetLayer(layer::kWorker);
    hand.Add<Collider>({.shape = Shape::Capsule(0.4f, 1.8f), .role = Collider::Role::Body});
    AddBlobShadow(hand);
    GameObject& body = hand.AddChild("Body");
    ModelRenderer& model = AddModel(body, art::PersonModel(person));
    Animator& figure = model.Object().Add<Animator>({.graph = art::WorkerGraph(), .restsUnseen = true});
    AddEffect(hand, BoostSparkles());

    GameObject& banner = self.AddChild("Banner", kHandAt);
    banner.Add<Collider>({.shape = Shape::Sphere(kBannerReach), .mask = MaskOf(layer::kPlayer)});
    Image& bubble = ui::Bubble(ui::Sign(banner, kUp * kBannerHeight), {400, 110});
    ui::Icon(bubble, art::sprites::Video(), UiPlace::At(anchor::kLeft, {40, 12}, {56, 56}));
    Text& name = ui::Label(bubble, "", ui::kHeading, UiPlace::Centered({300, 60}, {34, 12}));
    Localize(name, title);
    Image& fill = ui::Bar(bubble, ui::Hue::Green, UiPlace::Centered({260, 16}, {0, -34})).fill;
    auto& view = banner.Add<ads::RvInteractionView>(
        {.bannerParent = bubble.Object(), .reward = name, .progressProvider = staying, .progress = fill});
    return {hand,
            figure,
            {.collider = reach,
             .staying = staying,
             .light = light,
             .effect = AddEffect(light, BoostSparkles()),
             .workerObject = hand,
             .banner = view,
             .camera = AddShowCamera(self, hand, 24)}};
}

/// He walks the ranch at `speed` once hired, and keeps off the animals' way.
units::WorkerLegs& AddLegs(const Spot& spot, float speed) {
    NavAgent& agent = spot.hand.Add<NavAgent>({.speed = speed});
    agent.SetEnabled(false);
    auto& legs = spot.hand.Add<units::WorkerLegs>({.agent = agent, .animator = spot.figure});
    spot.hand.Add<level::KeepsClear>({.agent = agent, .berth = {.keepOff = kKeepOffAnimals}});
    return legs;
}

/// The HUD's queue of offers shows his timer while he is hired.
void Serve(GameObject& self, ads::UiRv& spot) {
    self.SceneRoot().Child("Adverts").Get<ads::UiRvManager>().Serve(spot);
}

/// The stalls' drop zones, where he unloads.
std::vector<Handle<level::FactoryDrop>> StallDropsOf(const economy::MarketController& market) {
    std::vector<Handle<level::FactoryDrop>> drops;
    for (level::FactoryDrop* drop : market.Object().FindAllInChildren<level::FactoryDrop>()) {
        const auto isStall = [&](const Handle<level::Warehouse>& stall) { return &drop->Factory() == stall.Get(); };
        if (std::ranges::any_of(market.Stalls(), isStall)) drops.emplace_back(drop);
    }
    return drops;
}

/// The piles where the ranch's houses and factories put out what the market sells, for a marketer who is not told.
std::vector<Handle<level::FactoryTake>> SalesSources(GameObject& root, const economy::MarketController& market) {
    std::vector<Handle<level::FactoryTake>> sources;
    for (level::FactoryTake* take : root.FindAllInChildren<level::FactoryTake>()) {
        if (dynamic_cast<economy::StorageTake*>(take) || take->Object().IsUnder(market.Object())) continue;
        if (market.FindStall(take->Type())) sources.emplace_back(take);
    }
    return sources;
}

/// The market's clerk, hired for a video to stock its stalls: `market`, and where he may fetch from: the `storage`
/// barn, the output piles of `factories` (of all that make what the market sells, unless they are listed), the fields
/// of the goods sold, and the `trash` can for what no stall takes.
void MarketerPrefab(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    ranch.ClaimSaveId(thing, "marketer", "spot");
    const MarketerSettings& settings = TheMarketer().Data();
    Spot spot = AddSpot(self, ranch, Person::Marketer, "offers.marketer");
    GameObject& hand = spot.hand;
    units::WorkerLegs& legs = AddLegs(spot, settings.MoveSpeed);
    level::BackpackController& stack = AddStack(hand, spot.figure.Object().Child("Stack"), kLowestItem);

    auto& market = ranch.Get<economy::MarketController>(thing["market"]);
    rewarded::Marketer::Setup marketer{.hand = {.legs = legs, .figure = hand.Child("Body")},
                                       .backpack = stack,
                                       .market = market,
                                       .stallDrops = StallDropsOf(market),
                                       .trashDrop = ranch.GetOptional<level::FactoryDrop>(thing, "trash"),
                                       .factories = ranch.GetAll<level::FactoryTake>(thing, "factories")};
    if (auto* storage = ranch.GetOptional<economy::ResourceStorage>(thing, "storage")) {
        marketer.storage = storage;
        marketer.storageTake = ranch.Get<economy::StorageTake>(thing["storage"]);
    }
    for (const Handle<level::Warehouse>& stall : market.Stalls()) {
        marketer.harvestLists[stall->Type()] = HarvestListOf(stall->Type(), ranch);
    }
    const bool listed = thing.Has("factories");
    auto& worker = hand.Add<rewarded::Marketer>(std::move(marketer));
    ranch.Afterwards([&worker, &market, &root = ranch.Root(), listed] {
        if (!listed) worker.SetFactories(SalesSources(root, market));
        // His load is for his own zones alone, whatever others lie on his way.
        const std::vector<const GameObject*> served = worker.Zones();
        for (level::BaseInteractionZone* zone : root.FindAllInChildren<level::BaseInteractionZone>()) {
            const auto holdsIt = [&](const GameObject* own) { return zone->Object().IsUnder(*own); };
            if (std::ranges::none_of(served, holdsIt)) zone->AddException(worker);
        }
    });

    auto& marketerSpot = self.Add<rewarded::MarketerSpot>(
        {.spot = spot.setup,
         .settings = &settings,
         .resourceStorage = ranch.GetOptional<economy::ResourceStorage>(thing, "storage")});
    Serve(self, marketerSpot);
}

/// A feeder's parts: his figure, legs and body, and the troughs of his round.
rewarded::FeederHand::Setup FeederHandOf(const Spot& spot, units::WorkerLegs& legs,
                                         std::vector<Handle<animals::IFeeder>> feeders) {
    return {.hand = {.legs = legs, .figure = spot.hand.Child("Body")},
            .collider = spot.hand.Get<Collider>(),
            .feeders = std::move(feeders)};
}

/// The hay hand, hired for a video to carry hay from the `shed` to the `troughs`, in turn.
void HayFeederPrefab(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    ranch.ClaimSaveId(thing, "feeder", "spot");
    const rewarded::FeederSettings& settings = *TheFeeders().Find(rewarded::FeederWorkerType::Hay);
    Spot spot = AddSpot(self, ranch, Person::HayHand, "offers.hay_hand");
    GameObject& hand = spot.hand;
    units::WorkerLegs& legs = AddLegs(spot, settings.MoveSpeed);
    std::vector<Handle<animals::IFeeder>> troughs;
    for (const Handle<animals::Feeder>& trough : ranch.GetAll<animals::Feeder>(thing, "troughs")) {
        troughs.emplace_back(trough);
    }
    if (troughs.empty()) thing.Fail("expected at least one of \"troughs\"");
    hand.Add<rewarded::HayFeeder>({.base = AddHands(hand, spot.figure, legs.Agent()),
                                   .feeder = FeederHandOf(spot, legs, std::move(troughs)),
                                   .foodGenerator = ranch.Get<animals::AnimalFoodGenerator>(thing["shed"])});
    Serve(self, self.Add<rewarded::FeederSpot>({.spot = spot.setup, .settings = &settings}));
}

/// A hand with a stack on her back, at her spot, and the feeders of her round: the `troughs` listed, then the
/// `birdFeeders`. She works at those alone, and at her source, which her prefab adds to `served`.
struct StackHand {
    Spot spot;
    const rewarded::FeederSettings& settings;
    rewarded::StackFeeder::Setup setup;
    std::vector<Handle<GameObject>> served;
};

StackHand AddStackHand(GameObject& self, const ContentNode& thing, Ranch& ranch, rewarded::FeederWorkerType type,
                       Person person, const std::string& title) {
    ranch.ClaimSaveId(thing, "feeder", "spot");
    const rewarded::FeederSettings& settings = *TheFeeders().Find(type);
    Spot spot = AddSpot(self, ranch, person, title);
    units::WorkerLegs& legs = AddLegs(spot, settings.MoveSpeed);
    level::BackpackController& stack = AddStack(spot.hand, spot.figure.Object().Child("Stack"), kLowestItem);

    std::vector<Handle<animals::IFeeder>> feeders;
    std::vector<Handle<GameObject>> served;
    for (const Handle<animals::Feeder>& trough : ranch.GetAll<animals::Feeder>(thing, "troughs")) {
        feeders.emplace_back(trough);
        served.emplace_back(trough->Object());
    }
    for (const Handle<animals::BirdFeeder>& feeder : ranch.GetAll<animals::BirdFeeder>(thing, "birdFeeders")) {
        feeders.emplace_back(feeder);
        served.emplace_back(feeder->Object());
    }
    if (feeders.empty()) thing.Fail("expected at least one of \"troughs\" or \"birdFeeders\"");
    rewarded::StackFeeder::Setup setup{.feeder = FeederHandOf(spot, legs, std::move(feeders)), .backpack = stack};
    return {std::move(spot), settings, std::move(setup), std::move(served)};
}

void ServeStackHand(GameObject& self, StackHand& built, rewarded::StackFeeder& worker, Ranch& ranch) {
    ServeOnly(worker, std::move(built.served), ranch);
    Serve(self, self.Add<rewarded::FeederSpot>({.spot = built.spot.setup, .settings = &built.settings}));
}

/// The corn hand, hired for a video to fill the `birdFeeders` (and any `troughs` that take corn) with corn that she
/// gathers at the fields' edge, `harvestAt`.
void CornFeederPrefab(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    StackHand built =
        AddStackHand(self, thing, ranch, rewarded::FeederWorkerType::Corn, Person::CornHand, "offers.corn_hand");
    GameObject& harvest = ranch.AddWalkPoint(self, "Harvest point", thing["harvestAt"].As<Vec3>() - self.Position());
    auto& worker = built.spot.hand.Add<rewarded::CornFeeder>({.base = std::move(built.setup), .harvestPoint = harvest});
    ServeStackHand(self, built, worker, ranch);
}

/// The fish hand, hired for a video to fill the `troughs` (and any `birdFeeders` that take fish) with fish from the
/// `tank` of a fishing spot, or from another pile of fish with its take zone.
void FishFeederPrefab(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    StackHand built =
        AddStackHand(self, thing, ranch, rewarded::FeederWorkerType::Fish, Person::FishHand, "offers.fish_hand");
    auto& tank = ranch.Get<level::Warehouse>(thing["tank"]);
    auto& take = ranch.Get<level::FactoryTake>(thing["tank"]);
    if (tank.Type() != ResourceType::Fish) thing["tank"].Fail("expected a pile of fish");
    built.served.emplace_back(take.Object());
    auto& worker = built.spot.hand.Add<rewarded::FishFeeder>(
        {.base = std::move(built.setup), .fishWarehouse = tank, .fishWarehouseTake = take});
    ServeStackHand(self, built, worker, ranch);
}

/// Where the remote values ask for it: the hired feeder's offer a `delay` after the step `key` reaches its `level`
/// (1 when not given); hiring him then finishes the quest `skip`, if given, while it is the current one.
void FeederOfferQuestSkipperPrefab(GameObject& self, const ContentNode& thing, Ranch& /*ranch*/) {
    self.Add<rewarded::FeederOfferQuestSkipper>(
        {.activation = {.ProgressStep = thing["key"].As<std::string>(), .Level = thing.Or("level", 1)},
         .skipQuest = thing.Has("skip"),
         .questToSkip = thing.Or("skip", std::string()),
         .offerDelay = thing.Or("delay", 1.f)});
}

/// As the game ships them; the remote text retunes them before the first ranch.
rewarded::SheriffSettings ShippedSheriff() {
    rewarded::SheriffSettings settings;
    settings.offer = {.Title = "Sheriff",
                      .Duration = 300,
                      .Sprite = PersonIcon(Person::Sheriff),
                      .Description = "He lassoes the bandits who run off with your goods"};
    // First once the bandits have come and one of them is jailed, then after every two more.
    settings.appearances = {{.MinimumCaughtPrisoners = 1, .MinimumTimeBeforeShow = 0, .ShowDuration = 90},
                            {.MinimumCaughtPrisoners = 2, .MinimumTimeBeforeShow = 60, .ShowDuration = 90}};
    return settings;
}

rewarded::SheriffLoadable& TheSheriff() {
    if (auto* found = FindShared<rewarded::SheriffLoadable>()) return *found;
    return Provide<rewarded::SheriffLoadable>(std::make_unique<rewarded::SheriffLoadable>(ShippedSheriff()));
}

/// The sheriff, hired for a video to catch the `bandits` of the ranch with his lasso and take them to the `prison`.
/// He waits at his post and, once hired, walks the `patrol` points round and round.
void SheriffPrefab(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    ranch.ClaimSaveId(thing, "sheriff", "spot");
    const rewarded::SheriffSettings& settings = TheSheriff().Data();
    Spot spot = AddSpot(self, ranch, Person::Sheriff, "offers.sheriff");
    GameObject& sheriff = spot.hand;
    NavAgent& agent = sheriff.Add<NavAgent>({.speed = 4.5f, .stoppingDistance = 0.2f});
    agent.SetEnabled(false);
    sheriff.Add<level::KeepsClear>({.agent = agent, .berth = {.keepOff = kKeepOffAnimals}});
    GameObject& body = sheriff.Child("Body");

    GameObject& post = self.AddChild("Post", kHandAt);
    auto& obstacle = post.Add<NavObstacle>({.radius = 0.45f});
    GameObject& stand = self.AddChild("Stand", kHandAt + kForward * 0.9f);
    AddStaticModel(stand, art::SheriffStand(), kZero, kFacingTheCamera);
    stand.Add<NavObstacle>({.size = art::kSheriffStandFootprint});

    std::vector<Handle<GameObject>> path;
    for (const Vec3& point : thing["patrol"].As<std::vector<Vec3>>()) {
        path.emplace_back(ranch.AddWalkPoint(self, "Patrol", point - self.Position()));
    }
    if (path.empty()) thing["patrol"].Fail("expected at least one point");
    auto& walker = sheriff.Add<rewarded::SheriffWalker>({.path = path, .agent = agent, .figure = body});
    auto& catcher =
        sheriff.Add<rewarded::SheriffCatcher>({.base = AddLasso(sheriff, spot.figure),
                                               .body = sheriff,
                                               .prison = ranch.Get<level::LassoUnstickTrigger>(thing["prison"])});
    auto& component =
        self.Add<rewarded::Sheriff>({.settings = &settings,
                                     .catcher = catcher,
                                     .walker = walker,
                                     .obstacle = obstacle,
                                     .stand = stand,
                                     .figure = sheriff,
                                     .effect = spot.setup.effect,
                                     .collider = spot.setup.collider,
                                     .staying = spot.setup.staying,
                                     .banner = spot.setup.banner,
                                     .banditsSpawner = ranch.Get<units::BanditsSpawner>(thing["bandits"])});
    Serve(self, component);
}

}  // namespace

std::vector<ads::LoadableConfig*> WorkerSpotLoadables() {
    return {&TheMarketer(), &TheFeeders(), &TheSheriff()};
}

void AddWorkerSpotPrefabs(PrefabCatalogue& prefabs) {
    prefabs["Marketer"] = MarketerPrefab;
    prefabs["HayFeeder"] = HayFeederPrefab;
    prefabs["CornFeeder"] = CornFeederPrefab;
    prefabs["FishFeeder"] = FishFeederPrefab;
    prefabs["FeederOfferQuestSkipper"] = FeederOfferQuestSkipperPrefab;
    prefabs["Sheriff"] = SheriffPrefab;
}

}  // namespace scenes
