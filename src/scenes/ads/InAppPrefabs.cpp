/*
 * Builds what sells the paid offers on a ranch: a popup with two windows, a column of buttons on
 * the HUD, and a salesman who stands on the ground. `BuildInAppOffers` takes products and settings
 * from the shared `InAppsCatalogue`, adds the pictures that are made in code, and hands each
 * finished copy to its offer component. The windows and buttons are laid out here with mostly
 * empty texts, and their parts are passed to the components that run them. The salesman is built
 * apart from these, through the prefab catalogue, from his own content node.
 */
#include "scenes/ads/InAppPrefabs.h"

#include "ads/inapp/InAppOfferView.h"
#include "ads/inapp/InAppPromoter.h"
#include "ads/inapp/InAppsCatalogue.h"
#include "ads/inapp/StarterPack.h"
#include "ads/shop/ShopCatalogue.h"
#include "art/animals/Animals.h"
#include "art/people/Looks.h"
#include "art/people/People.h"
#include "art/people/PeopleGraphs.h"
#include "core/Layers.h"
#include "core/localisation/TextLocalizer.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "level/visuals/PlainSight.h"
#include "scenes/effects/BlobShadow.h"
#include "scenes/hud/Hud.h"
#include "scenes/hud/Icons.h"
#include "scenes/hud/Popups.h"
#include "scenes/level/GroundCards.h"
#include "scenes/level/Purchases.h"

