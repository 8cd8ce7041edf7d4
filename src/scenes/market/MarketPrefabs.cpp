/*
 * Builds a ranch's two trading places from their content nodes: a market that has to be bought,
 * and a stand that buys animals. A market's goods, takings and prices go under a "Built" child
 * that the purchase shows, the marks of its place go under "Site", and the walk points stay on the
 * market itself. The helpers return handles that are gathered into one setup, which is completed
 * in steps and then moved into the controller. Later steps lean on earlier ones: stalls need the
 * site, and the drop point is found by the name that a stall gave it. Content that could not work
 * is refused with Fail.
 */
#include "scenes/market/MarketPrefabs.h"

#include "animals/yards/AnimalsManager.h"
#include "art/animals/Animals.h"
#include "art/buildings/Buildings.h"
#include "art/people/People.h"
#include "art/people/PeopleGraphs.h"
#include "art/trade/TradeModels.h"
#include "core/Layers.h"
#include "core/tuning/MarketSettingsSO.h"
#include "core/widgets/ResourceTableInfoUI.h"
#include "economy/market/Customer.h"
#include "economy/market/HorsesBuyer.h"
#include "economy/market/MarketController.h"
#include "economy/market/MoneyStack.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "level/visuals/PlainSight.h"
#include "progression/quests/PointerTip.h"
#include "scenes/animals/AnimalKit.h"
#include "scenes/effects/BlobShadow.h"
#include "scenes/hud/Icons.h"
#include "scenes/level/Effects.h"
#include "scenes/level/Emblems.h"
#include "scenes/level/Items.h"
#include "scenes/level/Piles.h"
#include "scenes/level/ProgressCallers.h"
#include "scenes/level/Purchases.h"
#include "scenes/quests/Pointers.h"
#include "scenes/ui/Widgets.h"

