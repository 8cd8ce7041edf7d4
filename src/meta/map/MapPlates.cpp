/*
 * Turns the rider's standing on a plate into a timed activation, and for a ranch's plate into its
 * banner and then a scene load. Trigger callbacks mark the rider as on or off, OnFrame fills the
 * bar, and OnActivated is left to the derived plate. MapLevelController decides, whenever its
 * region is enabled, which plates are there to be ridden onto.
 */
#include "meta/map/MapPlates.h"

#include "core/analytics/Analytics.h"
#include "core/pops/Pops.h"
#include "core/save/SaveFile.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "level/flow/LevelLoader.h"
#include "meta/map/Campaign.h"
#include "meta/map/MapController.h"
#include "meta/map/MapLevelBanner.h"
#include "meta/map/MapPlayer.h"
#include "meta/map/PassiveIncome.h"

namespace meta {
namespace {

constexpr float kMarkerBobDuration = 0.75f;

bool IsRider(const Collider& collider) {
    return collider.Object().Find<MapPlayer>() != nullptr;
}

}  // namespace

void BaseMapPlate::OnFrame() {
    // A touch holds the fill where it is; only leaving the plate or disabling it empties the bar.
    if (_hasActivated || !_isPlayerIn || Input::IsTouched()) return;
    // MoveTowards stops exactly at activationTime, so the bar ends at 1. With 0.75 s, standing for
    // 0.3 s fills 0.4 of it.
    _t = MoveTowards(_t, _setup.activationTime, Time::Delta());
    _setup.bar->SetFillAmount(_t / _setup.activationTime);
    if (_t < _setup.activationTime) return;
    _hasActivated = true;
    DoPopDown(_setup.bar->Object());
    OnActivated();
}

void BaseMapPlate::OnTriggerEnter(Collider& other) {
    if (!IsRider(other) || std::exchange(_isPlayerIn, true)) return;
    _rider = other.Object().Find<MapPlayer>();
    _rider->RideOnPlate(true);
}

void BaseMapPlate::OnTriggerExit(Collider& other) {
    if (IsRider(other)) Reset();
}

// Also runs on disabling, when there may be no rider. The bar pops up only if an activation had
// popped it down.
void BaseMapPlate::Reset() {
    _t = 0;
    _isPlayerIn = false;
    if (_rider) _rider->RideOnPlate(false);
    _rider = nullptr;
    _setup.bar->SetFillAmount(0);
    if (std::exchange(_hasActivated, false)) DoPopUp(_setup.bar->Object());
}

bool LevelEnterPlate::IsOffered() const {
    const SaveFile& save = SaveFile::Instance();
    const int index = _setup.levelIndex;
    // With nowhere to go on to, the way back has to be open.
    if (index == save.level && Shared<MapControllerRefSO>().Instance()->IsDeadEnd()) return true;
    // Comes after the dead end check, which can therefore still offer the first ranch.
    if (save.firstLevelBlocked && index == 0) return false;

    const bool isReturnFromGrind = save.isGrindLevel && Contains(save.startedLevels, index);
    if (index == save.level) return isReturnFromGrind;
    // While a ranch waits, it is the only other one offered, unless the player returns from the
    // grind level. With none waiting, value_or yields this plate's own index and the test passes.
    return isReturnFromGrind || campaign::WaitingLevel().value_or(index) == index;
}

void LevelEnterPlate::GoToLevel() {
    SaveFile& save = SaveFile::Instance();
    const std::string count = save.UpdateAnalyticsCounterAndReturnValue("Go_to_" + _setup.levelName);
    Analytics::Design("Map", {{"Go_to_name", _setup.levelName}, {"Go_to_index", count}});

    save.isGrindLevel = false;
    // The ranch is no longer waiting once it is entered; -1 stands for none.
    if (save.newOpenedLevel == _setup.levelIndex) save.newOpenedLevel = -1;
    save.level = _setup.levelIndex;
    if (Contains(save.startedLevels, _setup.levelIndex)) save.loadingFromMap = true;
    // LoadNextScene is given no index, so the choice is written to the save before the call.
    save.SaveToDefaultPath();
    Shared<level::LevelLoaderRefSO>().Instance()->LoadNextScene();
}

void LevelEnterPlate::OnActivated() {
    const OfflineIncomeCalculator income(_setup.levelIndex);
    // Comes before Show, which reads the stored amount through a calculator of its own.
    income.CalculateIncome();
    Shared<MapLevelBannerRefSO>().Instance()->Show(_setup.levelIndex, _setup.levelName, Object(),
                                                   [this] { GoToLevel(); });
}

void MapLevelController::OnCreated() {
    // Rises 1 m in 0.75 s and sinks back in the same time. Started once, from the resting place;
    // starting it again midway would shift that place upwards.
    _setup.marker->LocalMoveTo(_setup.marker->LocalPosition() + kUp * kMarkerBob, kMarkerBobDuration)
        .SetEase(Ease::InOutQuad)
        .SetLoops(kForever, Loop::BackAndForth);
}

void MapLevelController::OnEnabled() {
    const bool isOpen = campaign::IsOpen(_setup.levelIndex);
    _setup.obstacles->SetActive(!isOpen);
    _setup.smoke->SetActive(!isOpen);
    _setup.lock->SetActive(!isOpen);
    const bool isCurrent = _setup.levelIndex == SaveFile::Instance().GetLevelIndex();
    _setup.marker->SetActive(isCurrent);
    _setup.markerFooting->SetActive(isCurrent);
    for (LevelEnterPlate* plate : {_setup.levelEnterPlate.Get(), _setup.resetPlate.Get()}) {
        // Either handle may be empty, and IsOffered is asked only about an open ranch, as it does
        // not check that itself.
        if (plate) plate->Object().SetActive(isOpen && plate->IsOffered());
    }
}

}  // namespace meta
