/*
 * Builds a level's HUD and joins its parts through one `Hud` component. `BuildHud` makes the
 * widgets first, because the setup of `Hud` takes handles to them; then it adds the component,
 * names the pieces that offers must avoid, and fills the debug panel if there is one. Features
 * built later find the component with `Hud::Of` and add their buttons and pieces to it. The offer
 * cards and the pieces they avoid may be registered in either order, as `Hud` remembers both and
 * passes on what came earlier.
 */
#include "scenes/hud/Hud.h"

#include "ads/offers/OfferCardRow.h"
#include "art/people/People.h"
#include "art/ui/Sprites.h"
#include "core/currencies/CurrencyViews.h"
#include "core/currencies/MiniMoneyReward.h"
#include "core/debug/DebugButtons.h"
#include "core/debug/DebugCanvas.h"
#include "core/popups/GivesWayToPopups.h"
#include "core/popups/UpgradeWatcher.h"
#include "core/tickets/TicketsService.h"
#include "core/xp/XpController.h"
#include "core/xp/XpUI.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/UiSystem.h"
#include "level/visuals/PlainSight.h"
#include "scenes/hud/Icons.h"
#include "scenes/hud/Popups.h"
#include "scenes/hud/ToolBar.h"

namespace scenes {
namespace {

using art::Good;

constexpr float kCounterHeight = 62;
constexpr Color kNoticeGain = Rgb(0xB2EA86);
constexpr Color kNoticeLoss = Rgb(0xFF9A85);

// The title, the bar's text and the star's text get no value here: `XpUI` receives them as
// handles, along with both faces for the one avatar, which starts with the man's.
void BuildXpBar(Canvas& screen) {
    Image& plank = ui::WoodPanel(screen, UiPlace::At(anchor::kTopLeft, {187, -64}, {262, 78}));
    Text& title = ui::Label(plank, "", ui::kOutlined.Sized(24).Colored(ui::kLettering).Aligned(anchor::kLeft),
                            UiPlace::At(anchor::kTopLeft, {136, -22}, {156, 32}));
    const ui::BarParts bar = ui::Bar(plank, ui::Hue::Blue, UiPlace::At(anchor::kTopLeft, {130, -50}, {164, 24}));
    const Sprite man = PersonIcon(art::Person::Cowboy);
    const Sprite girl = PersonIcon(art::Person::Drover);
    Image& avatar = ui::Icon(plank, man, UiPlace::At(anchor::kRight, {-22, 4}, {68, 68}));
    const ui::IconAndText star = ui::StarBadge(plank, UiPlace::At(anchor::kLeft, {2, 2}, {112, 112}));

    // The same rectangle serves twice: signs keep off it, and it is the piece tested for ground
    // seen under it. The group sits on the plank itself, so that the bar, the star and the avatar,
    // being its children, give way together.
    UiRect& frame = plank.Object().Get<UiRect>();
    ui::KeepSignsOff(frame);
    // A building's emblem near the hero seen under it shows through.
    plank.Object().Add<level::GiveWayToGround>(
        {.piece = frame, .group = plank.Object().Add<CanvasGroup>(), .reach = level::GiveWayToGround::kNearHero});
    plank.Object().Add<XpUI>({.icon = avatar,
                              .man = man,
                              .girl = girl,
                              .xpFillBar = bar.fill,
                              .xpText = bar.text,
                              .xpLevelText = star.text,
                              .heroName = title});
    plank.Object().Add<XpUIRefSetter>();
}

/// A pill with the balance, and the notice of its changes hanging from the lower edge.
template <class View>
View& AddCounter(ui::Parent parent, Sprite icon, const UiPlace& place) {
    const ui::IconAndText pill = ui::Counter(parent, std::move(icon), place);
    ui::KeepSignsOff(pill.root.Get<UiRect>());
    // The second row hangs into the ranch's view, and on a wide screen the first lies over the buildings beyond the
    // hero too: an emblem near him may be under either.
    pill.root.Add<level::GiveWayToGround>({.piece = pill.root.Get<UiRect>(),
                                           .group = pill.root.Add<CanvasGroup>(),
                                           .reach = level::GiveWayToGround::kNearHero});
    // `View` must take `text` and `icon` in its setup, and `IntSo()` must return a reference,
    // since its address is handed to the notice below. Pill and notice therefore follow the same
    // currency.
    View& view = pill.root.Add<View>({.text = pill.text, .icon = pill.icon.Object()});

    // A child of the pill, so it is placed from the pill's corner. It starts transparent because
    // there is no change to announce yet, and its label is still empty.
    CanvasGroup& notice = ui::FadingGroup(pill.root, UiPlace::At(anchor::kBottomRight, {-74, -8}, {112, 36}));
    notice.SetAlpha(0);
    notice.Object().Add<MoneyChangedNotificationUI>(
        {.currency = &view.IntSo(),
         .text = ui::Label(notice, "", ui::kOutlined.Aligned(anchor::kRight)),
         .canvasGroup = notice,
         .plusColor = kNoticeGain,
         .minusColor = kNoticeLoss});
    return view;
}

/// The counters, in the top right corner.
std::vector<UiRect*> BuildCounters(GameObject& root, Canvas& screen) {
    // Offsets count from the top right corner, so both are negative. The first two rows lie 99
    // apart (-63 and -162); less the height of 62 that leaves 37 between the pills, where a notice
    // 36 high hangs.
    const auto at = [](float x, float y, float width) {
        return UiPlace::At(anchor::kTopRight, {x, y}, {width, kCounterHeight});
    };
    // The second row stands clear of the notices that hang from the first.
    auto& badges = AddCounter<SheriffBadgesView>(screen, GoodIcon(Good::Badge), at(-176, -254, 122));
    badges.Object().Add<SheriffBadgesViewActivator>({.view = badges});
    auto& tickets = AddCounter<RvTicketsView>(screen, art::sprites::Ticket(), at(-176, -162, 122));
    // Kept by reference because the tutorial below needs it as well as the counter's icon; the
    // tickets counter must exist before `BuildTicketsTutorial` is called.
    auto& ticketsActivator = tickets.Object().Add<RvTicketsViewActivator>({.view = tickets});
    auto& money = AddCounter<Money>(screen, GoodIcon(Good::Money), at(-262, -63, 170));
    auto& nuggets = AddCounter<GoldNuggetsView>(screen, GoodIcon(Good::GoldenNugget), at(-78, -63, 126));
    nuggets.Object().Add<GoldNuggetsViewRefSetter>();

    BuildTicketsTutorial(root, ticketsActivator, tickets.IconTransform().Get<UiRect>());
    // There is no `Hud` yet to register these with, so they go back to `BuildHud`, which does so
    // once it has added the component. The pointers only borrow: the rectangles belong to their
    // counters' objects.
    return {&badges.Object().Get<UiRect>(), &tickets.Object().Get<UiRect>(), &money.Object().Get<UiRect>(),
            &nuggets.Object().Get<UiRect>()};
}

// Handed to `MiniMoneyReward` as the thing to spawn. It plays as soon as it is enabled and then
// destroys the object it is on, so it needs an object of its own and must not be added to one that
// has to stay.
void BanknoteBurst(GameObject& self) {
    self.Add<ParticleEffect>({.emitters = {{.model = art::GoodModel(Good::Money),
                                            .burst = 10,
                                            .offset = kUp * 1.6f,
                                            .cone = {10, 40},
                                            .speed = {5, 7},
                                            .gravity = 14,
                                            .size = {0.6f, 0.8f},
                                            .spin = {180, 420}}},
                              .playsOnEnable = true,
                              .destroysObject = true});
}

/// A list that unfolds from a small switch at the bottom right.
Layout& BuildDebugPanel(GameObject& root) {
    Canvas& screen = ui::Screen(root, "Debug panel", ui::order::kEffects);
    Layout& list = ui::Group(screen, UiPlace::At(anchor::kBottomRight, {-176, 190}, {326, 0}))
                       .Object()
                       .Add<Layout>({.columns = 2, .spacing = {6, 6}, .align = anchor::kBottom});
    DebugCanvas& panel = list.Object().Add<DebugCanvas>({.showRate = 0.01f, .showDuration = 0.1f});
    // The switch is a child of the screen and not of the list, so it does not fold away with the
    // list it opens.
    ui::TextButton(screen, "DEV", ui::Hue::Grey, UiPlace::At(anchor::kBottomRight, {-66, 150}, {104, 60}))
        .button.OnClick.Subscribe(&panel, &DebugCanvas::Show);
    return list;
}

template <class Cheat>
void AddCheat(Hud& hud, std::string text, Sprite icon, typename Cheat::Setup setup = {}) {
    // Each call adds a separate component, so one cheat type can appear several times with
    // different setups. The button's callback holds a plain pointer to it, so the component has to
    // stay on the HUD's object for as long as the button can be pressed.
    Cheat& cheat = hud.Object().Add<Cheat>(setup);
    hud.AddDebugButton(std::move(text), std::bind_front(&Cheat::OnClick, &cheat), std::move(icon));
}

void AddCheats(Hud& hud) {
    // The captions are plain text, unconnected to the amounts. Where no setup is given, the
    // cheat's own default applies, so a change to that default needs a new caption here.
    AddCheat<MoneyButton>(hud, "+100", GoodIcon(Good::Money));
    AddCheat<MoneyButton>(hud, "+10k", GoodIcon(Good::Money), {.amount = 10000});
    AddCheat<GoldenNuggetsButton>(hud, "+100", GoodIcon(Good::GoldenNugget));
    AddCheat<DebugRvTicketsButton>(hud, "+1", art::sprites::Ticket());
    AddCheat<SheriffBadgesDebugButton>(hud, "+1", GoodIcon(Good::Badge));
    // This one passes `set` with the value 1; the two below leave `set` at its default and pass
    // signed values of a half.
    AddCheat<SpeedButton>(hud, "×1", art::sprites::Clock(), {.value = 1, .set = true});
    AddCheat<SpeedButton>(hud, "-0.5", art::sprites::Clock(), {.value = -0.5f});
    AddCheat<SpeedButton>(hud, "+0.5", art::sprites::Clock(), {.value = 0.5f});
    // One button serves both ways, as it asks for the opposite of the present state on each press.
    SlowmoToggler& toggler = hud.Object().Add<SlowmoToggler>();
    hud.AddDebugButton(
        "Slow", [&toggler] { toggler.Slowmo(!toggler.IsSlow()); }, art::sprites::Clock());
}

}  // namespace

Hud& Hud::Of(GameObject& object) {
    // The search goes by name, so the string must match the one in `BuildHud`, whose `root` must
    // be the scene's root. The builders that run before `Add<Hud>` there cannot use this: the
    // child exists by then, but not the component.
    return object.SceneRoot().Child("HUD").Get<Hud>();
}

Button& Hud::AddRoundButton(Sprite icon) {
    // Fading for the ground uses a group on each button, while the column's own group serves
    // `GivesWayToPopups`. Sharing one group would make the two overwrite each other's alpha.
    Button& button = ui::RoundButton(*_setup.buttons, std::move(icon), UiPlace::Centered(ui::kRoundButtonSize));
    UiRect& face = button.Object().Get<UiRect>();
    Shared<UiSystem>().KeepSignsOff(face);
    // A square or a building's emblem near the hero seen under it shows through.
    button.Object().Add<level::GiveWayToGround>(
        {.piece = face, .group = button.Object().Add<CanvasGroup>(), .reach = level::GiveWayToGround::kNearHero});
    return button;
}

void Hud::KeepOffersClearOf(UiRect& piece) {
    // Remembered even when the cards are there already, so that `OffersKeepClearOf` can report it
    // and a row placed later learns of it. Nothing filters out duplicates.
    _offersKeepClearOf.emplace_back(piece);
    if (_offerCards) _offerCards->KeepClearOf(piece);
}

std::vector<Rect> Hud::OffersKeepClearOf() const {
    std::vector<Rect> areas;
    for (const Handle<UiRect>& piece : _offersKeepClearOf) {
        // The handle is empty once its piece has been destroyed; entries are skipped, not removed.
        // An inactive piece takes no room.
        if (!piece || !piece->Object().IsActive()) continue;
        // The size is in canvas units and the point in pixels, hence the factor: at a scale of
        // 0.5, a counter of 170 by 62 covers 85 by 31 pixels.
        areas.push_back(Rect::Around(piece->ScreenPoint(), piece->Size() * Canvas::ScaleFactor()));
    }
    return areas;
}

void Hud::PlaceOfferCards(ads::OfferCardRow& cards) {
    // Stored before the replay below, so that pieces named from now on go straight to the cards. A
    // second row would take the first one's place here, and only the newer would hear of later
    // pieces.
    _offerCards = cards;
    cards.StandUnder(*_setup.buttons);
    for (const Handle<UiRect>& piece : _offersKeepClearOf) {
        if (piece) cards.KeepClearOf(*piece);
    }
}

Button* Hud::AddDebugButton(std::string text, Action onClick, Sprite icon) {
    // Features may call this without knowing whether the panel exists, but must check the result
    // before using it.
    if (!_setup.debugButtons) return nullptr;

    // Two of these and the list's spacing of 6 fill the panel's width exactly: 160 + 6 + 160 =
    // 326. Change them together.
    const UiPlace place = UiPlace::Centered({160, 64});
    Button& button =
        ui::TextButton(*_setup.debugButtons, std::move(text), ui::Hue::Blue, place, std::move(icon)).button;
    button.OnClick.Subscribe(this, std::move(onClick));
    return &button;
}

Hud& BuildHud(GameObject& root, bool withDebugPanel) {
    GameObject& self = root.AddChild("HUD");
    self.Add<UpgradeWatcher>();
    self.Add<XpController>();
    self.Add<TicketsService>();
    self.Add<TicketsServiceRefSetter>();
    self.Add<level::SignsKeepOffSquares>();

    Canvas& screen = ui::Screen(self, "Screen");
    // A little below the star of the hero's level, which hangs out of his plank, so that the two do not touch.
    UiRect& questArea = ui::Group(screen, UiPlace::At(anchor::kTopLeft, {216, -172}, {400, 100}));
    Layout& buttons = ui::Column(screen, 0, UiPlace::At(anchor::kTopRight, {-52, -108}, {88, 0}), anchor::kTop);
    buttons.Object().Add<GivesWayToPopups>({.group = buttons.Object().Add<CanvasGroup>()});
    BuildXpBar(screen);
    const std::vector<UiRect*> counters = BuildCounters(self, screen);
    BuildToolBar(screen);
    UiRect& banner = BuildFeedbackBanner(screen);

    // Added after the widgets, whose handles it takes. The group covers only the "Screen" canvas:
    // the debug panel and the free tickets' window have canvases of their own and do not fade with
    // it.
    Hud& hud = self.Add<Hud>({.screen = screen,
                              .questArea = questArea,
                              .buttons = buttons,
                              .debugButtons = withDebugPanel ? &BuildDebugPanel(self) : nullptr,
                              .miniMoneyReward = self.Add<MiniMoneyReward>({.burst = BanknoteBurst}),
                              .group = screen.Object().Add<CanvasGroup>()});
    for (UiRect* counter : counters) hud.KeepOffersClearOf(*counter);
    hud.KeepOffersClearOf(banner);
    if (withDebugPanel) AddCheats(hud);
    return hud;
}

}  // namespace scenes
