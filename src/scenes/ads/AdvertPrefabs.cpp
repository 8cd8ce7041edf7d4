#include "scenes/ads/AdvertPrefabs.h"

#include "ads/offers/DefaultRv.h"
#include "ads/offers/OfferCardRow.h"
#include "ads/offers/OfferTimerColumn.h"
#include "ads/offers/RewardedPanel.h"
#include "ads/offers/UiRvManager.h"
#include "ads/service/AdsPopup.h"
#include "ads/service/AdvertPacing.h"
#include "ads/service/AppOpenManager.h"
#include "ads/service/DesktopAdvertView.h"
#include "ads/service/ForceInternetPopup.h"
#include "ads/service/PlayerAFKManager.h"
#include "art/people/People.h"
#include "art/rewarded/GoldenBoots.h"
#include "art/ui/Sprites.h"
#include "core/events/Channels.h"
#include "core/localisation/TextLocalizer.h"
#include "engine/content/Content.h"
#include "engine/scene/Scenes.h"
#include "level/visuals/ScaleAndRotate.h"
#include "platform/desktop/DesktopAdverts.h"
#include "scenes/hud/Hud.h"
#include "scenes/hud/Icons.h"
#include "scenes/hud/Popups.h"
#include "scenes/rewarded/GoldenPrefabs.h"
#include "scenes/shop/Shop.h"

