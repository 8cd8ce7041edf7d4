/*
 * Builds piles of goods and the zones where carriers bring or fetch them. LayOutPile works out the
 * grid from the size of one item, and AddPile wraps it with an object, a warehouse and a sign for
 * a full pile. Zones take their icon from the pile's type, so the pile has to exist before its
 * zones.
 */
#include "scenes/level/Piles.h"

#include "art/buildings/Buildings.h"
#include "core/Layers.h"
#include "core/widgets/StorageItemUI.h"
#include "engine/render/ModelRenderer.h"
#include "level/piles/WarehouseListeners.h"
#include "level/zones/ZoneHighlight.h"
#include "scenes/hud/Icons.h"
#include "scenes/hud/WorldBars.h"
#include "scenes/level/GroundCards.h"
#include "scenes/level/Items.h"
#include "scenes/ui/Widgets.h"

namespace scenes {
namespace {

constexpr float kGap = 0.04f;
constexpr float kPalletRim = 0.2f;
constexpr float kMaxSignClearance = 0.8f;

// The default plan shows 3 * 2 * 5 = 30 items, which is also its default capacity; beyond this
// number a pile holds more than it shows.
int VisibleAmount(const PilePlan& plan) {
    return plan.columns * plan.rows * plan.visibleLayers;
}

}  // namespace

level::Warehouse& AddPile(GameObject& parent, Vec3 position, const PilePlan& plan) {
    GameObject& object = parent.AddChild(NameOf(plan.type) + " pile", position);
    level::Warehouse& pile = object.Add<level::Warehouse>(LayOutPile(object, plan));
    if (plan.hasMaxSign) {
        // Layers of a full pile, rounded up and limited to the visible ones, so the sign floats
        // just above the top item. With 6 places a layer, a capacity of 20 gives 19 / 6 + 1 = 4
        // layers. Subtracting 1 first keeps a capacity of 18 at 3.
        const int layers = std::min(plan.visibleLayers, (plan.capacity - 1) / (plan.columns * plan.rows) + 1);
        AddMaxSign(pile, float(layers) * ItemExtent(plan.type).y + kMaxSignClearance);
    }
    return pile;
}

level::Warehouse::Setup LayOutPile(GameObject& pile, const PilePlan& plan) {
    // The gap is only sideways; layers rest directly on each other.
    const Vec3 step = ItemExtent(plan.type) + Vec3(kGap, 0, kGap);
    const Vec2 area{step.x * float(plan.columns), step.z * float(plan.rows)};
    if (plan.onPallet) AddStaticModel(pile, art::Pallet(area + kPalletRim));
    // The grid is centred on the pile, and half a step in from its corner is the middle of the
    // first item. Three columns with a step of 0.6 start at -0.9 + 0.3 = -0.6, then come 0 and
    // 0.6. The same half step in y lifts the lowest item so that it stands on the pallet or the
    // origin.
    const Vec3 corner{-area.x / 2, plan.onPallet ? art::kPalletHeight : 0, -area.y / 2};
    return {.type = plan.type,
            .grid = {pile.AddChild("First place", corner + step / 2.f), plan.columns, plan.rows, step},
            .maxAmount = plan.capacity,
            .maxVisualAmount = VisibleAmount(plan),
            .id = plan.id,
            .point = plan.point};
}

void AddMaxSign(level::Warehouse& pile, float height) {
    // The view sits on the label but watches the pile.
    AddMaxLabel(pile.Object(), kUp * height).Add<level::WarehouseMaxView>(pile);
}

// The text is a child of the pill, so switching off the returned object hides both.
GameObject& AddMaxLabel(GameObject& parent, Vec3 position) {
    Image& pill = ui::Picture(ui::Sign(parent, position, {130, 56}), art::sprites::Pill(), UiPlace::Fill(), ui::kLoss);
    ui::Label(pill, core::StorageItemUI::kFullText, ui::kOutlined.Sized(38));
    return pill.Object();
}

GameObject& AddZone(GameObject& parent, Vec3 position, Sprite icon, float size) {
    GameObject& zone = parent.AddChild("Zone", position);
    // Keeps the square from turning with a rotated parent.
    zone.SetRotation(kNoRotation);
    const ui::ZoneParts marker = ui::ZoneMarker(zone, std::move(icon), size);
    // Trigger and highlight share the zone's object, and so does the zone class that a caller adds
    // to the result.
    AddCardTrigger(zone, size, MaskOf(layer::kPlayer, layer::kWorker, layer::kBandit));
    zone.Add<level::ZoneHighlight>({.ground = marker.ground, .idle = ui::kZoneIdle, .active = ui::kZoneActive});
    return zone;
}

level::FactoryDrop& AddDropZone(GameObject& parent, Vec3 position, level::BaseWarehouse& pile, float size) {
    return AddZone(parent, position, ResourceIcon(pile.Type()), size).Add<level::FactoryDrop>({.factory = pile});
}

level::FactoryTake& AddTakeZone(GameObject& parent, Vec3 position, level::BaseWarehouse& pile,
                                std::string tutorialOnTake, float size) {
    return AddZone(parent, position, ResourceIcon(pile.Type()), size)
        .Add<level::FactoryTake>({.base = {.factory = pile}, .takeMilkTutor = std::move(tutorialOnTake)});
}

level::FillBarInteractable& AddFillBarInteractable(GameObject& self, Vec3 barPosition, Sprite icon, float duration) {
    // Only the chosen branch runs, so the icon is tested before it is moved.
    FillBar& bar = icon ? AddFillDial(self, barPosition, std::move(icon)) : AddFillBar(self, barPosition);
    return self.Add<level::FillBarInteractable>({.fillBar = bar, .interactionDuration = duration});
}

}  // namespace scenes
