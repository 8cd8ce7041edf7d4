#include "scenes/map/MapScreens.h"

#include "core/localisation/TextLocalizer.h"
#include "core/popups/PulseWindow.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/ui/UiSystem.h"
#include "meta/map/MapLevelBanner.h"
#include "scenes/hud/Icons.h"

namespace scenes {
namespace {

/// Wider and taller than any screen.
constexpr Vec2 kCloudBank{3600, 2400};
constexpr float kPuffSize = 520;
constexpr int kPuffsAcross = 12;
constexpr float kSweepDuration = 1;
constexpr Color kCloudShade = Rgb(0xDCD6F4);
constexpr Vec2 kBannerSize{600, 420};
/// Its smallest lettering, which it may shrink with no further than to the kit's smallest notes.
constexpr float kCardTitleSize = 24;
constexpr float kSmallestBanner = ui::kNote.size / kCardTitleSize;
/// Where none of its chosen places is clear, it looks for room up the whole screen by these steps, and a little to
/// either side: on an upright screen by as many steps as there is room for beside it, on a wide one further in.
constexpr float kSearchUp = 30;
constexpr float kSearchAcross = 20;
constexpr int kStepsAcross = 5;
constexpr float kSearchIn = 50;
constexpr float kTallestScreen = 1600;
constexpr Vec2 kCardSize{250, 116};
constexpr Vec2 kBannerButtonSize{250, 92};
constexpr float kBannerGap = 16;
/// How far a window's close button sticks out of its right edge.
constexpr float kCloseOverhang = 20;
/// What the banner loses where a ranch earns nothing: the cards, and the gap below them.
constexpr float kEarningsHeight = kCardSize.y + 18;

Text& AddNuggetCard(Layout& row, const std::string& title) {
    Image& card = ui::Card(row, UiPlace::Centered(kCardSize));
    Localize(ui::Label(card, "", ui::kNote.Sized(kCardTitleSize), UiPlace::Across(1, -26, 32, 10)), title);
    return ui::Amount(card, GoodIcon(art::Good::GoldenNugget), "", ui::kHeading.Sized(38), UiPlace::Across(0, 42, 56))
        .text;
}

void AddLevelBanner(CanvasGroup& screen, GameObject& mapButtons, const BannerWatch& watch,
                    std::function<std::vector<ui::InSight>()> inSight) {
    // On an upright screen it stands low, under the rider and his plate, which the camera holds in the middle, or above
    // them where the names of the ranches around are below; on a wide one there is no room below them, and it goes to
    // the side, low or high, where it hides no name. What names it still covers slide off it.
    const auto at = [](Vec2 anchor, Vec2 position) { return UiPlace::At(anchor, position, kBannerSize); };
    const float side = kBannerSize.x / 2 + 60;
    const float low = kBannerSize.y / 2 + 30;
    const float high = -kBannerSize.y / 2 - 56;
    ui::ClearPlaces places{
        .tall = {at(anchor::kBottom, {0, 240}), at(anchor::kBottom, {0, 165}), at(anchor::kBottom, {0, 340}),
                 at(anchor::kTop, {0, high}), at(anchor::kTop, {0, high + 70}), at(anchor::kTop, {0, high - 110})},
        .wide = {at(anchor::kRight, {-side, -40}), at(anchor::kBottomRight, {-side, low}),
                 at(anchor::kTopRight, {-side, high}), at(anchor::kLeft, {side, -40}),
                 at(anchor::kBottomLeft, {side, low}), at(anchor::kTopLeft, {side, high})},
        .sizes = {1, kSmallestBanner}};
    // Places off the screen are left out as it is measured.
    for (float up = 0; up < kTallestScreen; up += kSearchUp) {
        for (int step = 0; step <= 2 * kStepsAcross; ++step) {
            // From the middle outwards, to either side in turn.
            const int outwards = (step + 1) / 2;
            const float across = float(step % 2 ? -outwards : outwards) * kSearchAcross;
            places.tall.push_back(at(anchor::kBottom, {across, up}));
        }
        for (const float in : {side, side + kSearchIn}) {
            places.wide.push_back(at(anchor::kBottomRight, {-in, up}));
            places.wide.push_back(at(anchor::kBottomLeft, {in, up}));
        }
    }
    UiRect& place = ui::Group(screen, places.tall.front());
    // The banner pops within its place.
    GameObject& banner = ui::Group(place).Object();
    // It stands where the thumb that steers rests on an upright screen, and it leaves the map under it to be ridden
    // on: a drag that begins on it beside its buttons steers the rider.
    const ui::WindowParts window = ui::Window(banner, "", kBannerSize, ui::FrameTouches::PassedOn);
    UiRect& frame = window.root.Parent()->Get<UiRect>();
    // Its title and close button stick out of its frame, which is lower while there are no earnings to show.
    const Insets beyond{.right = kCloseOverhang, .top = ui::kWindowTitleOverhang};
    ui::PlacedClear(place, places, std::move(inSight), frame, beyond);
    Shared<UiSystem>().KeepSignsOff(ui::Group(frame, UiPlace::Fill(beyond * -1)));
    const ui::BarParts bar = ui::Bar(window.body, ui::Hue::Green, UiPlace::Across(1, -34, 48, 10));
    // Rows, so that the Go button stands in the middle where there is nothing to claim.
    const float across = 2 * kCardSize.x + kBannerGap;
    Layout& cards = ui::Row(window.body, kBannerGap, UiPlace::Centered({across, kCardSize.y}, {0, 10}));
    Layout& buttons =
        ui::Row(window.body, kBannerGap, UiPlace::At(anchor::kBottom, {0, 44}, {across, kBannerButtonSize.y}));
    const auto addButton = [&](ui::Hue hue, const std::string& title) -> Button& {
        const ui::ButtonParts parts = ui::TextButton(buttons, "", hue, UiPlace::Centered(kBannerButtonSize));
        Localize(parts.text, title);
        return parts.button;
    };
    // Where the campaign's reset tells what it does, or what it waits for.
    Text& note = ui::Label(window.body, "", ui::kNote.Sized(28), UiPlace::Across(1, -60, 110, 24));
    note.Object().SetActive(false);
    banner.Add<meta::MapLevelBanner>({.levelName = window.title,
                                      .completedPercent = bar.text,
                                      .bar = bar.root,
                                      .note = note,
                                      .progressBar = bar.fill,
                                      .incomePerHour = AddNuggetCard(cards, "map.per_hour"),
                                      .currentMaxIncome = AddNuggetCard(cards, "map.earned"),
                                      .earnings = cards.Object(),
                                      .claim = addButton(ui::Hue::Gold, "hud.claim"),
                                      .go = addButton(ui::Hue::Green, "loading.go"),
                                      .close = ui::AddCloseButton(window.root),
                                      .window = frame,
                                      .earningsHeight = kEarningsHeight,
                                      .mapButtons = mapButtons,
                                      .completedLocId = "map.completed",
                                      .rider = watch.rider,
                                      .reach = watch.reach,
                                      .view = watch.view});
    banner.Add<BaseRefSetter<meta::MapLevelBanner>>();
}

GameObject& AddTutorialHand(CanvasGroup& screen) {
    Image& ring = ui::Icon(screen, art::sprites::JoystickRing(), UiPlace::At(anchor::kBottom, {0, 250}, {184, 184}));
    ui::Icon(ring, art::sprites::JoystickKnob(), 98);
    ui::Icon(ring, art::sprites::Hand(), UiPlace::Centered({130, 130}).Pivoted(art::sprites::kHandTip));
    ring.Object().Add<PulseWindow>({.pulseDuration = 1});
    return ring.Object();
}

void AddPuffs(UiRect& bank, float reach, float shift, Color color) {
    ui::Picture(bank, {}, UiPlace::Centered({kCloudBank.x, 2 * reach}), color);
    for (int n = 0; n <= kPuffsAcross; ++n) {
        const float x = ((float(n) + shift) / kPuffsAcross - 0.5f) * kCloudBank.x;
        const Vec2 size(kPuffSize * (n % 3 == 1 ? 0.75f : 1));
        for (float side : {-1.f, 1.f})
            ui::Picture(bank, art::sprites::Disc(), UiPlace::Centered(size, {x, side * reach}), color);
    }
}

}  // namespace

MapScreen BuildMapScreen(GameObject& parent, const BannerWatch& watch,
                         std::function<std::vector<ui::InSight>()> inSight) {
    CanvasGroup& group = ui::FadingGroup(ui::Screen(parent, "Map screen", ui::order::kWindow));
    GameObject& buttons = ui::Group(group).Object();
    Button& exit = ui::IconButton(buttons, art::sprites::Close(), UiPlace::At(anchor::kTopRight, {-66, -66}, {92, 92}));

    Image& notice = ui::Panel(group, UiPlace::At(anchor::kTop, {0, -110}, {640, 150}));
    Localize(ui::Label(notice, "", ui::kParagraph.Sized(28), UiPlace::Fill(24)), "map.end_of_trail");

    GameObject& hand = AddTutorialHand(group);
    AddLevelBanner(group, buttons, watch, std::move(inSight));
    return {group, exit, hand, notice.Object()};
}

meta::CloudsTransitionEffect& BuildClouds(GameObject& parent) {
    Canvas& screen = ui::Screen(parent, "Clouds", ui::order::kEffects);
    UiRect& bank = ui::Group(screen, UiPlace::Centered(kCloudBank));
    AddPuffs(bank, kCloudBank.y / 2, 0.5f, kCloudShade);
    AddPuffs(bank, kCloudBank.y / 2 - kPuffSize / 3, 0, ui::kPaper);

    const float clear = (kCloudBank.y + kPuffSize) / 2;
    return screen.Object().Add<meta::CloudsTransitionEffect>(
        {.clouds = bank.Object(),
         .cloudsStart = ui::Group(screen, UiPlace::At(anchor::kTop, {0, clear}, {})).Object(),
         .cloudsEnd = ui::Group(screen, UiPlace::At(anchor::kBottom, {0, -clear}, {})).Object(),
         .cloudsEase = Ease::InOutSine,
         .cloudsDuration = kSweepDuration});
}

}  // namespace scenes
