#pragma once

#include "core/common/Ranges.h"
#include "level/workers/BaseWorker.h"
#include "units/workers/NeedFoodIcon.h"

namespace animals {
class AnimalsManager;
class BaseAnimal;
}  // namespace animals

namespace units {

class WorkerLegs;

/// A hired hand who takes the walking between yard and houses off the player. He reserves an animal that needs him,
/// fetches it, brings it to a free house, and rests before the next. If somebody else gets there first he turns back.
class AIWorker : public level::BaseWorker {
public:
    struct Setup {
        BaseWorker::Setup base;
        Handle<WorkerLegs> legs;
        std::vector<Handle<animals::AnimalsManager>> yards;  ///< In the order they are searched.
        Handle<GameObject> needFoodIcon;  ///< Shown while he has nothing to do and a trough is empty.
        FloatRange waitBeforeNextStep{0.1f, 0.3f};
        FloatRange waitBeforeNextWork{0.8f, 1.4f};
    };

    explicit AIWorker(Setup setup) : BaseWorker(std::move(setup.base)), _setup(std::move(setup)) {}

    /// Only with the animal he is fetching.
    bool CanInteract(const GameObject& with) const override;
    animals::BaseAnimal* CurrentTarget() const { return _currentTarget.Get(); }

protected:
    virtual bool CanWorkWithAnimals() const { return true; }
    /// Whether the animal is in a state that he deals with.
    virtual bool Handles(const animals::BaseAnimal& animal) const = 0;
    /// Where it is to be brought; none while no house is free.
    virtual GameObject* GetTargetTr(const animals::BaseAnimal& animal) const = 0;

    animals::AnimalsManager& Yard() const { return *_setup.yards.at(0); }

private:
    void OnCreated() override;
    void OnFrame() override;

    void FindTarget();
    bool IsAnyFeederEmpty() const;
    /// On his rope or in his arms.
    bool HasTarget() const;
    void ReserveTarget(animals::BaseAnimal& animal);
    void OnAnimalBusy(animals::BaseAnimal& animal, bool busy);
    Routine Job();
    Routine Fetch();
    Routine Deliver();
    Routine Rest();

    Setup _setup;
    NeedFoodIcon _needFoodIcon{_setup.needFoodIcon};
    Handle<animals::BaseAnimal> _currentTarget;
    RoutineHandle _currentRoutine;  ///< A job, from its reservation to the end of the rest after it.
    bool _isFetching = false;
};

}  // namespace units
