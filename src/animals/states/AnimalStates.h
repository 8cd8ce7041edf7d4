#pragma once

#include "animals/states/StateMachine.h"
#include "core/common/Ranges.h"

namespace engine {
class AudioSource;
}
namespace core {
enum class ResourceType : int;
}
namespace level {
class ProgressOutliner;
class SimpleProgressCaller;
}  // namespace level
namespace progression {
class TutorialManualActivator;
class TutorialStepController;
}  // namespace progression

// An animal's life. From idle its yard gives it a task; it waits until somebody takes it to the right house, spends a
// while there, and comes back hungry. Saves hold the names of these classes.
namespace animals {

class BirthEffectController;

/// The only state from which the yard hands out tasks.
class IdleState final : public BaseState {};

/// Waits for food in its trough, once it is back at its place.
class HungryState final : public BaseState {
public:
    struct Setup {
        float eatingDuration = 10;
    };
    explicit HungryState(Setup setup) : _setup(setup) {}

    void SetEating();

private:
    void Enter() override { _followed = false; }
    void Exit() override;
    void OnUpdate() override;

    void EatIfThereIsFood();

    Setup _setup;
    bool _followed = false;  ///< It has had its first look at the trough.
};

/// A state that lasts as long as the record says, under a progress bar. It carries on after a restart.
class TimedState : public BaseState {
private:
    void Enter() final;
    void Exit() final;
    void OnUpdate() final;

    /// On entering and on leaving.
    virtual void SetUnderWay(bool underWay) = 0;
    virtual void OnTimePassed(float /*seconds*/) {}
    virtual void Finish() = 0;
};

/// A meal takes nothing from the trough. A child's meal makes it grow up.
class EatingState final : public TimedState {
public:
    struct Setup {
        Handle<GameObject> smokeEffect;
        std::vector<Handle<GameObject>> enableOnMiddleAge;
    };
    explicit EatingState(Setup setup) : _setup(std::move(setup)) {}

private:
    void SetUnderWay(bool underWay) override;
    void Finish() override;

    void GrowUp();

    Setup _setup;
};

class BirthProcessState final : public TimedState {
public:
    struct Setup {
        Handle<BirthEffectController> birthEffect;
        Handle<AudioSource> birthAudio;
    };
    explicit BirthProcessState(Setup setup) : _setup(std::move(setup)) {}

    /// The mother's call.
    void Play();

private:
    void SetUnderWay(bool underWay) override;
    void Finish() override;

    Setup _setup;
};

class LactationProcessState final : public TimedState {
private:
    void SetUnderWay(bool underWay) override;
    void OnTimePassed(float seconds) override;
    void Finish() override;
};

class ShearingProcessState final : public TimedState {
private:
    void SetUnderWay(bool underWay) override;
    void OnTimePassed(float seconds) override;
    void Finish() override;
};

/// Ends with the animal out of the save; the butchery destroys it.
class DeathProcessState final : public TimedState {
private:
    void SetUnderWay(bool underWay) override;
    void OnTimePassed(float seconds) override;
    void Finish() override;
};

/// A state in which the animal waits for somebody to stand beside it and take it. All of its setup is optional.
class WaitingState : public BaseState {
public:
    struct Setup {
        std::string stepName;  ///< The tutorial step that taking it counts for.
        Handle<progression::TutorialStepController> stepController;
        Handle<progression::TutorialManualActivator> manualActivator;
        Handle<level::SimpleProgressCaller> onTakeProgress;
        Handle<level::ProgressOutliner> progressOutliner;
    };
    explicit WaitingState(Setup setup) : _setup(std::move(setup)) {}

protected:
    void Enter() override;
    void Exit() override;
    /// Ties it to the unit's rope, if that is free.
    void OnInteractionComplete(level::IInteractor& interactor) override;

    /// Makes this animal the place of its tutorial step, and lets that step begin.
    void OfferTutorialStep() const;
    void OfferTutorialStepIfCurrent() const;
    void BecomeQuestTarget(int level) const;
    void ReportTaken() const;

private:
    Setup _setup;
};

class PregnantState final : public WaitingState {
public:
    using WaitingState::WaitingState;

private:
    void Enter() override;
    void Exit() override;
};

/// Waits to be led to a house where it gives its goods. The tutorial may come to point at it at any time.
class ReadyState : public WaitingState {
public:
    using WaitingState::WaitingState;

private:
    void Enter() override;
    void Exit() override;
};

class LactationState final : public ReadyState {
public:
    using ReadyState::ReadyState;
};

class ShearingState final : public ReadyState {
public:
    using ReadyState::ReadyState;
};

class OldState final : public ReadyState {
public:
    using ReadyState::ReadyState;
};

/// A newborn that lies in the birth house until it is carried to the nursery.
class BornState final : public WaitingState {
public:
    struct Setup {
        WaitingState::Setup base;
        ResourceType resource{};  ///< What it is in somebody's arms.
        Handle<GameObject> smokeEffect;
        Handle<GameObject> birthFoamEffect;  ///< Shown until it is picked up.
        std::vector<Handle<GameObject>> disableOnState;
        bool setTargetTransformOnTake = true;
        std::string bornAmountProgress;  ///< Quests point at it for the next count of this key.
    };
    explicit BornState(Setup setup) : WaitingState(std::move(setup.base)), _setup(std::move(setup)) {}

private:
    void Enter() override;
    void Exit() override;
    void OnInteractionComplete(level::IInteractor& interactor) override;
    void AskToBePickedUp() const;

    Setup _setup;
};

/// Starts to follow the next time that the player mounts.
class WantsSellState final : public BaseState {
private:
    void Enter() override;
    void Exit() override;

    void OnMountChanged(bool mounted);
};

/// Runs after the mounted player, each animal at a distance of its own, and goes home when he dismounts.
class FollowState final : public BaseState {
public:
    struct Setup {
        FloatRange followDistanceRange{2.5f, 4.5f};
        float followSpeed = 5;
        float stoppingDistance = 0.5f;
        float rotSpeed = 5;
    };
    explicit FollowState(Setup setup) : _setup(setup) {}

private:
    void Enter() override;
    void Exit() override;
    void OnLateUpdate() override;

    void OnMountChanged(bool mounted);

    Setup _setup;
    float _distance = 0;
    float _normalSpeed = 0;
    float _normalStoppingDistance = 0;
};

}  // namespace animals
