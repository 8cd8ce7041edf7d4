/*
 * Builds the house that opens the dioramas, the hall where they stand, and the screen on which
 * they are paid for. The hall is filled first from dioramas.yaml, which yields lists that run in
 * step, one entry per diorama, and the largest number of parts. The screen is then laid out, with
 * as many price bubbles as that number, and everything is handed to DioramasRoot on the house's
 * object. The dioramas' cameras start switched off, so building the hall does not change the view.
 */
#include "art/buildings/Dioramas.h"
#include "art/buildings/Buildings.h"
#include "art/land/Props.h"
#include "art/town/Railway.h"
#include "art/ui/Sprites.h"
#include "core/currencies/CurrencyViews.h"
#include "core/localisation/TextLocalizer.h"
#include "core/popups/PulseWindow.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/plates/ActivationPlate.h"
#include "meta/dioramas/DioramasRoot.h"
#include "scenes/hud/Hud.h"
#include "scenes/hud/Icons.h"
#include "scenes/level/Purchases.h"
#include "scenes/menus/Menus.h"
#include "scenes/quests/Pointers.h"
#include "scenes/ui/Widgets.h"

namespace scenes {
namespace {

using meta::DioramaPart;
using meta::PressableButton;

/// Far off the ranch's land, where nothing else is seen: the hall in which the dioramas stand side by side.
constexpr Vec3 kHall{0, 0, -900};
// From the middle of one diorama to the next: the first stands at x = 0 in the hall, the third at
// 80.
constexpr float kSpacing = 40;
// Five tracks, each 90 wide, with four gaps of 6 take 474 of the 480 that the header's row has.
// Another segment would need narrower ones.
constexpr int kSegments = 5;
constexpr Vec2 kBuildSize{300, 110};
/// A price over a part, large enough to read from the distance at which the dioramas are seen.
constexpr Vec2 kBubbleSize{180, 104};

// Turns a model's name from the content into a model. The names of props are tried first, so a
// prop with the same name as a building below would win. An unknown name is refused at the part
// that gave it.
ModelRef PartModel(const ContentNode& part) {
    const std::string name = part["model"].As<std::string>();
    if (const auto prop = ParseEnum<art::Prop>(name)) return art::PropModel(*prop);
    if (name == "HayShed") return art::HayShed();
    if (name == "StorageBarn") return art::StorageBarn();
    if (name == "WaterTrough") return art::WaterTrough();
    if (name == "Trough") return art::Trough();
    if (name == "CoveredWagon") return art::CoveredWagon();
    if (name == "RailTrolley") return art::RailTrolley();
    if (name == "Locomotive") return art::Locomotive();
    if (name == "Gate") return art::Gate();
    part.Fail("expected a model that a diorama can show");
}

// What the hall hands to the screen. The three lists run in step: entry 2 of each belongs to the
// same diorama.
struct Built {
    std::vector<Handle<meta::Diorama>> dioramas;
    std::vector<Handle<VirtualCamera>> cameras;
    std::vector<std::string> names;
    // The most parts in any one diorama, which is how many price bubbles the screen needs.
    int mostParts = 0;
};

/// The point that a diorama's camera looks at. A wide screen has the diorama's name over it, so there it looks higher,
/// which sets the diorama lower and keeps the prices over its tallest parts clear of the name.
class DioramaAim final : public Component {
public:
    // Measured from the diorama's root. BuildDioramas sets both from the content, with these same
    // values as its fallbacks.
    struct Setup {
        float height = 1.5f;
        float z = 0;
    };

    explicit DioramaAim(Setup setup) : _setup(setup) {}

private:
    static constexpr float kWideRaise = 2.5f;

    // Puts the aim in place at once, so that it does not wait at the root's origin for the first
    // late frame.
    void OnCreated() override { OnLateFrame(); }
    // Worked out anew in each late frame, so turning the device moves the aim. With a height of
    // 1.5 it is at 1.5 on an upright screen and at 4 on a wide one; a square screen counts as
    // upright.
    void OnLateFrame() override {
        const Vec2 screen = Input::ScreenSize();
        const float raise = screen.x > screen.y ? kWideRaise : 0;
        Object().SetLocalPosition({0, _setup.height + raise, _setup.z});
    }

