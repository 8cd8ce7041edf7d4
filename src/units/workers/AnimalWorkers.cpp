/*
 * Fills in AIWorker's choices for four jobs: which animal states each worker handles and which
 * door the animal goes to. AIWorker asks Handles when it searches and again in every frame of
 * fetching, so an animal that leaves the state is given up on the way.
 */
#include "units/workers/AnimalWorkers.h"

#include "animals/herd/BaseAnimal.h"
#include "animals/houses/BirthHouse.h"
#include "animals/states/AnimalStates.h"
#include "animals/yards/AnimalsManager.h"
#include "animals/yards/Nursery.h"

namespace units {
namespace {

using namespace animals;

constexpr int kFewestYoungerAnimals = 2;

}  // namespace

bool LactationWorker::Handles(const BaseAnimal& animal) const {
    return animal.IsIn<LactationState>();
}

GameObject* LactationWorker::GetTargetTr(const BaseAnimal& animal) const {
    return animal.Manager().DoorFor(animal);
}

bool ShearingWorker::Handles(const BaseAnimal& animal) const {
    return animal.IsIn<ShearingState>();
}

GameObject* ShearingWorker::GetTargetTr(const BaseAnimal& animal) const {
    return animal.Manager().DoorFor(animal);
}

bool DeathWorker::CanWorkWithAnimals() const {
    const auto isYounger = [](const Handle<BaseAnimal>& animal) {
        return animal && !animal->IsIn<OldState, DeathProcessState>();
    };
    const auto& herd = Yard().Animals();
    // Old and dying animals don't count: with one old, one dying and two others he works, with
    // only one other he doesn't. Yard() is the first yard of his list.
    return std::count_if(herd.begin(), herd.end(), isYounger) >= kFewestYoungerAnimals;
}

bool DeathWorker::Handles(const BaseAnimal& animal) const {
    return animal.IsIn<OldState>();
}

GameObject* DeathWorker::GetTargetTr(const BaseAnimal& animal) const {
    return animal.Manager().DoorFor(animal);
}

bool BirthWorker::CanInteract(const GameObject& with) const {
    if (AIWorker::CanInteract(with)) return true;
    // The base class allows only the animal being fetched, so the nursery needs its own rule while
    // she carries.
    return CurrentTarget() && IsHolding() && &with == &CurrentTarget()->Manager().GetNursery().Object();
}

bool BirthWorker::Handles(const BaseAnimal& animal) const {
    if (animal.CanInteractOnlyWithPlayer()) return false;
    // A mother would only be sent home from a full house, and it is the newborns in it that need her.
    return animal.IsIn<BornState>() ||
           (animal.IsIn<PregnantState>() && animal.Manager().GetBirthHouse().HasFreePoint());
}

GameObject* BirthWorker::GetTargetTr(const BaseAnimal& animal) const {
    return animal.Manager().DoorFor(animal);
}

}  // namespace units
