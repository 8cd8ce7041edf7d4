/*
 * Takes one animal at a time through its work: the trigger frees it from its leader's rope, LeadIn
 * brings it to the point, and the derived house starts and follows the process. _animal is set
 * before the walk and cleared by EndWork, so the house is busy for that whole stretch. Load joins
 * the path at FollowProcess, since a saved process is already under way.
 */
#include "animals/houses/BaseHouse.h"

#include "animals/herd/BaseAnimal.h"
#include "animals/houses/HouseSteps.h"
#include "animals/yards/YardTools.h"
#include "core/analytics/Analytics.h"
#include "core/events/Channels.h"
#include "core/save/RanchRecords.h"
#include "core/sound/Sounds.h"
#include "engine/physics/Collider.h"
#include "level/piles/Warehouse.h"
#include "level/plates/UpgradePlate.h"
#include "level/progress/SimpleProgressCaller.h"
#include "level/ropes/SimpleRope.h"
#include "level/workers/IInteractor.h"

namespace animals {
namespace {

/// An animal led home says so a little higher than when it was roped.
constexpr float kHomecomingPitch = 1.15f;

}  // namespace

void BaseHouse::Init(std::shared_ptr<AnimalsManagerSaveData> animalsManagerSaveData, int index) {
    _animalsManagerSaveData = std::move(animalsManagerSaveData);
    _index = index;
    // Unsubscribing first keeps a repeated Init from making one upgrade count twice.
    _setup.upgradePlate->OnUpgraded.Unsubscribe(this, &BaseHouse::Upgrade);
    _setup.upgradePlate->OnUpgraded.Subscribe(this, &BaseHouse::Upgrade);
}

void BaseHouse::Upgrade() {
    std::vector<int>& levels = YardRecord().*_kind.levels;
    // The list grows on demand, with 0 for houses not yet built: upgrading index 2 on an empty
    // list gives 0, 0, 1. A table of four entries then stops the level at 3.
    if (Count(levels) <= _index) levels.resize(_index + 1);
    levels[_index] = std::min(levels[_index] + 1, TableLength() - 1);
    ReportLevel();
}

bool BaseHouse::HasUnlocked() const {
    return _setup.upgradePlate->HasUnlocked();
}

int BaseHouse::Level() const {
    if (!_animalsManagerSaveData) return 0;
    const std::vector<int>& levels = YardRecord().*_kind.levels;
    return _index < Count(levels) ? levels[_index] : 0;
}

void BaseHouse::TakeAnimal(BaseAnimal& animal) {
    if (IsBusy()) return TurnAway(animal);

    _animal = animal;
    OnTaken(animal);
    ReportTutorialStep(_setup.bringAnimalTutor);
    level::Call(_setup.onTakeProgress);
    LeadIn(animal, *_setup.point, [this] {
        // Started before it is followed, because FollowProcess may read the passed time from the
        // record at once.
        StartProcess(Animal());
        FollowProcess(Animal());
        OnWork.Invoke(true);
    });
}

void BaseHouse::Load(BaseAnimal& animal) {
    _animal = animal;
    PlaceAt(animal, *_setup.point);
    FollowProcess(animal);
    OnWork.Invoke(true);
}

void BaseHouse::EndWork() {
    _animal = nullptr;
    OnWork.Invoke(false);
}

void BaseHouse::DropItem() {
    // Without a spawn point the goods come from the animal, so they must be dropped before EndWork
    // clears it.
    Pile().AddItemManual({.from = _setup.spawnPoint ? *_setup.spawnPoint : Animal().Object()});
}

void BaseHouse::DropItemIfRoom() {
    if (Pile().CanAdd()) DropItem();
}

void BaseHouse::OnTriggerStay(Collider& other) {
    // The trigger keeps reporting whoever stays, so a leader who waits at a busy house is served
    // once it is free.
    if (IsBusy()) return;
    BaseAnimal* animal = FindRopedAnimal(other, _setup.animalType);
    if (!animal || !Accepts(*animal)) return;

    const level::IInteractor& leader = other.Object().Get<level::IInteractor>();
    if (leader.IsPlayer()) Sounds::Play(VoiceOf(animal->Type()), kHomecomingPitch);
    Shared<AnimalBusyEvent>().Invoke(*animal, true);
    leader.Rope().Unstick();
    TakeAnimal(*animal);
    OnCaught(leader);
}

void BaseHouse::ReportLevel() const {
    const std::string number = std::to_string(_index + 1);
    // Level 1 is the building of the house and is reported only as that; higher levels count as
    // upgrades.
    if (Level() == 1) return Analytics::Design(_kind.buildEvent, "Number", number);

    const std::string level = std::to_string(Level());
    Shared<platform::ZelvoMorsk>().DesignEvent("Upgrade", {"Spot", _kind.spot + number, level});
    Analytics::Design(_kind.upgradeEvent, {{"Number", number}, {"Upgrade", level}});
}

}  // namespace animals
