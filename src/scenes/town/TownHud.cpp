#include "ads/offers/OfferTimerColumn.h"
#include "economy/town/BuildingsManager.h"
#include "economy/town/TownDisplays.h"
#include "economy/town/Train.h"
#include "level/visuals/PlainSight.h"
#include "scenes/hud/Hud.h"
#include "scenes/town/TownKit.h"

namespace scenes {
namespace {

using namespace economy;

/// Under the quest panel: the counter and the stage side by side, and the train below them.
constexpr Vec2 kHudAt{196, -262};
constexpr Vec2 kCounterAt{-96, 0};
constexpr Vec2 kStageAt{84, 0};
constexpr Vec2 kTrainAt{-40, -76};
constexpr Vec2 kTrainRowSize{280, 76};
/// The train icon's x in its row while the train is away, and further left once it has come.
constexpr float kTrainIconAway = -94;
constexpr float kTrainIconAtStation = -106.3f;
/// What the counter, the stage and the train's row cover together, the train at the station.
constexpr Vec2 kAllAt{5, -39};
constexpr Vec2 kAllSize{384, 150};

void Newcomers(GameObject& self) {
    CanvasGroup& group = ui::FadingGroup(self, UiPlace::Centered({120, 56}));
    self.Add<PopulationIncreasingPopUp>({.canvasGroup = group, .text = ui::Label(group, "", ui::kTitle.Sized(48))});
}

void AddPopulation(GameObject& hud, BuildingsManager& manager, const BuildingReceiptsSO& receipts) {
    const ui::IconAndText pill = ui::Counter(hud, TownsfolkIcon(), UiPlace::Centered({120, 62}, kCounterAt));
    ui::KeepSignsOff(pill.root.Get<UiRect>());
    pill.root.Add<PopulationUI>({.text = pill.text, .buildingsManager = manager, .buildingReceipts = &receipts});
    pill.root.Add<PopulationIncreasingPopUpManager>(
        {.popUpTemplate = Newcomers, .buildingsManager = manager, .buildingReceipts = &receipts});
}

void AddOverlay(GameObject& hud, Train& train, BuildingsManager& manager) {
    UiRect& overlay = ui::Group(hud);
    Image& stage = ui::Panel(overlay, UiPlace::Centered({224, 72}, kStageAt));
    UiRect& row = ui::Group(overlay, UiPlace::Centered(kTrainRowSize, kTrainAt));
    Image& away = ui::Panel(row, UiPlace::Fill());
    Image& arrived = ui::Panel(row, UiPlace::Centered({130, kTrainRowSize.y}, {-75, 0}));
    overlay.Object().Add<BuildingStatusOverlay>(
        {.buildingsManager = manager,
         .train = train,
         .receiptInfoParent = stage.Object(),
         .itemsAmount = ui::Label(stage, "", ui::kBody, UiPlace::Centered({90, 40}, {52, 0})),
         .itemIcon = ui::Icon(stage, {}, 44, {-16, 0}),
         .buildingIcon = ui::Icon(stage, {}, 72, {-72, 4}),
         .textBg = away.Object(),
         .timerText = ui::Label(away, "", ui::kParagraph.Sized(21), UiPlace::Centered({140, 60}, {16, 0})),
         .timerIcon = ui::Icon(away, art::sprites::Clock(), 40, {106, 0}).Object(),
         .trainArrivedBg = arrived.Object(),
         .readyIcon = ui::Icon(arrived, art::sprites::Tick(), 44, {32, 0}).Object(),
         .arrivedNotify = ui::AlertBadge(arrived).Object(),
         .trainIcon = ui::Icon(row, TrainIcon(), 80, {kTrainIconAway, 2}).Object(),
         .trainIconX = kTrainIconAtStation});
    // Signs over the ranch keep off both, as off the rest of the HUD; the stage only while it shows.
    ui::KeepSignsOff(stage.Object().Get<UiRect>());
    ui::KeepSignsOff(row, {.left = kTrainIconAway - kTrainIconAtStation});
}

}  // namespace

GameObject& AddTownHud(GameObject& town, Train& train, BuildingsManager& manager, const BuildingReceiptsSO& receipts) {
    GameObject& hud = ui::Group(Hud::Of(town).Screen(), UiPlace::At(anchor::kTopLeft, kHudAt, {360, 72})).Object();
    hud.SetName("Town status");
    AddOverlay(hud, train, manager);
    AddPopulation(hud, manager, receipts);
    // A building's emblem seen under any of it shows through.
    UiRect& all = ui::Group(hud, UiPlace::Centered(kAllSize, kAllAt));
    hud.Add<level::GiveWayToGround>({.piece = all, .group = hud.Add<CanvasGroup>()});
    // The timers of offers taken, which stand there elsewhere, keep clear of it.
    if (auto* timers = town.SceneRoot().Child("Adverts").Find<ads::OfferTimerColumn>()) timers->KeepClearOf(all);
    return hud;
}

}  // namespace scenes
