/*
 * Turns resource types into items that can be carried. DressItem is the shared step: it puts a
 * centred model on an object and returns the matching setup, which the prefabs complete and hand
 * to the item component of their kind. AddStack makes the place on a carrier where such items pile
 * up.
 */
#include "scenes/level/Items.h"

#include "core/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "level/carrying/SoftbodySetter.h"
#include "level/money/MoneyItem.h"
#include "scenes/hud/Icons.h"
#include "scenes/level/Effects.h"
#include "scenes/level/Nuggets.h"

namespace scenes {
namespace {

using level::BackpackItem;

constexpr float kPickupRadius = 0.7f;

// Decides `isBuildingItem` for each dressed item, so a new building material has to be added here.
bool IsBuildingMaterial(ResourceType type) {
    return type == ResourceType::WoodenPlank || type == ResourceType::Plank2 || type == ResourceType::Brick;
}

}  // namespace

// Money and gold are sorted out first because they use item classes of their own.
Prefab ItemPrefab(ResourceType type) {
    if (type == ResourceType::Money) return Banknote;
    if (type == ResourceType::GoldenNugget) return Nugget;
    if (!ResourceIcon(type)) return {};
    return [type](GameObject& self) { self.Add<BackpackItem>(DressItem(self, type)); };
}

Prefab GroundItemPrefab(ResourceType type, BackpackItem::GroundSetup ground, std::string progressOnTake) {
    // Captures copies, since the prefab runs after this call has returned and may run many times;
    // each run builds a fresh setup.
    return [=](GameObject& self) {
        BackpackItem::Setup setup = DressItem(self, type);
        setup.ground = ground;
        setup.progressOnTake = progressOnTake;
        self.Add<Collider>({.shape = Shape::Sphere(kPickupRadius), .mask = MaskOf(layer::kPlayer, layer::kWorker)});
        self.Add<BackpackItem>(std::move(setup));
    };
}

// Moves the model by minus the centre of its bounds, so that the object stands in its middle. A
// model from y 0 to 0.4 is lowered by 0.2 and reports a height of 0.4. The bounds are taken before
// the model is moved away.
BackpackItem::Setup DressItem(GameObject& item, ResourceType type, ModelRef model) {
    if (!model) model = ResourceModel(type);
    const Bounds bounds = model->ComputeBounds();
    item.SetName(NameOf(type));
    item.SetLayer(layer::kItem);
    AddModel(item.AddChild("Model"), std::move(model), -bounds.Center());
    return {.type = type, .size = {0, bounds.Size().y, 0}, .isBuildingItem = IsBuildingMaterial(type)};
}

Vec3 ItemExtent(ResourceType type) {
    return ResourceModel(type)->ComputeBounds().Size();
}

void Banknote(GameObject& self) {
    self.Add<level::MoneyItem>({.base = DressItem(self, ResourceType::Money)});
}

// Counts as Money just like the banknote; only the model differs.
void FlyingCoin(GameObject& self) {
    self.Add<level::MoneyItem>({.base = DressItem(self, ResourceType::Money, art::GoodModel(art::Good::Coin))});
}

level::BackpackController& AddStack(GameObject& carrier, GameObject& anchor, Vec3 position,
                                    level::BackpackController::Setup setup) {
    // Replaces any `downPoint` the caller has put in the setup.
    setup.downPoint = anchor.AddChild("Stack", position);
    if (setup.isPlayer) {
        // The sway belongs to the stack point, while the sparkle below hangs on the carrier.
        setup.softbody = setup.downPoint->Add<level::SoftbodySetter>();
        setup.takeEffect = AddEffect(carrier, TakeSparkle());
    }
    return carrier.Add<level::BackpackController>(std::move(setup));
}

}  // namespace scenes
