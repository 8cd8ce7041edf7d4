/*
 * Joins an animal's saved record, its state machine, its movement and the units that deal with it.
 * Init binds the record and enters the state named there; from then on the current state is
 * updated each frame and receives completed interactions. Movement runs as a single routine, and a
 * busy flag keeps bystanders from getting a turn during a walk to the idle point. Ordinary units
 * queue as bystanders, whereas a bandit seizes the animal directly and ropes it.
 */
#include "animals/herd/BaseAnimal.h"

#include "animals/herd/AnimalAnimator.h"
#include "animals/states/AnimalStates.h"
#include "animals/yards/AnimalsManager.h"
#include "core/common/Extensions.h"
#include "core/pops/Pops.h"
#include "core/save/SaveFile.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "level/player/KeepsClear.h"
#include "level/ropes/RopeFollower.h"
#include "level/ropes/SimpleRope.h"
#include "level/workers/IInteractor.h"
#include "level/zones/FillBarInteractable.h"

namespace animals {
namespace {

constexpr float kArrivalDistance = 0.25f;
constexpr float kTurnsPerSecond = 4;
/// A unit that is switched off or put elsewhere leaves the volume unannounced.
constexpr float kMaxReach = 5;

std::shared_ptr<AnimalSaveData> AddNewbornRecord(AnimalType type) {
    SaveFile& save = SaveFile::Instance();
    // The record takes the counter's present value and the counter then moves on: at 7 the newborn
    // gets 7 and the next one 8.
    const AnimalSaveData record{
        .State = GetStateName<BornState>(), .Type = type, .Oldness = AnimalOldness::Born, .Id = save.animalId()++};
    return AddRecord(save.animals(), record);
}

}  // namespace

bool BaseAnimal::IsLed() const {
    return _setup.ropeFollower && _setup.ropeFollower->IsHooked();
}

void BaseAnimal::Init(AnimalsManager& manager, std::shared_ptr<AnimalSaveData> saveData, GameObject& idlePoint) {
    _manager = manager;
    // No record means a newborn, which gets one in the save right away.
    _saveData = saveData ? std::move(saveData) : AddNewbornRecord(Type());
    _idlePoint = idlePoint;
    DisableInteraction();
    // The states have to be registered, and the record set, before the initial state can be looked
    // up by its saved name.
    _stateMachine.RegisterStates(*this, Object().FindAllInChildren<BaseState>());
    SetInitState();
}

void BaseAnimal::SetInitState() {
    _stateMachine.SetState(_saveData->State);
}

void BaseAnimal::SetIdle() {
    SetState<IdleState>();
}

void BaseAnimal::BecomePregnant() {
    SetState<PregnantState>();
}

void BaseAnimal::OnChildDroppedToNursery() {
    SetState<HungryState>();
}

void BaseAnimal::SetAsMiddle() {
    _saveData->Oldness = AnimalOldness::Middle;
    ApplySize();
    Agent().Warp(_idlePoint->Position());
}

void BaseAnimal::StartTimer(float duration) {
    _saveData->StateDuration = duration;
    _saveData->StatePassedTime = 0;
}

void BaseAnimal::StartBirthProcess(float duration) {
    // The timer is written before the state changes, so the new state is entered with its duration
    // and zero elapsed time already in the record. The house processes below keep the same order
    // and store the house index too.
    StartTimer(duration);
    SetState<BirthProcessState>();
}

void BaseAnimal::StartLactationProcess(float duration, int houseIndex) {
    StartTimer(duration);
    _saveData->HouseIndex = houseIndex;
    SetState<LactationProcessState>();
}

void BaseAnimal::StartShearingProcess(float duration, int houseIndex) {
    StartTimer(duration);
    _saveData->HouseIndex = houseIndex;
    SetState<ShearingProcessState>();
}

void BaseAnimal::StartDeathProcess(float duration, int houseIndex) {
    StartTimer(duration);
    _saveData->HouseIndex = houseIndex;
    SetState<DeathProcessState>();
}

void BaseAnimal::ForceEndDeathProcess() {
    // Pushes the elapsed time past the end, such as 31 of 30 seconds. The state itself is not
    // changed here.
    _saveData->StatePassedTime = _saveData->StateDuration + 1;
}

void BaseAnimal::MoveUntilFinish(Vec3 position, Action onFinish, float delay, std::optional<Quat> rotation) {
    // Ends any earlier walk, so two routines never steer the agent at once; the earlier walk's
    // callback is then not called.
    StopMovingRoutine();
    _moveRoutine = StartRoutine(Walk(position, std::move(onFinish), delay, rotation));
}

void BaseAnimal::MoveToIdlePoint(Action onComplete, float delay) {
    MoveUntilFinish(_idlePoint->Position(), std::move(onComplete), delay, _idlePoint->Rotation());
    // Set after the call above, which clears the flag when it stops the old walk.
    _isBusy = true;
}

void BaseAnimal::StopMovingRoutine() {
    _moveRoutine.Stop();
    _isBusy = false;
    Agent().ResetPath();
}

Routine BaseAnimal::Walk(Vec3 position, Action onFinish, float delay, std::optional<Quat> rotation) {
    co_await Seconds(delay);
    SetDestination(position);
    // Only the horizontal distance counts, so a target at another height can still be reached. The
    // wait has no time limit and otherwise ends only when the routine is stopped.
    co_await Until([&] { return IsInRangeXZ(Position(), position, kArrivalDistance); });
    Agent().ResetPath();

    const Quat start = Object().Rotation();
    // Skipped without a target rotation. At 4 turns of the share per second, the turning takes
    // about a quarter of a second.
    for (float share = 0; rotation && share < 1; share += Time::Delta() * kTurnsPerSecond) {
        Object().SetRotation(Slerp(start, *rotation, share));
        co_await NextFrame();
    }
    // Cleared before the callback, so that a flag set by a walk the callback starts is not wiped
    // out.
    _isBusy = false;
    if (onFinish) onFinish();
}

void BaseAnimal::SetDestination(Vec3 position) {
    Agent().SetDestination(position);
}

void BaseAnimal::Move(Vec3 offset) {
    Agent().Move(offset);
}

void BaseAnimal::Warp(Vec3 position) {
    // While the agent is off, as during precise positioning, the request is dropped.
    if (Agent().IsEnabled()) Agent().Warp(position);
}

void BaseAnimal::EnableAgent() {
    Agent().SetEnabled(true);
    if (_setup.keepsClear) _setup.keepsClear->SetEnabled(true);
}

void BaseAnimal::EnterHouse() {
    if (_setup.keepsClear) _setup.keepsClear->SetEnabled(false);
}

void BaseAnimal::OnBeforePrecisePosition() {
    Agent().SetEnabled(false);
    DisableInteraction();
}

void BaseAnimal::DisableInteraction() {
    FillBarInteractable().CanUse = false;
}

void BaseAnimal::ReleaseFromBandit() {
    // The walk home marks the animal as busy, so no bystander gets a turn until it arrives.
    MoveToIdlePoint();
    _bystanders.EndTurn();
    _isFollowingBandit = false;
}

void BaseAnimal::LetGoBy(Collider& unit) {
    ReleaseFromBandit();
    _bystanders.SendAway(unit);
}

void BaseAnimal::RemoveMyData() {
    // Listeners are told only if the record was still in the save, so a repeated call raises no
    // second event.
    if (RemoveFirst(SaveFile::Instance().animals(), _saveData)) OnRemoved.Invoke(*this);
}

void BaseAnimal::RemoveByBandit() {
    RemoveMyData();
    Object().Destroy();
}

void BaseAnimal::OnCreated() {
    RopeFollower().SetAnimal(this);
    FillBarInteractable().OnInteractionComplete.Subscribe(this, &BaseAnimal::OnInteractionComplete);
}

void BaseAnimal::OnFrame() {
    // The state runs first, so its changes to movement or to CanUse are seen by the animator and
    // the bystander scan in the same frame.
    if (BaseState* state = CurrentState()) state->OnUpdate();
    Animator().SetSpeed(Length(Agent().Velocity()));
    ScanBystanders();
}

void BaseAnimal::OnLateFrame() {
    if (BaseState* state = CurrentState()) state->OnLateUpdate();
}

void BaseAnimal::StandBy(Collider& unit) {
    const level::IInteractor* interactor = unit.Object().Find<level::IInteractor>();
    // Called on every frame of contact, hence the check against adding a unit twice. Bandits stay
    // out of the queue because they are handled on their own.
    if (interactor && !interactor->IsBandit() && !_bystanders.Contains(unit)) _bystanders.Add(unit);
}

void BaseAnimal::OnTriggerEnter(Collider& other) {
    StandBy(other);
}

void BaseAnimal::OnTriggerStay(Collider& other) {
    // One who stepped away from another place to reach it from is still beside it.
    StandBy(other);
    // Not on entering: a bandit may pick an animal that he already stands beside.
    level::IInteractor* unit = other.Object().Find<level::IInteractor>();
    // An animal already on a rope cannot be seized, which also keeps a bandit who stays in the
    // volume from repeating the steps below.
    if (!unit || !unit->IsBandit() || !unit->CanInteract(Object()) || RopeFollower().IsHooked()) return;

    // Halts the walk before the rope takes over and clears the busy flag with it.
    StopMovingRoutine();
    _bystanders.Seize(*unit);
    unit->Rope().StickTo(RopeFollower());
    _isFollowingBandit = true;
}

void BaseAnimal::ApplySize() {
    const AnimalOldness age = _saveData->Oldness;
    const float size = age == AnimalOldness::Born    ? _setup.bornSize
                       : age == AnimalOldness::Child ? _setup.childSize
                                                     : _setup.middleSize;
    Animator().SetGrown(age == AnimalOldness::Middle);
    // The first size is applied at once, so a loaded animal appears at its proper scale; later
    // changes of age are animated. The exchange returns the old flag and sets it in one step.
    if (!std::exchange(_hasSizeSet, true)) return Animator().Object().SetLocalScale(size);
    DoPulse(Animator().Object(), {.target = Vec3(size)});
}

void BaseAnimal::ScanBystanders() {
    // No turns are given while the animal walks home, while its state forbids use, or while it is
    // on a rope.
    if (_isBusy || !FillBarInteractable().CanUse || RopeFollower().IsHooked()) return;
    if (_bystanders.WatchTurn(Object())) return;

    Collider* unit = _bystanders.FindReady(Object(), true);
    if (!unit) return;
    // Dropping a unit that is too far away uses up this frame's scan, and the next candidate is
    // looked at in a later frame.
    if (!IsInRangeXZ(unit->Position(), Position(), kMaxReach)) return _bystanders.Remove(*unit);
    _bystanders.StartTurn(*unit);
}

void BaseAnimal::OnInteractionComplete() {
    level::IInteractor* unit = _bystanders.Current();
    // What a completed bar means is left to the current state; without a unit on turn or a state,
    // the completion has no effect.
    if (unit && CurrentState()) CurrentState()->OnInteractionComplete(*unit);
}

}  // namespace animals
