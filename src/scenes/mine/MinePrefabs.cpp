/*
 * Builds the mine and its ore piles out of content nodes, and equips the player to mine. Mine
 * makes the mouth and the ground ore first, then the walls that refer to that ore, then the cart,
 * whose rails and pile list are worked out from walls and piles that already stand, and hands the
 * walls to their manager after that. The ground ore, the harvest list and the tunnel trigger serve
 * several components, so each is made once and passed along. Content that cannot work, such as a
 * wall without pieces or a cart without a pile for its ore, ends in Fail.
 */
#include "scenes/mine/MinePrefabs.h"

#include <map>

#include <fmt/format.h>

#include "art/goods/Goods.h"
#include "art/mine/MineModels.h"
#include "art/sounds/SoundClips.h"
#include "core/Layers.h"
#include "core/tuning/DiggingSettings.h"
#include "core/tuning/UnitSettings.h"
#include "economy/mine/GroundOre.h"
#include "economy/mine/MineScenery.h"
#include "economy/mine/MineWalls.h"
#include "economy/mine/Miners.h"
#include "economy/mine/OreCart.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "level/carrying/BackpackItem.h"
#include "level/carrying/HarvestListSO.h"
#include "scenes/hud/Icons.h"
#include "scenes/level/Items.h"
#include "scenes/level/Piles.h"
#include "scenes/level/ProgressCallers.h"
#include "scenes/level/Purchases.h"
#include "scenes/player/PlayerPrefabs.h"

