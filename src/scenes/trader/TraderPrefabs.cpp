/*
 * Builds the trader's stop out of engine objects and components and registers its builder in the
 * prefab catalogue. The stop holds two things side by side: a cart that stays put, and a trader
 * who walks between points belonging to the stop. Small helpers each build one part and return its
 * component, and the returned references are wired into the setup of the next, so parts have to
 * exist before whatever uses them: views, collider and stack before the interactions, the
 * interactions before the trader, and trader and cart before the spot that ties them together.
 */
#include "scenes/trader/TraderPrefabs.h"
#include "level/carrying/StackRack.h"

#include "art/people/People.h"
#include "art/people/PeopleGraphs.h"
#include "art/trade/TradeModels.h"
#include "core/Layers.h"
#include "core/tuning/ProgressLists.h"
#include "core/tuning/TraderSettingsSO.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "level/money/MoneyItem.h"
#include "scenes/hud/Icons.h"
#include "scenes/level/Effects.h"
#include "scenes/level/Items.h"
#include "scenes/level/Piles.h"
#include "scenes/level/ProgressCallers.h"
#include "scenes/level/Purchases.h"
#include "scenes/ui/Widgets.h"
#include "units/trader/ResourceInfoView.h"
#include "units/trader/Trader.h"
#include "units/trader/TraderInteractions.h"
#include "units/trader/TraderSpot.h"
#include "units/trader/TraderViews.h"

