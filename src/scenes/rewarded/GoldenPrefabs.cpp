#include "scenes/rewarded/GoldenPrefabs.h"

#include <fmt/core.h>

#include <array>

#include "ads/offers/RewardedPanel.h"
#include "ads/offers/WorldOffer.h"
#include "animals/herd/BaseAnimal.h"
#include "art/Palette.h"
#include "art/animals/Animals.h"
#include "art/goods/Goods.h"
#include "art/rewarded/GoldenPig.h"
#include "art/rewarded/GoldenPit.h"
#include "art/trade/TradeModels.h"
#include "art/ui/Sprites.h"
#include "core/Layers.h"
#include "core/currencies/MiniMoneyReward.h"
#include "core/localisation/TextLocalizer.h"
#include "core/sound/Sounds.h"
#include "economy/pits/Pit.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "level/zones/FillBarInteractable.h"
#include "rewarded/golden/GoldenBaby.h"
#include "rewarded/golden/GoldenPit.h"
#include "rewarded/pig/RvPig.h"
#include "rewarded/safes/BuyZoneMoneySafe.h"
#include "rewarded/safes/MoneySafe.h"
#include "scenes/effects/BlobShadow.h"
#include "scenes/hud/Hud.h"
#include "scenes/hud/Icons.h"
#include "scenes/hud/Popups.h"
#include "scenes/hud/WorldBars.h"
#include "scenes/level/Purchases.h"
#include "scenes/ui/Widgets.h"

