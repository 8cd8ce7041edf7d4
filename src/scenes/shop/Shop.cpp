/*
 * Builds the shop out of the cards in the catalogue: each card's widgets are laid out in the list,
 * a product component goes on the card's object, and the finished pieces are handed to the panel
 * and the shop component. The starter pack on sale is the exception to this single pass, since it
 * points at two other products and so is completed after the loop. The button that opens the
 * window lives on the HUD and changes parents with the screen's shape. The desktop store's
 * confirmation panel is built separately, and only when that store is the one in use.
 */
#include "scenes/shop/Shop.h"

#include "ads/inapp/StarterPack.h"
#include "ads/rewards/RewardController.h"
#include "ads/shop/DesktopStoreView.h"
#include "ads/shop/Shop.h"
#include "ads/shop/ShopCatalogue.h"
#include "art/buildings/Buildings.h"
#include "core/localisation/TextLocalizer.h"
#include "core/popups/CloseBackground.h"
#include "engine/content/Content.h"
#include "engine/input/Input.h"
#include "platform/desktop/DesktopStore.h"
#include "scenes/ads/InAppPrefabs.h"
#include "scenes/hud/Hud.h"
#include "scenes/hud/Icons.h"
#include "scenes/hud/Popups.h"
#include "scenes/shop/Daily.h"

namespace scenes {
namespace {

using ads::ShopCard;

/// As the upgrades menu, which stands in the same place.
constexpr Vec2 kWindowSize{680, 930};
// Besides sizing the tabs, this is the top inset of the list and of the daily pages. A tab centred
// 34 below the body's top reaches down to 34 + 42 = 76, which leaves 8 before the page begins.
constexpr float kTabHeight = 84;
constexpr Vec2 kTabSize{kTabWidth, kTabHeight};
constexpr Vec2 kRowSize{604, 150};
constexpr float kRowSpacing = 12;
constexpr Vec2 kBuyButtonSize{186, 76};
// The disc on a card is centred at 74 and 116 wide, so it ends at 132 and the text starts 14 after
// it. Labels are placed by their centre, hence the repeated kTextLeft + kTextWidth / 2.
constexpr float kTextLeft = 146;
constexpr float kTextWidth = 262;
constexpr Vec2 kConfirmSize{560, 520};
/// On a wide screen, left of the money's counter: the column of round buttons has room for three above the birds'
/// release there.
constexpr Vec2 kWideButtonAt{-446, -63};

/// Keeps the shop's button in the HUD's column of round buttons on an upright screen, and in the top bar on a wide one.
class ShopButtonPlace final : public Component {
public:
    struct Setup {
        Handle<GameObject> column;
        Handle<GameObject> topBar;
    };

