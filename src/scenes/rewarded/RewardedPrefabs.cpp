/*
 * Builds the rewarded-advert things of a ranch from its content: money and nugget chests, golden
 * boots, boosts, the feed-all offer, the bird spawner and the HUD gauges. AddRewardedPrefabs files
 * a builder under each prefab name, and a builder reads its ContentNode, makes child objects and
 * hands their parts to a manager or controller. Settings that can be retuned are collected once
 * for the whole campaign into shared loadables, which the chest, boots and boost builders look up
 * by campaign level. The HUD offers and the boots are also served to the UiRvManager on the scene
 * root's "Adverts" object, which has to be there before they are built.
 */
#include "scenes/rewarded/RewardedPrefabs.h"

#include <fmt/core.h>

#include "ads/offers/HudGauges.h"
#include "ads/offers/UiRvManager.h"
#include "ads/offers/WorldOffer.h"
#include "animals/birds/BirdFeeder.h"
#include "animals/birds/BirdsManager.h"
#include "animals/feeders/Feeder.h"
#include "art/animals/Animals.h"
#include "art/buildings/Buildings.h"
#include "art/goods/Goods.h"
#include "art/rewarded/GoldenBoots.h"
#include "art/rewarded/MoneyChest.h"
#include "art/ui/Sprites.h"
#include "core/Layers.h"
#include "core/currencies/MiniMoneyReward.h"
#include "core/events/Channels.h"
#include "core/references/BaseRefSO.h"
#include "core/tuning/LevelListSO.h"
#include "core/tuning/ProgressLists.h"
#include "core/tuning/Tuning.h"
#include "economy/storage/ResourceStorage.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "level/piles/Warehouse.h"
#include "rewarded/birds/MaxBirdsSpawner.h"
#include "rewarded/boosts/EndlessStack.h"
#include "rewarded/boosts/ProductivityBoost.h"
#include "rewarded/boots/AllGoldenBootsLoadable.h"
#include "rewarded/feeders/FoodManager.h"
#include "rewarded/safes/AllSafesLoadable.h"
#include "rewarded/safes/BuyZoneMoneySafe.h"
#include "rewarded/safes/SafeReward.h"
#include "scenes/hud/Hud.h"
#include "scenes/hud/Icons.h"
#include "scenes/hud/Pickups.h"
#include "scenes/level/GroundCards.h"
#include "scenes/rewarded/GoldenPrefabs.h"
#include "scenes/rewarded/WorkerSpots.h"
#include "scenes/ui/Widgets.h"