namespace scenes {
namespace {

/// As far as an ordinary pit reaches.
constexpr float kPitReach = 1.1f;
constexpr float kBannerHeight = 2.1f;
constexpr float kBannerReach = 7;
constexpr Material kDugGold{.tint = Rgb(0xC9A27A)};

ParticleEffect::Setup GoldenGlints() {
    const Emitter glints{.shape = ParticleShape::Sparkle,
                         .colors = {art::kGold, kWhite, Rgb(0xFFE58A)},
                         .rate = 12,
                         .offset = {0, 0.5f, 0},
                         .area = {1.6f, 0.3f, 1.6f},
                         .speed = {0.5f, 1.2f},
                         .size = {0.4f, 0.75f}};
    return {.emitters = {glints}, .loops = true, .playsOnEnable = true};
}

/// The banner over it: how many nuggets it holds. It shows while the hero is near.
ads::RvInteractionView& AddNuggetBanner(GameObject& self) {
    GameObject& banner = self.AddChild("Banner");
    banner.Add<Collider>({.shape = Shape::Sphere(kBannerReach), .mask = MaskOf(layer::kPlayer)});
    Image& body = ui::Bubble(ui::Sign(banner, kUp * kBannerHeight), {230, 96});
    const ui::IconAndText amount =
        ui::Amount(body, GoodIcon(art::Good::GoldenNugget), "", ui::kTitle.Sized(44), UiPlace::Centered({210, 72}));
    return banner.Add<ads::RvInteractionView>({.bannerParent = body.Object(), .reward = amount.text});
}

/// The golden cover that goes over an ordinary pit, made as it turns golden.
void GoldenPitOverlay(GameObject& self) {
    ModelRenderer& ground = AddModel(self, art::GoldenPitModel());
    Animator& animator = ground.Object().Add<Animator>({.graph = art::PitGraph()});
    animator.On("OnSpadeful").Subscribe(&animator, [] { Sounds::Play(SoundType::Dig); });
    AddEffect(self, GoldenGlints());
    Collider& reach = self.Add<Collider>({.shape = Shape::Sphere(kPitReach), .mask = MaskOf(layer::kPlayer)});
    self.Add<rewarded::GoldenPit>({.collider = reach,
                                   .animator = animator,
                                   .renderer = ground,
                                   .pitEndMaterial = kDugGold,
                                   .view = AddNuggetBanner(self)});
}

std::vector<rewarded::GoldenPitInstanceSettings> ReadPitSteps(const ContentNode& thing) {
    std::vector<rewarded::GoldenPitInstanceSettings> steps;
    for (const ContentNode& step : thing.Items("appearances")) {
        const auto values = step.As<std::vector<float>>();
        if (values.size() != 4) {
            step.Fail("expected [seconds before it shows, seconds it stays, fewest nuggets, most nuggets and one]");
        }
        steps.push_back({.ShowDelay = values[0],
                         .ShowDuration = values[1],
                         .Reward = {.Min = int(values[2]), .Max = int(values[3])}});
    }
    if (steps.empty()) thing.Fail("expected at least one of its appearances");
    return steps;
}

void GoldenPitPrefab(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    ranch.ClaimSaveId(thing, "golden pit", "line");
    static const Sprite icon = art::sprites::ModelIcon(art::GoldenPitModel);
    rewarded::GoldenPitSettings settings{.OfferSettings = {.Title = "Golden pit",
                                                           .Duration = 0,
                                                           .Sprite = icon,
                                                           .OfferType = ads::RewardedOfferType::WithReward,
                                                           .RewardIcon = GoodIcon(art::Good::GoldenNugget)},
                                         .InstancesSettings = ReadPitSteps(thing)};
    thing.Optional("dugBeforeFirst", settings.PitsToDigBeforeFirstGolden);
    std::vector<Handle<economy::Pit>> pits;
    for (economy::Pit* pit : ranch.Thing(thing["pits"]).FindAllInChildren<economy::Pit>()) pits.emplace_back(pit);
    if (pits.empty()) thing["pits"].Fail("expected a thing with pits");
    self.Add<rewarded::GoldenPitManager>(
        {.settings = std::move(settings), .goldenPitTemplate = GoldenPitOverlay, .pits = std::move(pits)});
}

/// Gold laid over a newborn's own colours, with a little shine of its own.
constexpr Material kGoldenCoat{.paint = Rgb(0xF2BE3A).WithAlpha(0.82f), .flash = Rgb(0xFFE27A).WithAlpha(0.18f)};

ParticleEffect::Setup GoldenShine() {
    return {.emitters = {{.shape = ParticleShape::Sparkle,
                          .colors = {art::kGold, kWhite, Rgb(0xFFE58A)},
                          .burst = 12,
                          .rate = 8,
                          .offset = {0, 0.5f, 0},
                          .area = {0.9f, 0.6f, 0.9f},
                          .speed = {0.4f, 1.1f},
                          .size = {0.35f, 0.7f}}},
            .loops = true,
            .followsObject = true};
}

struct BabyKind {
    ads::ProgressWithLevel progress;
    float chance = 0.1f;
    int reward = 150;
    float playtime = 120;
    int addition = 300;
    float period = 600;
};

void Read(const ContentNode& node, BabyKind& kind) {
    node.Optional("key", kind.progress.ProgressStep);
    node.Optional("level", kind.progress.Level);
    node.Optional("chance", kind.chance);
    node.Optional("reward", kind.reward);
    node.Optional("playtime", kind.playtime);
    node.Optional("addition", kind.addition);
    node.Optional("period", kind.period);
}

rewarded::GoldenBabySettings SettingsOf(AnimalType type, const BabyKind& kind) {
    return {.Type = type,
            .Material = kGoldenCoat,
            .BirthChance = kind.chance,
            .Reward = kind.reward,
            .MinimumPlaytimeForSpawn = kind.playtime,
            .ProgressToActivate = kind.progress,
            .RewardAddition = kind.addition,
            .TimeBetweenRewardIncreasing = kind.period};
}

/// The settings of each kind in the order of the file, and the first golden newborn's beside them.
struct GoldenBabiesData {
    rewarded::AllGoldenBabiesLoadable loadable;
    std::vector<rewarded::GoldenBabySettings> first;
};

GoldenBabiesData& GoldenBabies() {
    if (auto* found = FindShared<GoldenBabiesData>()) return *found;
    const ContentNode file = Shared<Content>().Load("golden-babies.yaml");
    BabyKind defaults;
    file.Optional("defaults", defaults);
    std::vector<rewarded::GoldenBabySettings> data;
    std::vector<rewarded::GoldenBabySettings> first;
    for (const auto& [name, node] : file["kinds"].Entries()) {
        BabyKind kind = defaults;
        Read(node, kind);
        data.push_back(SettingsOf(name.As<AnimalType>(), kind));
        BabyKind sooner = kind;
        if (file.Has("first")) Read(file["first"], sooner);
        first.push_back(SettingsOf(name.As<AnimalType>(), sooner));
    }
    return Provide<GoldenBabiesData>(std::make_unique<GoldenBabiesData>(
        GoldenBabiesData{.loadable = rewarded::AllGoldenBabiesLoadable(std::move(data)), .first = std::move(first)}));
}

/// How near the hero must stay to catch the golden pig.
constexpr float kPigCatchReach = 2.2f;
constexpr float kPigBarHeight = 1.5f;
constexpr Vec2 kPigWindowSize{560, 560};
const Sprite& GoldenPigIcon() {
    static const Sprite icon = art::sprites::ModelIcon(art::GoldenPigModel, {.yaw = 200});
    return icon;
}

/// The golden pig, made each time one runs loose.
void GoldenPigFigure(GameObject& self) {
    NavAgent& agent = self.Add<NavAgent>({.speed = 3, .angularSpeed = 720, .acceleration = 30, .radius = 0.3f});
    agent.SetEnabled(false);
    GameObject& body = self.AddChild("Model");
    ModelRenderer& figure = AddModel(body, art::GoldenPigModel());
    Animator& animator = figure.Object().Add<Animator>({.graph = art::GoldenPigGraph()});
    AddBlobShadow(figure.Object(), kFourLeggedBlob * 0.6f);
    AddEffect(self, GoldenShine()).Play();
    Collider& reach =
        self.Add<Collider>({.shape = Shape::Sphere(kPigCatchReach, {0, 0.5f, 0}), .mask = MaskOf(layer::kPlayer)});
    self.Add<rewarded::RvPig>({.itemType = ResourceType::ChildPig,
                               .catchFillBar = AddFillBar(self, kUp * kPigBarHeight, GoodIcon(art::Good::Lasso)),
                               .animator = animator,
                               .collider = reach,
                               .agent = agent});
}

/// The window for the caught pig: a part of its worth for nothing, or all of it for a video or a ticket.
rewarded::RvPigView& AddPigWindow(GameObject& self) {
    Canvas& screen = ui::Screen(self, "Golden pig offer", ui::order::kPopup);
    GameObject& root = ui::Group(screen).Object();
    CloseBackground& background = AddCloseBackground(root);
    const ui::WindowParts window = ui::Window(root, "", kPigWindowSize);
    Localize(window.title, "offers.golden_pig");
    ui::Picture(window.body, art::sprites::Sunburst(), UiPlace::At(anchor::kTop, {0, -130}, {260, 260}), Rgb(0xF6D77A));
    ui::Icon(window.body, GoldenPigIcon(), UiPlace::At(anchor::kTop, {0, -130}, {200, 200}));
    const UiPlace fullPlace = UiPlace::At(anchor::kBottom, {0, 130}, {340, 96});
    const ui::ButtonParts video = ui::TextButton(window.body, "", ui::Hue::Blue, fullPlace, art::sprites::Video());
    const ui::ButtonParts ticket = ui::TextButton(window.body, "", ui::Hue::Purple, fullPlace, art::sprites::Ticket());
    const ui::ButtonParts partial = ui::TextButton(
        window.body, "", ui::Hue::Green, UiPlace::At(anchor::kBottom, {0, 24}, {280, 80}), GoodIcon(art::Good::Money));
    return root.Add<rewarded::RvPigView>({.closeBackground = background,
                                          .partialRewardButton = partial.button,
                                          .fullRewardButton = video.button,
                                          .ticketRewardButton = ticket.button,
                                          .partialReward = partial.text,
                                          .fullRewards = {video.text, ticket.text},
                                          .window = window.root});
}

/// The arrow at the border of the screen towards the pig.
rewarded::PigPointer& AddPigPointer(GameObject& self) {
    Canvas& screen = ui::Screen(self, "Golden pig pointer");
    CanvasGroup& group = ui::FadingGroup(screen);
    UiRect& pointer = ui::Group(group, UiPlace::Centered(Vec2(96)));
    ui::Picture(pointer, art::sprites::RoundButton(), UiPlace::Centered(Vec2(84)));
    ui::Icon(pointer, GoldenPigIcon(), 62);
    UiRect& arrow = ui::Group(pointer);
    ui::Icon(arrow, art::sprites::GuideArrow(), 44, {0, 62});
    return group.Object().Add<rewarded::PigPointer>({.pointer = pointer.Object(),
                                                     .arrow = arrow.Object(),
                                                     .screenOffset = {100, 250},
                                                     .canvasGroup = group,
                                                     .hud = Hud::Of(self).Screen()});
}

Bounds ReadArea(const ContentNode& area) {
    const auto corners = area.As<std::vector<float>>();
    if (corners.size() != 4) area.Fail("expected [west, south, east, north]");
    return {{corners[0], -1, corners[1]}, {corners[2], 1, corners[3]}};
}

/// A golden pig that runs loose from time to time in its `areas` ([west, south, east, north] on the ranch), let out at
/// one of its `spawns`, with `appearances` each the seconds of the advert clock from the last one's end. Caught, it
/// is worth a share of what the ranch's `chests` or `purchaseChests` pay.
void GoldenPigPrefab(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    rewarded::RvPigSpotSettings settings{.PigSettings = {.WalkSpeed = {2.5f, 3},
                                                         .RunSpeed = {4, 4.6f},
                                                         .MaxWalkToPointDuration = {3, 4},
                                                         .IdleStayingDuration = {1, 3}}};
    settings.AppearanceSettings.clear();
    for (const float delay : thing["appearances"].As<std::vector<float>>()) {
        settings.AppearanceSettings.push_back({.ShowDelay = delay});
    }
    if (settings.AppearanceSettings.empty()) thing.Fail("expected at least one of its appearances");
    std::vector<Bounds> areas;
    for (const ContentNode& area : thing.Items("areas")) areas.push_back(ReadArea(area));
    std::vector<Handle<GameObject>> spawns;
    for (const ContentNode& spawn : thing.Items("spawns")) {
        GameObject& point =
            ranch.AddWalkPoint(self, fmt::format("Spawn {}", Count(spawns)), spawn.As<Vec3>() - self.Position());
        ranch.MustBeReachable(point);
        spawns.emplace_back(point);
    }
    GameObject& camera = AddShowCamera(self, self, 24);
    auto& view = AddPigWindow(self);
    self.SceneRoot().Child("Adverts").Get<ads::RewardedPanel>().AddView(view);
    self.Add<rewarded::RvPigSpot>(
        {.settings = std::move(settings),
         .pigTemplate = GoldenPigFigure,
         .camera = camera.Get<VirtualCamera>(),
         .pointer = AddPigPointer(self),
         .moneySafeManager = ranch.Thing(thing["chests"]).FindInChildren<rewarded::MoneySafeManager>(),
         .buyZoneSafeManager = ranch.Thing(thing["purchaseChests"]).FindInChildren<rewarded::BuyZoneMoneySafeManager>(),
         .bounds = std::move(areas),
         .spawnPoints = std::move(spawns),
         .money = Hud::Of(self).MoneyReward()});
}

/// The golden newborn's offer on the HUD, and how far it keeps from the hero and the HUD's other pieces.
constexpr Vec2 kGoldenBabyCardSize{300, 140};
constexpr float kGoldenBabyGap = 10;
/// Round where the hero stands, for the ring under him and his hat's brim.
constexpr float kGoldenBabyHeroMargin = 50;
/// The search up the screen, as high as the tallest one reaches, in steps small enough to find the room left between
/// the hero and the pieces at the bottom of a short upright screen.
constexpr float kGoldenBabyHighest = 1500;
constexpr float kGoldenBabyStep = 10;
/// Across from the middle: of a wide screen, right of the hero, where the buttons that he taps are, and then left.
constexpr std::array kGoldenBabyBeside{270.f, 330.f, 390.f, -270.f, -330.f, -390.f};
/// On an upright screen too narrow to leave room under or over the hero, beside him, searched from the middle out.
constexpr float kGoldenBabyAsideStep = 20;
constexpr float kGoldenBabyFurthestAside = 400;

/// Where the golden newborn's offer may stand, best first: on an upright screen under the hero, as low as the pieces
/// at the bottom let it, or else over him, or else beside him; on a wide one beside him, as low as it can.
ui::ClearPlaces GoldenBabyPlaces() {
    ui::ClearPlaces places;
    const float lowest = kGoldenBabyCardSize.y / 2;
    const auto at = [](float across, float up) {
        return UiPlace::At(anchor::kBottom, {across, up}, kGoldenBabyCardSize);
    };
    for (float up = lowest; up <= kGoldenBabyHighest; up += kGoldenBabyStep) {
        places.tall.push_back(at(0, up));
        for (const float across : kGoldenBabyBeside) places.wide.push_back(at(across, up));
    }
    for (float up = lowest; up <= kGoldenBabyHighest; up += kGoldenBabyAsideStep) {
        for (float aside = kGoldenBabyAsideStep; aside <= kGoldenBabyFurthestAside; aside += kGoldenBabyAsideStep) {
            places.tall.push_back(at(-aside, up));
            places.tall.push_back(at(aside, up));
        }
    }
    return places;
}

}  // namespace

ads::LoadableConfig& GoldenBabiesLoadable() {
    return GoldenBabies().loadable;
}

ads::RewardedView& AddGoldenBabyView(GameObject& adverts) {
    Canvas& screen = ui::Screen(adverts, "Golden baby");
    const ui::ClearPlaces places = GoldenBabyPlaces();
    UiRect& place = ui::Group(screen, places.tall.front());
    // The offer pops within its place.
    UiRect& root = ui::Group(place);
    Image& card = ui::Panel(root, UiPlace::Fill());
    Localize(ui::Label(card, "", ui::kHeading, UiPlace::At(anchor::kTop, {0, -30}, {272, 40})), "offers.golden_baby");
    const UiPlace button = UiPlace::At(anchor::kBottom, {0, 48}, {268, 76});
    const ui::ButtonParts video = ui::TextButton(card, "", ui::Hue::Blue, button, art::sprites::Video());
    const ui::ButtonParts ticket = ui::TextButton(card, "", ui::Hue::Purple, button, art::sprites::Ticket());
    // Each says what the newborn fetches, between what buys it and the money's icon.
    for (const ui::ButtonParts& parts : {video, ticket}) {
        const float icon = parts.icon.Frame().Size().x;
        ui::Icon(parts.face, GoodIcon(art::Good::Money), UiPlace::At(anchor::kRight, {-18 - icon / 2, 4}, Vec2(icon)));
        parts.text.Object().Get<UiRect>().SetPlace(
            UiPlace::Fill({.left = icon + 20, .bottom = 12, .right = icon + 20, .top = 4}));
    }
    ui::KeepSignsOff(root);
    // It shows while the hero carries the newborn: it leaves him and what he carries in sight, and the rest of the HUD.
    const Handle<UiRect> shown = root;
    const Handle<UiRect> keptOff = root.Object().Child("Kept off").Get<UiRect>();
    const Handle<Hud> hud = Hud::Of(adverts);
    auto inSight = [shown, keptOff, hud] {
        std::vector<ui::InSight> kept;
        if (!shown || !shown->Object().IsActive() || !keptOff || !hud) return kept;
        for (const UiSystem::FigureArea& figure : Shared<UiSystem>().SignFreeFigures(Camera::Main())) {
            kept.push_back({.area = figure.area.Inset(Insets::All(-kGoldenBabyHeroMargin * Canvas::ScaleFactor()))});
        }
        const Rect own = keptOff->ScreenArea();
        for (const Rect& piece : Shared<UiSystem>().SignFreeAreas()) {
            if (piece != own) kept.push_back({.area = piece});
        }
        for (const Rect& piece : hud->OffersKeepClearOf()) kept.push_back({.area = piece});
        return kept;
    };
    ui::PlacedClear(place, places, std::move(inSight), card.Frame(), Insets::All(kGoldenBabyGap));
    return root.Object().Add<rewarded::GoldenBabyView>(
        {.goldenBabyButton = video.button, .rvTicketsButton = ticket.button, .rewardTexts = {video.text, ticket.text}});
}

void AddGoldenBaby(animals::BaseAnimal& animal, ModelRenderer& youngFigure) {
    GoldenBabiesData& babies = GoldenBabies();
    const rewarded::GoldenBabySettings* settings = babies.loadable.For(animal.Type());
    if (!settings) return;
    const auto first = std::ranges::find(babies.first, animal.Type(), &rewarded::GoldenBabySettings::Type);
    GameObject& self = animal.Object();
    self.Add<rewarded::GoldenBaby>({.settings = settings,
                                    .firstBabyOverrideSettings = first == babies.first.end() ? nullptr : &*first,
                                    .animal = animal,
                                    .fillBarInteractable = animal.FillBarInteractable(),
                                    .renderers = {youngFigure},
                                    .shineEffect = AddEffect(self, GoldenShine()),
                                    .money = Hud::Of(self).MoneyReward()});
}

void AddGoldenPrefabs(PrefabCatalogue& prefabs) {
    prefabs["GoldenPit"] = GoldenPitPrefab;
    prefabs["GoldenPig"] = GoldenPigPrefab;
}

}  // namespace scenes