namespace scenes {
namespace {

using namespace units;

constexpr Vec3 kTradePoint{2.7f, 0, -0.6f};
constexpr float kTradeYaw = 160;
constexpr Vec3 kPlayerPlace{4.5f, 0, -0.6f};
/// Round the trader; it takes in the whole of the player's place.
constexpr float kTradeReach = 2.4f;
constexpr Vec3 kOverhead{0, 2.3f, 0};
/// Where the cart shows what the order pays, on its roof rather than stacked over the trader's own bubble.
constexpr Vec3 kAboveCart{0, 3.9f, 0};

void FlyingNugget(GameObject& self) {
    self.Add<level::MoneyItem>({.base = DressItem(self, ResourceType::GoldenNugget)});
}

/// Makes `row` a rectangle with an icon and a number on it.
ResourceInfoView& DressRow(GameObject& row, Sprite icon, const TextStyle& style) {
    // The number starts out empty and is left to the view. The icon is drawn at 1.4 times the
    // lettering's size, so lettering of 54 gives about 76, which just fits an order row 80 high.
    const ui::IconAndText amount = ui::Amount(row, std::move(icon), "", style);
    return row.Add<ResourceInfoView>({.icon = amount.icon, .amount = amount.text});
}

// Passed as a function to the order view, its template for a row. The icon is left empty because
// the resource is not known here.
void OrderRow(GameObject& self) {
    self.Add<UiRect>().SetPlace(UiPlace::Centered({150, 80}));
    DressRow(self, {}, ui::kHeading.Sized(54));
}

TraderOrderView& AddOrderView(GameObject& trader, const TraderSettingsSO& settings) {
    // Starting from one keeps the bubble a row high even when there are no visits or none needs
    // anything.
    int rows = 1;
    for (const ArrivalData& visit : settings.ArrivalsData) rows = std::max(rows, Count(visit.Needs));
    // Sized once for the longest order: three needs give 26 + 80 * 3 = 266, and shorter orders get
    // the same bubble. The 80 is the height of an order row and the column has no spacing, so
    // these have to change together.
    Image& bubble = ui::Bubble(ui::Sign(trader, kOverhead), {196, 26 + 80 * float(rows)});
    return bubble.Object().Add<TraderOrderView>(
        {.resourceInfoViewTemplate = OrderRow, .resourceInfoViewParent = ui::Column(bubble, 0).Object()});
}

TraderDialogue& AddDialogue(GameObject& trader) {
    // Hangs at the same point as the order's bubble, on a sign of its own, so the two would
    // overlap if shown together.
    Image& bubble = ui::Bubble(ui::Sign(trader, kOverhead), {400, 140});
    return bubble.Object().Add<TraderDialogue>(
        {.text = ui::Label(bubble, "", ui::kParagraph.Sized(38), UiPlace::Fill(20))});
}

/// What the order pays, read as the trader's money coming in: his face and an arrow lead the money, which every order
/// pays, and the nuggets follow.
TraderOrderRewardView& AddRewardView(GameObject& stop) {
    const TextStyle amount = ui::kOutlined.Sized(42);
    // Hung from the stop and not from the trader, so it stays over the cart while he walks. The
    // pills take 290 + 10 + 150 = 450 of its width of 460.
    Canvas& sign = ui::Tag(stop, kAboveCart, {460, 70});
    Layout& row = ui::Row(sign, 10);
    const auto pill = [&](float width) -> GameObject& {
        return ui::Picture(row, art::sprites::Pill(), UiPlace::Centered({width, 66}), ui::kInk.WithAlpha(0.75f))
            .Object();
    };
    GameObject& money = pill(290);
    const ui::IconAndText paid =
        ui::Sale(money, PersonIcon(art::Person::Trader), ResourceIcon(ResourceType::Money), "", amount);
    // The view gets only the icon and number of what is paid; the trader's face and the arrow stay
    // fixed.
    return sign.Object().Add<TraderOrderRewardView>(
        {.moneyReward = money.Add<ResourceInfoView>({.icon = paid.icon, .amount = paid.text}),
         .nuggetsReward = DressRow(pill(150), ResourceIcon(ResourceType::GoldenNugget), amount)});
}

TraderCart& AddCart(GameObject& stop) {
    GameObject& cart = AddModel(stop, art::TraderCartModel()).Object();
    return cart.Add<TraderCart>({.animator = cart.Add<Animator>({.graph = art::TraderCartGraph(), .restsUnseen = true}),
                                 .obstacle = cart.Add<NavObstacle>({.size = art::kTraderCartSize})});
}

Trader& AddTrader(GameObject& stop, const ContentNode& thing, Ranch& ranch) {
    const auto& settings = ranch.Assets().Get<TraderSettingsSO>();
    GameObject& enterPoint = ranch.AddWalkPoint(stop, "Enter", thing["enter"].As<Vec3>());
    GameObject& playerPlace = ranch.AddWalkPoint(stop, "Player place", kPlayerPlace);
    // The entry point's local position can serve as his own because both are placed relative to
    // the stop.
    GameObject& self = stop.AddChild("Pedlar", enterPoint.LocalPosition());
    ModelRenderer& figure = AddModel(self, art::PersonModel(art::Person::Trader));
    // His load rides on a point that his pose does not move.
    Animator& animator = figure.Object().Add<Animator>({.graph = art::WorkerGraph(), .restsUnseen = true});
    // The same stack is shared by the rack and by the interactions below.
    level::BackpackController& stack = AddStack(self, figure.Part("Stack"), kUp * 0.3f);
    self.Add<level::StackRack>({.stack = stack, .rack = figure.Part("Rack")});

    // The collider sits on the trader himself, so his reach moves with him, whereas the progress
    // callers belong to the player's place and stay there.
    auto& interactions = self.Add<TraderInteractions>(
        {.settings = &settings,
         .orderView = AddOrderView(self, settings),
         .dialogue = AddDialogue(self),
         .collider = self.Add<Collider>({.shape = Shape::Sphere(kTradeReach), .mask = MaskOf(layer::kPlayer)}),
         .backpack = stack,
         .coinTemplate = FlyingCoin,
         .goldenNuggetTemplate = FlyingNugget,
         .tradeCompletedEffect = AddEffect(self, BuildCelebration()),
         .onGiveProgress = AddProgressCaller(playerPlace, thing, "progressOnOrder"),
         .onTakeProgress = AddProgressCaller(playerPlace, thing, "progressOnItem")});
    return self.Add<Trader>({.settings = &settings,
                             .unlockList = &ranch.Assets().Get<UnlockListSO>(),
                             .progress = thing["key"].As<std::string>(),
                             .interactions = interactions,
                             .agent = self.Add<NavAgent>({.speed = 2.6f, .stoppingDistance = 0.1f}),
                             .animator = animator,
                             .enterPoint = enterPoint,
                             .tradePoint = ranch.AddWalkPoint(stop, "Trade", kTradePoint, kTradeYaw),
                             .exitPoint = ranch.AddWalkPoint(stop, "Exit", thing["exit"].As<Vec3>()),
                             .arriveCamera = AddShowCamera(stop, self)});
}

void TraderStop(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    // Static, so the portrait icon is set up once, when the first stop is built, and reused by
    // later ones.
    static const Sprite icon = art::sprites::ModelIcon([] { return art::PersonPortrait(art::Person::Trader); });
    ranch.Clear(self, {9, 3.4f}, {1.4f, 0, -0.2f});
    // The plate lies at the same spot as the walk point that carries the progress callers.
    self.Add<TraderSpot>({.trader = AddTrader(self, thing, ranch),
                          .cart = AddCart(self),
                          .rewardView = AddRewardView(self),
                          .plate = AddZone(self, kPlayerPlace, icon)});
}

}  // namespace

void AddTraderPrefabs(PrefabCatalogue& prefabs) {
    // Only stores the builder; no part of a stop is made until it is called.
    prefabs["Trader"] = TraderStop;
}

}  // namespace scenes
