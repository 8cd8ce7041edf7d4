/*
 * Puts the skins house on the ranch, and far away from it the room that is seen through its
 * doorway. The prefab builds the room first, then links both doorways by a portal camera and a
 * pair of teleporters, and lastly builds the shop's screen and the controllers that tie everything
 * together. BuildRoom and BuildScreen only collect pieces in a struct; the prefab adds the
 * controllers, so it must keep that order. The pictures on the shop's cards come from SkinPicture,
 * which draws each model once and keeps it.
 */
#include "art/animals/Animals.h"
#include "art/buildings/SkinsHouse.h"
#include "art/people/Looks.h"
#include "art/ui/Sprites.h"
#include "core/localisation/TextLocalizer.h"
#include "core/tuning/ProgressLists.h"
#include "core/tuning/Tuning.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavSurface.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/PictureWindow.h"
#include "meta/skinshouse/SkinsHouse.h"
#include "meta/skinshouse/SkinsShop.h"
#include "scenes/hud/Icons.h"
#include "scenes/hud/WorldBars.h"
#include "scenes/level/Effects.h"
#include "scenes/level/ProgressCallers.h"
#include "scenes/ranch/Catalogue.h"
#include "scenes/skins/Skins.h"
#include "scenes/ui/Widgets.h"

namespace scenes {
namespace {

using namespace meta;

/// Far off the ranch's land and the dioramas' hall, where nothing else is seen: the room of the skins house.
constexpr Vec3 kRoom{700, 0, 700};
// Used both behind the room and for the closed doorway, so that the doorway keeps one colour when
// its picture is missing.
constexpr Color kRoomBackdrop = Rgb(0x3A2418);
// The house is centred on its origin and faces towards negative z, so smaller values of z are
// further out in front. The room uses the same convention.
constexpr float kFront = -art::kMainHouseSize.y / 2;
constexpr float kRoomFront = -art::kSkinsRoomSize.y / 2;
constexpr float kGround = 0.24f;  ///< The house's floor.

constexpr Vec2 kPanelSize{690, 400};
// Panels are 400 high and placed by their centre: at 226 one covers 26 to 426 above the bottom
// edge, and at -260 its top is at -60, wholly out of sight.
constexpr float kPanelShown = 226;
constexpr float kPanelHidden = -260;
// The tabs are 96 high, so at this height they start at 436, which is 10 above a panel that is
// shown.
constexpr float kOverPanel = 484;

/// A decoration of the room that the shop sells, where it stands and how its camera frames it.
struct Decoration {
    // Also the name of the object in the room and the name SkinPicture looks for, so changing it
    // in one place breaks the match.
    const char* name;
    // Passed on as the key of the decoration's progress, separate from its name.
    const char* key;
    // A function rather than a model, so the table can be constexpr and a model is made only when
    // it is needed.
    ModelRef (*model)();
    Vec3 at;
    float yaw;
};
constexpr Decoration kDecorations[] = {
    {"Dress Room", "SkinDressRoom", art::DressRoom, {-3.2f, 0, 4.1f}, 0},
    {"Beauty Table", "SkinBeautyTable", art::BeautyTable, {4.6f, 0, -2.2f}, 70},
    {"Piano", "SkinPiano", art::Piano, {3.1f, 0, 4.2f}, 0},
    {"Table", "SkinTable", art::TeaTable, {-4.4f, 0, -2.0f}, 0},
};

// Keeps one picture for each look. The entry is inserted empty, and `added` is true only for a new
// one, so the drawing happens on the first request and later calls return the same sprite.
Sprite HeroPicture(art::HeroLook look) {
    static std::map<art::HeroLook, Sprite> pictures;
    auto [picture, added] = pictures.try_emplace(look);
    if (added) picture->second = art::sprites::ModelIcon([look] { return art::HeroModel(look); }, {.yaw = 200});
    return picture->second;
}

Sprite HorsePicture(art::HorseCoat coat) {
    static std::map<art::HorseCoat, Sprite> pictures;
    auto [picture, added] = pictures.try_emplace(coat);
    if (added) picture->second = art::sprites::ModelIcon([coat] { return art::SaddledHorse(coat); }, {.yaw = 120});
    return picture->second;
}

// The cache is keyed by the function's address, which identifies a decoration without its name.
Sprite DecorationPicture(ModelRef (*model)()) {
    static std::map<ModelRef (*)(), Sprite> pictures;
    auto [picture, added] = pictures.try_emplace(model);
    if (added) picture->second = art::sprites::ModelIcon(model, {.yaw = 200});
    return picture->second;
}

// An unknown look falls back to the Rancher instead of throwing, so that its card still gets a
// picture.
art::HeroLook LookOf(const BaseSkinData& skin) {
    return ParseEnum<art::HeroLook>(skin.Look).value_or(art::HeroLook::Rancher);
}

// An empty object that only marks a place and a direction: somewhere to walk to, arrive at or aim
// a camera at. A yaw of 0 faces positive z, into the house, and 180 faces out.
GameObject& Spot(GameObject& parent, std::string name, Vec3 at, float yaw) {
    return parent.AddChild(std::move(name), at, Yaw(yaw));
}

/// The shop's panels cover the lower part of the screen, so each shot looks below what it shows, which stands higher.
VirtualCamera& AddShot(GameObject& parent, std::string name, GameObject& aim, Vec3 offset, float below = 1.2f) {
    GameObject& eye = parent.AddChild(std::move(name));
    // Aiming lower makes the subject appear higher in the frame. The priority of 7 beats the 6 of
    // the room's general camera, so an active shot takes over from it and blends for 0.6.
    return eye.Add<VirtualCamera>({.follow = aim,
                                   .followOffset = offset,
                                   .aimOffset = {0, -below, 0},
                                   .fieldOfView = 30,
                                   .blendIn = 0.6f,
                                   .blendOut = 0.6f,
                                   .priority = 7});
}

// The shop's screen

struct Screen {
    SkinsUIController::Setup setup;
};

// Starts the panel at its hidden height and returns both heights, so that whoever slides it needs
// no knowledge of the layout. The cards go into the grid, five to a row.
SkinPanelInfo AddPanel(GameObject& page, const char* name) {
    CanvasGroup& group = ui::FadingGroup(page, UiPlace::At(anchor::kBottom, {0, kPanelHidden}, kPanelSize));
    group.Object().SetName(name);
    ui::WoodPanel(group, UiPlace::Fill());
    Layout& grid = ui::Grid(group, 5, {8, 10}, UiPlace::Fill(22));
    return {.Canvas = group, .YHide = kPanelHidden, .YShow = kPanelShown, .ItemsParent = grid.Object()};
}

/// A card: its picture, name and price, and the marks of an offer.
SkinCard AddCard(GameObject& self, Sprite preview) {
    // The button fills the card and its image is the card's face, so the pictures and texts below
    // are children of what is clicked.
    Button& click = ui::IconButton(self, art::sprites::Card(), UiPlace::Fill());
    Image& face = click.Object().Get<Image>();
    Image& picture = ui::Picture(face, std::move(preview), UiPlace::At(anchor::kTop, {0, -62}, {104, 104}));
    Text& name = ui::Label(face, "", ui::kBody.Sized(19), UiPlace::At(anchor::kBottom, {0, 44}, {118, 26}));
    const ui::IconAndText cost = ui::Amount(face, GoodIcon(art::Good::GoldenNugget), "0", ui::kOutlined.Sized(22),
                                            UiPlace::At(anchor::kBottom, {0, 16}, {110, 30}));
    Image& video = ui::Icon(face, art::sprites::Video(), UiPlace::At(anchor::kTopRight, {-18, -18}, {40, 40}));
    Image& ticket = ui::Icon(face, art::sprites::Ticket(), UiPlace::At(anchor::kTopRight, {-18, -18}, {44, 44}));
    // Both marks stand in the same corner and start hidden; at most one should be shown at a time.
    video.Object().SetActive(false);
    ticket.Object().SetActive(false);
    // Besides the widgets, this gives the two faces that the card changes between, for an active
    // and a locked skin.
    return {.cost = cost.text,
            .name = name,
            .preview = picture,
            .button = face,
            .active = art::sprites::Card(),
            .locked = art::sprites::ParchmentPanel(),
            .rvFrame = video,
            .ticketFrame = ticket.Object(),
            .click = click};
}

// Fills in everything of the setup that can be seen on the screen. The lists of unlocks and prices
// are left for the caller, which must add them before using it.
Screen BuildScreen(GameObject& self, const std::vector<HouseVisualSkinInfo>& visuals) {
    Screen built;
    Canvas& canvas = ui::Screen(self, "Skins shop", ui::order::kWindow);
    // On the canvas itself, so that its transparency applies to the whole shop at once.
    CanvasGroup& root = canvas.Object().Add<CanvasGroup>({});
    GameObject& page = canvas.Object();

    SkinsUIController::Setup& setup = built.setup;
    setup.canvasGroup = root;
    setup.playerSkinsPanel = AddPanel(page, "Outfits");
    setup.horseSkinsPanel = AddPanel(page, "Coats");
    setup.houseSkinsPanel = AddPanel(page, "Decorations");
    setup.dioramasSkinsPanel = AddPanel(page, "Packs");

    // The tabs, under the panels.
    Layout& tabs = ui::Row(page, 14, UiPlace::At(anchor::kBottom, {-150, kOverPanel}, {400, 96}));
    // Static, so the pictures of the tabs are drawn on the first build only.
    static const Sprite heroTab =
        art::sprites::ModelIcon([] { return art::HeroModel(art::HeroLook::Cowboy); }, {.yaw = 200});
    static const Sprite horseTab =
        art::sprites::ModelIcon([] { return art::SaddledHorse(art::HorseCoat::Dallas); }, {.yaw = 120});
    static const Sprite houseTab = art::sprites::ModelIcon(art::Piano, {.yaw = 200});
    static const Sprite packTab = art::sprites::Star();
    for (const Sprite& icon : {heroTab, horseTab, houseTab}) {
        // The tabs are added in the order of the panels above: outfits, coats, decorations and,
        // after the loop, packs.
        setup.tabs.emplace_back(ui::RoundButton(tabs, icon, UiPlace::Centered(ui::kRoundButtonSize)));
    }
    // Made outside the loop because the setup also needs this button by itself, along with its
    // badge.
    Button& packs = ui::RoundButton(tabs, packTab, UiPlace::Centered(ui::kRoundButtonSize));
    setup.tabs.emplace_back(packs);
    setup.dioramasSkinsButton = packs.Object();
    Image& pin = ui::AlertBadge(packs);
    pin.Object().SetActive(false);
    setup.dioramasSkinsNewPin = pin.Object();

    const ui::ButtonParts exit =
        ui::TextButton(page, "", ui::Hue::Red, UiPlace::At(anchor::kTopLeft, {120, -280}, {200, 80}));
    Localize(exit.text, "skinshop.exit");
    setup.exitButton = exit.button;

    // One action button at a time, over the panel.
    const UiPlace action = UiPlace::At(anchor::kBottom, {205, kOverPanel}, {260, 88});
    // The four buttons share one place, so showing two would put one over the other. This one's
    // label is the price, which is why it is passed on as buyCost.
    const ui::ButtonParts buy = ui::TextButton(page, "0", ui::Hue::Green, action, GoodIcon(art::Good::GoldenNugget));
    const ui::ButtonParts video = ui::TextButton(page, "", ui::Hue::Blue, action, art::sprites::Video());
    Localize(video.text, "skinshop.video");
    const ui::ButtonParts ticket = ui::TextButton(page, "", ui::Hue::Blue, action, art::sprites::Ticket());
    Localize(ticket.text, "skinshop.ticket");
    const ui::ButtonParts view = ui::TextButton(page, "", ui::Hue::Green, action, GoodIcon(art::Good::Badge));
    Localize(view.text, "skinshop.dioramas");
    setup.buyCost = buy.text;
    setup.buyButton = buy.button.Object();
    setup.adBuyButton = video.button.Object();
    setup.ticketBuyButton = ticket.button.Object();
    setup.showDioramaViewButton = view.button.Object();

    // The cards.
    setup.playerItem = [](GameObject& card) { card.Add<SkinItem>(AddCard(card, SkinPicture(card.Name().substr(5)))); };
    // The card's object carries the name of its skin after five leading characters, which
    // substr(5) drops: five characters and then "Piano" give "Piano". A name shorter than five
    // makes substr throw std::out_of_range.
    setup.horseItem = [](GameObject& card) {
        card.Add<HorseSkinItemUI>(AddCard(card, SkinPicture(card.Name().substr(5))));
    };
    setup.houseItem = [](GameObject& card) {
        card.Add<HouseVisualSkinItem>(AddCard(card, SkinPicture(card.Name().substr(5))));
    };
    setup.dioramaItem = [](GameObject& card) {
        SkinCard parts = AddCard(card, SkinPicture(card.Name().substr(5)));
        // Packs show no price here. The text's parent is hidden rather than the text, so that the
        // nugget beside the number goes too.
        parts.cost->Object().Parent()->SetActive(false);
        GameObject& locked = ui::Group(*parts.button, UiPlace::Fill()).Object();
        ui::Icon(locked, art::sprites::Lock(), UiPlace::At(anchor::kTopLeft, {22, -22}, {40, 40}));
        // In exactly the place of the card's name, so the two should not be visible together.
        Text& lockedText = ui::Label(locked, "", ui::kBody.Sized(19), UiPlace::At(anchor::kBottom, {0, 44}, {118, 26}));
        Image& newPin = ui::AlertBadge(*parts.button);
        newPin.Object().SetActive(false);
        card.Add<DioramaSkinItem>(
            {.card = parts, .lockedParent = locked, .newPin = newPin.Object(), .lockedText = lockedText});
    };
    setup.houseVisuals = visuals;
    return built;
}

// The room

struct Room {
    // The pointers are null only until BuildRoom has run; it sets every one of them, and the
    // prefab dereferences them without checking.
    GameObject* root = nullptr;
    GameObject* portal = nullptr;  ///< Its doorway, which the ranch's stands for.
    GameObject* receiver = nullptr;
    GameObject* display = nullptr;
    // Leaving is a short walk from here to exitTarget, both inside the room and facing out.
    GameObject* exitStart = nullptr;
    GameObject* exitTarget = nullptr;
    GameObject* houseCamera = nullptr;
    VirtualCamera* heroCamera = nullptr;
    VirtualCamera* horseCamera = nullptr;
    VirtualCamera* houseVisualCamera = nullptr;
    VirtualCamera* packsCamera = nullptr;
    ParticleEffect* effect = nullptr;
    std::vector<HouseVisualSkinInfo> visuals;
};

// Builds the room and everything in it as children of the ranch's root, not of the house, so it
// stays at its far place wherever the house is put.
Room BuildRoom(GameObject& ranchRoot) {
    Room room;
    GameObject& root = ranchRoot.AddChild("Skins room", kRoom);
    room.root = &root;
    AddStaticModel(root, art::SkinsRoom());
    const Vec2 size = art::kSkinsRoomSize;
    // The outline is 1.2 smaller than the room in both directions, which keeps walkers 0.6 from
    // each wall before the clearance is counted.
    root.Add<NavSurface>({.areas = {RectangleOutline(Vec2(0), size - 1.2f)}, .clearance = 0.3f});

    // These spots are measured from the front wall, where adding to z goes inwards: the portal is
    // 0.2 outside it, the arrival 1.2 inside, and the way out leads from 1.6 to 0.9.
    room.portal = &Spot(root, "Doorway", {0, 0, kRoomFront - 0.2f}, 0);
    room.receiver = &Spot(root, "Way in", {0, 0, kRoomFront + 1.2f}, 0);
    // On the same point as the stand added below, so the hero is shown standing on it, facing the
    // front.
    room.display = &Spot(root, "Display spot", {0, 0, 0.4f}, 180);
    room.exitStart = &Spot(root, "Way out", {0, 0, kRoomFront + 1.6f}, 180);
    room.exitTarget = &Spot(root, "Way out door", {0, 0, kRoomFront + 0.9f}, 180);
    AddStaticModel(root, art::DisplayStand(), {0, 0, 0.4f});

    GameObject& horse = root.AddChild("Horse", {3.3f, 0, 0.8f}, Yaw(215));
    ModelRenderer& horseModel = AddModel(horse, art::SaddledHorse());
    AddHorseSkins(horse, horseModel);
    horse.Add<NavObstacle>({.radius = 0.9f});

    GameObject& aim = Spot(root, "Aim", {0, 1.1f, 0.4f}, 0);
    GameObject& horseAim = Spot(root, "Horse aim", {3.3f, 1.0f, 0.8f}, 0);
    GameObject& wideAim = Spot(root, "Wide aim", {0, 1.2f, 1.6f}, 0);
    GameObject& packsAim = Spot(root, "Packs aim", {1.6f, 1.1f, 1.0f}, 0);
    GameObject& houseEye = root.AddChild("Room camera");
    // No blending: the room is hundreds of units from the ranch, and a blend would sweep the
    // camera across the distance between them.
    houseEye.Add<VirtualCamera>({.follow = wideAim,
                                 .followOffset = OrbitOffset(24, 0, 19),
                                 .fieldOfView = 30,
                                 .blendIn = 0,
                                 .blendOut = 0,
                                 .priority = 6});
    // Off until the hero goes in, since it would otherwise compete with the ranch's own cameras.
    houseEye.SetActive(false);
    room.houseCamera = &houseEye;
    room.heroCamera = &AddShot(root, "Outfit camera", aim, OrbitOffset(10, 0, 13.5f), 1.4f);
    room.horseCamera = &AddShot(root, "Coat camera", horseAim, OrbitOffset(12, 25, 15), 1.6f);
    room.houseVisualCamera = &AddShot(root, "Decorations camera", wideAim, OrbitOffset(24, 0, 22), 2.2f);
    room.packsCamera = &AddShot(root, "Packs camera", packsAim, OrbitOffset(12, 10, 16), 1.6f);

    for (const Decoration& each : kDecorations) {
        GameObject& place = root.AddChild(each.name, each.at, Yaw(each.yaw));
        ModelRenderer& model = AddModel(place, each.model());
        // A decoration starts as a ghost, which shows what can be bought. Its unlockedLook puts
        // back the model's own material by setting an empty one.
        model.SetMaterial(Material::Ghost());
        place.Add<NavObstacle>({.radius = 0.8f});
        auto& visual = place.Add<HouseVisualItem>(
            {.renderer = model, .unlockedLook = [](ModelRenderer& shown) { shown.SetMaterial({}); }});
        // The camera turns with the decoration, but less: the Beauty Table's yaw of 70 gives 70 *
        // 0.3 = 21 degrees, and the others are seen from straight ahead.
        GameObject& cam =
            AddShot(root, std::string(each.name) + " camera", place, OrbitOffset(22, each.yaw * 0.3f, 9), 0.6f)
                .Object();
        // With the same priority as the general shots, it has to be off until its decoration is to
        // be shown.
        cam.SetActive(false);
        room.visuals.push_back({.Name = each.name, .Progress = each.key, .Visuals = {visual}, .Cam = cam});
    }

    // Over the display stand, where the hero is shown in what was bought.
    GameObject& sparkle = root.AddChild("Buy sparkle", {0, 1.2f, 0.4f});
    room.effect = &sparkle.Add<ParticleEffect>(BuildCelebration());
    return room;
}

// The house on the ranch

void SkinsHousePrefab(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    const Vec2 size = art::kMainHouseSize;
    // The cleared area is shifted forwards to take in the porch and the entrance zone. With a
    // depth D and a porch P it runs from D / 2 + 0.5 behind to D / 2 + P + 4.5 in front, and 0.5
    // past each side.
    ranch.Clear(self, size + Vec2(1, art::kMainHousePorch + 5), {0, 0, -(art::kMainHousePorch + 4) / 2});

    GameObject& house = self.AddChild("House");
    AddStaticModel(house, art::MainHouse());
    house.Add<NavObstacle>({.size = size});

    // The doors, hinged at the doorway's sides.
    const float hingeX = art::kSkinsDoorway.x / 2;
    GameObject& left = house.AddChild("Left door", {-hingeX, kGround, kFront - 0.06f});
    AddModel(left, art::MainHouseDoor());
    GameObject& right = house.AddChild("Right door", {hingeX, kGround, kFront - 0.06f});
    // The same model turned by 180 degrees, so that it reaches from its own hinge back towards the
    // middle of the doorway.
    AddModel(right, art::MainHouseDoor(), kZero, 180);
    auto& doors = house.Add<HouseDoorsController>({.left = left, .right = right});

    // Needed before the doorway, whose camera looks through the room's portal.
    Room room = BuildRoom(ranch.Root());

    // The doorway shows the room, drawn from where the main camera stands to it.
    GameObject& doorway = house.AddChild("Doorway", {0, kGround, kFront + 0.02f});
    GameObject& eye = room.root->AddChild("Doorway camera");
    Camera& camera =
        eye.Add<Camera>({.nearPlane = 0.5f, .farPlane = 120, .screenPicture = true, .background = kRoomBackdrop});
    // The camera stands among the room's objects and pairs the two doorways: `portal` is the
    // room's and `otherPortal` the ranch's.
    auto& portalCamera = eye.Add<PortalCamera>({.camera = camera, .portal = *room.portal, .otherPortal = doorway});
    auto& window = doorway.Add<PictureWindow>({.camera = camera, .size = art::kSkinsDoorway, .closed = kRoomBackdrop});
    doorway.Add<PortalRenderer>({.targetCamera = portalCamera, .window = window});

    // The way in: stand still on the zone before the porch.
    const float porchEdge = kFront - art::kMainHousePorch;
    static const Sprite hanger =
        art::sprites::ModelIcon([] { return art::HeroModel(art::HeroLook::Cowboy); }, {.yaw = 200});
    GameObject& entrance = self.AddChild("Entrance");
    core::TriggerFillBar& zone = AddStandStillZone(entrance, {0, 0, porchEdge - 1.7f}, hanger);
    // Going in starts here, facing the house, and ends at inDoorway, 0.35 closer to the wall. The
    // spot for coming back is the same point turned round.
    GameObject& outside = Spot(self, "Before the doors", {0, 0, kFront - 0.9f}, 0);
    GameObject& inDoorway = Spot(self, "In the doorway", {0, 0, kFront - 0.55f}, 0);
    GameObject& back = Spot(self, "Back out", {0, 0, kFront - 0.9f}, 180);
    // Level with the zone but 2.8 to its side, so that the hero does not end up standing on it
    // after he leaves.
    GameObject& away = Spot(self, "Outside", {2.8f, 0, porchEdge - 1.7f}, 180);
    // The zone is the only way into the shop, so the ranch is told that its place has to be
    // reachable.
    ranch.MustBeReachable(zone.Object());

    GameObject& inTeleporter = self.AddChild("Way in");
    auto& enterTeleporter = inTeleporter.Add<PortalTeleporter>({.receiver = *room.receiver, .target = inDoorway});
    // Both teleporters start switched off, so that neither acts before the hero is on his way in
    // or out.
    inTeleporter.SetActive(false);
    GameObject& outTeleporter = room.root->AddChild("Way out");
    auto& exitTeleporter = outTeleporter.Add<PortalTeleporter>({.receiver = back, .target = *room.exitTarget});
    outTeleporter.SetActive(false);

    // Receives the whole way in: the zone that starts it, the spot to walk from, the teleporter,
    // the doors, and the display stand where the hero is put afterwards.
    auto& enter = self.Add<PortalEnterTrigger>({.progressCaller = AddProgressCaller(self, thing, "progressOnEnter"),
                                                .teleporter = enterTeleporter,
                                                .triggerFillBar = zone,
                                                .startTr = outside,
                                                .houseCamera = *room.houseCamera,
                                                .afterTeleportPos = *room.display,
                                                .doorsController = doors});
    // The way back uses the same zone, doors and room camera as the way in and holds a reference
    // to it, so it has to be created second.
    auto& exit = self.Add<ExitTeleportController>({.way = {.teleporter = exitTeleporter,
                                                           .triggerFillBar = zone,
                                                           .startTr = *room.exitStart,
                                                           .houseCamera = *room.houseCamera,
                                                           .afterTeleportPos = away,
                                                           .doorsController = doors},
                                                   .enter = enter});

    // The shop's screen.
    Screen screen = BuildScreen(self, room.visuals);
    // Completes the setup that BuildScreen began. The unlocks come from this ranch's assets, the
    // prices from the tuning shared by all.
    screen.setup.unlockList = &ranch.Assets().Get<core::UnlockListSO>();
    screen.setup.priceList = &Shared<core::Tuning>().Global().Get<core::SkinPriceListSO>();
    self.Add<SkinsUIController>(std::move(screen.setup));
    self.Add<SkinsUIControllerRefSetter>();

    // Added last, because it refers to both ways through the door, the shop's cameras and the
    // effect. The cameras are passed as objects so that they can be switched on and off.
    self.Add<SkinsHouseController>({.portalEnter = enter,
                                    .exitTeleportController = exit,
                                    .playerSkinsCamera = room.heroCamera->Object(),
                                    .horseCamera = room.horseCamera->Object(),
                                    .houseVisualCamera = room.houseVisualCamera->Object(),
                                    .dioramasCamera = room.packsCamera->Object(),
                                    .enterTrigger = entrance,
                                    .renderer = doorway,
                                    .buyEffect = *room.effect,
                                    .progressToShow = thing.Or("showAfter", std::string())});
    self.Add<SkinsHouseControllerRefSetter>();
}

}  // namespace

// Looks through the outfits, the coats, the packs and then the decorations, and the first match
// wins, so a name used in two of them gives the earlier picture.
Sprite SkinPicture(const std::string& name) {
    const SkinCatalogues& catalogues = Shared<SkinCatalogues>();
    if (const BaseSkinData* skin = catalogues.Hero.GetSkinByName(name)) return HeroPicture(LookOf(*skin));
    if (const BaseSkinData* skin = catalogues.Horse.GetSkinByName(name)) {
        // A coat that the art does not know is drawn as Chestnut, so the card is not left blank.
        return HorsePicture(ParseEnum<art::HorseCoat>(skin->Look).value_or(art::HorseCoat::Chestnut));
    }
    // A pack is pictured by the outfit it contains. One without an outfit falls through to the
    // decorations and normally ends with no picture.
    if (const auto* pack = catalogues.Packs.GetSkinByName<DioramaSkinData>(name); pack && pack->PlayerSkin) {
        return HeroPicture(LookOf(*pack->PlayerSkin));
    }
    for (const Decoration& each : kDecorations) {
        if (name == each.name) return DecorationPicture(each.model);
    }
    return {};
}

void AddSkinsHousePrefabs(PrefabCatalogue& prefabs) {
    // Content refers to the house by this key. Registering another prefab under the same key later
    // would replace it.
    prefabs["SkinsHouse"] = SkinsHousePrefab;
}

}  // namespace scenes