    explicit ShopButtonPlace(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnCreated() override {
        // The index must be read before the first Follow, which may take the button out of the
        // column at once and lose its place among the other buttons.
        _index = Object().SiblingIndex();
        Follow();
    }
    void OnLateFrame() override { Follow(); }

    // Runs every frame but moves the button only when the shape changes: 1920 by 1080 puts it in
    // the top bar, and turning to 1080 by 1920 puts it back in the column.
    void Follow() {
        const Vec2 screen = Input::ScreenSize();
        // A square screen is as short as a wide one for the column.
        const bool isWide = screen.x >= screen.y;
        // An empty optional is equal to neither true nor false, so the first call always gets past
        // this line and places the button.
        if (_isWide == isWide) return;
        _isWide = isWide;
        Object().SetParent(isWide ? _setup.topBar.Get() : _setup.column.Get(), false);
        // Only the column has an order to restore. The top bar's group is made for this button
        // alone.
        if (!isWide) Object().SetSiblingIndex(_index);
        // Set again after each move, so that the button is centred in its new parent and has the
        // same size in both.
        Object().Get<UiRect>().SetPlace(UiPlace::Centered(ui::kRoundButtonSize));
    }

    Setup _setup;
    int _index = 0;
    // Empty until the first Follow, then the shape that was last applied.
    std::optional<bool> _isWide;
};

// Turns the icon's name from the catalogue into a sprite. A name outside this list throws, so a
// misspelt card stops the building of the shop instead of appearing without a picture.
Sprite IconOf(const ShopCard& card) {
    // Made once, on the first call for whichever card, and reused by later calls.
    static const Sprite bundle = art::sprites::ModelIcon([] { return art::RailTrolley(art::TrolleyPaint::GoldRush); });
    if (card.icon == "tickets") return art::sprites::Ticket();
    if (card.icon == "nuggets") return GoodIcon(art::Good::GoldenNugget);
    if (card.icon == "money") return GoodIcon(art::Good::Money);
    if (card.icon == "bundle") return bundle;
    if (card.icon == "noAds") return art::sprites::NoAds();
    if (card.icon == "starterPack") return StarterPackPicture();
    throw ContentError("shop.yaml: the card of " + card.productId + " has an icon \"" + card.icon +
                       "\" that is not drawn");
}

/// The picture and number of each reward that counts: what a card of currency pays.
void AddAmounts(ui::Parent card, const ShopCard& shopCard) {
    // The row takes the space under the title that a note would otherwise fill. Two pairs of 120
    // with the gap of 18 need 258 of its 262.
    Layout& row = ui::Row(card, 18, UiPlace::At(anchor::kLeft, {kTextLeft + kTextWidth / 2, -26}, {kTextWidth, 48}),
                          anchor::kLeft);
    // A reward is matched by the interface it implements, and the first match wins, so one reward
    // never yields two pairs.
    for (const ads::Reward* reward : shopCard.Rewards()) {
        Sprite icon;
        int amount = 0;
        if (const auto* tickets = dynamic_cast<const ads::IRvTicketsReward*>(reward)) {
            icon = art::sprites::Ticket();
            amount = tickets->Amount();
        } else if (const auto* nuggets = dynamic_cast<const ads::IGoldNuggetsReward*>(reward)) {
            icon = GoodIcon(art::Good::GoldenNugget);
            amount = nuggets->Amount();
        } else if (const auto* money = dynamic_cast<const ads::IMoneyReward*>(reward)) {
            icon = GoodIcon(art::Good::Money);
            amount = money->Amount();
        } else {
            // A reward without an amount of these three kinds adds nothing, and a card that holds
            // only such rewards keeps an empty row.
            continue;
        }
        GameObject& pair = ui::Group(row, UiPlace::Centered({120, 48})).Object();
        ui::Icon(pair, icon, UiPlace::At(anchor::kLeft, {22, 0}, {44, 44}));
        ui::Label(pair, "×" + std::to_string(amount), ui::kHeading.Sized(28).Aligned(anchor::kLeft),
                  UiPlace::At(anchor::kLeft, {84, 0}, {76, 40}));
    }
}

/// What every card of the shop sells by.
ads::Product::Setup CardSetup(const ShopCard& shopCard, const Image& card, const ui::ButtonParts& button,
                              const Text& unavailable) {
    // One id from the catalogue serves both mobile stores. The price is the buy button's own
    // label, which the cards create empty and pass on here to be filled.
    return {.button = button.button,
            .androidProductId = shopCard.productId,
            .appleProductId = shopCard.productId,
            .category = shopCard.category,
            .price = button.text,
            .rewards = shopCard.Rewards(),
            .card = card.Object(),
            .unavailable = unavailable.Object()};
}

// What AddCard leaves for BuildShop to finish: the object that the product component goes on and
// the setup for it. A non-null ticketsAmount is also how BuildShop tells that the card needs a
// NoAdsProduct.
struct CardParts {
    GameObject& root;
    ads::Product::Setup setup;
    Text* ticketsAmount = nullptr;
};

/// The starter pack's card: what it holds in a row, and by its price the full price crossed out, the time left of
/// the sale and its pin.
ads::StarterPackProduct::Setup AddStarterPackCard(ui::Parent list, const ShopCard& shopCard) {
    Image& card = ui::Card(list, UiPlace::Centered(kRowSize));
    card.Object().SetName(shopCard.productId);
    Image& disc = ui::Picture(card, art::sprites::Disc(), UiPlace::At(anchor::kLeft, {74, 0}, {116, 116}), ui::kPaper);
    ui::Icon(disc, StarterPackPicture(), 108);
    ui::Icon(card, art::sprites::NoAds(), UiPlace::At(anchor::kLeft, {118, -44}, {44, 44}));
    Localize(ui::Label(card, "", ui::kHeading.Sized(30).Aligned(anchor::kLeft),
                       UiPlace::At(anchor::kLeft, {kTextLeft + kTextWidth / 2, 34}, {kTextWidth, 40})),
             shopCard.title);

    Layout& row = ui::Row(card, 6, UiPlace::At(anchor::kLeft, {kTextLeft + kTextWidth / 2, -26}, {kTextWidth, 44}),
                          anchor::kLeft);
    // Adds one icon with an empty label and returns the label, because the numbers are not written
    // here: the three texts go into the setup for the product. Pairs stand from left to right in
    // the order of the calls.
    const auto amount = [&row](const Sprite& icon) -> Text& {
        GameObject& pair = ui::Group(row, UiPlace::Centered({84, 44})).Object();
        ui::Icon(pair, icon, UiPlace::At(anchor::kLeft, {17, 0}, {34, 34}));
        return ui::Label(pair, "", ui::kHeading.Sized(22).Aligned(anchor::kLeft),
                         UiPlace::At(anchor::kLeft, {60, 0}, {50, 32}));
    };
    Text& tickets = amount(art::sprites::Ticket());
    Text& money = amount(GoodIcon(art::Good::Money));
    Text& nuggets = amount(GoodIcon(art::Good::GoldenNugget));

    const UiPlace buy = UiPlace::At(anchor::kRight, {-108, 0}, kBuyButtonSize);
    const ui::ButtonParts button = ui::TextButton(card, "", ui::Hue::Green, buy);
    // The notice and the clock below share the spot under the button, at -58 and -56, so they
    // would overlap if both were shown.
    Text& unavailable = ui::Label(card, "", ui::kNote.Sized(20), UiPlace::At(anchor::kRight, {-108, -58}, {200, 28}));
    Localize(unavailable, "shop.unavailable");

    Text& extraPrice = ui::Label(card, "", ui::kHeading.Sized(22).Colored(ui::kFadedInk),
                                 UiPlace::At(anchor::kRight, {-108, 54}, {150, 28}));
    // The line through the old price is a bar 84 by 3 without a sprite. Being a child of the
    // label, it appears and disappears with it.
    ui::Picture(extraPrice, {}, UiPlace::Centered({84, 3}), ui::kLoss);
    const ui::IconAndText timer = ui::Amount(card, art::sprites::Clock(), "", ui::kHeading.Sized(22),
                                             UiPlace::At(anchor::kRight, {-108, -56}, {170, 30}));
    Image& pin = ui::Picture(card, art::sprites::Pill(), UiPlace::At(anchor::kTopLeft, {50, -6}, {96, 34}), ui::kLoss);
    // The label added next is a child of the pin and so tilts with it.
    pin.Object().SetLocalRotation(Euler({0, 0, 12}));
    Localize(ui::Label(pin, "", ui::kOutlined.Sized(18)), "inapps.sale");

    // The clock's whole group is passed beside its text, so that hiding the time left also hides
    // the icon.
    return {.base = CardSetup(shopCard, card, button, unavailable),
            .ticketsRewardText = tickets,
            .moneyRewardText = money,
            .nuggetsRewardText = nuggets,
            .timeLeftParent = timer.root,
            .timeLeft = timer.text,
            .extraPrice = extraPrice,
            .salePin = pin.Object()};
}

// Lays out a card and gathers its setup, but adds no product: the caller picks the component's
// type. The sale card of the starter pack has its own layout above.
CardParts AddCard(ui::Parent list, const ShopCard& shopCard) {
    Image& card = ui::Card(list, UiPlace::Centered(kRowSize));
    card.Object().SetName(shopCard.productId);
    Image& disc = ui::Picture(card, art::sprites::Disc(), UiPlace::At(anchor::kLeft, {74, 0}, {116, 116}), ui::kPaper);
    ui::Icon(disc, IconOf(shopCard), 96);

    const auto line = [](float y, float height) {
        return UiPlace::At(anchor::kLeft, {kTextLeft + kTextWidth / 2, y}, {kTextWidth, height});
    };
    Localize(ui::Label(card, "", ui::kHeading.Sized(30).Aligned(anchor::kLeft), line(34, 40)), shopCard.title);
    // A note replaces the amounts, as both need the space under the title. The note is 64 high
    // round -24, so it runs from 8 down to -56, while the title ends at 14.
    if (!shopCard.note.empty()) {
        Localize(ui::Label(card, "", ui::kNote.Sized(21).Aligned(anchor::kLeft), line(-24, 64)), shopCard.note);
    } else {
        AddAmounts(card, shopCard);
    }

    const UiPlace buy = UiPlace::At(anchor::kRight, {-108, 0}, kBuyButtonSize);
    const ui::ButtonParts button = ui::TextButton(card, "", ui::Hue::Green, buy);
    Text& unavailable = ui::Label(card, "", ui::kNote.Sized(20), UiPlace::At(anchor::kRight, {-108, -62}, {200, 28}));
    Localize(unavailable, "shop.unavailable");
    CardParts parts{card.Object(), CardSetup(shopCard, card, button, unavailable)};
    // Only this category shows a count of tickets, above its buy button.
    if (shopCard.category == ads::ProductCategory::NoAds) {
        const ui::IconAndText tickets = ui::Amount(card, art::sprites::Ticket(), "", ui::kHeading.Sized(26),
                                                   UiPlace::At(anchor::kRight, {-108, 54}, {150, 36}));
        // This is the address of the label in the scene, to which the local pair merely refers, so
        // it stays valid after the block ends.
        parts.ticketsAmount = &tickets.text;
    }
    return parts;
}

/// Stars, tickets and gold drifting on the parchment round the tabs, behind everything else.
void AddBackgroundPieces(UiRect& body) {
    // One group carries the transparency of all the pieces, so they fade together and none needs a
    // colour of its own.
    CanvasGroup& pieces = ui::FadingGroup(body);
    pieces.SetAlpha(0.45f);
    // The first sibling is drawn first. Without this the pieces would cover whatever the window
    // has already put in its body.
    pieces.Object().SetSiblingIndex(0);
    const std::pair<Sprite, Vec2> scattered[] = {{art::sprites::Star(), {-250, -30}},
                                                 {GoodIcon(art::Good::GoldenNugget), {-200, -56}},
                                                 {art::sprites::Ticket(), {206, -28}},
                                                 {art::sprites::Star(), {258, -54}}};
    for (const auto& [sprite, at] : scattered) {
        ui::Icon(pieces, sprite, UiPlace::At(anchor::kTop, at, {44, 44}));
    }
    pieces.Object().Add<ads::ShopBackgroundPiecesMover>(ads::ShopBackgroundPiecesMover::Setup{});
}

}  // namespace

// Makes a tab and ties it to the page it opens. The title is a localisation key and serves as the
// object's name too; x is the tab's centre, measured from the middle of the body.
ads::PanelsSelection::Tab AddShopTab(UiRect& body, float x, const std::string& title, GameObject& page) {
    const ui::ButtonParts tab = ui::TextButton(body, "", ui::Hue::Grey, UiPlace::At(anchor::kTop, {x, -34}, kTabSize));
    tab.button.Object().SetName(title);
    Localize(tab.text, title);
    // Both faces are handed over, so choosing a tab changes grey to gold by swapping sprites. A
    // tab starts with the grey one.
    auto& look = tab.face.Object().Add<ads::PanelButton>({.image = tab.face,
                                                          .selected = art::sprites::ButtonFace(ui::Hue::Gold),
                                                          .deselected = art::sprites::ButtonFace(ui::Hue::Grey)});
    return {.button = tab.button, .look = look, .page = page};
}

// Needs the HUD under the same root and the shared catalogue. It throws ContentError when no card
// is marked for tickets, or when the starter pack has just one of its two cards.
void BuildShop(GameObject& root) {
    GameObject& screen = ui::Screen(root, "Shop", ui::order::kWindow).Object();
    // Added before the window, so that it lies behind it.
    CloseBackground& background = AddCloseBackground(screen);
    const ui::WindowParts window = ui::Window(screen, "", kWindowSize);
    Localize(window.title, "shop.title");
    Button& close = ui::AddCloseButton(window.root);

    AddBackgroundPieces(window.body);
    // The list's page; the calendar's and the missions' are added beside it with their tabs.
    ScrollView& list = ui::WindowList(window.body, kRowSpacing, UiPlace::Fill({.top = kTabHeight}));
    // One tab and one gap left of the middle, which leaves the middle and the right free for the
    // other tabs.
    const ads::PanelsSelection::Tab shopTab = AddShopTab(window.body, -kTabWidth - kTabGap, "shop.tab", list.Object());

    const ads::ShopCatalogue& catalogue = Shared<ads::ShopCatalogue>();
    std::vector<Handle<ads::Product>> products;
    GameObject* ticketsCard = nullptr;
    Image* highlight = nullptr;
    // Kept back until the loop is over, because the cards it has to point at may come later in the
    // catalogue.
    std::optional<ads::StarterPackProduct::Setup> starterPack;
    ads::Product* fullPriceStarterPack = nullptr;
    ads::Product* noAdsCard = nullptr;
    for (const ShopCard& shopCard : catalogue.cards) {
        // The card takes its place in the list now, but its product is added after the loop and so
        // comes last in `products`, whatever its position on the screen.
        if (shopCard.starterPack == "sale") {
            starterPack = AddStarterPackCard(list.Content(), shopCard);
            continue;
        }
        CardParts card = AddCard(list.Content(), shopCard);
        // The full-price card is an ordinary product that the sale refers to as its replacement.
        // The `continue` keeps it from being picked as the tickets card.
        if (shopCard.starterPack == "full") {
            fullPriceStarterPack = &card.root.Add<ads::Product>(card.setup);
            products.emplace_back(*fullPriceStarterPack);
            continue;
        }
        if (card.ticketsAmount) {
            // Remembered for the starter pack on sale. If several cards were of this category, the
            // last one would be kept.
            noAdsCard = &card.root.Add<ads::NoAdsProduct>({.base = card.setup, .ticketsAmount = *card.ticketsAmount});
            products.emplace_back(*noAdsCard);
        } else {
            products.emplace_back(card.root.Add<ads::Product>(card.setup));
        }
        // The first marked card wins; later ones stay ordinary cards without a highlight.
        if (shopCard.isTicketsCard && !ticketsCard) {
            ticketsCard = &card.root;
            // A pale copy of the card reaching 6 beyond each edge, 616 by 162 round a card of 604
            // by 150. As the first sibling it lies under the card's contents.
            highlight = &ui::Picture(card.root, art::sprites::Card(), UiPlace::Fill(-6), kWhite.WithAlpha(0.55f));
            highlight->Object().SetSiblingIndex(0);
        }
    }
    // The highlight is set together with the card, so passing this check also makes it valid to
    // dereference below.
    if (!ticketsCard) throw ContentError("shop.yaml: expected a card with ticketsCard: true");
    if (starterPack && fullPriceStarterPack) {
        // This stays null when the catalogue has no such card.
        starterPack->noAdsProduct = noAdsCard;
        starterPack->replacementProduct = fullPriceStarterPack;
        // The component goes on the card's own object, found through the setup. The setup is moved
        // from here and must not be read afterwards.
        auto& sale = starterPack->base.card->Add<ads::StarterPackProduct>(std::move(*starterPack));
        products.emplace_back(sale);
        screen.Add<ads::StarterPacksHolder>({.starterPack = sale, .expensiveStarterPack = *fullPriceStarterPack});
    } else if (starterPack || fullPriceStarterPack) {
        throw ContentError("shop.yaml: the starter pack needs both its cards, starterPack: sale and full");
    }

    // Created after the window, so that it stands over it, and given to the daily pages to use.
    GameObject& flights = ui::Group(screen).Object();
    std::vector<ads::PanelsSelection::Tab> dailyTabs = BuildDailyPages(root, window.body, kTabHeight, flights);
    auto& tabs = screen.Add<ads::PanelsSelection>({.shop = shopTab, .others = std::move(dailyTabs)});
    Button& open = Hud::Of(root).AddRoundButton(art::sprites::ShopBag());
    open.Object().SetName("Shop button");
    GameObject& topBar =
        ui::Group(Hud::Of(root).Screen(), UiPlace::At(anchor::kTopRight, kWideButtonAt, ui::kRoundButtonSize)).Object();
    // The column is whatever parent the HUD gave the button. It is read here, before the component
    // exists, because the component may move the button as soon as it is created.
    open.Object().Add<ShopButtonPlace>({.column = *open.Object().Parent(), .topBar = topBar});
    open.Object().Add<ads::OpenShopButton>({.activationCondition = catalogue.buttonCondition,
                                            .activationSessionIndex = catalogue.buttonSessionIndex,
                                            .button = open});
    // Comes after the cards, the tabs and the HUD button, all of which it refers to. The list of
    // products is moved into it.
    auto& panel = screen.Add<ads::ShopPanel>({.window = window.root,
                                              .closeBackground = background,
                                              .openShopButton = open,
                                              .closeShopButtons = {close},
                                              .products = std::move(products),
                                              .scroll = list,
                                              .ticketsItem = *ticketsCard,
                                              .ticketsWhiteBg = highlight->Object(),
                                              .panelsSelection = tabs,
                                              .shopList = list.Object()});
    screen.Add<ads::ShopPanelRefSetter>();
    // Each component here is added before the RefSetter that goes with it, on the same object;
    // keep the pairs in that order.
    screen.Add<ads::Shop>({.shopPanel = panel, .noAdsId = catalogue.noAdsId});
    screen.Add<ads::ShopRefSetter>();
    screen.Add<ads::RewardController>();
    screen.Add<ads::RewardControllerRefSetter>();
}

void AddDesktopStorePanel(GameObject& self) {
    // The cast gives null for any other kind of store, and then no panel is built.
    auto* store = dynamic_cast<platform::DesktopStore*>(&Shared<platform::Store>());
    if (!store) return;
    Canvas& screen = ui::Screen(self, "Desktop store", ui::order::kCurtain + 5);
    // Holds the dimmer and the window together, so that one switch shows or hides both. The view
    // itself sits on `self` and is not switched off with them.
    GameObject& cover = ui::Group(screen).Object();
    ui::Dimmer(cover);
    const ui::WindowParts window = ui::Window(cover, "", kConfirmSize);
    Localize(window.title, "shop.confirm_title");
    Text& price = ui::Label(window.body, "", ui::kTitle.Sized(56), UiPlace::At(anchor::kTop, {0, -70}, {440, 80}));
    Localize(ui::Label(window.body, "", ui::kParagraph, UiPlace::At(anchor::kTop, {0, -196}, {440, 120})),
             "shop.no_real_money");
    // The id names the button and is its localisation key. With a width of 210 and centres at -116
    // and 116, the two buttons stand 22 apart.
    const auto button = [&](const char* id, ui::Hue hue, float x) -> Button& {
        const ui::ButtonParts parts =
            ui::TextButton(window.body, "", hue, UiPlace::At(anchor::kBottom, {x, 56}, {210, 88}));
        parts.button.Object().SetName(id);
        Localize(parts.text, id);
        return parts.button;
    };
    Button& decline = button("shop.cancel", ui::Hue::Red, -116);
    Button& confirm = button("shop.buy", ui::Hue::Green, 116);
    self.Add<ads::DesktopStoreView>(
        {.store = store, .cover = cover, .price = price, .confirmButton = confirm, .declineButton = decline});
}

}  // namespace scenes
