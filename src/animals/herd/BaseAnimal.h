#pragma once

#include <optional>

#include "animals/herd/Bystanders.h"
#include "animals/states/StateMachine.h"
#include "core/kinds/AnimalType.h"

namespace engine {
class NavAgent;
}
namespace core {
class FillBar;
}
namespace level {
class KeepsClear;
class RopeFollower;
}  // namespace level

namespace animals {

class AnimalAnimator;
class AnimalsManager;

/// A farm animal. Its yard gives it tasks by switching its state; whoever stands beside it then takes it, on a rope or
/// in the arms, to the house where the task is done. All that lasts of it is one record in the save.
/// Its object has its states and its trigger volume.
class BaseAnimal : public Component {
public:
    struct Setup {
        AnimalType type{};
        Handle<NavAgent> agent;
        Handle<AnimalAnimator> animator;
        Handle<level::FillBarInteractable> fillBarInteractable;
        Handle<level::RopeFollower> ropeFollower;
        Handle<level::KeepsClear> keepsClear;  ///< Of the hero, save on her way into a house.
        Handle<FillBar> progressBar;
        float bornSize = 0.5f;
        float childSize = 0.5f;
        float middleSize = 1;
    };
    explicit BaseAnimal(Setup setup) : _setup(std::move(setup)), _bystanders(_setup.fillBarInteractable) {}

    /// Without a record it is a newborn, and gets one.
    virtual void Init(AnimalsManager& manager, std::shared_ptr<AnimalSaveData> saveData, GameObject& idlePoint);

    AnimalType Type() const { return _setup.type; }
    AnimalsManager& Manager() const { return *_manager; }
    AnimalSaveData& SaveData() const { return *_saveData; }
    NavAgent& Agent() const { return *_setup.agent; }
    AnimalAnimator& Animator() const { return *_setup.animator; }
    level::FillBarInteractable& FillBarInteractable() const { return *_setup.fillBarInteractable; }
    level::RopeFollower& RopeFollower() const { return *_setup.ropeFollower; }
    FillBar& ProgressBar() const { return *_setup.progressBar; }

    // Its life. The states are in AnimalStates.h.

    BaseState* CurrentState() const { return _stateMachine.CurrentState(); }
    /// Whether it is in exactly one of these states.
    template <class... States>
    bool IsIn() const {
        const BaseState* state = CurrentState();
        return state && ((typeid(*state) == typeid(States)) || ...);
    }
    template <class State>
    void SetState() {
        _stateMachine.SetState<State>();
    }
    void SetIdle();
    void BecomePregnant();
    void OnChildDroppedToNursery();
    /// Makes it a grown animal on its idle point.
    void SetAsMiddle();
    virtual bool CanShearing() const { return false; }
    void OnFoodReceived() { OnFoodReceivedEvent.Invoke(); }

    // The houses start these once it stands in place.

    void StartBirthProcess(float duration);
    void StartLactationProcess(float duration, int houseIndex);
    void StartShearingProcess(float duration, int houseIndex);
    void StartDeathProcess(float duration, int houseIndex);
    void ForceEndDeathProcess();

    // Walking. Orders are ignored while its agent is off.

    /// Replaces the walk under way, and turns to `rotation` at the end.
    void MoveUntilFinish(Vec3 position, Action onFinish, float delay = 0, std::optional<Quat> rotation = {});
    void MoveToIdlePoint(Action onComplete = {}, float delay = 0);
    void StopMovingRoutine();
    /// On its way back to its idle point, when it can be neither taken nor fed.
    bool IsBusy() const { return _isBusy; }
    void SetDestination(Vec3 position);
    void Move(Vec3 offset);
    void Warp(Vec3 position);
    void EnableAgent();
    /// On her way into a house she walks past whoever stands before its door, such as the hero who led her there.
    void EnterHouse();
    /// Lets a house put it in place by hand.
    void OnBeforePrecisePosition();

    // Being taken

    /// Counts a unit that stands where it can be reached from besides its own volume, such as the square of the house
    /// it lies in, until he steps away from there.
    void StandBy(Collider& unit);
    void StepAway(Collider& unit) { _bystanders.Remove(unit); }
    bool IsInteracting() const { return _bystanders.Current() != nullptr; }
    bool IsInteracting(const level::IInteractor& interactor) const { return _bystanders.Current() == &interactor; }
    void DisableInteraction();
    /// Hired hands leave such an animal to the player.
    bool CanInteractOnlyWithPlayer() const { return _canInteractOnlyWithPlayer; }
    void EnableInteractionOnlyWithPlayer() { _canInteractOnlyWithPlayer = true; }
    void DisableInteractionOnlyWithPlayer() { _canInteractOnlyWithPlayer = false; }
    bool IsFollowingByBandit() const { return _isFollowingBandit; }
    /// On someone's rope.
    bool IsLed() const;
    void ReleaseFromBandit();
    /// Sends it back to its place, and it waits for whoever let it go there to step away before he can take it again.
    void LetGoBy(Collider& unit);

    // Leaving the game

    /// Takes it out of the save, and its yard and nursery forget it. Its object is the caller's to destroy.
    void RemoveMyData();
    void RemoveByBandit();

    Event<const std::string&> OnStateChanged;  ///< With the new state's name.
    Event<> OnFoodReceivedEvent;
    Event<BaseAnimal&> OnEatComplete;
    Event<BaseAnimal&> OnTakenFromBirthHouse;
    Event<BaseAnimal&> OnLeavedNursery;
    Event<BaseAnimal&> OnRemoved;
    /// Every frame of the process, with the seconds passed.
    Event<float> OnLactationProcess;
    Event<float> OnShearingProcess;
    Event<float> OnDeathProcess;
    Event<BaseAnimal&> OnBirthProcessEnd;
    Event<BaseAnimal&> OnLactationProcessEnd;
    Event<BaseAnimal&> OnShearingProcessEnd;
    Event<BaseAnimal&> OnDeathProcessEnd;

protected:
    void OnFrame() override;
    /// Enters the saved state.
    virtual void SetInitState();

private:
    friend class StateMachine;

    void OnCreated() override;
    void OnLateFrame() override;
    void OnDestroyed() override { _bystanders.EndTurn(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override { _bystanders.Remove(other); }

    void ApplySize();
    void ScanBystanders();
    void OnInteractionComplete();
    void StartTimer(float duration);
    Routine Walk(Vec3 position, Action onFinish, float delay, std::optional<Quat> rotation);

    Setup _setup;
    Bystanders _bystanders;
    StateMachine _stateMachine;
    Handle<AnimalsManager> _manager;
    std::shared_ptr<AnimalSaveData> _saveData;
    Handle<GameObject> _idlePoint;
    RoutineHandle _moveRoutine;
    bool _isBusy = false;
    bool _hasSizeSet = false;
    bool _isFollowingBandit = false;
    bool _canInteractOnlyWithPlayer = false;
};

}  // namespace animals
