/*
 * Builds a factory from its content entry: the purchase, the hall, a pile for the input and one
 * for the output with their zones, and the converter between them. Goods come in at the drop zone,
 * wait on the input pile, pass through the converter and end on the output pile by the take zone.
 * The purchase is made first, because it takes charge of showing the built part and later lends
 * the converter its plate and, where the entry names none, its settings. The piles and the hall
 * have to exist before the converter, which is given references to them.
 */
#include "art/buildings/Buildings.h"
#include "art/farming/Farming.h"
#include "core/tuning/ProductionSettings.h"
#include "economy/factories/BaseConverter.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/render/ModelRenderer.h"
#include "level/visuals/ScaleAndRotate.h"
#include "scenes/farming/FarmingPrefabs.h"
#include "scenes/hud/Icons.h"
#include "scenes/hud/WorldBars.h"
#include "scenes/level/Effects.h"
#include "scenes/level/Emblems.h"
#include "scenes/level/Items.h"
#include "scenes/level/Piles.h"
#include "scenes/level/ProgressCallers.h"
#include "scenes/level/Purchases.h"

namespace scenes {
namespace {

// The front faces negative z. A pile's front edge lies at -2.9 - 1.3 / 2 = -3.55, so the middle of
// its zone at -4.8 is 1.25 clear of it.
constexpr Vec3 kInputPile{-1.7f, 0, -2.9f};
constexpr Vec3 kDropZone{-1.7f, 0, -4.8f};
constexpr Vec3 kOutputPile{2.9f, 0, -2.9f};
constexpr Vec3 kTakeZone{2.9f, 0, -4.8f};
constexpr Vec2 kPileSize{1.9f, 1.3f};
/// Fewer of anything wider fit on a pallet.
constexpr float kBulkyWidth = 0.85f;

void AddObstacle(GameObject& parent, Vec3 position, Vec2 size) {
    parent.AddChild("Obstacle", position).Add<NavObstacle>({.size = size});
}

/// `side` is "input" or "output".
level::Warehouse& AddSide(GameObject& built, const std::string& side, Vec3 pileAt, Vec3 zoneAt,
                          const ContentNode& thing, Ranch& ranch) {
    // Hangs on the parent and not on the built part, so hiding the latter leaves the point alone.
    // The pile and its reports both need it, so it is made first.
    GameObject& point = ranch.AddWalkPoint(*built.Parent(), side, zoneAt);
    const auto type = thing[side].As<ResourceType>();
    // A bulky thing lies 2 to a layer, anything else 3 * 2 = 6, so the four visible layers show 8
    // or 24.
    const bool isBulky = ItemExtent(type).x > kBulkyWidth;
    level::Warehouse& pile =
        AddPile(built, pileAt,
                {.type = type,
                 .id = ranch.ClaimSaveId(thing, "pile", thing["key"].As<std::string>() + " " + side),
                 .columns = isBulky ? 2 : 3,
                 .rows = isBulky ? 1 : 2,
                 .visibleLayers = 4,
                 .hasMaxSign = side == "input",
                 .point = point});
    if (const std::optional<ContentNode> reports = thing.Find(side + "Reports")) AddPileReports(pile, point, *reports);
    return pile;
}

/// The piles, the intake between them and the hall's wall behind make one front: the nooks between them would look
/// like ways in and hold nobody.
void AddFrontObstacle(GameObject& built) {
    // From -1.7 - 0.95 = -2.65 to 2.9 + 0.95 = 3.85: one block 6.5 wide around x = 0.6, reaching
    // from the piles' front edge back to the wall.
    const float left = kInputPile.x - kPileSize.x / 2, right = kOutputPile.x + kPileSize.x / 2;
    const float front = kInputPile.z - kPileSize.y / 2, wall = -art::kFactorySize.y / 2;
    AddObstacle(built, {(left + right) / 2, 0, (front + wall) / 2}, {right - left, wall - front});
}

GameObject& AddFullMarker(GameObject& built) {
    GameObject& marker = AddMaxLabel(built, kOutputPile + kUp * 2.f);
    // Pulses in size without turning; the converter gets the marker as its `max`.
    marker.Add<level::ScaleAndRotate>({.useRotation = false, .targetScale = Vec3(1.25f), .scaleDuration = 2});
    return marker;
}

/// What wobbles on the belt while the factory works.
GameObject& AddBatch(ModelRenderer& hall, ResourceType product) {
    // The parts' positions are in world space, so their middle is converted to the hall's own
    // before the child is placed. This holds wherever the factory stands and however it is turned.
    const Vec3 middle = (hall.Part("BeltStart").Position() + hall.Part("BeltEnd").Position()) / 2.f;
    GameObject& batch = hall.Object().AddChild("On the belt", hall.Object().ToLocal(middle));
    AddModel(batch, ResourceModel(product)).Object().SetName("Batch");
    return batch;
}

}  // namespace

void Factory(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    const auto product = thing["output"].As<ResourceType>();
    GameObject& built = self.AddChild("Built");
    level::UpgradeModule& module = AddPurchase(
        self, thing, ranch, {.icon = ResourceIcon(product), .plateAt = {0.6f, 0, -5.2f}, .showOnUnlock = {built}});

    const art::Emblem emblem{.model = ResourceModel(product), .pitch = 50};
    ModelRenderer& hall = AddStaticModel(built, art::Factory(thing.Or("roof", art::kPieRoof), emblem));
    KeepEmblemInSight(hall);
    // Moved by 0.6 and widened by 1.2, the block keeps the hall's left edge and reaches 1.2
    // further on the right.
    AddObstacle(built, {0.6f, 0, 0}, art::kFactorySize + Vec2(1.2f, 0));
    AddFrontObstacle(built);
    AddBoostEffect(built);
    // Covers x from -3.4 to 4.6 and z from -6.5 to 2.1, which takes in the piles, both zones and
    // the purchase plate at -5.2.
    ranch.Clear(self, {8, 8.6f}, {0.6f, 0, -2.2f});

    level::Warehouse& input = AddSide(built, "input", kInputPile, kDropZone, thing, ranch);
    level::Warehouse& output = AddSide(built, "output", kOutputPile, kTakeZone, thing, ranch);
    AddDropZone(built, kDropZone, input);
    AddTakeZone(built, kTakeZone, output);
    // Without a `settings` key the purchase's progress name picks the settings. The part names
    // here and in AddBatch have to match those in the hall's model.
    built.Add<economy::BaseConverter>(
        {.index = thing["index"].As<std::string>(),
         .settings = &ranch.Assets().Get<FactorySettingsSO>(thing.Or("settings", module.Progress())),
         .xpType = thing.Or("boost", XpRewardType::None),
         .input = input,
         .output = output,
         .cook = hall.Part("Intake"),
         .outputPoint = hall.Part("BeltEnd"),
         .progressBar = AddFillBar(built, {0.95f, 2.3f, -2.6f}, ResourceIcon(product)),
         .max = AddFullMarker(built),
         .animator = hall.Object().Add<Animator>({.graph = art::FactoryGraph(), .restsUnseen = true}),
         .workEffect = AddEffect(hall.Part("Smoke"), ChimneySmoke()),
         .scaleUpOnWork = {AddBatch(hall, product)},
         .upgradePlate = module.Plate(),
         .onUpgradeActivator = AddStepActivator(self, thing, "beginsStepOnBuy")});
}

}  // namespace scenes
