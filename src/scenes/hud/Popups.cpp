#include "scenes/hud/Popups.h"

#include "core/currencies/CurrencyViews.h"
#include "core/localisation/TextLocalizer.h"
#include "core/tickets/RvTicketsEffectController.h"
#include "core/tickets/TicketsTutorial.h"
#include "core/widgets/FeedbackBanner.h"
#include "level/visuals/PlainSight.h"

namespace scenes {
namespace {

/// A little larger than the counter's icon that it flies into, so that it lands on the icon and not over the number.
void FlyingTicket(GameObject& self) {
    self.Add<UiRect>().SetPlace(UiPlace::Centered({84, 84}));
    self.Add<Image>({.sprite = art::sprites::Ticket(), .keepAspect = true});
}

}  // namespace

CloseBackground& AddCloseBackground(ui::Parent parent) {
    Image& dimmer = ui::Picture(parent, {}, UiPlace::Fill(), ui::kDim.WithAlpha(0));
    Button& button = dimmer.Object().Add<Button>({.pressedScale = 1, .greysOut = false});
    dimmer.Object().SetActive(false);
    return dimmer.Object().Add<CloseBackground>({.button = button, .image = dimmer});
}

void BuildTicketsTutorial(GameObject& root, RvTicketsViewActivator& counter, UiRect& counterIcon) {
    Canvas& screen = ui::Screen(root, "Free tickets", ui::order::kPopup);
    GameObject& panel = ui::Group(screen).Object();
    CloseBackground& background = AddCloseBackground(panel);

    const ui::WindowParts window = ui::Window(panel, "", {540, 620});
    Localize(window.title, "hud.free_tickets");
    Image& rays =
        ui::Picture(window.body, art::sprites::Sunburst(), UiPlace::Centered({360, 360}, {0, 90}), Rgb(0xFFC431));
    Image& ticket = ui::Icon(window.body, art::sprites::Ticket(), 220, {0, 90});
    ui::Label(window.body, "×", ui::kTitle.Sized(54), UiPlace::Centered({50, 80}, {78, 6}));
    Text& amount = ui::Label(window.body, "", ui::kTitle.Sized(72).Aligned(anchor::kLeft),
                             UiPlace::Centered({120, 90}, {162, 10}));
    Localize(ui::Label(window.body, "", ui::kParagraph, UiPlace::Across(0, 144, 76, 16)), "hud.tickets_hint");
    const ui::ButtonParts claim =
        ui::TextButton(window.body, "", ui::Hue::Green, UiPlace::At(anchor::kBottom, {0, 50}, ui::kButtonSize));
    Localize(claim.text, "hud.claim");

    auto& flight = ui::Group(screen).Object().Add<RvTicketsEffectController>(
        {.piece = FlyingTicket, .startPos = ticket.Frame(), .target = counterIcon});
    panel.Add<TicketsTutorialPanel>({.effectController = flight,
                                     .rvTicketsViewActivator = counter,
                                     .windowParent = window.root,
                                     .ticketsAmount = amount,
                                     .claimButton = claim.button,
                                     .closeBackground = background,
                                     .rays = rays.Object()});
    panel.Add<TicketsTutorialPanelRefSetter>();
}

UiRect& BuildFeedbackBanner(ui::Parent screen) {
    // Over the hint, between the tools at the left and the let-go button at the right, even on the narrowest upright
    // screen. A wide one shows little ground below the hero, so there it keeps to the bottom right, clear of the ground
    // around him, of the joystick's home at the bottom left and of the hint; a screen narrower than 16 : 9 leaves no
    // room for it beside the hint, and there it stands over the hint as on an upright one.
    const UiPlace overTheHint = UiPlace::At(anchor::kBottom, {-20, 220}, {440, 124});
    const UiPlace inTheCorner = UiPlace::At(anchor::kBottomRight, {-360, 90}, {500, 124});
    constexpr float kCornerFrom = 1680;  // Where the corner's left edge passes the right edge of the hint.
    CanvasGroup& banner = ui::FadingGroup(screen, overTheHint);
    ui::PlacedByShape(banner.Object().Get<UiRect>(), overTheHint, inTheCorner, kCornerFrom);
    // A plate or a zone near the hero shows through it, as through the hint.
    CanvasGroup& look = ui::FadingGroup(banner);
    Image& panel = ui::Panel(look, UiPlace::Fill());
    panel.Object().SetName("Feedback banner");
    look.Object().Add<level::GiveWayToGround>({.piece = panel.Frame(), .group = look});
    ui::Icon(panel, art::sprites::Star(), UiPlace::At(anchor::kLeft, {64, 2}, {72, 72}));
    Localize(ui::Label(panel, "", ui::kParagraph, UiPlace::Fill({110, 20, 36, 16})), "hud.feedback");
    Button& close = ui::IconButton(look, art::sprites::Close(), UiPlace::At(anchor::kTopRight, {-10, -8}, {60, 60}));
    banner.Object().Add<FeedbackBanner>(
        {.group = banner, .button = panel.Object().Add<Button>(), .closeButton = close});
    return banner.Object().Get<UiRect>();
}

}  // namespace scenes
