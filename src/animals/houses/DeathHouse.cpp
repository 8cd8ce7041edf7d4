/*
 * Turns an old animal into goods on top of the common house path, with the mode deciding when they
 * drop. PerHit drops a batch at each animation trigger, OneBatch lets a trigger end the process
 * and drops its batch then, and Timed spreads the items over the process. FollowProcess sets up
 * the counters and subscriptions for fresh and restored animals alike, and OnDeathProcessEnd
 * destroys the animal and frees the house.
 */
#include "animals/houses/DeathHouse.h"

#include "animals/herd/AnimalAnimator.h"
#include "animals/herd/BaseAnimal.h"
#include "animals/states/AnimalStates.h"
#include "core/events/Channels.h"
#include "core/fillbars/FillBar.h"
#include "core/pops/Pops.h"
#include "core/popups/UpgradeWatcher.h"
#include "core/save/SaveFile.h"
#include "core/tuning/ProductionSettings.h"
#include "level/piles/Warehouse.h"
#include "progression/tutorial/TutorialManualActivator.h"

namespace animals {

// The base class is built first and takes setup.base, so those fields must be reached through
// BaseHouse and not through _setup.base.
DeathHouse::DeathHouse(Setup setup)
    : BaseHouse(std::move(setup.base),
                {&AnimalsManagerSaveData::DeathHouseLevels, "Build_butchery", "Butchery", "Upg_butchery"}),
      _setup(std::move(setup)) {}

float DeathHouse::GetDuration() const {
    return AtLevel(_setup.settings->ProductionDuration);
}

int DeathHouse::GetItems() const {
    return AtLevel(_setup.settings->Items);
}

void DeathHouse::OnDeathAnimationTriggered() {
    // IsBusy comes first because Animal() needs an occupant. The state check ignores triggers
    // while the animal is still walking in.
    if (!IsBusy() || !Animal().IsIn<DeathProcessState>()) return;
    if (_setup.mode == Mode::PerHit) DropBatch();
    if (_setup.mode == Mode::OneBatch) Animal().ForceEndDeathProcess();
}

void DeathHouse::OnAttached() {
    for (const Handle<GameObject>& object : _setup.showOnProcess) object->SetActive(false);
}

bool DeathHouse::Accepts(const BaseAnimal& animal) const {
    return animal.IsIn<OldState>();
}

int DeathHouse::TableLength() const {
    return Count(_setup.settings->ProductionDuration);
}

void DeathHouse::OnTaken(BaseAnimal& animal) {
    // TakeAnimal calls OnTaken before it reports the tutorial step, so the save can still name
    // that step here.
    if (_setup.deathCam && !TutorialStep().empty() && SaveFile::Instance().tutorialStepName() == TutorialStep()) {
        UpgradeWatcher::Enqueue(*this, [this](Hold moment) { StartRoutine(ShowDeathCam(std::move(moment))); });
    }
    Shared<DeathHouseEnteredEvent>().Invoke(animal.Type(), 1);
    Shared<OnAnimalDisappearEvent>().Invoke(animal);
}

void DeathHouse::StartProcess(BaseAnimal& animal) {
    animal.StartDeathProcess(GetDuration(), GetIndex());
}

void DeathHouse::FollowProcess(BaseAnimal& animal) {
    const float passed = animal.SaveData().StatePassedTime;
    GameObject& body = animal.Animator().Object();
    // Time already passed means a restored process: the body is hidden at once, and the event is
    // sent here because Load does not go through OnTaken.
    if (passed > 0) {
        body.SetActive(false);
        Shared<OnAnimalDisappearEvent>().Invoke(animal);
    } else {
        DoPopDown(body).SetDelay(_setup.popDownDelay);
    }
    animal.ProgressBar().Object().SetPosition(_setup.progressPoint->Position());
    if (_setup.mode == Mode::OneBatch) animal.ProgressBar().Object().SetActive(false);
    for (const Handle<GameObject>& object : _setup.showOnProcess) object->SetActive(true);

    _timedItems = _setup.mode == Mode::Timed ? GetItems() : 0;
    // Needs _timedItems set first. Items due before the save count as dropped: of 6 with 2 due, 4
    // are left. In the other modes both counters stay 0.
    _itemsToSpawnLeft = _timedItems - TimedItemsDue(passed);
    animal.OnDeathProcess.Subscribe(this, &DeathHouse::DropTimedItems);
    animal.OnDeathProcessEnd.Subscribe(this, &DeathHouse::OnDeathProcessEnd);
}

// With 4 items, a delay of 2 and a duration of 10, the first is due just after 2 seconds and the
// others at 4, 6 and 8. The end is checked first, so all are due there even if the delay is longer
// than the process.
int DeathHouse::TimedItemsDue(float passed) const {
    const float duration = Animal().SaveData().StateDuration;
    if (passed >= duration) return _timedItems;
    if (passed <= _setup.timeToWorkAfterTake) return 0;
    const float share = InverseLerp(_setup.timeToWorkAfterTake, duration, passed);
    return std::min(int(share * float(_timedItems)) + 1, _timedItems);
}

void DeathHouse::DropTimedItems(float passed) {
    // Catches up on several items after a long frame. The counter drops even when the pile is
    // full, so those items are lost and not owed.
    for (; _itemsToSpawnLeft > _timedItems - TimedItemsDue(passed); --_itemsToSpawnLeft) DropItemIfRoom();
}

void DeathHouse::DropBatch() {
    // Room is checked once for the whole batch, so a pile with space for one item still receives
    // all of them.
    if (!Pile().CanAdd()) return;
    for (int i = 0; i < GetItems(); ++i) DropItem();
}

void DeathHouse::OnDeathProcessEnd(BaseAnimal& animal) {
    // The batch comes before Destroy and EndWork, since DropItem may need the animal's position.
    if (_setup.mode == Mode::OneBatch) DropBatch();
    animal.Object().Destroy();
    EndWork();
    if (_setup.firstCowDeathTutor) _setup.firstCowDeathTutor->Activate();
}

// With a deathCamDuration of 3 the camera comes on after 1 second and stays for 3; the moment is
// held for all 4.
Routine DeathHouse::ShowDeathCam(Hold moment) {
    co_await Seconds(_setup.deathCamDuration / 3);
    _setup.deathCam->SetActive(true);
    co_await Seconds(_setup.deathCamDuration);
    _setup.deathCam->SetActive(false);
    moment.Release();
}

}  // namespace animals
