#pragma once

#include "units/workers/AIWorker.h"

namespace units {

/// Leads animals that want milking to a free milking house.
class LactationWorker final : public AIWorker {
public:
    using AIWorker::AIWorker;

private:
    bool Handles(const animals::BaseAnimal& animal) const override;
    GameObject* GetTargetTr(const animals::BaseAnimal& animal) const override;
};

/// Leads sheep in full fleece to a free shearing house.
class ShearingWorker final : public AIWorker {
public:
    using AIWorker::AIWorker;

private:
    bool Handles(const animals::BaseAnimal& animal) const override;
    GameObject* GetTargetTr(const animals::BaseAnimal& animal) const override;
};

/// Leads old animals to a free butchery, as long as two younger ones stay in the yard.
class DeathWorker final : public AIWorker {
public:
    using AIWorker::AIWorker;

private:
    bool CanWorkWithAnimals() const override;
    bool Handles(const animals::BaseAnimal& animal) const override;
    GameObject* GetTargetTr(const animals::BaseAnimal& animal) const override;
};

/// Leads mothers to their yard's birth house, and carries the newborns on to its nursery.
class BirthWorker final : public AIWorker {
public:
    using AIWorker::AIWorker;

    /// Also with the nursery of the newborn in her arms.
    bool CanInteract(const GameObject& with) const override;

private:
    bool Handles(const animals::BaseAnimal& animal) const override;
    GameObject* GetTargetTr(const animals::BaseAnimal& animal) const override;
};

}  // namespace units
