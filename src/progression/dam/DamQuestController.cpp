/*
 * Stages the opening of a dam. On creation the controller either restores the finished state from
 * the save, or lowers the water and waits for the plate. Activating the plate holds the player's
 * steering and starts one timed routine that clears the rocks, raises the water, runs the fish and
 * then switches the object off.
 */
#include "progression/dam/DamQuestController.h"

#include "core/common/Extensions.h"
#include "core/events/Channels.h"
#include "core/pops/Pops.h"
#include "core/save/SaveFile.h"
#include "engine/ui/Joystick.h"
#include "level/plates/ActivationPlate.h"
#include "level/progress/SimpleProgressCaller.h"
#include "progression/dam/FakeFish.h"

namespace progression {
namespace {

constexpr float kDryWaterLevel = -2;

}  // namespace

void DamQuestController::OnCreated() {
    // An opened dam skips the scene, and the water is left at the height where it was placed.
    if (SaveFile::Instance().GetProgress(_setup.progress) > 0) {
        for (const Handle<GameObject>& rock : _setup.rocks) rock->SetActive(false);
        _setup.plate->Object().SetActive(false);
        ReleaseFish();
        return Object().SetActive(false);
    }

    // Read before the water is lowered, since Open() raises it back to this height.
    _initialWaterLevel = _setup.water->Position().y;
    _setup.water->SetPosition(WithY(_setup.water->Position(), kDryWaterLevel));
    _setup.plate->OnActivated.Subscribe(this, &DamQuestController::OnPlateActivated);
    Shared<ProgressEvent>().Subscribe(this, &DamQuestController::ShowPlateWhenDue);
    ShowPlateWhenDue();
}

void DamQuestController::ShowPlateWhenDue() {
    const bool isDue =
        _setup.progressOpenPlate.empty() || SaveFile::Instance().GetProgress(_setup.progressOpenPlate) > 0;
    // Once the plate is due the events are dropped, or a later one would show it again after its
    // use.
    if (isDue) Shared<ProgressEvent>().UnsubscribeAll(this);
    _setup.plate->Object().SetActive(isDue);
}

void DamQuestController::OnPlateActivated() {
    _setup.plate->OnActivated.UnsubscribeAll(this);
    _setup.plate->Object().SetActive(false);
    _steering = Joystick::HoldSteering();
    StartRoutine(Open());
    level::ReportProgress(_setup.progress);
}

Routine DamQuestController::Open() {
    _setup.camera->SetActive(true);
    ClearRocks();
    // At the defaults 40 rocks add 40 * 0.01 = 0.4 s, so the wait is 2.4 s.
    co_await Seconds(float(_setup.rocks.size()) * _setup.rocksRate + _setup.sceneDuration);

    _setup.camera2->SetActive(true);
    co_await Seconds(_setup.sceneDuration / 4);
    const Vec3 full = WithY(_setup.water->Position(), _initialWaterLevel);
    const Tween rising = _setup.water->MoveTo(full, _setup.waterUpDuration).SetEase(Ease::InOutQuad);
    co_await rising;
    ReleaseFish();
    co_await Seconds(_setup.sceneDuration / 2);

    _setup.camera->SetActive(false);
    _setup.camera2->SetActive(false);
    _steering.Release();
    Object().SetActive(false);
}

void DamQuestController::ClearRocks() {
    float delay = 0;
    for (const Handle<GameObject>& rock : _setup.rocks) {
        // The handle is captured by value because the tween completes after the loop has moved on.
        DoPopDown(*rock, {.duration = _setup.rocksDuration}).SetDelay(delay).OnComplete([rock] {
            rock->SetActive(false);
        });
        delay += _setup.rocksRate;
    }
}

void DamQuestController::ReleaseFish() {
    for (const Handle<FakeFishesController>& school : _setup.fakeFishesController) school->Run();
}

}  // namespace progression