namespace scenes {
namespace {

using economy::MinableWall;

// The spacing of the lumps along x, from which the width of a wall's trigger and obstacle follows
// too: three pieces make 5.25.
constexpr float kPieceWidth = 1.75f;
/// How far in front of a wall a miner stands to swing at it.
constexpr float kReach = 2.4f;
constexpr float kTorchHeight = 2.3f;

// One burst, with no rate and no loop, since AddWall hands it over as the effect of a single hit.
ParticleEffect::Setup Chips() {
    return {.emitters = {{.colors = {art::kMineRock, art::kMineRockLight, art::kMineRockDark},
                          .burst = 10,
                          .cone = {10, 55},
                          .speed = {2.5f, 4.5f},
                          .gravity = 12,
                          .size = {0.12f, 0.26f},
                          .fades = false}}};
}

// Two emitters in one effect: broad, slow puffs spread over an area, and smaller chunks thrown out
// in a cone and pulled down by gravity.
ParticleEffect::Setup RockDust() {
    return {.emitters = {{.colors = {art::kMineRockLight, art::kSandLight},
                          .burst = 16,
                          .area = {1.2f, 0.4f, 1.2f},
                          .speed = {0.6f, 1.6f},
                          .size = {0.5f, 1.1f}},
                         {.colors = {art::kMineRock, art::kMineRockDark},
                          .burst = 12,
                          .cone = {20, 70},
                          .speed = {3, 5},
                          .gravity = 12,
                          .size = {0.18f, 0.34f},
                          .fades = false}}};
}

// Has a steady rate and loops, unlike the bursts above, because a flame has to go on burning once
// it is lit.
ParticleEffect::Setup TorchFire() {
    return {.emitters = {{.shape = ParticleShape::Sparkle,
                          .colors = {art::kGold, art::kOrange},
                          .rate = 6,
                          .area = {0.08f, 0.05f, 0.08f},
                          .speed = {0.3f, 0.7f},
                          .size = {0.12f, 0.22f}}},
            .loops = true};
}

// Everything but copper gets the iron colour, so a further kind of ore would look like iron until
// it has a case here.
Color MetalOf(ResourceType ore) {
    return ore == ResourceType::CopperOre ? art::kCopperOre : art::kIronOre;
}

/// The lumps of a wall side by side along x, each with its model as its first child.
std::vector<Handle<economy::RockPiece>> AddPieces(GameObject& wall, int count, ResourceType look, bool vein) {
    // Held by reference because each piece keeps a pointer to it; a local copy would leave that
    // pointer dangling after the return.
    const auto& settings = Shared<Tuning>().Global().Get<RockSettingsSO>();
    std::vector<Handle<economy::RockPiece>> pieces;
    for (int n = 0; n < count; ++n) {
        // Centres the row on the wall's origin: three pieces stand at -1.75, 0 and 1.75, two at
        // -0.875 and 0.875.
        const float x = (float(n) - float(count - 1) / 2) * kPieceWidth;
        GameObject& piece = wall.AddChild(fmt::format("Piece {}", n + 1), {x, 0, 0});
        // The look goes round through three variants for a vein and four for a rock wall, so the
        // fifth lump of a rock wall repeats the first.
        AddModel(piece, vein ? art::VeinPiece(MetalOf(look), n % 3) : art::RockWallPiece(MetalOf(look), n % 4));
        pieces.emplace_back(piece.Add<economy::RockPiece>({.settings = &settings}));
    }
    return pieces;
}

/// The volume in front of a wall in which miners stand, and what keeps them out of it.
void AddWallBody(GameObject& wall, int count, bool blocksTheWay) {
    const float width = float(count) * kPieceWidth;
    // The box runs from z -2.8 to -0.4 in the wall's space and from the floor to a height of 2, so
    // both Stand points that AddWall sets, at -1.9 and -1.7, lie inside it.
    wall.Add<Collider>({.shape = Shape::Box({width, 2, kReach}, {0, 1, -kReach / 2 - 0.4f}),
                        .mask = MaskOf(layer::kPlayer, layer::kWorker)});
    // A wall across the gallery reaches into the rock on both sides, and a vein back into the rock behind it, so that
    // no gap is left beside or behind either.
    if (blocksTheWay) {
        // Reaches 0.6 past the lumps at either end. Half of the 1.3 is the 0.65 that kWallFace
        // repeats for the rails, so the two must change together.
        wall.AddChild("Rock").Add<NavObstacle>({.size = {width + 1.2f, 1.3f}});
    } else {
        // Shifted back by 1.05, the obstacle runs from z -0.65 to 2.75, which puts its front face
        // where a rock wall has its own.
        wall.AddChild("Rock").Add<NavObstacle>({.size = {width, 3.4f}, .center = {0, 1.05f}});
    }
}

// The presence of drops decides the kind: with it the wall becomes an OreVein, without it a
// RockHolder. Only the rock wall claims a save id, gets health and amounts for its pieces, and
// hands over its obstacle.
MinableWall& AddWall(GameObject& mine, const ContentNode& entry, Ranch& ranch, economy::GroundOre& ground,
                     const ContentNode& thing) {
    const Vec3 at = entry["at"].As<Vec3>();
    const int count = entry.Or("pieces", 3);
    // The default is three, so this fails only on a number that the entry itself gives. Below one
    // there would be no rock to hit.
    if (count < 1) entry["pieces"].Fail("expected at least one piece");
    GameObject& wall = mine.AddChild(entry.Or("id", std::string("Vein")), at);
    // What both kinds have in common, made once before the branch. Each branch copies it and fills
    // in the rest, so the effects and the sound are not set up twice.
    const MinableWall::Setup parts{
        .ground = ground,
        .onHit = AddEffect(wall, Chips()),
        .onKill = AddEffect(wall, RockDust()),
        .onKillSound = wall.Add<AudioSource>({.clip = art::sounds::RockBreak(), .volume = 0.7f})};
    if (const std::optional<ContentNode> drops = entry.Find("drops")) {
        std::vector<economy::OreVein::Drop> list;
        for (const auto& [ore, amount] : drops->Entries()) {
            list.push_back({.item = ore.As<ResourceType>(), .amount = amount.As<IntRange>()});
        }
        // Has to come before list.front(), which is undefined on an empty list. That first ore
        // colours the whole vein, whatever else it drops.
        if (list.empty()) drops->Fail("expected at least one kind of ore");
        wall.AddChild("Stand", {0, 0, -1.9f});
        MinableWall::Setup setup = parts;
        // Reads the first ore, so it must stay ahead of the move of the list below.
        setup.rocks = AddPieces(wall, count, list.front().item, true);
        AddWallBody(wall, count, false);
        return wall.Add<economy::OreVein>({.wall = std::move(setup), .drops = std::move(list)});
    }
    const auto ore = entry["ore"].As<ResourceType>();
    wall.AddChild("Stand", {0, 0, -1.7f});
    MinableWall::Setup setup = parts;
    setup.rocks = AddPieces(wall, count, ore, false);
    // One number for each piece, as with the healths below: three pieces at the default amount of
    // 3 add up to 9. A vein leaves the amounts unset.
    setup.amounts.assign(count, entry.Or("amount", 3));
    AddWallBody(wall, count, true);
    // The obstacle is looked up by the name that AddWallBody gives it, so that call must come
    // first. The id is read without a fallback here, while a vein may go without one.
    return wall.Add<economy::RockHolder>(
        {.wall = std::move(setup),
         .saveId = ranch.ClaimSaveId(thing, "rock wall", entry["id"].As<std::string>()),
         .item = ore,
         .healths = std::vector<float>(count, entry.Or("health", 100.f)),
         .obstacle = wall.Child("Rock").Get<NavObstacle>()});
}

// halfWidth is half the gallery, so at the default width of 7 the two torches hang at x -3.5 and
// 3.5, and the trigger fills the whole way between them.
void AddTorches(GameObject& mine, const ContentNode& row, float halfWidth) {
    const float z = row["at"].As<float>();
    GameObject& torches = mine.AddChild(row["id"].As<std::string>(), {0, 0, z});
    std::vector<Handle<GameObject>> flames;
    for (const float side : {-1.f, 1.f}) {
        // On the posts' inner faces, turned to the gallery.
        ModelRenderer& torch = AddModel(torches, art::Torch(), {side * halfWidth, kTorchHeight, 0}, side * 90);
        // The torch model must have a part of this name. The fire is added to the part itself, not
        // to the torch, and the same part goes to the activator.
        GameObject& flame = torch.Part("Flame");
        AddEffect(flame, TorchFire(), kUp * 0.2f);
        flames.emplace_back(flame);
    }
    // Masked to the player alone, so a hired worker walking through lights nothing.
    Collider& trigger = torches.Add<Collider>(
        {.shape = Shape::Box({2 * halfWidth, 2, 1.6f}, {0, 1, 0}), .mask = MaskOf(layer::kPlayer)});
    torches.Add<economy::TorchActivator>(
        {.saveId = row["id"].As<std::string>(),
         .trigger = trigger,
         .flames = std::move(flames),
         .lighting = torches.Add<AudioSource>({.clip = art::sounds::TorchLit(), .volume = 0.6f})});
}

// Both the length of a rail and the step from one to the next.
constexpr float kRailSize = 2;
/// From a rock wall's middle to its face, along the track.
constexpr float kWallFace = 0.65f;

/// The cart's track from the mouth, where it unloads by the piles, up the gallery: each piece beyond a rock wall is
/// laid once the wall is gone.
economy::RailsBuilder& AddRails(GameObject& mine, const ContentNode& thing,
                                const std::vector<Handle<MinableWall>>& walls) {
    // Start and end along z in the mine's space. The default is 38 long and gives 19 rails.
    const Vec2 span = thing.Or("track", Vec2(-5, 33));
    GameObject& track = mine.AddChild("Rails", {0, 0, span.x});
    std::vector<economy::RailsBuilder::Piece> pieces;
    // z is the middle of a rail, measured from the start of the track. The 0.01 absorbs rounding,
    // so that a track of an exact number of rails keeps its last one. A remainder shorter than a
    // rail stays bare: a length of 39 gives 19 rails, just as 38 does.
    for (float z = kRailSize / 2; z + kRailSize / 2 <= span.y - span.x + 0.01f; z += kRailSize) {
        GameObject& rail = track.AddChild("Rail", {0, 0, z});
        AddModel(rail, art::RailPiece());
        // Stays empty when no rock wall stands in the way of this rail.
        Handle<MinableWall> openedBy;
        for (const Handle<MinableWall>& wall : walls) {
            // Veins are passed over: they never go, so a rail that waited for one would never be
            // laid.
            const bool isRock = dynamic_cast<economy::RockHolder*>(wall.Get()) != nullptr;
            // Compares the rail's far end with the wall's face, both in the mine's space, hence
            // the span.x. With a track from -5 and a wall at 10 the face is at 9.35: the rail from
            // 7 to 9 does not wait, the one from 9 to 11 does. A later match replaces an earlier
            // one, so a rail beyond several walls waits for the last of them in the list.
            if (isRock && span.x + z + kRailSize / 2 > wall->Object().LocalPosition().z - kWallFace) openedBy = wall;
        }
        pieces.push_back({.rail = rail, .openedBy = openedBy});
    }
    if (pieces.empty()) thing["track"].Fail("expected a track at least one rail long");
    return track.Add<economy::RailsBuilder>(
        {.pieces = std::move(pieces),
         .railSize = kRailSize,
         .laying = track.Add<AudioSource>({.clip = art::sounds::RailLaid(), .volume = 0.6f})});
}

void AddCart(GameObject& mine, const ContentNode& thing, Ranch& ranch, const std::vector<Handle<MinableWall>>& walls,
             economy::TunnelTrigger& tunnel) {
    const auto& settings = ranch.Assets().Get<CartSettingsSO>();
    economy::RailsBuilder& rails = AddRails(mine, thing, walls);
    // A child of the rails, so its position counts from the start of the track and not from the
    // mine's mouth.
    GameObject& cart = rails.Object().AddChild("Cart");
    ModelRenderer& body = AddModel(cart, art::MineCart());
    level::BackpackController& load =
        AddStack(cart, body.Part("Load"), kZero, {.saveId = ranch.ClaimSaveId(thing, "load", "ore cart")});
    // Each kind it takes has its own pile by the mouth.
    std::vector<Handle<level::Warehouse>> piles;
    GameObject& stock = ranch.Thing(thing["piles"]);
    // Fills the list in the order of the settings' resource types. Where two piles hold the same
    // ore, the last one found is taken.
    for (const ResourceType ore : settings.ResourceTypes) {
        level::Warehouse* found = nullptr;
        for (level::Warehouse* pile : stock.FindAllInChildren<level::Warehouse>()) {
            if (pile->Type() == ore) found = pile;
        }
        // Keeps null out of the list, which needs one pile for each resource type.
        if (!found) thing["piles"].Fail(fmt::format("expected a pile for the cart's {}", NameOf(ore)));
        piles.emplace_back(found);
    }
    mine.Add<economy::CartController>(
        {.cart = cart,
         .trigger = tunnel,
         .rails = rails,
         .backpack = load,
         .settings = &settings,
         .piles = std::move(piles),
         .rolling = cart.Add<AudioSource>({.clip = art::sounds::CartRolling(), .volume = 0.5f, .loop = true})});
}

// The box starts 0.6 inside the mouth and runs on for depth: the default of 34 covers z 0.6 to
// 34.6. The trigger is returned because the cart's controller needs it as well as the camera.
economy::TunnelTrigger& AddTunnel(GameObject& mine, float depth) {
    GameObject& tunnel = mine.AddChild("Tunnel");
    tunnel.Add<Collider>(
        {.shape = Shape::Box({34, 3, depth}, {0, 1.5f, 0.6f + depth / 2}), .mask = MaskOf(layer::kPlayer)});
    auto& trigger = tunnel.Add<economy::TunnelTrigger>();
    // Nearer and steeper than the ranch's, so that the gallery's sides do not hide him.
    auto& camera = tunnel.AddChild("Camera").Add<VirtualCamera>({.followOffset = OrbitOffset(58, -18, 27),
                                                                 .aimOffset = {0, 0, 1.2f},
                                                                 .damping = 0.15f,
                                                                 .blendIn = 0.8f,
                                                                 .priority = 1});
    mine.Add<economy::TunnelCamera>({.camera = camera, .trigger = trigger});
    return trigger;
}

void Mine(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    // The barrier, the purchase plate and the torches are all placed by this width. At 7 the
    // barrier is 8 wide, the plate stands at x 5.9 and the torches at 3.5 on either side.
    const float inside = thing.Or("gallery", 7.f);
    AddStaticModel(self, art::MinePortal());
    for (const ContentNode& z : thing.Items("frames")) AddStaticModel(self, art::GalleryFrame(), {0, 0, z.As<float>()});

    // The planks across the mouth, and the way in that they bar.
    GameObject& boards = self.AddChild("Boards", {0, 0, 0.25f});
    AddModel(boards, art::MineBoards());
    auto& barrier = boards.AddChild("Barrier").Add<NavObstacle>({.size = {inside + 1, 0.6f}});
    auto& entrance =
        boards.Add<economy::MineEntrance>({.openedBy = thing["key"].As<std::string>(), .obstacle = barrier});
    level::UpgradeModule& module =
        AddPurchase(self, thing, ranch, {.icon = GoodIcon(art::Good::Pickaxe), .plateAt = {inside / 2 + 2.4f, 0, -3}});
    // The entrance is told of the purchase here at the moment of upgrading, besides the key it was
    // given above. The lambda holds a reference, so the entrance must outlive the subscription.
    module.OnUpgraded.Subscribe(&entrance, [&entrance] { entrance.Hide(false); });
    ranch.Clear(self, {inside + 4, 4}, {0, 0, -1.5f});

    // What the walls break out lies on the floor until someone picks it up; the hired miner goes by the same list.
    std::map<ResourceType, Prefab> ores;
    const std::string progressOnOre = thing.Or("progressOnOre", "");
    // One list for the ground and for all its item prefabs; the lambda below copies the pointer,
    // not the list.
    auto harvest = std::make_shared<level::HarvestListSO>();
    // The lambda owns a copy of the map and fills it as ores turn up, which is why it is mutable;
    // the local map stays empty. The return type is spelled out because deduction would drop the
    // reference.
    auto& ground = self.AddChild("Ore").Add<economy::GroundOre>(
        {.makeItem = [ores, harvest, progressOnOre](ResourceType type, Vec3 at) mutable -> level::BackpackItem& {
             Prefab& item = ores[type];
             if (!item) {
                 // Made the first time an ore is needed and reused after that. Workers are let in
                 // because the hired miner gathers the same lumps as the player.
                 item = GroundItemPrefab(
                     type, {.onlyPlayerCanTake = false, .layers = MaskOf(layer::kWorker), .harvestList = harvest},
                     progressOnOre);
             }
             return level::MakeItem(item, at);
         },
         .harvest = harvest,
         .restHeight = ItemExtent(ResourceType::CopperOre).y / 2,
         .clearance = kHeroClearance});
    if (!progressOnOre.empty()) self.Add<level::SimpleProgressCaller>({.progress = progressOnOre});

    std::vector<Handle<MinableWall>> walls;
    // Once set it stays set: rock, rock, vein, vein passes, while vein, rock stops at the second
    // entry.
    bool veinSeen = false;
    for (const ContentNode& entry : thing.Items("walls")) {
        // The same test by which AddWall chooses the kind, so the two must agree.
        const bool vein = entry.Has("drops");
        // A vein never runs out, so a rock wall after it would never be the one to mine.
        if (veinSeen && !vein) entry.Fail("a rock wall must come before every vein");
        veinSeen |= vein;
        walls.emplace_back(AddWall(self, entry, ranch, ground, thing));
    }
    if (walls.empty()) thing["walls"].Fail("expected at least one wall");
    // Must run before the walls are moved away below, since the rails are matched against them.
    // The tunnel is an argument and so is built before the cart. A mine without piles gets
    // neither, and so no tunnel camera.
    if (thing.Has("piles")) AddCart(self, thing, ranch, walls, AddTunnel(self, thing.Or("depth", 34.f)));
    self.Add<economy::WallsManager>(std::move(walls));
    for (const ContentNode& row : thing.Items("torches")) AddTorches(self, row, inside / 2);
}

// The piles, their zones and the pallets hang under built, which the purchase shows on unlocking.
// The walk points and the cleared ground belong to self instead.
void OrePiles(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    GameObject& built = self.AddChild("Built");
    AddPurchase(self, thing, ranch,
                {.icon = ResourceIcon(ResourceType::CopperOre), .plateAt = {0, 0, -2.6f}, .showOnUnlock = {built}});
    for (const ContentNode& entry : thing.Items("piles")) {
        const auto ore = entry["ore"].As<ResourceType>();
        const Vec3 at = entry["at"].As<Vec3>();
        // Shares its spot with the drop zone, 1.9 in front of the pile at x -1.1, and the take
        // zone mirrors it at x 1.1. The pallet reaches only 0.8 forward, so the middles of both
        // zones lie clear of it.
        GameObject& point = ranch.AddWalkPoint(self, fmt::format("{} drop", NameOf(ore)), at + Vec3(-1.1f, 0, -1.9f));
        // The save id comes from the ore's name, so two piles of one ore in the same thing would
        // ask for the same id. AddCart finds a pile by its type, not by this id.
        level::Warehouse& pile =
            AddPile(built, at,
                    {.type = ore,
                     .id = ranch.ClaimSaveId(thing, "pile", fmt::format("MineStock {}", NameOf(ore))),
                     .capacity = entry.Or("capacity", 40),
                     .point = point});
        AddDropZone(built, at + Vec3(-1.1f, 0, -1.9f), pile);
        AddTakeZone(built, at + Vec3(1.1f, 0, -1.9f), pile);
        AddPileReports(pile, point, entry);
        built.AddChild("Pallet", at).Add<NavObstacle>({.size = {2.2f, 1.6f}});
        ranch.Clear(self, {5, 5}, at + Vec3(0, 0, -1));
    }
}

}  // namespace

void AddMinePrefabs(PrefabCatalogue& prefabs) {
    prefabs["Mine"] = Mine;
    prefabs["OrePiles"] = OrePiles;
}

// The figure must have a child named Pickaxe.
void AddPlayerMiner(GameObject& player, Animator& figure) {
    GameObject& warning = AddMaxLabel(player, kUp * 3.1f);
    const auto& settings = Shared<Tuning>().Global().Get<PlayerSettingsSO>();
    // The arguments are made first, so the warning view is on the player before the miner that
    // refers to it. The miner knows only the view, and the view the label.
    player.Add<economy::PlayerMiner>(
        {.miner = {.animator = figure, .pickaxe = figure.Object().Child("Pickaxe")},
         .settings = &settings,
         .fullBackpackWarning = player.Add<economy::FullBackpackWarningView>({.shown = warning}),
         .capacityUpgrade = "Upgrade Capacity"});
}

}  // namespace scenes