namespace scenes {
namespace {

constexpr Vec2 kDefaultWindowSize{560, 700};
constexpr Vec2 kStarterWindowSize{600, 820};
constexpr Vec2 kOfferButtonSize{104, 104};
// Shared by all the offer buttons, so that they keep to one column.
constexpr float kColumnX = 188;

// Depth is given as a positive number and negated, as y grows upwards: a depth of 150 becomes {0,
// -150} from the top middle of the parent.
UiPlace Below(float depth, Vec2 size) {
    return UiPlace::At(anchor::kTop, {0, -depth}, size);
}

/// The price on the green button at the foot of a window.
ui::ButtonParts BuyButton(UiRect& body) {
    // The caption starts empty. Both windows pass this text on as their `price`, so the button has
    // no words of its own.
    return ui::TextButton(body, "", ui::Hue::Green, UiPlace::At(anchor::kBottom, {0, 50}, {300, 96}));
}

// Holds nothing that belongs to one offer: title, picture, reward, description and price are
// created blank and handed to `DefaultOfferWindow`.
ads::DefaultOfferWindow& AddDefaultWindow(GameObject& parent) {
    const ui::WindowParts window = ui::Window(parent, "", kDefaultWindowSize);
    window.root.SetName("Default offer");
    Button& close = ui::AddCloseButton(window.root);
    // The sunburst and the picture share the depth of 150 and so stay concentric. The sunburst is
    // added first, to lie behind.
    ui::Picture(window.body, art::sprites::Sunburst(), Below(150, {300, 300}), ui::kParchmentDark);
    Image& picture = ui::Icon(window.body, {}, Below(150, Vec2(200)));
    const ui::IconAndText reward = ui::Amount(window.body, {}, "", ui::kTitle.Sized(52), Below(316, {360, 80}));
    Text& description = ui::Label(window.body, "", ui::kParagraph, Below(420, {460, 120}));
    const ui::ButtonParts buy = BuyButton(window.body);
    return window.root.Add<ads::DefaultOfferWindow>(
        {.base = {.type = ads::InAppOfferType::Default, .buyButton = buy.button, .closeButton = close},
         .title = window.title,
         .mainImage = picture,
         .rewardIcon = reward.icon,
         .rewardAmount = reward.text,
         .description = description,
         .price = buy.text});
}

// Lays out the starter pack from the top down, each part at its own depth, so making one taller
// means moving those below it. `card` may be null: the window is then still built, with an empty
// list of rewards.
ads::StarterPackOfferWindow& AddStarterPackWindow(GameObject& parent, const ads::ShopCard* card) {
    const ui::WindowParts window = ui::Window(parent, "", kStarterWindowSize);
    window.root.SetName("Starter pack offer");
    Button& close = ui::AddCloseButton(window.root);
    ui::Picture(window.body, art::sprites::Sunburst(), Below(140, {300, 300}), Rgb(0xFFC431));
    Image& picture = ui::Icon(window.body, {}, Below(140, Vec2(220)));

    Image& pin =
        ui::Picture(window.body, art::sprites::Pill(), UiPlace::At(anchor::kTopLeft, {96, -40}, {140, 50}), ui::kLoss);
    // The label is a child of the pin, so it tilts along with it.
    pin.Object().SetLocalRotation(Euler({0, 0, 12}));
    Localize(ui::Label(pin, "", ui::kOutlined.Sized(26)), "inapps.sale");
    const ui::IconAndText timer =
        ui::Amount(window.body, art::sprites::Clock(), "", ui::kHeading.Sized(30), Below(282, {240, 48}));

    // Three pairs of 160 with two gaps of 12 take 504 of the row's 520, so a fourth would not fit.
    Layout& rewards = ui::Row(window.body, 12, Below(350, {520, 64}));
    // Adds one icon with its amount and returns the blank text for the window to fill. The icon
    // covers 0 to 56 and the text 60 to 160, which uses up the pair's whole width.
    const auto amount = [&rewards](const Sprite& icon) -> Text& {
        GameObject& pair = ui::Group(rewards, UiPlace::Centered({160, 60})).Object();
        ui::Icon(pair, icon, UiPlace::At(anchor::kLeft, {28, 0}, {56, 56}));
        return ui::Label(pair, "", ui::kHeading.Sized(28).Aligned(anchor::kLeft),
                         UiPlace::At(anchor::kLeft, {110, 0}, {100, 44}));
    };
    Text& tickets = amount(art::sprites::Ticket());
    Text& money = amount(GoodIcon(art::Good::Money));
    Text& nuggets = amount(GoodIcon(art::Good::GoldenNugget));
    // These are pictures without amounts, fixed here and not taken from the card. The row spans
    // depths 388 to 448, between the amounts, which end at 382, and the description, which begins
    // at 458.
    Layout& extras = ui::Row(window.body, 16, Below(418, {520, 60}));
    ui::Icon(extras, art::sprites::NoAds(), UiPlace::Centered({60, 60}));
    ui::Icon(extras, StarterPackPicture(), UiPlace::Centered({64, 64}));
    ui::Icon(extras, StarterPackGirlPicture(), UiPlace::Centered({64, 64}));

    Text& description = ui::Label(window.body, "", ui::kParagraph.Sized(24), Below(500, {500, 84}));
    // The old price sits just over the buy button: it spans 104 to 144 from the foot, and the
    // button ends at 98.
    Text& replacement = ui::Label(window.body, "", ui::kHeading.Sized(28).Colored(ui::kFadedInk),
                                  UiPlace::At(anchor::kBottom, {0, 124}, {200, 40}));
    // The line that strikes the price out is a child of its text, so the two stay together.
    ui::Picture(replacement, {}, UiPlace::Centered({110, 4}), ui::kLoss);
    const ui::ButtonParts buy = BuyButton(window.body);
    return window.root.Add<ads::StarterPackOfferWindow>(
        {.base = {.type = ads::InAppOfferType::StarterPack, .buyButton = buy.button, .closeButton = close},
         .title = window.title,
         .mainImage = picture,
         .description = description,
         .price = buy.text,
         .replacementPrice = replacement,
         .timeLeftParent = timer.root,
         .timeLeft = timer.text,
         .salePin = pin.Object(),
         .ticketsReward = tickets,
         .moneyReward = money,
         .nuggetsReward = nuggets,
         .rewards = card ? card->Rewards() : std::vector<ads::Reward*>{}});
}

// Returns the first card with this product, or null when there is none. The pointer leads into the
// shared catalogue's own list, so it must not be kept past a change to that list.
const ads::ShopCard* FindCard(const std::string& productId) {
    for (const ads::ShopCard& card : Shared<ads::ShopCatalogue>().cards) {
        if (card.productId == productId) return &card;
    }
    return nullptr;
}

/// A round button of the HUD's left edge, which shows the sign of what it sells.
Button& OfferButton(ui::Parent parent, const Sprite& icon, const UiPlace& place) {
    Button& button = ui::RoundButton(parent, icon, place);
    UiRect& face = button.Object().Get<UiRect>();
    ui::KeepSignsOff(face);
    // The `CanvasGroup` is this button's own. The one over the whole column goes to
    // `InAppsButtonsManager`, so the two do not write to the same group.
    button.Object().Add<level::GiveWayToGround>(
        {.piece = face, .group = button.Object().Add<CanvasGroup>(), .reach = level::GiveWayToGround::kNearHero});
    return button;
}

// Builds the three buttons under one fading group, and gives the manager both the group and the
// component of each button.
ads::InAppsButtonsManager& AddButtons(GameObject& self) {
    Canvas& screen = ui::Screen(self, "Offer buttons");
    CanvasGroup& group = ui::FadingGroup(screen);
    // Near the left edge, beside the gauges of the troughs and the storage, between the timers of offers taken above
    // and the tool bar below.
    const auto place = [](float y) { return UiPlace::At(anchor::kLeft, {kColumnX, y}, kOfferButtonSize); };
    // The no-ads and the tickets buttons have the same place, so only one can be seen in full at a
    // time. Where both show, the tickets button, added later, lies on top.
    Button& noAds = OfferButton(group, art::sprites::NoAds(), place(56));
    noAds.Object().SetName("No-ads button");
    Button& tickets = OfferButton(group, art::sprites::Ticket(), place(56));
    tickets.Object().SetName("Tickets offer button");
    ui::Icon(tickets, art::sprites::Plus(), UiPlace::At(anchor::kBottomRight, {-12, 12}, {40, 40}));

    // Holds the round button and its countdown: 104 for the button, a gap of 8 and 44 for the
    // timer make up the height of 156. Centred at -84, the group reaches up to -6, which leaves 10
    // below the buttons above, whose lower edge is at 4.
    UiRect& starter = ui::Group(group, UiPlace::At(anchor::kLeft, {kColumnX, -84}, {150, 156}));
    starter.Object().SetName("Starter pack button");
    Button& starterButton =
        OfferButton(starter, StarterPackPicture(), UiPlace::At(anchor::kTop, {0, -52}, kOfferButtonSize));
    const ui::IconAndText timer =
        ui::Counter(starter, art::sprites::Clock(), UiPlace::At(anchor::kBottom, {6, 22}, {136, 44}));
    // `OfferButton` has done this for the round face only, and the countdown lies below it.
    ui::KeepSignsOff(timer.root.Get<UiRect>());

    auto& noAdsButton = noAds.Object().Add<ads::NoAdsButton>({.button = noAds});
    auto& ticketsButton = tickets.Object().Add<ads::RvTicketsButton>({.button = tickets});
    // Added to the group and not to the round button, since it works with the countdown too.
    auto& starterPackButton =
        starter.Object().Add<ads::StarterPackButton>({.button = starterButton, .timeLeft = timer.text});
    return group.Object().Add<ads::InAppsButtonsManager>({.noAdsButton = noAdsButton,
                                                          .rvTicketsButton = ticketsButton,
                                                          .starterPackButton = starterPackButton,
                                                          .canvasGroup = group});
}

/// Where the player stands to talk to the salesman: at his side, so that his bubble does not stand over the hero.
constexpr Vec3 kTalkAt{2.2f, 0, 0};
constexpr float kFacingCamera = 165;
constexpr float kTalkCard = 1.9f;

// Assembles the salesman. The marker, the walk point and the trigger all take `kTalkAt`, so that
// the place the player sees, the place that must be reachable and the place that reacts are one
// and the same.
void InAppPromoter(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    // Turns the talk spot along with the figure: 2.2 to his side becomes about -2.1 along the
    // world's x axis.
    self.SetRotation(Yaw(kFacingCamera));
    GameObject& model = self.AddChild("Figure");
    AddModel(model, art::PersonModel(art::Person::Gentleman)).Object().Add<Animator>({.graph = art::WorkerGraph()});
    AddBlobShadow(model);
    ui::ZoneMarker(model.AddChild("Talk", kTalkAt), StarterPackPicture(), kTalkCard);
    // Centred at 1.1, midway between the salesman and the talk spot, so that the cleared ground
    // serves both.
    ranch.Clear(self, {5, 2.4f}, kTalkAt / 2.f);
    // It is the talk spot that has to be reachable, not the salesman himself.
    ranch.MustBeReachable(ranch.AddWalkPoint(self, "Talk point", kTalkAt));
    // Comes before the `Find<Collider>` below, which can only find what has already been added.
    // The mask lets the player's layer alone set it off.
    AddCardTrigger(self, kTalkCard, MaskOf(layer::kPlayer), kTalkAt);

    Image& bubble = ui::Bubble(ui::Sign(self, kUp * 2.4f), {380, 120});
    auto& dialogue = bubble.Object().Add<ads::InAppPromoterDialogue>(
        {.text = ui::Label(bubble, "", ui::kParagraph.Sized(32), UiPlace::Centered({344, 100}))});
    std::vector<std::string> phrases;
    thing.Required("phrases", phrases);
    self.Add<ads::InAppPromoter>({.collider = self.Find<Collider>(),
                                  .camera = AddShowCamera(self, self, 20),
                                  .dialogue = dialogue,
                                  .model = model,
                                  .openProgress = thing["key"].As<std::string>(),
                                  .phrases = std::move(phrases)});
}

}  // namespace

// Only enters the builder under its name. Nothing is built until the entry is called with an
// object, its content node and the ranch.
void AddInAppPrefabs(PrefabCatalogue& prefabs) {
    prefabs["InAppPromoter"] = InAppPromoter;
}

// The static keeps the picture made on the first call, as the window, the HUD button, the talk
// marker and the offer's settings all ask for it.
Sprite StarterPackPicture() {
    static const Sprite picture = art::sprites::ModelIcon([] { return art::HeroModel(art::HeroLook::Cowboy); },
                                                          {.yaw = 200, .pitch = 10, .outline = 0.014f}, 256);
    return picture;
}

// What it draws is a saddled horse, whatever the name suggests. It is kept after the first call in
// the same way.
Sprite StarterPackGirlPicture() {
    static const Sprite picture = art::sprites::ModelIcon([] { return art::SaddledHorse(art::HorseCoat::Dallas); },
                                                          {.yaw = 220, .pitch = 14, .outline = 0.014f}, 256);
    return picture;
}

// Call once for each ranch root: everything hangs from one new child of it, and nothing here
// checks for an earlier call.
void BuildInAppOffers(GameObject& root) {
    GameObject& self = root.AddChild("In-app offers");
    const ads::InAppsCatalogue& catalogue = Shared<ads::InAppsCatalogue>();

    Canvas& screen = ui::Screen(self, "In-app offer", ui::order::kPopup);
    GameObject& popup = ui::Group(screen).Object();
    // Added before the windows, so that it lies behind them.
    CloseBackground& background = AddCloseBackground(popup);
    ads::DefaultOfferWindow& defaultWindow = AddDefaultWindow(popup);
    // The card is looked up by the same product that the starter pack offer sells, so the rewards
    // listed in the window come from the shop's own card.
    ads::StarterPackOfferWindow& starterWindow = AddStarterPackWindow(popup, FindCard(catalogue.starterPack.ProductId));
    auto& view =
        popup.Add<ads::InAppOfferView>({.closeBackground = background, .windows = {defaultWindow, starterWindow}});
    popup.Add<BaseRefSetter<ads::InAppOfferView>>();
    popup.Add<ads::InAppOfferInterstitialsLocker>({.view = view});

    AddButtons(self);

    // A copy, because the catalogue is shared and const. The pictures are set on the copy, and the
    // same is done for the two offers below.
    ads::DefaultOfferSettings noAds = catalogue.noAds;
    noAds.Sprite = art::sprites::NoAds();
    noAds.RewardIcon = art::sprites::Ticket();
    // The catalogue has one product id and one list of products containing no-ads, and each serves
    // both stores.
    self.AddChild("No-ads offer")
        .Add<ads::NoAdsOffer>({.settings = noAds,
                               .androidProductId = catalogue.noAdsProduct,
                               .appleProductId = catalogue.noAdsProduct,
                               .androidProductsContainingNoAdsId = catalogue.productsContainingNoAds,
                               .appleProductsContainingNoAdsId = catalogue.productsContainingNoAds});
    ads::RvTicketsOfferSettings tickets = catalogue.tickets;
    tickets.Sprite = art::sprites::Ticket();
    tickets.RewardIcon = art::sprites::Ticket();
    self.AddChild("Tickets offer").Add<ads::RvTicketsOffer>({.settings = tickets});
    ads::StarterPackOfferSettings starterPack = catalogue.starterPack;
    starterPack.Sprite = StarterPackPicture();
    starterPack.RenderGirl = StarterPackGirlPicture();
    self.AddChild("Starter pack offer").Add<ads::StarterPackOffer>({.settings = starterPack});
}

}  // namespace scenes
