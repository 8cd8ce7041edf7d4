/*
 * Runs the worker's cycle of search, fetch, delivery and rest as one routine. OnFrame searches
 * only while no routine runs; a reserved animal starts Job, which lasts through the rest.
 * Subclasses choose the animals through Handles and the destination through GetTargetTr.
 * _currentTarget stays set until the rest ends, while _isFetching marks the part in which
 * another's claim can still make him give up.
 */
#include "units/workers/AIWorker.h"

#include "animals/feeders/Feeder.h"
#include "animals/herd/BaseAnimal.h"
#include "animals/yards/AnimalsManager.h"
#include "core/events/Channels.h"
#include "core/pops/Pops.h"
#include "level/ropes/SimpleRope.h"
#include "units/workers/WorkerLegs.h"

namespace units {

using animals::AnimalsManager;
using animals::BaseAnimal;

bool AIWorker::CanInteract(const GameObject& with) const {
    return _isFetching && _currentTarget && &with == &_currentTarget->Object();
}

void AIWorker::OnCreated() {
    BaseWorker::OnCreated();
    _setup.needFoodIcon->SetActive(false);
    Shared<AnimalBusyEvent>().Subscribe(this, &AIWorker::OnAnimalBusy);
}

void AIWorker::OnFrame() {
    if (_currentRoutine.IsRunning()) return;
    FindTarget();
    _needFoodIcon.Show(!_currentTarget && IsAnyFeederEmpty());
}

void AIWorker::FindTarget() {
    if (!CanWorkWithAnimals()) return;
    for (const Handle<AnimalsManager>& yard : _setup.yards) {
        for (const Handle<BaseAnimal>& animal : yard->Animals()) {
            // GetTargetTr is asked too, so no animal is reserved while there is nowhere to bring
            // it.
            if (animal && Handles(*animal) && GetTargetTr(*animal)) return ReserveTarget(*animal);
        }
    }
}

bool AIWorker::IsAnyFeederEmpty() const {
    for (const Handle<AnimalsManager>& yard : _setup.yards) {
        for (const Handle<BaseAnimal>& animal : yard->Animals()) {
            if (animal && !yard->GetFeeder(animal->SaveData()).AreFoodAvailable()) return true;
        }
    }
    return false;
}

bool AIWorker::HasTarget() const {
    if (!_currentTarget) return false;
    return _currentTarget == Rope().GetAnimal() || (IsHolding() && Item() == &_currentTarget->Object());
}

void AIWorker::ReserveTarget(BaseAnimal& animal) {
    _currentTarget = animal;
    // _isFetching is still false here, so OnAnimalBusy ignores a report of his own reservation.
    animal.Manager().SetAnimalAsBusy(animal, true);
    _currentRoutine = StartRoutine(Job());
}

void AIWorker::OnAnimalBusy(BaseAnimal& animal, bool busy) {
    // Once he has the animal himself, a busy report no longer turns him back.
    if (!busy || !_isFetching || _currentTarget != &animal || HasTarget()) return;
    _currentRoutine.Stop();
    _currentRoutine = StartRoutine(Rest());
}

Routine AIWorker::Job() {
    co_await Fetch();
    if (HasTarget()) {
        co_await Deliver();
    } else if (_currentTarget) {
        _currentTarget->Manager().SetAnimalAsBusy(*_currentTarget, false);  // It no longer needs him.
    }
    co_await Rest();
}

Routine AIWorker::Fetch() {
    _isFetching = true;
    // The target can vanish, change state or come into his hands between frames, so all three are
    // checked anew.
    while (_currentTarget && Handles(*_currentTarget) && !HasTarget()) {
        if (_currentTarget->IsInteracting(*this)) {
            _setup.legs->Stop();
        } else {
            _setup.legs->WalkTo(_currentTarget->Position());
        }
        co_await NextFrame();
    }
    _isFetching = false;
}

Routine AIWorker::Deliver() {
    co_await Seconds(_setup.waitBeforeNextStep.GetRandom());
    while (HasTarget()) {
        // While no house is free he gets no new goal, and the question is put again in the next
        // frame.
        if (const GameObject* destination = GetTargetTr(*_currentTarget)) _setup.legs->WalkTo(destination->Position());
        co_await NextFrame();
    }
    _setup.legs->Stop();
    co_await Seconds(_setup.waitBeforeNextStep.GetRandom());
}

Routine AIWorker::Rest() {
    // Needed when OnAnimalBusy cuts Fetch short before its own reset.
    _isFetching = false;
    _setup.legs->GoIdle();
    co_await Seconds(_setup.waitBeforeNextWork.GetRandom());
    _currentTarget = nullptr;
}

}  // namespace units
