/*
 * Builds a barn that is bought and then stores goods. One `ResourceStorage` stands at its centre:
 * a sign lists its stock, workers bring goods to a small collider by the door, and a zone beside
 * it gives goods out. The list panel is made before the storage, which takes it as its canvas, and
 * the storage before the parts that refer to it.
 */
#include "art/buildings/Buildings.h"
#include "art/farming/Farming.h"
#include "core/Layers.h"
#include "core/localisation/TextLocalizer.h"
#include "core/tuning/ProductionSettings.h"
#include "core/widgets/StorageItemUI.h"
#include "economy/storage/ResourceStorage.h"
#include "economy/storage/ResourceStorageUI.h"
#include "economy/storage/StorageZones.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "scenes/farming/FarmingPrefabs.h"
#include "scenes/level/Piles.h"
#include "scenes/level/ProgressCallers.h"
#include "scenes/level/Purchases.h"
#include "scenes/ui/Widgets.h"

namespace scenes {
namespace {

using namespace economy;

// The barn's front faces -z: the door, both zones and the purchase plate lie on that side.
constexpr Vec3 kDoor{0, 0.8f, -1.6f};
constexpr Vec3 kDropZone{-0.9f, 0, -3};
constexpr Vec3 kTakeZone{1.5f, 0, -3.6f};
// Shared by the rows, the text for an empty store and the panel's width, so that they keep to one
// grid.
constexpr Vec2 kRowSize{184, 56};
/// Side by side, so that a barn late in a ranch, holding many kinds, keeps a low list under the screen's top rows.
constexpr int kStockColumns = 2;
constexpr float kStockLetters = 36;

// Drawn on the first call and kept, since the purchase and the take zone both ask for it.
Sprite CrateIcon() {
    static const Sprite icon = art::sprites::ModelIcon(art::GoodsCrate);
    return icon;
}

// Handed to `ResourceStorageUI` as its row template, so a row starts with no text and leaves its
// content to `StorageItemUI`.
void StockRow(GameObject& self) {
    self.Add<UiRect>().SetPlace(UiPlace::Centered(kRowSize));
    const ui::IconAndText stock = ui::Amount(self, {}, "", ui::kHeading.Sized(kStockLetters));
    self.Add<StorageItemUI>({.amount = stock.text, .icon = stock.icon});
}

/// It grows upwards with its rows.
Layout& AddStockList(GameObject& built) {
    Canvas& sign = ui::Sign(built, {0, 3, -2.2f});
    // Two rows of 184 and a padding of 20 at each side make a width of 408. The height can start
    // at 0 because the layout fits it to the content.
    const UiPlace place = UiPlace::Centered({kRowSize.x * kStockColumns + 40, 0}).Pivoted(anchor::kBottom);
    return ui::Panel(sign, place)
        .Object()
        .Add<Layout>({.columns = kStockColumns, .padding = {20, 16, 20, 16}, .fitsContent = true});
}

}  // namespace

void Storage(GameObject& self, const ContentNode& thing, Ranch& ranch) {
    GameObject& built = self.AddChild("Built");
    level::UpgradeModule& module =
        AddPurchase(self, thing, ranch, {.icon = CrateIcon(), .plateAt = {0, 0, -4}, .showOnUnlock = {built}});
    AddStaticModel(built, art::StorageBarn());
    built.Add<NavObstacle>({.size = art::kStorageBarnSize});
    // The extra depth of 4 is moved 1.5 to the front, which leaves 3.5 clear before the barn and
    // 0.5 behind it.
    ranch.Clear(self, art::kStorageBarnSize + Vec2(1, 4), {0, 0, -1.5f});

    Layout& list = AddStockList(built);
    // Runs from the barn's middle to 6 before it and 4 to each side, so it takes in both zones.
    built.Add<Collider>({.shape = Shape::Box({8, 2, 6}, {0, 1, -3}), .mask = MaskOf(layer::kPlayer)});
    ResourceStorage& storage =
        built.Add<ResourceStorage>({.settings = &ranch.Assets().Get<ResourceStorageSettingsSO>(),
                                    .storageUpgradeProgress = thing.Or("upgradeKey", "Upgrade Storage"),
                                    .point = ranch.AddWalkPoint(self, "Drop", kDropZone),
                                    .dropTr = built.AddChild("Door", kDoor),
                                    .canvas = list.Object(),
                                    .camera = AddShowCamera(self, self),
                                    .upgradePlate = module.Plate()});
    // As wide as both columns, 368 by 56. It is a child of the list like the rows, so the panel
    // fits itself round it too.
    Text& empty = Localize(ui::Label(list, "", ui::kHeading.Sized(kStockLetters),
                                     UiPlace::Centered({kRowSize.x * kStockColumns, kRowSize.y})),
                           "storage.empty");
    built.Add<ResourceStorageUI>(
        {.storage = storage, .rowTemplate = StockRow, .holder = list.Object(), .empty = empty.Object()});

    // An object of its own, since its collider must answer to workers while the one on `built`
    // answers to the player.
    GameObject& drop = built.AddChild("Workers' door", kDropZone);
    drop.Add<Collider>({.shape = Shape::Box({1.4f, 2, 1.4f}, kUp), .mask = MaskOf(layer::kWorker)});
    drop.Add<StorageDrop>({.factory = storage, .useAllowedCustomers = true});
    AddZone(built, kTakeZone, CrateIcon()).Add<StorageTake>(storage);
    AddPileReports(storage, ranch.AddWalkPoint(self, "Take", kTakeZone), thing);
}

}  // namespace scenes
