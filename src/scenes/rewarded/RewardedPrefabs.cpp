#include "scenes/rewarded/RewardedPrefabs.h"

#include <fmt/core.h>

#include "ads/offers/WorldOffer.h"
#include "art/rewarded/GoldenBoots.h"
#include "art/rewarded/MoneyChest.h"
#include "art/ui/Sprites.h"
#include "core/Layers.h"
#include "core/currencies/MiniMoneyReward.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "engine/ui/Image.h"
#include "rewarded/boots/GoldenBoots.h"
#include "rewarded/safes/MoneySafe.h"
#include "scenes/hud/Hud.h"
#include "scenes/hud/Icons.h"
#include "scenes/hud/Pickups.h"
#include "scenes/level/GroundCards.h"
#include "scenes/ui/Widgets.h"

namespace scenes {
namespace {

using rewarded::MoneySafe;
using rewarded::MoneySafeSettings;

/// Of the glow that the chest stands in, and that the hero steps on to open it.
constexpr float kChestReach = 1.4f;
/// Large enough to read as a prize beside the cowboy.
constexpr float kChestScale = 1.25f;
constexpr float kBannerHeight = 2.1f;
constexpr float kBannerReach = 6;
constexpr Color kGlow = Rgb(0xFFE08A);

ads::RewardedOfferSettings ChestOffer() {
    return {.Title = "Money chest",
            .Duration = 0,
            .Sprite = art::sprites::ModelIcon(art::MoneyChest),
            .OfferType = ads::RewardedOfferType::WithReward,
            .RewardIcon = GoodIcon(art::Good::Money)};
}

MoneySafeSettings ReadChest(const ContentNode& chest) {
    MoneySafeSettings settings{.offer = ChestOffer()};
    chest.Optional("key", settings.progress);
    chest.Optional("level", settings.progressLevel);
    chest.Optional("showsAfter", settings.timeBeforeShow);
    chest.Optional("stays", settings.timeBeforeHide);
    chest.Required("reward", settings.reward);
    return settings;
}

GameObject& AddGlow(GameObject& chest) {
    GameObject& light = chest.AddChild("Glow");
    Canvas& decal = ui::Decal(light, kZero, Vec2(2 * kChestReach / Canvas::Setup().unit));
    Image& rays = ui::Picture(decal, ui::sprites::Sunburst(), UiPlace::Fill(), kGlow);
    rays.Object().RotateBy({0, 0, 360}, 12).SetEase(Ease::Linear).SetLoops(kForever);
    return light;
}

/// The banner over the chest: what it pays. It shows while the hero is near, before he steps on the glow.
ads::RvInteractionView& AddBanner(GameObject& chest) {
    GameObject& self = chest.AddChild("Banner");
    self.Add<Collider>({.shape = Shape::Sphere(kBannerReach), .mask = MaskOf(layer::kPlayer)});
    Image& body = ui::Bubble(ui::Sign(self, kUp * kBannerHeight), {230, 96});
    const ui::IconAndText amount =
        ui::Amount(body, GoodIcon(art::Good::Money), "", ui::kTitle.Sized(44), UiPlace::Centered({210, 80}));
    return self.Add<ads::RvInteractionView>({.bannerParent = body.Object(), .reward = amount.text});
}

MoneySafe& AddChest(GameObject& self, const ContentNode& entry, int number, Ranch& ranch) {
    GameObject& chest = self.AddChild(fmt::format("Chest {}", number), entry["at"].As<Vec3>() - self.Position());
    ranch.Clear(chest, Vec2(2 * kChestReach));
    GameObject& light = AddGlow(chest);
    ModelRenderer& model = AddModel(chest, art::MoneyChest(), kZero, -20);
    model.Object().SetLocalScale(kChestScale);
    Collider& reach = AddSpotTrigger(chest, kChestReach);
    ads::RvInteractionView& banner = AddBanner(chest);
    ranch.MustBeReachable(chest);
    return chest.Add<MoneySafe>({.settings = ReadChest(entry),
                                 .animator = model.Object().Add<Animator>({.graph = art::MoneyChestGraph()}),
                                 .view = banner,
                                 .collider = reach,
                                 .light = light,
                                 .reward = Hud::Of(self).MoneyReward(),
                                 .number = number});
}

void MoneySafesPrefab(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    ranch.ClaimSaveId(thing, "money chests", "line");
    std::vector<Handle<MoneySafe>> safes;
    for (const ContentNode& entry : thing.Items("chests"))
        safes.emplace_back(AddChest(self, entry, Count(safes), ranch));
    self.Add<rewarded::MoneySafeManager>({.safes = std::move(safes)});
}

/// The popup says how much faster they make him.
rewarded::GoldenBootsSettings ReadBoots(const ContentNode& thing) {
    rewarded::GoldenBootsSettings settings{.offer = {.Title = "Golden boots",
                                                     .Duration = thing.Or("lasts", 180.f),
                                                     .Sprite = art::sprites::ModelIcon(art::GoldenBootsPair),
                                                     .Description = "Run twice as fast"}};
    return settings;
}

std::vector<rewarded::BootsAppearance> ReadAppearances(const ContentNode& pickup) {
    std::vector<rewarded::BootsAppearance> appearances;
    for (const ContentNode& step : pickup.Items("appearances")) {
        const auto times = step.As<std::vector<float>>();
        if (times.size() != 2) step.Fail("expected [seconds before it shows, seconds it stays]");
        appearances.push_back({.showDelay = times[0], .showDuration = times[1]});
    }
    if (appearances.empty()) pickup.Fail("expected at least one of its appearances");
    return appearances;
}

void GoldenBootsPrefab(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    ranch.ClaimSaveId(thing, "golden boots", "line");
    std::vector<Handle<rewarded::GoldenBootsPickUp>> pickups;
    for (const ContentNode& entry : thing.Items("pickups")) {
        const int number = Count(pickups);
        GameObject& spot = self.AddChild(fmt::format("Boots {}", number), entry["at"].As<Vec3>() - self.Position());
        ranch.Clear(spot, Vec2(2 * kChestReach));
        ranch.MustBeReachable(spot);
        pickups.emplace_back(
            spot.Add<rewarded::GoldenBootsPickUp>({.appearances = ReadAppearances(entry),
                                                   .prize = AddPrize(spot, art::GoldenBootsPair(), 1.6f),
                                                   .collider = AddPrizeReach(spot),
                                                   .number = number}));
    }
    self.Add<rewarded::GoldenBootsManager>({.pickups = std::move(pickups), .settings = ReadBoots(thing)});
}

}  // namespace

void AddRewardedPrefabs(PrefabCatalogue& prefabs) {
    prefabs["MoneySafes"] = MoneySafesPrefab;
    prefabs["GoldenBoots"] = GoldenBootsPrefab;
}

}  // namespace scenes
