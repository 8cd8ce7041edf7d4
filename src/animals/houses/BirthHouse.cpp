/*
 * Gives a mother a free place and keeps it taken until her newborn is picked up or removed.
 * TakeAnimal and Load enter her in _busyBirthProcessPoints, and GetSpawnPoint puts her newborn
 * there instead. The trigger passes whoever stands on the square to the animals in _newborns, and
 * FreePointOf clears an animal from both collections.
 */
#include "animals/houses/BirthHouse.h"

#include "animals/herd/BaseAnimal.h"
#include "animals/houses/HouseSteps.h"
#include "animals/states/AnimalStates.h"
#include "animals/yards/YardTools.h"
#include "core/events/Channels.h"
#include "core/save/SaveFile.h"
#include "level/progress/SimpleProgressCaller.h"
#include "level/ropes/RopeFollower.h"
#include "level/ropes/SimpleRope.h"

namespace animals {
namespace {

/// Calves come quickly until the ranch has had so many animals.
constexpr int kQuickBirthsBelowId = 5;

}  // namespace

void BirthHouse::Init() {
    PopInIfHidden(Object());
}

void BirthHouse::TakeAnimal(BaseAnimal& animal) {
    GameObject* point = FindFreePoint();
    if (!point) return TurnAway(animal);
    Occupy(*point, animal);
    animal.OnBirthProcessEnd.Subscribe(this, &BirthHouse::OnBirthProcessEnd);
    LeadIn(animal, *point, [this, &animal] { StartBirth(animal); });
}

void BirthHouse::Load(BaseAnimal& animal) {
    // Subscribed before the search for a place, so that a mother who finds none is still reported
    // as no longer busy when her birth ends.
    animal.OnBirthProcessEnd.Subscribe(this, &BirthHouse::OnBirthProcessEnd);
    GameObject* point = FindFreePoint();
    if (!point) return;
    Occupy(*point, animal);
    PlaceAt(animal, *point);
}

// A newborn whose mother holds a place here takes that place over and appears at the spawn point
// of the same index. If she holds none it gets the last spawn point, and with no parent the points
// are used in turn: of three, 1, 2, 0, then 1 again.
GameObject& BirthHouse::GetSpawnPoint(BaseAnimal* parent, BaseAnimal& animal) {
    _newborns.emplace_back(animal);
    for (const auto& [point, occupant] : _busyBirthProcessPoints) {
        if (!parent || occupant != parent) continue;
        // The place is already a key, so this replaces the mother as its occupant and inserts
        // nothing while the loop runs.
        Occupy(*point, animal);
        return *AtClamped(_setup.spawnPoints, IndexOf(_setup.birthProcessPoints, point));
    }

    // This newborn holds no place, but FreePointOf must still strike it off _newborns; otherwise
    // units on the square would go on being passed to it after it was picked up.
    animal.OnTakenFromBirthHouse.Subscribe(this, &BirthHouse::FreePointOf);
    animal.OnRemoved.Subscribe(this, &BirthHouse::FreePointOf);
    if (parent) return *_setup.spawnPoints.back();
    GameObject& point = *AtClamped(_setup.spawnPoints, _pointIndex);
    _pointIndex = (_pointIndex + 1) % Count(_setup.spawnPoints);
    return point;
}

float BirthHouse::GetDuration() const {
    // A boost of 2 turns 10 seconds into 5. The quick births in StartBirth do not go through here
    // and so ignore the boost.
    return _setup.birthProcessDuration / AnimalBoost();
}

void BirthHouse::OnTriggerStay(Collider& other) {
    for (const Handle<BaseAnimal>& newborn : _newborns) {
        if (newborn) newborn->StandBy(other);
    }
    BaseAnimal* animal = FindRopedAnimal(other, _setup.animalType);
    if (!animal || !animal->IsIn<PregnantState>()) return;
    Shared<AnimalBusyEvent>().Invoke(*animal, true);
    animal->RopeFollower().Rope()->Unstick();
    TakeAnimal(*animal);
}

void BirthHouse::OnTriggerExit(Collider& other) {
    for (const Handle<BaseAnimal>& newborn : _newborns) {
        if (newborn) newborn->StepAway(other);
    }
}

GameObject* BirthHouse::FindFreePoint() const {
    for (const Handle<GameObject>& point : _setup.birthProcessPoints) {
        if (!_busyBirthProcessPoints.Contains(point)) return point.Get();
    }
    return nullptr;
}

void BirthHouse::Occupy(GameObject& point, BaseAnimal& animal) {
    _busyBirthProcessPoints[point] = animal;
    animal.OnTakenFromBirthHouse.Subscribe(this, &BirthHouse::FreePointOf);
    animal.OnRemoved.Subscribe(this, &BirthHouse::FreePointOf);
}

void BirthHouse::FreePointOf(BaseAnimal& animal) {
    // Matched by occupant, so for a newborn without a place this removes nothing. The next line
    // also sweeps out newborns that no longer exist.
    _busyBirthProcessPoints.RemoveIf([&](const auto& entry) { return entry.second == &animal; });
    std::erase_if(_newborns, [&](const Handle<BaseAnimal>& newborn) { return !newborn || newborn == &animal; });
}

void BirthHouse::StartBirth(BaseAnimal& animal) const {
    // Not at the door: a mother who is still walking in is back in her yard after a restart.
    ReportTutorialStep(_setup.bringPregnantTutor);
    level::Call(_setup.onTakeAnimalProgress);

    // Only cows qualify, and the limit is exclusive: an animalId of 4 still gives a quick birth, 5
    // does not.
    const bool isQuick = _setup.animalType == AnimalType::Cow && SaveFile::Instance().animalId() < kQuickBirthsBelowId;
    animal.StartBirthProcess(isQuick ? _setup.birthProcessDurationTutor : GetDuration());
}

void BirthHouse::OnBirthProcessEnd(BaseAnimal& animal) {
    animal.OnBirthProcessEnd.UnsubscribeAll(this);
    // From here on the mother's own comings and goings must not free the place, which passes to
    // her newborn; Occupy subscribes to the newborn's events for that.
    animal.OnTakenFromBirthHouse.UnsubscribeAll(this);
    animal.OnRemoved.UnsubscribeAll(this);
    Shared<AnimalBusyEvent>().Invoke(animal, false);
}

}  // namespace animals