namespace scenes {
namespace {

using rewarded::AllGoldenBootsLoadable;
using rewarded::AllSafesLoadable;
using rewarded::MoneySafe;
using rewarded::MoneySafeSettings;

/// Of the glow that the chest stands in, and that the hero steps on to open it.
constexpr float kChestReach = 1.4f;
/// Large enough to read as a prize beside the cowboy.
constexpr float kChestScale = 1.25f;
// Measured up from the object that carries the banner, not from the top of its model; the bird
// spawner's banner uses it too.
constexpr float kBannerHeight = 2.1f;
// Well beyond kChestReach, 6 against 1.4, so the banner is up while the hero is still walking
// towards the glow.
constexpr float kBannerReach = 6;
constexpr Color kGlow = Rgb(0xFFE08A);
/// What the hero stops at, under a pair of golden boots that hover over their light.
constexpr float kBootsRadius = 0.5f;
/// Where the hero stands in front of a chest: past its side, and on its glow.
constexpr float kChestStandOff = 1.2f;

// The common base of the chests' offers. Callers change the copy they get: nugget chests replace
// the title and reward icon, and chests linked to a purchase replace the title.
ads::RewardedOfferSettings ChestOffer() {
    return {.Title = "Money chest",
            .Duration = 0,
            .Sprite = art::sprites::ModelIcon(art::MoneyChest),
            .OfferType = ads::RewardedOfferType::WithReward,
            .RewardIcon = GoodIcon(art::Good::Money)};
}

// Fields that the content leaves out keep the defaults of MoneySafeSettings; `reward` alone has to
// be given. The same reader serves the ranch being built and the campaign-wide list in AllSafes,
// so both understand a chest's entry alike.
MoneySafeSettings ReadChest(const ContentNode& chest) {
    MoneySafeSettings settings{.offer = ChestOffer()};
    chest.Optional("key", settings.progress);
    chest.Optional("level", settings.progressLevel);
    chest.Optional("showsAfter", settings.timeBeforeShow);
    chest.Optional("stays", settings.timeBeforeHide);
    chest.Required("reward", settings.reward);
    return settings;
}

// The decal is sized in canvas units, so the width of 2 * 1.4 = 2.8 is divided by the canvas's
// unit to cover the same circle as the trigger. One turn takes 12 seconds, 30 degrees a second,
// and the linear ease keeps the speed even where one loop runs into the next. The returned object
// becomes the `light` of the chest's parts.
GameObject& AddGlow(GameObject& chest) {
    GameObject& light = chest.AddChild("Glow");
    Canvas& decal = ui::Decal(light, kZero, Vec2(2 * kChestReach / Canvas::Setup().unit));
    Image& rays = ui::Picture(decal, art::sprites::Sunburst(), UiPlace::Fill(), kGlow);
    rays.Object().RotateBy({0, 0, 360}, 12).SetEase(Ease::Linear).SetLoops(kForever);
    return light;
}

/// The banner over the chest: what it pays, and how long the hero has to stand at it before it opens. It shows while
/// he is near, before he steps up to the glow.
ads::RvInteractionView& AddBanner(GameObject& chest, ads::PlayerStayingTrigger& staying, const Sprite& icon) {
    // The banner is a child with a collider of its own, so its wide reach stays apart from the
    // chest's narrow trigger. The amount is left blank here, and its text is handed to the view as
    // `reward`. The bar takes its progress from `staying`, the same trigger that the chest's parts
    // hold, so the two can't disagree.
    GameObject& self = chest.AddChild("Banner");
    self.Add<Collider>({.shape = Shape::Sphere(kBannerReach), .mask = MaskOf(layer::kPlayer)});
    Image& body = ui::Bubble(ui::Sign(self, kUp * kBannerHeight), {230, 110});
    const ui::IconAndText amount =
        ui::Amount(body, icon, "", ui::kTitle.Sized(44), UiPlace::Centered({210, 72}, {0, 12}));
    Image& fill = ui::Bar(body, ui::Hue::Green, UiPlace::Centered({170, 16}, {0, -34})).fill;
    return self.Add<ads::RvInteractionView>(
        {.bannerParent = body.Object(), .reward = amount.text, .progressProvider = staying, .progress = fill});
}

/// Keeps the ground where a chest stands clear, and has a test see that the hero can get to its front.
void AddChestPlace(GameObject& place, Ranch& ranch) {
    // Clears a square as wide as the glow, 2.8 a side. The "Front" point lies 1.2 from the middle,
    // inside the glow's radius of 1.4, so a hero who reaches it is already standing where the
    // chest can open. Keep kChestStandOff below kChestReach for that to hold.
    ranch.Clear(place, Vec2(2 * kChestReach));
    ranch.MustBeReachable(ranch.AddWalkPoint(place, "Front", -kForward * kChestStandOff));
}

/// A strongbox on its glow, which stops the hero; standing still at it on the glow opens its offer. The banner shows
/// `icon` with what it pays.
rewarded::ChestParts AddChestParts(GameObject& chest, rewarded::SafeReward& reward,
                                   const Sprite& icon = GoodIcon(art::Good::Money)) {
    // The glow hangs on the chest rather than on the model, so the model's scale below leaves its
    // size alone and it still matches the trigger.
    GameObject& light = AddGlow(chest);
    ModelRenderer& model = AddModel(chest, art::MoneyChest(), kZero, -20);
    model.Object().SetLocalScale(kChestScale);
    Collider& reach = AddSpotTrigger(chest, kChestReach);
    // Made before the parts are put together because the banner and the chest both need this one
    // trigger.
    auto& staying = chest.Add<ads::PlayerStayingTrigger>({});
    return {.animator = model.Object().Add<Animator>({.graph = art::MoneyChestGraph()}),
            .view = AddBanner(chest, staying, icon),
            .collider = reach,
            .staying = staying,
            .obstacle = model.Object().Add<NavObstacle>({.size = art::kMoneyChestFootprint}),
            .light = light,
            .reward = reward};
}

// A reward component for each chest, though they pay through the one MoneyReward of the HUD. It
// sits on the chest and has to exist before AddChestParts, which takes it by reference.
rewarded::SafeReward& MoneyReward(GameObject& chest) {
    return chest.Add<rewarded::MoneySafeReward>({.money = Hud::Of(chest).MoneyReward()});
}

// Passed as a function to NuggetsSafeReward, which supplies the object to fill. The effect starts
// as soon as that object is enabled and destroys it afterwards, so give it an object of its own
// and never the chest.
void NuggetBurst(GameObject& self) {
    self.Add<ParticleEffect>({.emitters = {{.model = art::GoodModel(art::Good::GoldenNugget),
                                            .burst = 8,
                                            .offset = kUp * 1.2f,
                                            .cone = {10, 35},
                                            .speed = {5, 7},
                                            .gravity = 14,
                                            .size = {0.7f, 0.9f},
                                            .spin = {180, 420}}},
                              .playsOnEnable = true,
                              .destroysObject = true});
}

/// The line's high-value chest at `highValue`, if it names one.
Handle<rewarded::HvaMoneySafe> AddHighValueChest(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    // A line without `highValue` gives an empty handle, which goes to the MoneySafeManager as it
    // is.
    if (!thing.Has("highValue")) return {};
    GameObject& chest = self.AddChild("High-value chest", thing["highValue"].As<Vec3>() - self.Position());
    AddChestPlace(chest, ranch);
    return chest.Add<rewarded::HvaMoneySafe>(
        {.settings = {.offer = ChestOffer()}, .parts = AddChestParts(chest, MoneyReward(chest))});
}

// `at` is a place in the world while a child is placed relative to its parent, so the parent's
// position is taken off: with the line at x 10 and `at` at x 13, the chest gets a local x of 3.
// Only the position is subtracted, which relies on the line being neither turned nor scaled.
MoneySafe& AddChest(GameObject& self, const ContentNode& entry, int number, MoneySafeSettings settings, Ranch& ranch) {
    GameObject& chest = self.AddChild(fmt::format("Chest {}", number), entry["at"].As<Vec3>() - self.Position());
    AddChestPlace(chest, ranch);
    return chest.Add<MoneySafe>(
        {.settings = std::move(settings), .parts = AddChestParts(chest, MoneyReward(chest)), .number = number});
}

// The first call reads the chests of the whole campaign and shares the result; later calls find
// that same object. Levels are numbered from 1, as ForEachCampaignThing passes them, and a level's
// chests keep their order in the content, since they are later matched by index.
AllSafesLoadable& AllSafes() {
    if (AllSafesLoadable* found = FindShared<AllSafesLoadable>()) return *found;
    OrderedMap<int, std::vector<MoneySafeSettings>> data;
    ForEachCampaignThing("MoneySafes", [&](int level, const ContentNode& thing) {
        for (const ContentNode& chest : thing.Items("chests")) data[level].push_back(ReadChest(chest));
    });
    return Provide<AllSafesLoadable>(std::make_unique<AllSafesLoadable>(std::move(data)));
}

void MoneySafesPrefab(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    ranch.ClaimSaveId(thing, "money chests", "line");
    // Null when the loadable has nothing for this level. A ranch outside the campaign asks for
    // level 0, which the collected data never holds.
    const std::vector<MoneySafeSettings>* tuned = AllSafes().Level(CampaignLevel(ranch.Name()));
    std::vector<Handle<MoneySafe>> safes;
    for (const ContentNode& entry : thing.Items("chests")) {
        // Counted before the chest is added, so numbers start at 0 and follow the content's order.
        // The number is also the index into the tuned list, so reordering the chests in the
        // content changes which settings each one gets.
        const int number = Count(safes);
        MoneySafeSettings settings = ReadChest(entry);
        // Tuned settings replace a chest's own as a whole, with no merging of fields. With three
        // chests and two tuned entries, chests 0 and 1 take the tuned ones and chest 2 keeps what
        // the content says. The place is still read from the content, so tuning can't move a
        // chest.
        if (tuned && number < Count(*tuned)) settings = (*tuned)[number];
        safes.emplace_back(AddChest(self, entry, number, std::move(settings), ranch));
    }
    self.Add<rewarded::MoneySafeManager>(
        {.safes = std::move(safes), .highValue = AddHighValueChest(self, thing, ranch)});
}

/// A line of chests that pay gold nuggets, which comes and goes as the money chests do.
void NuggetChestsPrefab(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    ranch.ClaimSaveId(thing, "nugget chests", "line");
    // Made on the first call and kept for later ranches. It serves as both the banner's icon and
    // the offer's reward icon.
    static const Sprite nugget = GoodIcon(art::Good::GoldenNugget);
    std::vector<Handle<MoneySafe>> safes;
    for (const ContentNode& entry : thing.Items("chests")) {
        const int number = Count(safes);
        GameObject& chest = self.AddChild(fmt::format("Chest {}", number), entry["at"].As<Vec3>() - self.Position());
        AddChestPlace(chest, ranch);
        // Nugget chests take their settings straight from the content and don't go through
        // AllSafes. The title and icon have to be set after ReadChest, which fills in those of a
        // money chest.
        MoneySafeSettings settings = ReadChest(entry);
        settings.offer.Title = "Gold nugget chest";
        settings.offer.RewardIcon = nugget;
        auto& reward = chest.Add<rewarded::NuggetsSafeReward>({.burst = NuggetBurst});
        safes.emplace_back(chest.Add<MoneySafe>(
            {.settings = std::move(settings), .parts = AddChestParts(chest, reward, nugget), .number = number}));
    }
    // The rewarded type is named here because this manager is the one the money chests use too;
    // their line leaves it at its default. A nugget line has no high-value chest.
    self.Add<rewarded::MoneySafeManager>({.rewardedType = RewardedType::GoldenNuggetsChest, .safes = std::move(safes)});
}

/// The places of a step's chests: `at` for the first, `also` for the others.
std::vector<Vec3> PlacesOf(const ContentNode& step) {
    // Never empty, because `at` is put in before `also` is looked at. The order matters: the place
    // at index i belongs to the group's chest i.
    std::vector<Vec3> places{step["at"].As<Vec3>()};
    for (const ContentNode& place : step.Items("also")) places.push_back(place.As<Vec3>());
    return places;
}

// `quest` is required, as it ties the step to a purchase; `share` and `delay` fall back to the
// defaults of the settings. No reward amount is read here, and the manager is given the ranch's
// price list beside these settings.
rewarded::SafeSettingWithTransforms ReadLinkedStep(const ContentNode& step) {
    rewarded::SafeSettingWithTransforms entry{.settings = {.offer = ChestOffer()}};
    entry.settings.offer.Title = "Money for the purchase";
    step.Required("quest", entry.settings.linkedQuestName);
    step.Optional("share", entry.settings.rewardMultiplier);
    step.Optional("delay", entry.settings.progressShowDelay);
    return entry;
}

/// One group: its chests, and for each linked step a place for each chest under that chest's root of places.
void AddPurchaseChestGroup(GameObject& self, const ContentNode& group, int number, Ranch& ranch) {
    const std::vector<ContentNode> steps = group.Items("quests");
    // Checked before steps.front() below, which is undefined on an empty vector.
    if (steps.empty()) group.Fail("expected the quest steps that call its chests out");
    const std::vector<Vec3> first = PlacesOf(steps.front());
    // The first step fixes how many chests the group has. One `at` and two places in `also` make
    // three chests, and each later step must then name three places as well.
    const int chests = Count(first);
    std::vector<rewarded::BuyZoneMoneySafeData> safes;
    for (int i = 0; i < chests; ++i) {
        // The places hang under a root beside the chest, not under the chest itself, so they stay
        // put when the chest is moved between them.
        GameObject& places = self.AddChild(fmt::format("Places {}", i));
        // Where it first comes out, which the land keeps a way past.
        GameObject& chest = self.AddChild(fmt::format("Chest {}", i), first[i] - self.Position());
        safes.push_back({.analyticGroupNumber = number,
                         .safe = chest.Add<rewarded::BuyZoneMoneySafe>(AddChestParts(chest, MoneyReward(chest))),
                         .transform = places});
    }
    std::vector<rewarded::SafeSettingWithTransforms> list;
    for (const ContentNode& step : steps) {
        const std::vector<Vec3> places = PlacesOf(step);
        // A missing place would make places[i] below read past the end, and an extra one would
        // belong to no chest, so the counts have to be equal.
        if (Count(places) != chests) step.Fail(fmt::format("expected a place for each of its {} chests", chests));
        rewarded::SafeSettingWithTransforms entry = ReadLinkedStep(step);
        for (int i = 0; i < chests; ++i) {
            GameObject& root = *safes[i].transform;
            // Named after the step's quest, so under one root there is a place for each step.
            // Entry i of `transforms` is the place of chest i in `safes`; keep both loops in the
            // same order.
            GameObject& place = root.AddChild(entry.settings.linkedQuestName, places[i] - root.Position());
            // Ground is cleared at the places and not for the chest itself. The chest starts at
            // the first step's place, so that spot is covered too.
            AddChestPlace(place, ranch);
            entry.transforms.emplace_back(place);
        }
        list.push_back(std::move(entry));
    }
    self.Add<rewarded::BuyZoneMoneySafeManager>({.groupNumber = number,
                                                 .priceList = &ranch.Assets().Get<PriceListSO>(),
                                                 .safesData = std::move(safes),
                                                 .settingsList = std::move(list)});
}

void BuyZoneSafesPrefab(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    ranch.ClaimSaveId(thing, "money chests", "purchases");
    int number = 0;
    for (const ContentNode& group : thing.Items("groups")) {
        // Group numbers start at 1, unlike chest numbers, which start at 0. The number names the
        // group's object and goes to its manager and to each chest's analytics.
        ++number;
        AddPurchaseChestGroup(self.AddChild(fmt::format("Group {}", number)), group, number, ranch);
    }
}

/// The same on every ranch. The popup says how much faster they make him, and for how long.
rewarded::GoldenBootsSettings BootsSettings() {
    return {.offer = {.Title = "Golden boots",
                      .Sprite = art::sprites::ModelIcon(art::GoldenBootsPair),
                      .Description = "Run twice as fast"}};
}

std::vector<rewarded::BootsAppearance> ReadAppearances(const ContentNode& pickup) {
    std::vector<rewarded::BootsAppearance> appearances;
    for (const ContentNode& step : pickup.Items("appearances")) {
        const auto times = step.As<std::vector<float>>();
        // The order within a pair is fixed: [30, 20] means a delay of 30 seconds and then a stay
        // of 20. The length is checked before the two are read by index.
        if (times.size() != 2) step.Fail("expected [seconds before it shows, seconds it stays]");
        appearances.push_back({.showDelay = times[0], .showDuration = times[1]});
    }
    // Boots, the productivity boost and the feed-all offer read their steps through here, so none
    // of them can be built with an empty list.
    if (appearances.empty()) pickup.Fail("expected at least one of its appearances");
    return appearances;
}

// Shared and built once, as AllSafes is, but one level deeper: a level holds a list of pickups,
// and each pickup a list of appearances. The settings of the offer are stored beside them, one set
// for the whole campaign.
AllGoldenBootsLoadable& AllBoots() {
    if (AllGoldenBootsLoadable* found = FindShared<AllGoldenBootsLoadable>()) return *found;
    OrderedMap<int, AllGoldenBootsLoadable::PickUps> data;
    ForEachCampaignThing("GoldenBoots", [&](int level, const ContentNode& thing) {
        for (const ContentNode& pickup : thing.Items("pickups")) data[level].push_back(ReadAppearances(pickup));
    });
    return Provide<AllGoldenBootsLoadable>(std::make_unique<AllGoldenBootsLoadable>(BootsSettings(), std::move(data)));
}

void GoldenBootsPrefab(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    ranch.ClaimSaveId(thing, "golden boots", "line");
    const AllGoldenBootsLoadable::PickUps* tuned = AllBoots().Level(CampaignLevel(ranch.Name()));
    std::vector<Handle<rewarded::GoldenBootsPickUp>> pickups;
    for (const ContentNode& entry : thing.Items("pickups")) {
        const int number = Count(pickups);
        // The content's own steps are read even when tuned ones replace them, so a malformed entry
        // is still reported. As with chests, the match is by index, and pickups beyond the tuned
        // list keep their own steps.
        std::vector<rewarded::BootsAppearance> appearances = ReadAppearances(entry);
        if (tuned && number < Count(*tuned)) appearances = (*tuned)[number];
        GameObject& spot = self.AddChild(fmt::format("Boots {}", number), entry["at"].As<Vec3>() - self.Position());
        ranch.Clear(spot, Vec2(2 * kChestReach));
        ranch.MustBeReachable(ranch.AddWalkPoint(spot, "Front", -kForward * kChestStandOff));
        Collider& reach = AddPrizeReach(spot);
        pickups.emplace_back(
            spot.Add<rewarded::GoldenBootsPickUp>({.appearances = std::move(appearances),
                                                   .prize = AddPrize(spot, art::GoldenBootsPair(), 1.6f),
                                                   .collider = reach,
                                                   .staying = spot.Add<ads::PlayerStayingTrigger>({}),
                                                   .obstacle = spot.Add<NavObstacle>({.radius = kBootsRadius}),
                                                   .number = number}));
    }
    auto& manager =
        self.Add<rewarded::GoldenBootsManager>({.pickups = std::move(pickups), .settings = AllBoots().Settings()});
    // The manager is served once for the whole line of boots, not once for each pair.
    self.SceneRoot().Child("Adverts").Get<ads::UiRvManager>().Serve(manager);
}

rewarded::ProductivityBoostSettings ReadProductivityBoost(const ContentNode& thing) {
    rewarded::ProductivityBoostSettings settings{
        .rv = {.offer = {.Title = "Productivity boost",
                         .Duration = 120,
                         .Sprite = art::sprites::ProductivityBoost(),
                         .Description = "Everything on the ranch is made faster"}}};
    // Values in the content win over the defaults set above, so a thing without `duration` runs
    // for 120 seconds.
    thing.Optional("percent", settings.PercentBoost);
    thing.Optional("duration", settings.rv.offer.Duration);
    // Drops any steps that the settings start out with, so that those from the content are the
    // whole list and not an addition to it.
    settings.rv.appearances.clear();
    for (const rewarded::BootsAppearance& step : ReadAppearances(thing)) {
        settings.rv.appearances.push_back({.ShowDelay = step.showDelay, .ShowDuration = step.showDuration});
    }
    return settings;
}

rewarded::ProductivityBoostLoadable& AllProductivityBoosts() {
    if (auto* found = FindShared<rewarded::ProductivityBoostLoadable>()) return *found;
    OrderedMap<int, rewarded::ProductivityBoostSettings> data;
    // One boost to a level: if a level had two such things, the later one read would overwrite the
    // earlier.
    ForEachCampaignThing("ProductivityBoost",
                         [&](int level, const ContentNode& thing) { data[level] = ReadProductivityBoost(thing); });
    return Provide<rewarded::ProductivityBoostLoadable>(
        std::make_unique<rewarded::ProductivityBoostLoadable>(std::move(data)));
}

/// A HUD offer that makes everything on the ranch produce faster for a while. Its settings outlive the ranch: a
/// ranch outside the campaign keeps its own for as long as the game runs.
void ProductivityBoostPrefab(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    ranch.ClaimSaveId(thing, "productivity boost", "offer");
    const rewarded::ProductivityBoostSettings* settings = AllProductivityBoosts().Level(CampaignLevel(ranch.Name()));
    // The controller below keeps a pointer into these settings, so they can't be a local of this
    // function. Either the loadable owns them or, for a level that it doesn't know, KeptSettings
    // does.
    if (!settings) {
        settings =
            &KeptSettings<rewarded::ProductivityBoostSettings>(ranch, [&] { return ReadProductivityBoost(thing); });
    }
    auto& reward = self.Add<rewarded::ProductivityBoostReward>(*settings);
    auto& controller = self.Add<ads::DefaultRvController>(
        {.rewardedType = RewardedType::ProductivityBoost, .settings = &settings->rv, .reward = &reward});
    self.SceneRoot().Child("Adverts").Get<ads::UiRvManager>().Serve(controller);
}

// One set of settings for every ranch, written here and not read from content; a ranch's thing
// only names the piles to watch.
rewarded::EndlessStackLoadable& EndlessStackSettings() {
    if (auto* found = FindShared<rewarded::EndlessStackLoadable>()) return *found;
    return Provide<rewarded::EndlessStackLoadable>(std::make_unique<rewarded::EndlessStackLoadable>(
        rewarded::EndlessStackSettings{.offer = {.Title = "Endless stack",
                                                 .Duration = 60,
                                                 .Sprite = art::sprites::EndlessStack(),
                                                 .Description = "Carry as much as you like, and load it faster"}}));
}

/// A HUD offer, while the piles named are full, of a stack without limit that zones load and unload faster.
void EndlessStackPrefab(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    const rewarded::EndlessStackSettings& settings = EndlessStackSettings().Settings();
    auto& reward = self.Add<rewarded::EndlessStackReward>(settings);
    // The reward and the controller work from the same settings object, so a retuned value reaches
    // both. The controller holds it by pointer, which is why it comes from the shared loadable.
    auto& controller = self.Add<rewarded::EndlessStackController>(
        {.settings = &settings, .warehouses = ranch.GetAll<level::Warehouse>(thing, "piles"), .reward = &reward});
    self.SceneRoot().Child("Adverts").Get<ads::UiRvManager>().Serve(controller);
}

/// A HUD offer that fills every trough and feeder at once, by its own steps. Its settings outlive the ranch.
void FeedAllPrefab(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    ranch.ClaimSaveId(thing, "feed all", "offer");
    // Bound by reference to the kept settings, because the controller stores their address and
    // would be left dangling by a copy on the stack.
    const ads::DefaultRvSettings& settings = KeptSettings<ads::DefaultRvSettings>(ranch, [&] {
        ads::DefaultRvSettings read{.offer = {.Title = "Feed them all",
                                              .Duration = 0,
                                              .Sprite = GoodIcon(art::Good::Hay),
                                              .Description = "Every trough and feeder is filled at once"},
                                    .appearances = {}};
        for (const rewarded::BootsAppearance& step : ReadAppearances(thing)) {
            read.appearances.push_back({.ShowDelay = step.showDelay, .ShowDuration = step.showDuration});
        }
        return read;
    });
    auto& reward = self.Add<rewarded::FeedAllReward>();
    auto& controller = self.Add<ads::DefaultRvController>(
        {.rewardedType = RewardedType::FeedAll, .settings = &settings, .reward = &reward});
    self.SceneRoot().Child("Adverts").Get<ads::UiRvManager>().Serve(controller);
}

/// What a grown bird of the yard's kind looks like, for its spawner's prize and icons.
ModelRef GrownBirdModel(ResourceType type) {
    // A type other than Snake gets the turkey, so a new kind of bird needs a case of its own here.
    return type == ResourceType::Snake ? art::SnakeModel() : art::TurkeyModel();
}

/// By a bird yard, while it is short of birds: a grown bird over a light, which fills the yard up for a video.
void BirdSpawnerPrefab(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    auto& manager = ranch.Get<animals::BirdsManager>(thing["yard"]);
    ranch.Clear(self, Vec2(2 * kChestReach));
    ranch.MustBeReachable(ranch.AddWalkPoint(self, "Front", -kForward * kChestStandOff));
    const Sprite icon = ResourceIcon(manager.Type());
    GameObject& prize = AddPrize(self, GrownBirdModel(manager.Type()), 1.3f);
    Collider& reach = AddPrizeReach(self);
    auto& staying = self.Add<ads::PlayerStayingTrigger>({});
    // Built with the same steps and sizes as AddBanner makes for a chest. To keep the two looking
    // alike, change both.
    GameObject& banner = self.AddChild("Banner");
    banner.Add<Collider>({.shape = Shape::Sphere(kBannerReach), .mask = MaskOf(layer::kPlayer)});
    Image& body = ui::Bubble(ui::Sign(banner, kUp * kBannerHeight), {230, 110});
    const ui::IconAndText amount =
        ui::Amount(body, icon, "", ui::kTitle.Sized(44), UiPlace::Centered({210, 72}, {0, 12}));
    Image& fill = ui::Bar(body, ui::Hue::Green, UiPlace::Centered({170, 16}, {0, -34})).fill;
    auto& view = banner.Add<ads::RvInteractionView>(
        {.bannerParent = body.Object(), .reward = amount.text, .progressProvider = staying, .progress = fill});
    // The yard's own icon stands for the offer, its reward and the banner, so the three follow the
    // manager's type together.
    rewarded::MaxBirdsSpawnerSettings settings{.offer = {.Title = "Fill the yard",
                                                         .Duration = 0,
                                                         .Sprite = icon,
                                                         .OfferType = ads::RewardedOfferType::WithReward,
                                                         .RewardIcon = icon}};
    thing.Optional("shortage", settings.MinimalBirdShortage);
    self.Add<rewarded::MaxBirdsSpawner>({.settings = std::move(settings),
                                         .manager = manager,
                                         .prize = prize,
                                         .collider = reach,
                                         .staying = staying,
                                         .obstacle = self.Add<NavObstacle>({.radius = kBootsRadius}),
                                         .view = view,
                                         .progressToShowSpawner = thing.Or("key", std::string())});
}

/// Down the left edge, between the timers of offers taken and the tools, which on a wide screen leave room for two.
constexpr float kGaugeSize = 96;
constexpr float kGaugeLeft = 66;
// Heights are counted from the left anchor and go down by kGaugeRowStep a row: row 0 is at 56 and
// row 1 at 56 - 100 = -44. The step is 4 more than a gauge's size of 96, which is the gap between
// them.
constexpr float kGaugeFirstRow = 56;
constexpr float kGaugeRowStep = 100;
constexpr Color kGaugeNormal = Rgb(0x7CC653);
constexpr Color kGaugeWarning = Rgb(0xE2543A);

/// A round gauge: a ring round a button with the picture of what it watches, and a warning badge.
ads::HudGauge::Parts AddGaugeParts(UiRect& root, const Sprite& icon) {
    Image& back = ui::Picture(root, art::sprites::Disc(), UiPlace::Fill(), ui::kInk);
    // The ring starts empty and is inset by 4, so a rim of the dark disc shows round it. The view
    // fills it later and picks between the normal and warning colours that are handed over with
    // it.
    Image& fill = UiRect::Create(back.Object(), "Fill", UiPlace::Fill(4))
                      .Object()
                      .Add<Image>({.sprite = art::sprites::Ring(), .fillMode = FillMode::Radial, .fillAmount = 0});
    // The gauge reads the same whether or not a hand can be hired now.
    Image& face = ui::Icon(back, art::sprites::RoundButton(), UiPlace::Fill(12));
    // The face is inset by 12 on both sides, which leaves 96 - 24 = 72, and the icon takes 0.6 of
    // that, about 43. If the inset changes, the 24 here has to change with it.
    ui::Icon(face, icon, (kGaugeSize - 24) * 0.6f, {0, 1});
    Button& button = face.Object().Add<Button>({.greysOut = false});
    Image& alert = ui::Icon(root, art::sprites::Alert(), UiPlace::At(anchor::kTopRight, {-10, -10}, {44, 44}));
    return {.fill = fill,
            .normal = kGaugeNormal,
            .warning = kGaugeWarning,
            .exclamation = alert.Object(),
            .button = button};
}

// Each gauge gets a screen canvas of its own. The row alone sets its height, so two gauges must
// not be given the same one.
UiRect& GaugeRoot(GameObject& self, int row) {
    Canvas& screen = ui::Screen(self, "Gauges");
    UiRect& root = ui::Group(
        screen, UiPlace::At(anchor::kLeft, {kGaugeLeft, kGaugeFirstRow - row * kGaugeRowStep}, Vec2(kGaugeSize)));
    ui::KeepSignsOff(root);
    return root;
}

// Both gauges get the same four events, each carrying a bool. They are shared objects that the
// gauges point to and don't own.
std::vector<BaseEventSO<bool>*> GaugeHideEvents() {
    return {&Shared<OnPaintingChangedEvent>(), &Shared<OnSkinsHouseChangingEvent>(),
            &Shared<MapVisibilityChangedEvent>(), &Shared<DioramasVisibilityChangedEvent>()};
}

ads::GaugeUnlock ReadUnlock(const ContentNode& gauge) {
    ads::GaugeUnlock unlock;
    // The four fields are optional, so an empty `food` or `storage` entry still gives a gauge,
    // with the defaults of GaugeUnlock.
    gauge.Optional("key", unlock.progress);
    gauge.Optional("level", unlock.progressLevel);
    gauge.Optional("earlyKey", unlock.earlyProgress);
    gauge.Optional("earlyLevel", unlock.earlyProgressLevel);
    return unlock;
}

/// The food of the emptiest trough, and how full the storage is, each on a gauge that offers the hand who would look
/// after it.
void HudGaugesPrefab(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    // Counts up only when a gauge is really made, so there is no gap: with both, food is in row 0
    // and storage in row 1; with storage alone, it moves up to row 0.
    int row = 0;
    if (thing.Has("food")) {
        const ContentNode food = thing["food"];
        UiRect& root = GaugeRoot(self.AddChild("Food gauge"), row++);
        root.Object().Add<ads::FoodView>({.gauge = {.parts = AddGaugeParts(root, GoodIcon(art::Good::Hay)),
                                                    .unlock = ReadUnlock(food),
                                                    .hideEvents = GaugeHideEvents()}});
    }
    if (thing.Has("storage")) {
        static const Sprite barn = art::sprites::ModelIcon(art::StorageBarn);
        const ContentNode storage = thing["storage"];
        UiRect& root = GaugeRoot(self.AddChild("Storage gauge"), row++);
        root.Object().Add<ads::ResourceStorageView>({.gauge = {.parts = AddGaugeParts(root, barn),
                                                               .unlock = ReadUnlock(storage),
                                                               .hideEvents = GaugeHideEvents()},
                                                     .storage = ranch.Get<economy::ResourceStorage>(storage["id"])});
    }
}

}  // namespace

// Call it once the troughs and feeders are in the tree under `root`. They are gathered a single
// time here, so one added later isn't in the manager's lists.
void BuildFoodManager(GameObject& root) {
    GameObject& self = root.AddChild("Food");
    std::vector<Handle<animals::Feeder>> feeders;
    for (animals::Feeder* feeder : root.FindAllInChildren<animals::Feeder>()) feeders.emplace_back(feeder);
    std::vector<Handle<animals::BirdFeeder>> birdFeeders;
    for (animals::BirdFeeder* feeder : root.FindAllInChildren<animals::BirdFeeder>()) birdFeeders.emplace_back(feeder);
    self.Add<rewarded::FoodManager>({.feeders = std::move(feeders), .birdFeeders = std::move(birdFeeders)});
    self.Add<BaseRefSetter<rewarded::FoodManager>>();
}

int CampaignLevel(std::string_view ranch) {
    // Gives the place in the campaign counted from 1: the first level is 1 and the third is 3. 0
    // means that the ranch isn't in the list, and callers rely on it never being a real level. The
    // name has to match exactly.
    const std::vector<Level>& levels = Shared<Tuning>().Global().Get<LevelListSO>().Levels;
    const auto found = std::ranges::find(levels, ranch, &Level::name);
    return found == levels.end() ? 0 : int(found - levels.begin()) + 1;
}

void ForEachCampaignThing(std::string_view prefab, const std::function<void(int, const ContentNode&)>& read) {
    const std::vector<Level>& levels = Shared<Tuning>().Global().Get<LevelListSO>().Levels;
    Content& content = Shared<Content>();
    for (int i = 0; i < Count(levels); ++i) {
        // A level that isn't built is passed over but keeps its number: if the second of three
        // isn't built, `read` is called with 1 and 3. That keeps the numbers in step with
        // CampaignLevel.
        if (!levels[i].isBuilt) continue;
        // Goes through every file of things of the level, so `read` may be called several times
        // for one level, or not at all. The node is passed by reference for the length of the
        // call; callers take what they need from it at once.
        for (const std::string& file : content.List(fmt::format("ranches/{}/things", levels[i].name))) {
            for (const ContentNode& thing : content.Load(file).Items()) {
                if (thing.Or("prefab", "") == prefab) read(i + 1, thing);
            }
        }
    }
}

std::vector<ads::LoadableConfig*> RewardedLoadables() {
    // Asking for a loadable creates it if it isn't shared yet, so this can run before any ranch is
    // built; the first call then reads the campaign's content for the chests, boots and boosts.
    // The pointers are to shared objects, which the caller must not delete.
    std::vector<ads::LoadableConfig*> loadables{&AllSafes(), &AllBoots(), &AllProductivityBoosts(),
                                                &EndlessStackSettings(), &GoldenBabiesLoadable()};
    for (ads::LoadableConfig* loadable : WorkerSpotLoadables()) loadables.push_back(loadable);
    for (ads::LoadableConfig* loadable : ConstructionPileLoadables()) loadables.push_back(loadable);
    return loadables;
}

void AddRewardedPrefabs(PrefabCatalogue& prefabs) {
    // These keys are the `prefab` names used in the content. "MoneySafes", "GoldenBoots" and
    // "ProductivityBoost" are also written out in the calls to ForEachCampaignThing, so rename
    // them in both places, or the campaign's settings for them come out empty.
    prefabs["MoneySafes"] = MoneySafesPrefab;
    prefabs["NuggetChests"] = NuggetChestsPrefab;
    prefabs["BuyZoneSafes"] = BuyZoneSafesPrefab;
    prefabs["GoldenBoots"] = GoldenBootsPrefab;
    prefabs["ProductivityBoost"] = ProductivityBoostPrefab;
    prefabs["HudGauges"] = HudGaugesPrefab;
    prefabs["EndlessStack"] = EndlessStackPrefab;
    prefabs["FeedAll"] = FeedAllPrefab;
    prefabs["BirdSpawner"] = BirdSpawnerPrefab;
    AddWorkerSpotPrefabs(prefabs);
    AddConstructionPilePrefabs(prefabs);
    AddGoldenPrefabs(prefabs);
}

}  // namespace scenes
