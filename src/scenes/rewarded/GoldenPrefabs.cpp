#include "scenes/rewarded/GoldenPrefabs.h"

#include "ads/offers/WorldOffer.h"
#include "animals/herd/BaseAnimal.h"
#include "art/Palette.h"
#include "art/goods/Goods.h"
#include "art/rewarded/GoldenPit.h"
#include "art/trade/TradeModels.h"
#include "art/ui/Sprites.h"
#include "core/Layers.h"
#include "core/currencies/MiniMoneyReward.h"
#include "core/localisation/TextLocalizer.h"
#include "core/sound/Sounds.h"
#include "economy/pits/Pit.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/zones/FillBarInteractable.h"
#include "rewarded/golden/GoldenBaby.h"
#include "rewarded/golden/GoldenPit.h"
#include "scenes/hud/Hud.h"
#include "scenes/hud/Icons.h"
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

}  // namespace

ads::LoadableConfig& GoldenBabiesLoadable() {
    return GoldenBabies().loadable;
}

ads::RewardedView& AddGoldenBabyView(GameObject& adverts) {
    Canvas& screen = ui::Screen(adverts, "Golden baby");
    UiRect& root = ui::Group(screen, UiPlace::At(anchor::kBottom, {0, 330}, {340, 200}));
    ui::KeepSignsOff(root);
    Image& card = ui::Card(root, UiPlace::Fill());
    Localize(ui::Label(card, "", ui::kHeading, UiPlace::At(anchor::kTop, {0, -18}, {300, 44})), "offers.golden_baby");
    const ui::IconAndText reward = ui::Amount(card, GoodIcon(art::Good::Money), "", ui::kTitle.Sized(44),
                                              UiPlace::At(anchor::kTop, {0, -64}, {300, 56}));
    const UiPlace bottom = UiPlace::At(anchor::kBottom, {0, 14}, {260, 80});
    const ui::ButtonParts video = ui::TextButton(card, "", ui::Hue::Blue, bottom, art::sprites::Video());
    Localize(video.text, "offers.sell");
    const ui::ButtonParts ticket = ui::TextButton(card, "×1", ui::Hue::Purple, bottom, art::sprites::Ticket());
    return root.Object().Add<rewarded::GoldenBabyView>(
        {.goldenBabyButton = video.button, .rvTicketsButton = ticket.button, .rewardText = reward.text});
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
}

}  // namespace scenes
