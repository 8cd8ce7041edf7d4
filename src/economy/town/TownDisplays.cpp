/*
 * Shows the town's progress on screen: the train's state, the current stage's item count and the
 * population. The overlay listens to the train for arrivals, departures and the countdown, and to
 * the receipt event for the stage. The population displays react to the manager's
 * OnBuildingFinished, one by refreshing its number and the other by floating a label with the
 * increase.
 */
#include "economy/town/TownDisplays.h"

#include <fmt/core.h>

#include "core/events/Channels.h"
#include "core/pops/Pops.h"
#include "core/resources/AllResourcesData.h"
#include "core/save/SaveFile.h"
#include "economy/town/Building.h"
#include "economy/town/BuildingsManager.h"
#include "economy/town/Train.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace economy {
namespace {

constexpr float kSwitchDuration = 0.2f;
constexpr float kIconDelay = 0.1f;

}  // namespace

void BuildingStatusOverlay::OnCreated() {
    for (const auto& part : {_setup.trainArrivedBg, _setup.textBg, _setup.arrivedNotify, _setup.receiptInfoParent}) {
        PopDownAtOnce(*part);
    }
    // Remembered before the icon is shifted on the next line, because ShowAway moves it back here.
    _initialTrainIconPos = _setup.trainIcon->LocalPosition();
    _setup.trainIcon->SetLocalPosition(kRight * _setup.trainIconX);

    Train& train = *_setup.train;
    train.OnTrainArrived.Subscribe(this, &BuildingStatusOverlay::ShowArrived);
    train.OnTrainLeave.Subscribe(this, &BuildingStatusOverlay::ShowAway);
    train.OnTimerUpdated.Subscribe(this, &BuildingStatusOverlay::ShowCountdown);
    train.OnOutOfService.Subscribe(this, [this] { Object().SetActive(false); });
    Shared<OnBuildingReceiptUpdatedEvent>().Subscribe(this, &BuildingStatusOverlay::ShowStage);
    // Called by hand because a receipt event raised before this subscription would have been
    // missed.
    ShowStage();
}

void BuildingStatusOverlay::ShowStage() {
    if (BuildingsManager::IsCompleted()) return Object().SetActive(false);

    const BuildingSaveData& saved = SaveFile::Instance().buildingData();
    const Handle<Building> building = _setup.buildingsManager->ActiveBuilding();
    const ReceiptItems* stage = building ? building->Receipt().GetStage(saved.StageIndex) : nullptr;
    // A full count hides the panel. The last landing of a stage of 5 reports 5 of 5 and hides it;
    // the event raised with the next stage's ghosts finds the list cleared and shows it again.
    SetStageHidden(!stage || Count(saved.CompletedParts) == stage->Amount);
    if (!stage) return;

    _setup.itemsAmount->SetText(fmt::format("{}/{}", Count(saved.CompletedParts), stage->Amount));
    _setup.itemIcon->SetSprite(Shared<AllResourcesData>().IconOf(stage->Type));
    _setup.buildingIcon->SetSprite(building->Icon());
    DoPulse(_setup.itemsAmount->Object());
}

void BuildingStatusOverlay::SetStageHidden(bool hidden) {
    // Acts on a change alone, so the refresh after each landed item does not replay the pop.
    if (std::exchange(_hidden, hidden) == hidden) return;
    hidden ? DoPopDown(*_setup.receiptInfoParent) : DoPopUp(*_setup.receiptInfoParent);
}

void BuildingStatusOverlay::ShowCountdown(float secondsLeft) {
    if (secondsLeft > 0) {
        // The format string is checked at run time here, so a placeholder in kArriveInText that
        // does not suit the text would throw instead of failing to compile.
        _setup.timerText->SetText(fmt::format(fmt::runtime(kArriveInText), Train::CountdownText(secondsLeft)));
    } else {
        // At zero or below the train is either held back or pulling in, and the text tells which.
        _setup.timerText->SetText(_setup.train->IsBlockedToArrive() ? kBlockedText : kArrivingText);
    }
    // Neither come nor gone yet, as while the first train pulls in or after a restart: the train icon would stand
    // alone.
    if (_shown == TrainShown::Nothing) ShowAway();
}