    Setup _setup;
};

// Reads dioramas.yaml and sets the dioramas out in a row in the order of the file. An entry's
// place in the file is also its number for the stand and for the lists in Built, so moving an
// entry moves all of these.
Built BuildDioramas(GameObject& hall) {
    Built built;
    const ContentNode file = Shared<Content>().Load("dioramas.yaml");
    const auto& packs = Shared<meta::SkinCatalogues>().Packs;
    int index = 0;
    for (const ContentNode& entry : file.Items("dioramas")) {
        GameObject& root = hall.AddChild("Diorama " + std::to_string(index), {float(index) * kSpacing, 0, 0});
        AddStaticModel(root, art::DioramaStand(index));
        meta::DioramaSettings settings;
        settings.SkinData = packs.GetSkinByName<meta::DioramaSkinData>(entry["pack"].As<std::string>());
        // The pack is looked up by name, and the result is null where there is none of that name
        // and kind. It is refused here, at the entry that names it.
        if (!settings.SkinData) entry["pack"].Fail("expected a pack of skins.yaml");
        built.names.push_back(entry["text"].As<std::string>());

        std::vector<Handle<DioramaPart>> parts;
        std::vector<Handle<GameObject>> bubbles;
        for (const ContentNode& part : entry.Items("parts")) {
            // The content gives heights from the top of the stand, so `at` with a height of 0
            // stands on it.
            const Vec3 at = part.Or("at", kZero) + Vec3(0, art::kDioramaStandTop, 0);
            GameObject& piece = root.AddChild("Part " + std::to_string(parts.size()), at, Yaw(part.Or("yaw", 0.f)));
            ModelRenderer& model = AddModel(piece, PartModel(part));
            // The scale goes on the model and not on the piece, so the height of the price bubble
            // over the part is not scaled with it.
            model.Object().SetLocalScale(part.Or("scale", 1.f));
            parts.emplace_back(piece.Add<DioramaPart>({.renderers = {model}}));
            bubbles.emplace_back(piece.AddChild("Price", {0, part["bubble"].As<float>(), 0}));
            // Parts, bubble points and prices are added once each per turn and so share an index.
            // A part skipped in one of them would shift the prices of those after it.
            settings.PartsSettings.push_back(part["price"].As<int>());
        }
        // With dioramas of 3, 5 and 4 parts this ends at 5.
        built.mostParts = std::max(built.mostParts, Count(parts));

        const ContentNode camera = entry["camera"];
        GameObject& aim = root.AddChild("Aim");
        aim.Add<DioramaAim>({.height = camera.Or("aimHeight", 1.5f), .z = camera.Or("aimZ", 0.f)});
        GameObject& eye = root.AddChild("Camera");
        // Switched off before it gets its camera, so that no diorama takes the view from the ranch
        // while the hall is built.
        eye.SetActive(false);
        // The camera follows the aim, so the raise on a wide screen shifts the camera too and
        // keeps its angle. The blend reads the same `transition` as ReadSettings, with the same
        // fallback of 1; keep the two alike.
        built.cameras.emplace_back(
            eye.Add<VirtualCamera>({.follow = aim,
                                    .followOffset = OrbitOffset(camera["pitch"].As<float>(), camera.Or("yaw", 0.f),
                                                                camera["distance"].As<float>()),
                                    .fieldOfView = 30,
                                    .blendIn = file["settings"].Or("transition", 1.f),
                                    .priority = 5}));
        built.dioramas.emplace_back(root.Add<meta::Diorama>(
            {.settings = settings, .cameraPoint = eye, .parts = parts, .bubblePoints = bubbles}));
        ++index;
        // Comes last, since a key of this entry that is read later would not yet count as read.
        entry.RejectUnreadKeys();
    }
    return built;
}

// Most of the settings come from the file and have fallbacks; the progress key comes from the
// house's own node and has to be given there.
meta::GeneralDioramasSettings ReadSettings(const ContentNode& thing) {
    const ContentNode s = Shared<Content>().Load("dioramas.yaml")["settings"];
    return {.UnlockLevel = s.Or("unlockLevel", 2),
            .UnlockProgress = thing["key"].As<std::string>(),
            .BadgesSpawnDelay = s.Or("spawnDelay", 0.2f),
            .BadgesFlyDuration = s.Or("flyDuration", Vec2(0.45f, 0.6f)),
            .BadgesMidPointOffset = s.Or("midPointOffset", Vec2(-140, 140)),
            .TransitionBetweenDioramasDuration = s.Or("transition", 1.f),
            .PricesBubblesShowDelay = s.Or("bubbleDelay", 0.1f)};
}

// Adds the press handling to the button's own object, so switching that object off hides the
// button and its handling together.
PressableButton& Pressable(Button& button) {
    return button.Object().Add<PressableButton>({.button = button});
}

// `text` is a key for the localizer, not the words themselves, so the button is made with an empty
// label.
PressableButton& Labelled(ui::Parent parent, const char* text, ui::Hue hue, const UiPlace& place, Sprite icon = {}) {
    const ui::ButtonParts parts = ui::TextButton(parent, "", hue, place, std::move(icon));
    Localize(parts.text, text);
    return Pressable(parts.button);
}

/// One badge on its way from the counter to a part.
void FlyingBadge(GameObject& self) {
    ui::Icon(self, GoodIcon(art::Good::Badge), UiPlace::Centered({84, 84}));
}

// The prefab itself: the house with its plate, then the hall, then the screen, and at the end the
// components that tie them together. The root takes handles to all of the others, so it is added
// after them.
void DioramaHousePrefab(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    const meta::GeneralDioramasSettings settings = ReadSettings(thing);
    const Vec2 size = art::kDioramaHouseSize;

    GameObject& house = self.AddChild("House");
    AddStaticModel(house, art::DioramaHouse());
    house.Add<NavObstacle>({.size = size + 0.3f});
    ranch.Clear(self, size + 1.f);
    // In front of the house, 1.9 beyond its wall. For a house 6 deep this would be z = -3 - 1.9 =
    // -4.9.
    const Vec3 entrance{0, 0, -size.y / 2 - 1.9f};
    level::ActivationPlate& plate = AddActivationPlate(house, entrance, GoodIcon(art::Good::Badge));
    ranch.Clear(self, Vec2(kPlateSize), entrance);
    ranch.MustBeReachable(plate.Object());

    // Added to the ranch's root, so kHall is measured from there and the hall stays put wherever
    // the house is placed.
    GameObject& hall = ranch.Root().AddChild("Dioramas", kHall);
    Built built = BuildDioramas(hall);

    // The screen.
    Canvas& screen = ui::Screen(self, "Diorama screen", ui::order::kWindow);
    GameObject& page = screen.Object();
    ui::TapArea(page);  // Nothing reaches the ranch meanwhile.

    // Under the diorama on an upright screen; on a wide one, over it, between the HUD's corners.
    const UiPlace headerTall = UiPlace::At(anchor::kBottom, {0, 300}, {560, 150});
    Image& header = ui::WoodPanel(page, headerTall);
    // The header starts in its upright place, and both places are given here for the shape of the
    // screen to choose between.
    ui::PlacedByShape(header.Object().Get<UiRect>(), headerTall, UiPlace::At(anchor::kTop, {0, -100}, {560, 150}));
    Text& name = ui::Label(header, "", ui::kTitle, UiPlace::At(anchor::kTop, {0, -46}, {500, 56}));
    Layout& bar = ui::Row(header, 6, UiPlace::At(anchor::kBottom, {0, 36}, {480, 30}));
    std::vector<Handle<Image>> segments;
    for (int i = 0; i < kSegments; ++i) {
        Image& track = ui::Picture(bar, art::sprites::BarTrack(), UiPlace::Centered({90, 30}));
        Image& fill = ui::Picture(track, art::sprites::BarFill(ui::Hue::Green), UiPlace::Fill(3));
        // A segment starts empty. The fills and not the tracks go into the list, since they are
        // what shows the progress.
        fill.SetFillAmount(0);
        segments.emplace_back(fill);
    }

    const ui::IconAndText badges =
        ui::Counter(page, GoodIcon(art::Good::Badge), UiPlace::At(anchor::kBottomLeft, {125, 130}, {170, 64}));
    badges.root.Add<SheriffBadgesView>({.text = badges.text, .icon = badges.icon.Object(), .animation = false});

    PressableButton& close = Pressable(ui::RoundButton(
        page, art::sprites::Close(), UiPlace::At(anchor::kBottomRight, {-90, 130}, ui::kRoundButtonSize)));
    PressableButton& left = Pressable(
        ui::RoundButton(page, art::sprites::Chevron(), UiPlace::At(anchor::kLeft, {70, 0}, ui::kRoundButtonSize)));
    // One chevron serves both arrows, turned a quarter one way here and the other way for the
    // right one.
    left.Object().SetLocalRotation(Euler({0, 0, 90}));
    PressableButton& right = Pressable(
        ui::RoundButton(page, art::sprites::Chevron(), UiPlace::At(anchor::kRight, {-70, 0}, ui::kRoundButtonSize)));
    right.Object().SetLocalRotation(Euler({0, 0, -90}));

    // Build, get and pack share this one place and would cover each other if shown together.
    // Nothing here hides them: DioramasRoot is given all three.
    const UiPlace bottom = UiPlace::At(anchor::kBottom, {0, 130}, kBuildSize);
    PressableButton& build = Labelled(page, "dioramas.build", ui::Hue::Green, bottom, GoodIcon(art::Good::Badge));
    // A child of the build button, so it moves and disappears with it.
    Image& finger = ui::Icon(build.Object().Get<UiRect>(), art::sprites::Hand(),
                             UiPlace::Centered({110, 110}, {120, 10}).Pivoted(art::sprites::kHandTip));
    finger.Object().Add<core::PulseWindow>({.pulseScale = 1.15f, .pulseDuration = 0.7f});
    PressableButton& getBadges = Labelled(page, "dioramas.get", ui::Hue::Red, bottom);
    PressableButton& pack = Labelled(page, "dioramas.pack", ui::Hue::Blue, bottom, art::sprites::ShopBag());
    // Spans 400 to 460 from the bottom, just above the upright header, which ends at 375.
    Text& unlocked = ui::Label(page, "", ui::kTitle, UiPlace::At(anchor::kBottom, {0, 430}, {620, 60}));

    std::vector<Handle<GameObject>> bubbles;
    std::vector<Handle<Text>> prices;
    // One set of bubbles for all the dioramas, enough for the one with the most parts. They begin
    // hidden at the hall's origin; the places over the parts are the bubble points that each
    // diorama holds. Bubble and price with the same index belong together.
    for (int i = 0; i < built.mostParts; ++i) {
        Canvas& sign = ui::Sign(ranch.Root(), kHall, kBubbleSize);
        Image& bubble = ui::Bubble(sign, kBubbleSize, {0, -30});
        const ui::IconAndText amount =
            ui::Amount(bubble, GoodIcon(art::Good::Badge), "0", ui::kHeading, UiPlace::Fill(12));
        sign.Object().SetActive(false);
        bubbles.emplace_back(sign.Object());
        prices.emplace_back(amount.text);
    }

    GameObject& flights = ui::Group(page).Object();
    // The holder gets the dioramas in the order of the file, the same order as the cameras and
    // names given to the root below.
    auto& holder = hall.Add<meta::DioramasHolder>({.dioramas = built.dioramas});
    self.Add<meta::DioramasRoot>({.settings = settings,
                                  .holder = holder,
                                  .enterTrigger = plate,
                                  .cameras = built.cameras,
                                  .screen = page,
                                  .names = built.names,
                                  .name = name,
                                  .progress = segments,
                                  .bubbles = bubbles,
                                  .bubblePrices = prices,
                                  .closeButton = close,
                                  .buildButton = build,
                                  .getBadgesButton = getBadges,
                                  .skinPackButton = pack,
                                  .leftArrow = left,
                                  .rightArrow = right,
                                  .skinPackUnlockedText = unlocked,
                                  .badgeIcon = badges.icon.Object().Get<UiRect>(),
                                  .flightLayer = flights,
                                  .badgePrefab = FlyingBadge,
                                  .tutorialFinger = finger.Object(),
                                  .hud = Hud::Of(self).Group()});
    self.Add<meta::DioramasRootRefSetter>();
    // On the prefab's own object, outside `house`, so it can switch the house, with its model,
    // obstacle and plate, without switching itself off.
    self.Add<meta::DioramaOpener>({.settings = settings, .house = house});
    SetPointerTipOverSquare(plate.Object(), kPlateSize);
}

}  // namespace

// "DioramaHouse" is the one name registered; the hall and the screen come with it and have no
// prefab of their own.
void AddDioramaPrefabs(PrefabCatalogue& prefabs) {
    prefabs["DioramaHouse"] = DioramaHousePrefab;
}

}  // namespace scenes