namespace scenes {
namespace {

using namespace economy;

// For a stall whose entry gives no `capacity`.
constexpr int kStallCapacity = 60;
// A full pile is 2 columns by 3 rows by 6 layers, which makes 36. AddMoneyPile gets the layers by
// dividing by 6, its columns times its rows, so these numbers have to change together.
constexpr int kBanknotesShown = 36;
constexpr float kMoneyZoneSize = 2.3f;
constexpr Vec3 kLoadOffset{0, 0.3f, 0.16f};  ///< Close against the back, as customers wear no rack.
constexpr Vec3 kBuyerZoneAt{0, 0, -2.9f};
// It reaches 1.6 to either side of its middle: in z from -4.5 to -1.3 in the buyer's own space,
// where the stand is at 0.
constexpr float kBuyerZoneSize = 3.2f;
/// Over the far edge of the buyer's square, off to the side of the price that his stand shows beyond it.
constexpr Vec3 kPointerOverBuyerZone{1.2f, 0.5f, kBuyerZoneSize / 2};
constexpr float kCounterYaw = -115;          ///< Side on, so that the face shows.
constexpr Vec3 kPriceTagAt{0, 2.4f, -0.3f};  ///< On a stall's awning, under its picture of the goods.
constexpr Vec2 kPriceTagSize{210, 54};
/// A customer's order: the bubble, and the bar of his patience on its top edge, which reaches above it.
constexpr Vec2 kOrderBubbleSize{170, 100};
// With its middle 108 above the top of the tail, the bar spans 94 to 122 there: it overlaps the
// bubble, 100 high, by 6 and stands 22 above it.
constexpr Vec2 kBarSize{140, 28};
/// The bar's middle, above the tip of the bubble's tail, which stands out below its body.
constexpr float kBarHeight = ui::kBubbleTailHeight + kOrderBubbleSize.y + 8;

// Adds one person's model, switched off, as a child of the customer. The load belongs to the
// model's own object, so it is hidden and shown together with that look.
CustomerInfo AddLook(GameObject& customer, art::Person person) {
    ModelRenderer& figure = AddModel(customer, art::PersonModel(person));
    GameObject& look = figure.Object();
    look.SetActive(false);
    // His load rides on a point that his pose does not move.
    return {.Animator = look.Add<Animator>({.graph = art::CustomerGraph(), .restsUnseen = true}),
            .Backpack = AddStack(look, figure.Part("Stack"), kLoadOffset)};
}

// Fills an object that is to be a customer. A model of each person in art::kCustomers is built at
// once and left hidden, and Customer gets the whole list, so one template serves for all of them.
void CustomerPrefab(GameObject& self) {
    self.SetLayer(layer::kCustomer);
    AddBlobShadow(self);
    std::vector<CustomerInfo> looks;
    for (const art::Person person : art::kCustomers) looks.push_back(AddLook(self, person));

    // The bar rides on the bubble's top edge, beside it on the sign rather than in it, so that the sign keeps it in
    // sight too while it shows. The sign pops up whole, from the tip of the bubble's tail.
    Canvas& sign = ui::Sign(self, {0, 2.2f, 0});
    Image& bubble = ui::Bubble(sign, kOrderBubbleSize);
    const ui::IconAndText order = ui::Amount(bubble, {}, "", ui::kHeading.Sized(52));
    const ui::BarParts bar = ui::Bar(sign, ui::Hue::Green, UiPlace::Centered(kBarSize, {0, kBarHeight}));
    // The sign's object is handed over as the parent of the icon, so bubble and bar can be
    // switched as one; the bar's root and its fill go separately, since the bar can also be hidden
    // or shortened by itself.
    self.Add<Customer>({.agent = self.Add<NavAgent>({.speed = 1}),
                        .models = std::move(looks),
                        .iconParent = sign.Object(),
                        .itemIcon = order.icon,
                        .amountText = order.text,
                        .durationBar = bar.fill,
                        .barBg = bar.root});
}

/// What one item of a stall's goods fetches.
void AddPriceTag(GameObject& built, Vec3 stallAt, ResourceType goods, Ranch& ranch) {
    // The tag hangs under `built`, so it appears with the stall. Its text is left empty here:
    // ResourceTableInfoUI gets the field together with the settings and the type of goods.
    Canvas& tag = ui::Tag(built, stallAt + kPriceTagAt, kPriceTagSize);
    Image& pill = ui::Picture(tag, art::sprites::Pill(), UiPlace::Fill(), ui::kInk.WithAlpha(0.75f));
    const ui::IconAndText price = ui::Sale(pill, ResourceIcon(goods), ResourceIcon(ResourceType::Money), "",
                                           ui::kOutlined.Sized(kPriceTagSize.y * 0.6f));
    tag.Object().Add<ResourceTableInfoUI>(
        {.marketSettings = &ranch.Assets().Get<MarketSettingsSO>(), .resourceType = goods, .cost = price.text});
}

/// The stall and its zone go under `built`; what marks its place before the purchase, under `site`.
level::Warehouse& AddStall(GameObject& built, GameObject& site, const ContentNode& entry, const std::string& saveId,
                           Ranch& ranch) {
    // Makes a stall from one entry of `stalls` and returns its pile, which the controller needs.
    // `built` has to be a direct child of the market, as the walk point and the cleared ground are
    // added to its parent.
    const auto goods = entry["goods"].As<ResourceType>();
    const auto position = entry["at"].As<Vec3>();
    const art::Emblem emblem{.model = ResourceModel(goods), .pitch = 25};
    ModelRenderer& stall = AddStaticModel(built, art::MarketStall(entry.Or("awning", art::kRed), emblem), position);
    KeepEmblemInSight(stall);
    built.AddChild("Counter", position).Add<NavObstacle>({.size = art::kMarketStallSize});
    AddStaticModel(site, art::StallSite(), position);
    AddPriceTag(built, position, goods, ranch);

    // The stock's place is a point of the stall's model, so it is added to the stall's position;
    // this holds as long as the stall is not turned. The fallback id joins the market's id and the
    // name of the goods, as in "Market 0" followed by that name, so stalls of one market stay
    // apart by what they sell.
    level::Warehouse& pile = AddPile(built, position + stall.Part("Stock").LocalPosition(),
                                     {.type = goods,
                                      .id = ranch.ClaimSaveId(entry, "pile", saveId + " " + NameOf(goods)),
                                      .capacity = entry.Or("capacity", kStallCapacity),
                                      .columns = 4,
                                      .rows = 2,
                                      .visibleLayers = 2,
                                      .onPallet = false});
    const auto zoneAt = entry["zoneAt"].As<Vec3>();
    AddDropZone(built, zoneAt, pile);
    GameObject& market = *built.Parent();
    // Market looks this point up again by the same name, the goods followed by " drop". Change it
    // in both places or neither.
    AddPileReports(pile, ranch.AddWalkPoint(market, NameOf(goods) + " drop", zoneAt), entry);
    // The ground is cleared half a unit beyond the stall on each side, and separately under its
    // zone, which may lie away from it.
    ranch.Clear(market, art::kMarketStallSize + 1.f, position);
    ranch.Clear(market, Vec2(kZoneSize), zoneAt);
    return pile;
}

// The walk point belongs to the market and the zone to `built`. The point's local position serves
// for both, because `built` is added without an offset of its own.
MoneyStack& AddMoneyPile(GameObject& built, const ContentNode& thing, Ranch& ranch) {
    GameObject& point = ranch.AddWalkPoint(*built.Parent(), "Takings", thing["moneyAt"].As<Vec3>());
    ranch.Clear(point, Vec2(kMoneyZoneSize));
    SetPointerTipOverSquare(point, kMoneyZoneSize);
    GameObject& pile = AddZone(built, point.LocalPosition(), ResourceIcon(ResourceType::Money), kMoneyZoneSize);
    const PilePlan plan{.type = ResourceType::Money,
                        .capacity = kBanknotesShown,
                        .columns = 2,
                        .rows = 3,
                        .visibleLayers = kBanknotesShown / 6,
                        .onPallet = false};
    // The progress caller sits on the walk point rather than on the pile, so it is not under
    // `built`.
    return pile.Add<MoneyStack>(
        {.base = LayOutPile(pile, plan), .onTakeProgress = AddProgressCaller(point, thing, "progressOnMoney")});
}

/// Where a customer stands in the queue, with the bubble of his order: the player watches them while he serves.
constexpr Vec3 kWaitingCustomer{1.2f, 2.6f, 1.2f};

/// Each faces the one before it.
std::vector<Handle<GameObject>> AddQueue(GameObject& market, const ContentNode& places, Ranch& ranch) {
    // Turns the list of places, the counter's first, into walk points in the same order. The first
    // has nobody ahead, so it keeps kCounterYaw; the second is turned to the first, the third to
    // the second, and so on.
    std::vector<Handle<GameObject>> queue;
    for (const Vec3& place : places.As<std::vector<Vec3>>()) {
        GameObject& point = ranch.AddWalkPoint(market, "Queue", place, kCounterYaw);
        if (!queue.empty()) point.LookAt(queue.back()->Position());
        ranch.Clear(point, Vec2(1.5f));
        point.Add<level::PlainSight>({.size = kWaitingCustomer});
        queue.emplace_back(point);
    }
    // Checked after the loop, so an empty list and a single place are both refused here.
    if (queue.size() < 2) places.Fail("expected at least two places");
    return queue;
}

// Pairs the goods of each entry with the manager of its yard. The pair is filled by position, so
// the order of the fields in ManagerTypes matters.
std::vector<ManagerTypes> MeatYards(const ContentNode& thing, Ranch& ranch) {
    std::vector<ManagerTypes> yards;
    for (const ContentNode& entry : thing.Items("meatYards")) {
        yards.push_back(
            {entry["goods"].As<std::vector<ResourceType>>(), ranch.Get<animals::AnimalsManager>(entry["yard"])});
    }
    return yards;
}

/// An order for goods without a stall could never be met, and would hold up the queue for good.
void RequireEveryStall(const MarketController::Setup& market, const ContentNode& stalls) {
    // Goes by the goods in the market's settings, not by the stalls. With goods A and B and a
    // stall for A alone, B is refused; a second stall for A does no harm to this check.
    for (const ResourceInfo& goods : market.marketSettings->Resources) {
        const auto sellsIt = [&](const Handle<level::Warehouse>& stall) { return stall->Type() == goods.Type; };
        if (std::none_of(market.stalls.begin(), market.stalls.end(), sellsIt)) {
            stalls.Fail("expected a stall for " + NameOf(goods.Type));
        }
    }
}

// The prefab itself. `built` comes first, since the money pile is put under it while the setup is
// being filled, and the setup comes before the stalls, which take its blocker as their site.
void Market(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    GameObject& built = self.AddChild("Built");
    MarketController::Setup market{.marketSettings = &ranch.Assets().Get<MarketSettingsSO>(),
                                   .moneyStack = AddMoneyPile(built, thing, ranch),
                                   .customerTemplate = CustomerPrefab,
                                   .queuePoints = AddQueue(self, thing["queue"], ranch),
                                   .exitPoint = ranch.AddWalkPoint(self, "Exit", thing["exit"].As<Vec3>()),
                                   .enterPoint = ranch.AddWalkPoint(self, "Enter", thing["enter"].As<Vec3>()),
                                   .blocker = self.AddChild("Site"),
                                   .boostEffect = AddEffect(self, BoostSparkles()),
                                   .cowManager = ranch.GetOptional<animals::AnimalsManager>(thing, "yard"),
                                   .additionalManagerTypes = MeatYards(thing, ranch),
                                   .marketIndex = thing.Or("index", 0),
                                   .forceFirstOrderToBuyFirstResource = thing.Or("firstOrderIsFirstGoods", false),
                                   .profitUpgrade = thing.Or("profitKey", "Upgrade Profit"),
                                   .tutorialOnSell = thing.Or("tutorialOnSell", "")};
    // Without an id of its own in the content, a market is told apart by its index: index 1 gives
    // "Market 1". The ids of its piles begin with this one.
    const std::string saveId = ranch.ClaimSaveId(thing, "market", "Market " + std::to_string(market.marketIndex));
    for (const ContentNode& stall : thing["stalls"].Items()) {
        market.stalls.emplace_back(AddStall(built, *market.blocker, stall, saveId, ranch));
    }
    // Has to follow the loop, which fills market.stalls.
    RequireEveryStall(market, thing["stalls"]);
    // The first stall in the list is the one whose drop place stands for the whole market, so the
    // order of `stalls` in the content matters.
    market.dropPoint = self.Child(NameOf(market.stalls.at(0)->Type()) + " drop");
    market.onResourcesAddedProgress = AddProgressCaller(*market.dropPoint, thing, "progressOnStock");

    // Made once, at the first market, and shared by later ones. It shows a red awning without an
    // emblem, whatever awnings the content gives.
    static const Sprite icon = art::sprites::ModelIcon([] { return art::MarketStall(art::kRed); });
    market.upgradePlate = AddPurchase(self, thing, ranch, {.icon = icon, .showOnUnlock = {built}}).Plate();
    // The setup is moved from here, so nothing may be read from it or added to it afterwards.
    self.Add<MarketController>(std::move(market));
}

// Any type other than a donkey or a buffalo gets the horse's portrait, so a new type of animal
// needs a line here to show its own.
ModelRef PortraitOf(AnimalType type) {
    if (type == AnimalType::Donkey) return art::DonkeyPortrait();
    return type == AnimalType::Buffalo ? art::BuffaloPortrait() : art::HorsePortrait();
}

// The stand is at the origin of `built`, so the local position of its "Buyer" part can be used for
// the dealer directly. The price is turned into text once and does not follow later changes of the
// settings.
void AddBuyerStand(GameObject& built, AnimalType type, int price) {
    ModelRenderer& stand = AddStaticModel(built, art::BuyerStand(PortraitOf(type)));
    KeepEmblemInSight(stand);
    built.Add<NavObstacle>({.size = art::kBuyerStandSize});
    const GameObject& place = stand.Part("Buyer");
    GameObject& dealer = AddModel(built, art::PersonModel(art::Person::Drover), place.LocalPosition(), 160).Object();
    dealer.Add<Animator>({.graph = art::WorkerGraph()});
    // Its right end stays clear of where the quest marker hangs over the buyer's square.
    Canvas& tag = ui::Poster(built, {-0.9f, 1.6f, -0.15f}, {240, 70});
    ui::Sale(ui::Panel(tag, UiPlace::Fill()), AnimalIcon(type), ResourceIcon(ResourceType::Money),
             std::to_string(price), ui::kHeading.Sized(36));
}

// The yard is required here, while for a market it is optional. Its type chooses the portrait and
// the icons; the price shown is HorseCost for any type.
void AnimalBuyer(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    auto& yard = ranch.Get<animals::AnimalsManager>(thing["yard"]);
    const auto& settings = ranch.Assets().Get<MarketSettingsSO>();
    AddBuyerStand(self.AddChild("Stand"), yard.Type(), settings.HorseCost);
    // The middle lies at 0.7 of the way to the zone, z = -2.03, and the depth is 6, so it clears
    // from -5.03 to 0.97: the stand's place and the whole square before it.
    ranch.Clear(self, {art::kBuyerStandSize.x + 1, 6}, kBuyerZoneAt * 0.7f);

    std::vector<Handle<GameObject>> exits;
    for (const ContentNode& exit : thing["exits"].Items()) {
        exits.emplace_back(ranch.AddWalkPoint(self, "Exit", exit.As<Vec3>()));
    }
    // Animals that are sold walk to an exit, so a buyer without one is refused.
    if (exits.empty()) thing["exits"].Fail("expected at least one place");

    GameObject& zone = AddZone(self, kBuyerZoneAt, AnimalIcon(yard.Type()), kBuyerZoneSize);
    zone.Add<progression::PointerTip>({.tip = kPointerOverBuyerZone});
    ranch.MustBeReachable(zone);
    zone.Add<HorsesBuyer>({.horsesManager = yard,
                           .settings = &settings,
                           .horsesExitPoints = std::move(exits),
                           .moneyItem = Banknote,
                           .tutorialSellHorse = thing.Or("tutorialOnSell", ""),
                           .sellProgress = AddProgressCaller(zone, thing, "progressOnSell")});
}

}  // namespace

// Only registers the two functions by name; objects are made when a prefab is called.
void AddMarketPrefabs(PrefabCatalogue& prefabs) {
    prefabs["Market"] = Market;
    prefabs["AnimalBuyer"] = AnimalBuyer;
}

}  // namespace scenes
