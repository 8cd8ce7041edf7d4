/*
 * Takes fishers in and out of fishing at one spot. A hired fisher is just given what he needs to
 * fish, while a player also brings the holds, the camera and the hidden plate, which OnExitClick
 * and ExitFishingMode undo between them. Landed fish pass through AddFishToTank, and changes in
 * the tank decide whether the quests are led to it.
 */
#include "units/fishing/FishingController.h"

#include "ads/service/AdsService.h"
#include "core/events/Channels.h"
#include "core/popups/UpgradeWatcher.h"
#include "core/save/SaveFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "level/piles/Warehouse.h"
#include "level/progress/SimpleProgressCaller.h"
#include "progression/quests/QuestTargets.h"
#include "units/fishing/Fish.h"
#include "units/fishing/FishingEnterPlate.h"
#include "units/fishing/FishingTutorial.h"

namespace units {
namespace {

constexpr float kFadeSeconds = 0.25f;
constexpr float kFishFlight = 0.3f;

}  // namespace

void FishingController::OnCreated() {
    // Without a canvas the rest is left out, the wait for the key included.
    if (!_setup.fishingCanvas) return;
    _setup.fishingCanvas->Object().SetActive(false);
    _setup.fishingCanvas->SetAlpha(0);
    _setup.fishingCanvas->SetInteractable(false);
    if (_setup.exitButton) _setup.exitButton->OnClick.Subscribe(this, &FishingController::OnExitClick);
    if (IsOpen()) return;
    // The event has to reach this component while its object is inactive, since OpenWhenDue is
    // what activates it again.
    Shared<ProgressEvent>().Subscribe(this, &FishingController::OpenWhenDue);
    Object().SetActive(false);
}

void FishingController::OnFirstFrame() {
    if (_setup.catchProgress.empty() || !_setup.fishTank) return;
    if (_setup.fishingEnterPlate) {
        for (const std::string& key : _setup.catchProgress) {
            Shared<progression::QuestTargets>().SetTargetTransformByCondition(_setup.fishingEnterPlate->Object(), key);
        }
    }
    level::Warehouse& tank = *_setup.fishTank;
    tank.OnItemAdded.Subscribe(this, &FishingController::LeadToTheTank);
    tank.OnAddedFromFactory.Subscribe(this, &FishingController::LeadToTheTank);
    tank.OnItemRemoved.Subscribe(this, &FishingController::LeadToTheTank);
    // The events tell only of changes, so what the tank holds at the start needs a call of its
    // own.
    LeadToTheTank();
}

/// A step that counts the catch asks for the key at its own level and is led to the plate. A delivery asks where its
/// load is picked up at the first level, and so finds the tank over the plate while fish lie in it.
void FishingController::LeadToTheTank() {
    if (!_setup.fishTankTake) return;
    progression::QuestTargets& targets = Shared<progression::QuestTargets>();
    for (const std::string& key : _setup.catchProgress) {
        if (_setup.fishTank->CanTake()) {
            targets.SetTargetTransformByCondition(*_setup.fishTankTake, key, 1, false);
        } else {
            targets.Withdraw(*_setup.fishTankTake, key);
        }
    }
}

void FishingController::SetEnterPlate(FishingEnterPlate& plate) {
    _setup.fishingEnterPlate = plate;
}

bool FishingController::IsOpen() const {
    return _setup.progressToEnable.empty() || SaveFile::Instance().GetProgress(_setup.progressToEnable) > 0;
}

void FishingController::OpenWhenDue() {
    if (!IsOpen()) return;
    // The spot opens once; later progress has nothing more to do here.
    Shared<ProgressEvent>().UnsubscribeAll(this);
    Object().SetActive(true);
}

void FishingController::EnterFishingMode(Fisher& fisher) {
    fisher.OnEnterFishingZone();
    if (!fisher.IsPlayer()) {
        fisher.SetInitialPoint(nullptr);
        // Both points are null because he fishes where he stands, and the return keeps him away
        // from the player's holds, camera and plate.
        fisher.EnterFishingMode(*this, nullptr, _setup.fishTemplate, _setup.fishColliders);
        return;
    }
    if (_setup.fishingTutorial) _setup.fishingTutorial->Init(fisher);
    _player = fisher;
    // Both holds stay in members until ExitFishingMode releases them; the tap on Exit itself only
    // asks the fisher to stop.
    _steering = Joystick::HoldSteering();
    _queue = UpgradeWatcher::HoldForWindow();
    fisher.SetInitialPoint(_setup.playerExitPoint);
    fisher.EnterFishingMode(*this, _setup.playerFishingPoint, _setup.fishTemplate, _setup.fishColliders);
    _isPlayerFishing = true;
    EnableCamera(&fisher.Object());
    Shared<PlayerStartedUpgradeEvent>().Invoke();
    if (_setup.fishingEnterPlate) _setup.fishingEnterPlate->Object().SetActive(false);
}

void FishingController::ExitFishingMode(Fisher& fisher, Handle<GameObject> /*occupiedPoint*/) {
    if (!fisher.IsPlayer()) return;
    fisher.OnExitFishingZone();
    _isPlayerFishing = false;
    _steering.Release();
    _queue.Release();
    ads::AdsService::ShowBanner();
    Shared<PlayerStoppedUpgradeEvent>().Invoke();
    if (_setup.fishingEnterPlate) {
        _setup.fishingEnterPlate->Object().SetActive(true);
        // Starts the plate's fill over, so a player still standing there does not go on from the
        // full plate that let him in.
        _setup.fishingEnterPlate->OnExit();
    }
}

void FishingController::OnExitClick() {
    // Ignores a tap when no player has come yet or he is not fishing at the moment.
    if (!_player || !_player->IsFishing()) return;
    EnableCamera(nullptr);
    ShowCanvas(false);
    _player->StopFishing();
}

void FishingController::ShowCanvas(bool show) {
    if (!_setup.fishingCanvas) return;
    CanvasGroup& canvas = *_setup.fishingCanvas;
    if (show) {
        canvas.Object().SetActive(true);
    } else {
        // On the way out clicks stop at once, and on the way in they start only when the fade is
        // done, so a half faded screen does not begin to answer.
        canvas.SetInteractable(false);
    }
    // A fade out left running would switch the canvas off at its end, even after a newer call to
    // show it.
    _fade.Kill();
    _fade = canvas.FadeTo(show ? 1 : 0, kFadeSeconds).SetEase(Ease::InOutQuad).OnComplete([this, show] {
        if (show) {
            _setup.fishingCanvas->SetInteractable(true);
        } else {
            _setup.fishingCanvas->Object().SetActive(false);
        }
    });
}

void FishingController::EnableCamera(GameObject* target) {
    // Only whether there is a target counts here: any object switches the camera on, null switches
    // it off.
    if (_setup.fishingCam) _setup.fishingCam->SetActive(target != nullptr);
}

void FishingController::AddFishToTank(Fish& fish) {
    // One fish reports each key once, so 3 fish at a spot with 2 keys make 6 reports.
    for (const std::string& key : _setup.catchProgress) level::ReportProgress(key);
    fish.Object().SetParent(nullptr);
    _setup.fishTank->MoveToWarehouse(fish, kFishFlight);
}

}  // namespace units