namespace scenes {
namespace {

constexpr int kAdvertOrder = ui::order::kCurtain + 10;
constexpr Color kAdvertBackdrop = Rgb(0x231A24);
constexpr Vec2 kOfferSize{560, 720};
/// The offer window is this much lower without its timer.
constexpr float kTimerRow = 80;
constexpr float kTimerHeight = 60;
constexpr float kTimerWidth = 170;
/// The top place of the offers' timers, under the panel of the quest or the tutorial, which clears them also as it
/// throbs; those below it follow on down.
constexpr Vec2 kTimersTop{110, -262};
/// An offer's card on the HUD: its button, and its countdown over the button's foot.
constexpr Vec2 kCardSize{128, 136};
constexpr float kCardButton = 104;
constexpr float kCardTimerHeight = 40;
constexpr float kCardTimerWidth = 116;
/// How far a timer's icon reaches out of its pill on the left.
constexpr float kTimerIconOverhang = 25;
/// Above the middle of the screen, where the gauges' column by the left edge begins.
constexpr float kTimersLowestAboveMiddle = 116;
/// How the high-value popup's window looks for each placement that can offer more for such a video.
struct HighValueLook {
    RewardedType type;
    Color burst;
    const char* ribbon;  ///< The id of its text.
};
constexpr HighValueLook kHighValueOffers[] = {
    {RewardedType::MoneySafe, Rgb(0xFFC431), "offers.special_offer"},
    {RewardedType::GoldenNuggetsChest, Rgb(0xFFD75A), "offers.special_offer"},
    {RewardedType::HvaMoneySafe, Rgb(0xFFB020), "offers.double_money"},
};
/// How far down the window the ribbon of a high-value offer lies.
constexpr float kRibbonDepth = 282;
/// Where the stars twinkle round the picture of a high-value offer, from the top middle of its window, and how large.
constexpr Vec3 kSparkles[] = {{-170, -200, 54}, {165, -235, 44}, {-150, -430, 40}, {175, -400, 56}, {20, -150, 36}};

void AddCountdown(GameObject& self) {
    CanvasGroup& group = ui::FadingGroup(ui::Screen(self, "Advert countdown", ui::order::kEffects),
                                         UiPlace::At(anchor::kCenter, {0, 260}, {440, 100}));
    Image& panel = ui::WoodPanel(group, UiPlace::Fill());
    ui::Icon(panel, art::sprites::Video(), UiPlace::At(anchor::kLeft, {62, 2}, {64, 64}));
    Text& text = ui::Label(panel, "", ui::kTitle.Sized(34), UiPlace::Fill({104, 16, 24, 12}));
    self.Add<ads::AdsPopup>({.canvas = group, .text = text, .id = "ads.countdown"});
}

/// The idle player's countdown, under the counters, and what governs it.
void AddIdleInterstitial(GameObject& self) {
    ads::PlayerAFKParameters parameters;
    const ContentNode idle = Shared<Content>().Load("adverts.yaml")["idle"];
    idle.Required("enabled", parameters.enabled);
    idle.Required("afkTimer", parameters.afkTimer);
    idle.Required("isTimer", parameters.isTimer);
    idle.RejectUnreadKeys();

    CanvasGroup& group = ui::FadingGroup(ui::Screen(self, "Idle countdown", ui::order::kEffects),
                                         UiPlace::At(anchor::kTop, {0, -380}, {400, 96}));
    Image& panel = ui::WoodPanel(group, UiPlace::Fill());
    ui::Icon(panel, art::sprites::Video(), UiPlace::At(anchor::kLeft, {58, 2}, {60, 60}));
    Text& text = ui::Label(panel, "", ui::kTitle.Sized(34), UiPlace::Fill({96, 16, 24, 12}));
    self.AddChild("Idle player")
        .Add<ads::PlayerAFKManager>(
            {.parameters = parameters, .countdownUi = group, .countdownText = text, .textId = "inapps.afk_countdown"});
}

/// The popup that asks for the internet, over everything but an advert.
void AddForceInternetPopup(GameObject& parent) {
    // Remote values may take it away, with all that it holds.
    GameObject& self = parent.AddChild("No connection popup");
    Canvas& screen = ui::Screen(self, "No connection", ui::order::kCurtain + 3);
    GameObject& content = ui::Group(screen).Object();
    CloseBackground& background = AddCloseBackground(content);
    const ui::WindowParts window = ui::Window(content, "", {560, 600});
    Localize(window.title, "inapps.no_connection_title");
    Button& close = ui::AddCloseButton(window.root);

    GameObject& noConnection = ui::Group(window.body).Object();
    noConnection.SetName("No connection panel");
    Image& globe = ui::Icon(noConnection, art::sprites::Globe(), UiPlace::At(anchor::kTop, {0, -110}, {150, 150}));
    ui::Picture(globe, {}, UiPlace::Centered({170, 14}), ui::kLoss).Object().SetLocalRotation(Euler({0, 0, 40}));
    Localize(ui::Label(noConnection, "", ui::kParagraph, UiPlace::At(anchor::kTop, {0, -270}, {460, 110})),
             "inapps.no_connection");
    const ui::ButtonParts tryAgain =
        ui::TextButton(noConnection, "", ui::Hue::Green, UiPlace::At(anchor::kBottom, {0, 56}, {300, 96}));
    Localize(tryAgain.text, "inapps.try_again");

    GameObject& checking = ui::Group(window.body).Object();
    checking.SetName("Checking panel");
    Image& pulsing = ui::Icon(checking, art::sprites::Globe(), UiPlace::At(anchor::kTop, {0, -110}, {150, 150}));
    pulsing.Object().Add<level::ScaleAndRotate>({.useRotation = false});
    Localize(ui::Label(checking, "", ui::kParagraph, UiPlace::At(anchor::kTop, {0, -290}, {460, 80})),
             "inapps.checking_connection");

    self.Add<ads::UIForceInternetPopup>({.content = content,
                                         .background = background,
                                         .noConnectionPanel = noConnection,
                                         .checkingConnectionPanel = checking,
                                         .closeButton = close,
                                         .tryAgainButton = tryAgain.button});
}

void AddDesktopAdverts(GameObject& self, platform::DesktopAdverts& adverts) {
    Image& banner = ui::Picture(ui::Screen(self, "Banner advert", ui::order::kPointers), {},
                                UiPlace::At(anchor::kBottom, {0, 36}, {460, 72}), kAdvertBackdrop);
    Localize(ui::Label(banner, "", ui::kOutlined), "ads.advertisement");

    Image& cover = ui::Picture(ui::Screen(self, "Advert", kAdvertOrder), {}, UiPlace::Fill(), kAdvertBackdrop);
    cover.SetCatchesTaps(true);
    ui::Icon(cover, art::sprites::Video(), 220, {0, 170});
    Localize(ui::Label(cover, "", ui::kTitle.Sized(54), UiPlace::Centered({640, 80})), "ads.advertisement");
    Text& hint =
        ui::Label(cover, "", ui::kParagraph.Colored(ui::kParchmentDark), UiPlace::Centered({560, 80}, {0, -170}));
    self.Add<ads::DesktopAdvertView>(
        {.adverts = &adverts,
         .banner = banner.Object(),
         .cover = cover.Object(),
         .progress = ui::Bar(cover, ui::Hue::Gold, UiPlace::Centered({480, 36}, {0, -90})).fill,
         .rewardHint = Localize(hint, "ads.watch_to_end").Object(),
         .cancelButton =
             ui::IconButton(cover, art::sprites::Close(), UiPlace::At(anchor::kTopRight, {-70, -70}, {84, 84}))});
}

ads::OfferWindow& AddOfferWindow(GameObject& parent, const HighValueLook* highValue = nullptr) {
    const ui::WindowParts window = ui::Window(parent, "", kOfferSize);
    // Everything but the button hangs from the top, so that a window without a timer closes up above the button.
    const auto below = [](float depth, Vec2 size) { return UiPlace::At(anchor::kTop, {0, -depth}, size); };
    ui::Picture(window.body, art::sprites::Sunburst(), below(168, {330, 330}),
                highValue ? highValue->burst : ui::kParchmentDark);
    Image& picture = ui::Icon(window.body, {}, below(168, Vec2(240)));
    std::vector<Handle<GameObject>> sparkles;
    if (highValue) {
        for (const Vec3& sparkle : kSparkles) {
            sparkles.emplace_back(ui::Icon(window.body, art::sprites::Star(),
                                           UiPlace::At(anchor::kTop, {sparkle.x, sparkle.y}, Vec2(sparkle.z)))
                                      .Object());
        }
        // Across the foot of the picture, in front of it.
        Image& ribbon = ui::Picture(window.body, art::sprites::Pill(), below(kRibbonDepth, {300, 50}), ui::kLoss);
        Localize(ui::Label(ribbon, "", ui::kOutlined.Sized(28), UiPlace::Fill({16, 4, 16, 4})), highValue->ribbon);
    }
    const UiPlace middle = below(370, {460, 90});
    const UiPlace bottom = UiPlace::At(anchor::kBottom, {0, 50}, {320, 96});
    const ui::IconAndText reward = ui::Amount(window.body, art::sprites::Star(), "", ui::kTitle.Sized(56), middle);
    const ui::IconAndText timer =
        ui::Amount(window.body, art::sprites::Clock(), "", ui::kHeading, below(370 + kTimerRow, {300, 56}));
    const ui::ButtonParts video = ui::TextButton(window.body, "", ui::Hue::Blue, bottom, art::sprites::Video());
    const ui::ButtonParts ticket = ui::TextButton(window.body, "×1", ui::Hue::Purple, bottom, art::sprites::Ticket());
    Localize(video.text, "upgrades.free");
    return window.root.Add<ads::OfferWindow>({.title = window.title,
                                              .description = ui::Label(window.body, "", ui::kParagraph, middle),
                                              .mainImage = picture,
                                              .timerParent = timer.root,
                                              .duration = timer.text,
                                              .rewardParent = reward.root,
                                              .rewardIcon = reward.icon,
                                              .rewardAmount = reward.text,
                                              .acceptButton = video.button,
                                              .rvTicketsButton = ticket.button,
                                              .fit = window.root.Parent()->Get<UiRect>(),
                                              .size = kOfferSize,
                                              .timerRow = kTimerRow,
                                              .sparkles = std::move(sparkles)});
}

ads::RewardedOfferView& AddOfferView(Canvas& screen) {
    GameObject& self = ui::Group(screen).Object();
    CloseBackground& background = AddCloseBackground(self);
    return self.Add<ads::RewardedOfferView>({.closeBackground = background, .window = AddOfferWindow(self)});
}

/// A window of its own for each placement that can offer more for a high-value video.
ads::HvaRewardedOfferView& AddHighValueOfferView(Canvas& screen) {
    GameObject& self = ui::Group(screen).Object();
    CloseBackground& background = AddCloseBackground(self);
    auto& view = self.Add<ads::HvaRewardedOfferView>({.closeBackground = background});
    for (const HighValueLook& look : kHighValueOffers) view.AddWindow(look.type, AddOfferWindow(self, &look));
    return view;
}

/// What is left of a timed offer that was taken, in its place of the timers' column (`OfferTimerColumn`).
ads::ActiveRvView& AddOfferTimer(Canvas& screen, RewardedType type, const Sprite& icon) {
    const ui::IconAndText timer =
        ui::Counter(screen, icon, UiPlace::At(anchor::kTopLeft, kTimersTop, {kTimerWidth, kTimerHeight}));
    ui::KeepSignsOff(timer.root.Get<UiRect>());
    return timer.root.Add<ads::ActiveRvView>({.rewardedType = type, .timerText = timer.text, .icon = timer.icon});
}

/// What is left of the golden boots, under the panel of the quest or the tutorial, which clears it also as it throbs.
ads::ActiveRvView& AddBootsTimer(GameObject& self) {
    static const Sprite bootsIcon = art::sprites::ModelIcon(art::GoldenBootsPair);
    Canvas& screen = ui::Screen(self, "Offer timers");
    return AddOfferTimer(screen, RewardedType::GoldenBoots, bootsIcon);
}

/// A timed offer's card on the HUD, in the row of them (`OfferCardRow`): its picture on a round button with the
/// video's badge, and over the button's foot how long it stays on offer.
ads::OfferCardRow::Card AddOfferCard(Canvas& screen, RewardedType type, const Sprite& icon) {
    UiRect& root = ui::Group(screen, UiPlace::At(anchor::kTopLeft, {0, 0}, kCardSize));
    ui::KeepSignsOff(root);
    CanvasGroup& group = root.Object().Add<CanvasGroup>();
    Button& button = ui::RoundButton(root, icon, UiPlace::At(anchor::kTop, {0, -kCardButton / 2}, Vec2(kCardButton)));
    ui::Icon(button, art::sprites::Video(), UiPlace::At(anchor::kBottomRight, {-8, 30}, {42, 42}));
    Image& pill =
        ui::Panel(root, UiPlace::At(anchor::kBottom, {0, kCardTimerHeight / 2}, {kCardTimerWidth, kCardTimerHeight}));
    ui::Icon(pill, art::sprites::Clock(), UiPlace::At(anchor::kLeft, {24, 1}, {44, 44}));
    Text& timer = ui::Label(pill, "", ui::kBody.Sized(26).Aligned(anchor::kRight), UiPlace::Fill({48, 4, 14, 2}));
    auto& view = root.Object().Add<ads::DefaultRvView>(
        {.rewardedType = type, .rvButton = button, .timerText = timer, .timerParent = pill.Object()});
    return {.view = view, .group = group};
}

}  // namespace

void AdvertScreens(GameObject& self) {
    if (Shared<ads::AdsPopupRefSO>().Instance()) return;
    AddCountdown(self);
    AddIdleInterstitial(self);
    AddForceInternetPopup(self);
    self.Add<ads::AppOpenManager>();
    if (auto* desktop = dynamic_cast<platform::DesktopAdverts*>(&Shared<platform::Adverts>())) {
        AddDesktopAdverts(self, *desktop);
    }
    AddDesktopStorePanel(self);
    Shared<Scenes>().KeepAcrossScenes(self);
}

void BuildRanchAdverts(GameObject& root) {
    GameObject& self = root.AddChild("Adverts");
    self.Add<ads::AdsTimer>();
    self.Add<ads::ForceInternetLevelReporter>();
    self.Add<ads::InterstitialController>();
    self.Add<BaseRefSetter<ads::InterstitialController>>();
    self.AddChild("First banner").Add<ads::BannerFirstShow>();

    Canvas& screen = ui::Screen(self, "Offers", ui::order::kPopup);
    auto& offer = AddOfferView(screen);
    auto& highValueOffer = AddHighValueOfferView(screen);
    auto& panel = self.Add<ads::RewardedPanel>({.rewardedOfferView = offer, .hvaRewardedOfferView = highValueOffer});
    std::vector<Handle<ads::ActiveRvView>> timers{AddBootsTimer(self)};
    Canvas& cards = ui::Screen(self, "Offer cards");
    const Sprite& boost = art::sprites::ProductivityBoost();
    const Sprite& stack = art::sprites::EndlessStack();
    // The queue shows two at most, and never these last two together.
    std::vector<ads::OfferCardRow::Card> row{AddOfferCard(cards, RewardedType::ProductivityBoost, boost),
                                             AddOfferCard(cards, RewardedType::EndlessStack, stack),
                                             AddOfferCard(cards, RewardedType::FeedAll, GoodIcon(art::Good::Hay))};
    for (const ads::OfferCardRow::Card& card : row) panel.AddView(*card.view);
    Hud::Of(root).PlaceOfferCards(self.Add<ads::OfferCardRow>({.cards = std::move(row), .size = kCardSize}));
    timers.emplace_back(AddOfferTimer(cards, RewardedType::EndlessStack, stack));
    timers.emplace_back(AddOfferTimer(cards, RewardedType::ProductivityBoost, boost));
    // The hands hired at their spots on the ranch count their time down among the others.
    for (const auto& [type, person] : {std::pair{RewardedType::Marketer, art::Person::Marketer},
                                       {RewardedType::HayFeeder, art::Person::HayHand},
                                       {RewardedType::CornFeeder, art::Person::CornHand},
                                       {RewardedType::FishFeeder, art::Person::FishHand},
                                       {RewardedType::Sheriff, art::Person::Sheriff}}) {
        timers.emplace_back(AddOfferTimer(cards, type, PersonIcon(person)));
    }
    for (const Handle<ads::ActiveRvView>& timer : timers) panel.AddActiveView(*timer);
    panel.AddView(AddGoldenBabyView(self));
    // Those that show stand one under another, above the gauges and the paid offers' buttons by the left edge.
    self.Add<ads::OfferTimerColumn>({.timers = std::move(timers),
                                     .top = kTimersTop,
                                     .size = {kTimerWidth, kTimerHeight},
                                     .overhang = kTimerIconOverhang,
                                     .lowestAboveMiddle = kTimersLowestAboveMiddle});
    self.Add<BaseRefSetter<ads::RewardedPanel>>();
    // The upgrades, the map and the diorama screen cover the HUD, and its offers keep out of sight meanwhile.
    // Feeding them all and the endless stack are not offered together.
    ads::UiRvManagerSettings queue;
    queue.RvsWithExceptions[RewardedType::FeedAll] = {RewardedType::EndlessStack};
    queue.CreateMissingSettings();
    self.Add<ads::UiRvManager>({
        .settings = queue,
        .playerBecomeBusyEvents = {&Shared<PlayerStartedUpgradeEvent>(), &Shared<PlayerEnteredMapEvent>(),
                                   &Shared<PlayerOpenedDioramasEvent>()},
        .playerBecomeFreeEvents = {&Shared<PlayerStoppedUpgradeEvent>(), &Shared<PlayerExitedMapEvent>(),
                                   &Shared<PlayerClosedDioramasEvent>()},
    });
}

}  // namespace scenes
