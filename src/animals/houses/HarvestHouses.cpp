/*
 * Turns an animal's timed process into goods on a pile, for milking and for shearing. StartProcess
 * hands the animal its duration, and FollowProcess ties the animal's two process events to the
 * shared code in HarvestHouse. Each tick is then measured against the saved drop clock, and the
 * end event drops one more item, clears the clock entry and ends the work. The two houses differ
 * in the state they accept, the events they follow and the clock map they keep; milking also
 * nudges the tutorial and counts the player's visits.
 */
#include "animals/houses/HarvestHouses.h"

#include "animals/herd/BaseAnimal.h"
#include "animals/houses/HouseSteps.h"
#include "animals/states/AnimalStates.h"
#include "core/analytics/Analytics.h"
#include "core/events/Channels.h"
#include "core/save/SaveFile.h"
#include "core/tuning/ProductionSettings.h"
#include "level/piles/Warehouse.h"
#include "level/workers/IInteractor.h"
#include "progression/tutorial/TutorialManualActivator.h"

namespace animals {
namespace {

constexpr float kTutorialNudgeDelay = 1;

}  // namespace

float HarvestHouse::GetDuration() const {
    return AtLevel(_settings->Durations) / AnimalBoost();
}

int HarvestHouse::GetItemsToDrop() const {
    return AtLevel(_settings->ItemDrops);
}

int HarvestHouse::TableLength() const {
    return Count(_settings->Durations);
}

void HarvestHouse::Follow(Event<float>& onProcess, Event<BaseAnimal&>& onEnd) {
    float& lastDrop = DropClock()[Pile().GetId()];
    // A pile with no entry starts at 0, and a resumed process keeps its last drop time. The cap
    // handles an entry later than the process itself: a clock of 8 against a passed time of 3
    // becomes 3, as otherwise no item would come until after 8.
    lastDrop = std::min(lastDrop, Animal().SaveData().StatePassedTime);

    onProcess.Subscribe(this, &HarvestHouse::OnProcess);
    onEnd.Subscribe(this, [this, &onProcess, &onEnd](BaseAnimal& animal) {
        onProcess.UnsubscribeAll(this);
        onEnd.UnsubscribeAll(this);
        OnProcessEnd(animal);
    });
}

void HarvestHouse::OnProcess(float passed) {
    float* lastDrop = DropClock().Find(Pile().GetId());
    // With 10 seconds and 4 items the interval is 2.5. The clock takes the actual time, not the
    // planned one, so drops at 2.51 and 5.02 put the next at 7.52, and the fourth may slip past
    // the end.
    if (!lastDrop || passed < *lastDrop + GetDuration() / float(GetItemsToDrop())) return;
    *lastDrop = passed;
    OnItemDue();
    DropItemIfRoom();
}

void HarvestHouse::OnProcessEnd(BaseAnimal& animal) {
    DropItemIfRoom();
    DropClock().Remove(Pile().GetId());
    EndWork();
    Shared<AnimalBusyEvent>().Invoke(animal, false);
}

// Milking

LactationHouse::LactationHouse(Setup setup)
    : HarvestHouse(std::move(setup.base),
                   {&AnimalsManagerSaveData::LactationHouseLevels, "Build_lactation", "Lactation", "Upg_lactation"},
                   setup.settings),
      _manualActivator(std::move(setup.manualActivator)) {}

void LactationHouse::OnAttached() {
    if (_manualActivator) Shared<TutorialStepChangedEvent>().Subscribe(this, &LactationHouse::OnStepChanged);
}

bool LactationHouse::Accepts(const BaseAnimal& animal) const {
    return animal.IsIn<LactationState>();
}

void LactationHouse::OnCaught(const level::IInteractor& leader) {
    if (leader.IsPlayer()) SendInteractionEvent();
}

void LactationHouse::OnTaken(BaseAnimal& animal) {
    Shared<LactationHouseEnteredEvent>().Invoke(animal.Type(), 1);
}

void LactationHouse::StartProcess(BaseAnimal& animal) {
    animal.StartLactationProcess(GetDuration(), GetIndex());
}

void LactationHouse::FollowProcess(BaseAnimal& animal) {
    Follow(animal.OnLactationProcess, animal.OnLactationProcessEnd);
}

OrderedMap<std::string, float>& LactationHouse::DropClock() const {
    return SaveFile::Instance().lastLactationDropTime();
}

void LactationHouse::OnItemDue() {
    _hasProduced = true;
    if (_manualActivator) _manualActivator->Activate();
}

void LactationHouse::OnStepChanged() {
    // The tutorial may start before the pile has rebuilt itself.
    if (!_hasProduced && SaveFile::Instance().wareHouses().ValueOr(Pile().GetId(), 0) == 0) return;
    // Quick step changes leave only the latest nudge pending.
    _manualActivatorTween.Kill();
    _manualActivatorTween =
        Tween::DelayedCall(*this, kTutorialNudgeDelay, [this] { _manualActivator->Activate(); }).SetUnscaled();
}

void LactationHouse::SendInteractionEvent() const {
    std::vector<int>& counts = YardRecord().PlayerInteractionsNumber;
    // Visits are counted by house index, and new entries start at 0: index 2 on a one-entry list
    // grows it to three and reports Number 1, SpotIndex 3.
    if (Count(counts) <= GetIndex()) counts.resize(GetIndex() + 1);
    const int count = ++counts[GetIndex()];
    Analytics::Design("CowMilked", {{"Number", std::to_string(count)}, {"SpotIndex", std::to_string(GetIndex() + 1)}});
}

// Shearing

ShearingHouse::ShearingHouse(Setup setup)
    : HarvestHouse(std::move(setup.base),
                   {&AnimalsManagerSaveData::ShearingHouseLevels, "Build_shearing", "Shearing", "Upg_shearing"},
                   setup.settings) {}

bool ShearingHouse::Accepts(const BaseAnimal& animal) const {
    return animal.IsIn<ShearingState>();
}

void ShearingHouse::OnTaken(BaseAnimal& animal) {
    Shared<ShearingHouseEnteredEvent>().Invoke(animal.Type(), 1);
}

void ShearingHouse::StartProcess(BaseAnimal& animal) {
    animal.StartShearingProcess(GetDuration(), GetIndex());
}

void ShearingHouse::FollowProcess(BaseAnimal& animal) {
    Follow(animal.OnShearingProcess, animal.OnShearingProcessEnd);
}

OrderedMap<std::string, float>& ShearingHouse::DropClock() const {
    return SaveFile::Instance().lastShearingDropTime();
}

}  // namespace animals