void BuildingStatusOverlay::ShowArrived() {
    _shown = TrainShown::Arrived;
    DoPopDown(*_setup.textBg, {.duration = kSwitchDuration});
    // Starts 0.1 seconds in, halfway through the 0.2-second change of backgrounds, and so ends at
    // 0.3 seconds.
    MoveTrainIcon(kRight * _setup.trainIconX).SetDelay(kIconDelay);
    DoPopUp(*_setup.trainArrivedBg, {.duration = kSwitchDuration});
    _setup.readyIcon->SetActive(true);
    _setup.timerIcon->SetActive(false);
    DoPopUp(*_setup.arrivedNotify);
}

void BuildingStatusOverlay::ShowAway() {
    _shown = TrainShown::Away;
    DoPopDown(*_setup.trainArrivedBg, {.duration = kSwitchDuration});
    _setup.readyIcon->SetActive(false);
    _setup.timerIcon->SetActive(true);
    MoveTrainIcon(_initialTrainIconPos);
    DoPopUp(*_setup.textBg, {.duration = kSwitchDuration});
}

// Stops the move in progress first, so that a quick change between arrived and away does not leave
// two tweens pulling at the icon. The new tween is returned for the caller to delay.
Tween BuildingStatusOverlay::MoveTrainIcon(Vec3 position) {
    _trainIconTween.Kill();
    _trainIconTween = _setup.trainIcon->LocalMoveTo(position, kSwitchDuration).SetEase(Ease::InOutQuad);
    return _trainIconTween;
}

void PopulationUI::OnCreated() {
    _setup.buildingsManager->OnBuildingFinished.Subscribe(this, &PopulationUI::Refresh);
}

void PopulationUI::Refresh() {
    _setup.text->SetText(std::to_string(_setup.buildingReceipts->GetCurrentPopulation()));
    DoPulse(Object());
}

// Moves the label for the whole duration while it fades in and out, then destroys it. Despite its
// name, fullAlphaTimePercent is a share from 0 to 1.
void PopulationIncreasingPopUp::Init(Vec3 localEndPosition, float duration, std::string text,
                                     float fullAlphaTimePercent) {
    CanvasGroup& group = *_setup.canvasGroup;
    group.SetAlpha(0);
    _setup.text->SetText(std::move(text));

    // What is left of the time is split evenly between the fades: with a duration of 2 and a share
    // of 0.5, each takes 0.5 seconds and the label is opaque from 0.5 to 1.5.
    const float fade = (1 - fullAlphaTimePercent) * duration / 2;
    Sequence(Object())
        .Append(Object().LocalMoveTo(localEndPosition, duration).SetEase(Ease::Linear))
        .Insert(0, group.FadeTo(1, fade))
        .Insert(duration - fade, group.FadeTo(0, fade))
        .OnComplete([this] { Object().Destroy(); });
}

void PopulationIncreasingPopUpManager::OnFirstFrame() {
    // Taken as the baseline so that residents from before this session are not announced as
    // newcomers.
    _previousPopulation = _setup.buildingReceipts->GetCurrentPopulation();
    _setup.buildingsManager->OnBuildingFinished.Subscribe(this, &PopulationIncreasingPopUpManager::ShowNewcomers);
}

void PopulationIncreasingPopUpManager::ShowNewcomers() {
    // If the count goes from 12 to 15, the label reads +3 and the baseline becomes 15. Without an
    // increase the baseline stays as it was.
    const int newcomers = _setup.buildingReceipts->GetCurrentPopulation() - _previousPopulation;
    if (newcomers <= 0) return;
    _previousPopulation += newcomers;

    const Vec3 counter = Object().LocalPosition();
    // Shares the counter's parent, so the counter's local position serves for the label's start
    // and end too. Positive offsets place both below the counter.
    GameObject& label = Instantiate(_setup.popUpTemplate, Object().Parent());
    label.SetLocalPosition(counter - kUp * _setup.popUpLocalYOffset);
    label.Get<PopulationIncreasingPopUp>().Init(counter - kUp * _setup.popUpLocalYEndOffset, _setup.popUpDuration,
                                                fmt::format("+{}", newcomers), _setup.fullAlphaTimePercent);
}

}  // namespace economy
