/*
 * Runs an animal's behaviour state by state, from hunger and meals to waiting, work in a house and
 * following the player. Waiting states keep the animal on offer; process states count time in the
 * saved record and raise events that a house listens to. Whoever starts a timed state must set
 * StateDuration and StatePassedTime first, since entering resets neither. What a state subscribes
 * to while it runs, it drops on exit.
 */
#include "animals/states/AnimalStates.h"

#include "animals/feeders/Feeder.h"
#include "animals/herd/AnimalAnimator.h"
#include "animals/herd/BaseAnimal.h"
#include "animals/visuals/AnimalEffects.h"
#include "animals/yards/AnimalsManager.h"
#include "animals/yards/YardTools.h"
#include "core/common/Extensions.h"
#include "core/events/Channels.h"
#include "core/fillbars/FillBar.h"
#include "core/pops/Pops.h"
#include "core/save/SaveFile.h"
#include "core/sound/Sounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "level/player/Player.h"
#include "level/player/PlayerRefSO.h"
#include "level/progress/ProgressReactors.h"
#include "level/ropes/SimpleRope.h"
#include "level/zones/FillBarInteractable.h"
#include "progression/tutorial/TutorialManualActivator.h"
#include "progression/tutorial/TutorialStepController.h"

namespace animals {
namespace {

constexpr float kRestAfterBirth = 0.75f;

void ShowIfSet(const Handle<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void GoHomeHungry(BaseAnimal& animal, float delay = 0) {
    // The state changes first: leaving the process state turns the nav agent back on, which the
    // walk home needs.
    animal.SetState<HungryState>();
    animal.MoveToIdlePoint({}, delay);
}

}  // namespace

// Hunger

void HungryState::SetEating() {
    SaveData().StateDuration = _setup.eatingDuration;
    SaveData().StatePassedTime = 0;
    Animal().SetState<EatingState>();
}

void HungryState::Exit() {
    Animal().OnFoodReceivedEvent.UnsubscribeAll(this);
}

void HungryState::OnUpdate() {
    if (Animal().IsBusy()) {
        // One that is sent home again, by a bandit's capture, may have missed a delivery.
        if (std::exchange(_followed, false)) Exit();
        return;
    }
    if (std::exchange(_followed, true)) return;
    // Subscribing comes before the first look, since finding food switches to eating at once and
    // Exit must find the subscription to remove it. In the other order it would be added after
    // Exit and outlive the hunger.
    Animal().OnFoodReceivedEvent.Subscribe(this, &HungryState::EatIfThereIsFood);
    EatIfThereIsFood();
}

void HungryState::EatIfThereIsFood() {
    if (Animal().Manager().GetFeeder(SaveData()).AreFoodAvailable()) SetEating();
}

// Timed states

void TimedState::Enter() {
    Animal().ProgressBar().Init(SaveData().StateDuration, true);
    SetUnderWay(true);
}

void TimedState::Exit() {
    Animal().ProgressBar().Hide();
    SetUnderWay(false);
}

void TimedState::OnUpdate() {
    AnimalSaveData& record = SaveData();
    Animal().ProgressBar().SetCurrent(record.StatePassedTime);
    record.StatePassedTime += Time::Delta();
    // Listeners get the total time in the process, not the frame's share, and get it before
    // Finish: 9.9 s plus a 0.3 s frame tells them 10.2 of 10, and then the process ends. A harvest
    // house can thus drop a due item and its closing one in the same frame.
    OnTimePassed(record.StatePassedTime);
    if (record.StatePassedTime >= record.StateDuration) Finish();
}

void EatingState::SetUnderWay(bool underWay) {
    Animal().Animator().SetEat(underWay);
}

// OnEatComplete and, for a child, OnLeavedNursery both run while Oldness is still Child. Idle
// comes last, so the yard hands out tasks only once the animal has its new age.
void EatingState::Finish() {
    Animal().OnEatComplete.Invoke(Animal());
    if (SaveData().Oldness == AnimalOldness::Child) GrowUp();
    Animal().SetIdle();
}

void EatingState::GrowUp() {
    ShowIfSet(_setup.smokeEffect, true);
    Animal().OnLeavedNursery.Invoke(Animal());
    SaveData().Oldness = AnimalOldness::Middle;
    Animal().MoveToIdlePoint();
    for (const Handle<GameObject>& object : _setup.enableOnMiddleAge) {
        object->SetActive(true);
        DoPopUp(*object);
    }
}

void BirthProcessState::Play() {
    if (_setup.birthAudio) Sounds::Play(*_setup.birthAudio);
}

void BirthProcessState::SetUnderWay(bool underWay) {
    Animal().Agent().SetEnabled(!underWay);
    Animal().Animator().SetAsPregnant(underWay);
    Animal().Animator().SetBirthProcess(underWay);
    if (!_setup.birthEffect) return;
    underWay ? _setup.birthEffect->StartBirthEffect() : _setup.birthEffect->StopBirthEffect();
}

void BirthProcessState::Finish() {
    Play();
    Animal().OnBirthProcessEnd.Invoke(Animal());
    GoHomeHungry(Animal(), kRestAfterBirth);
}

void LactationProcessState::SetUnderWay(bool underWay) {
    Animal().Agent().SetEnabled(!underWay);
    Animal().Animator().SetLactationProgress(underWay);
}

void LactationProcessState::OnTimePassed(float seconds) {
    Animal().OnLactationProcess.Invoke(seconds);
}

void LactationProcessState::Finish() {
    // The house goes first: it drops the closing item, stops listening and reports the animal as
    // no longer busy, which HungryState waits for before it looks for food.
    Animal().OnLactationProcessEnd.Invoke(Animal());
    GoHomeHungry(Animal());
}

void ShearingProcessState::SetUnderWay(bool underWay) {
    Animal().Agent().SetEnabled(!underWay);
    Animal().Animator().SetShearingProgress(underWay);
    // The wool goes on leaving, not on entering, so the record keeps its amount while the shearing
    // lasts.
    if (!underWay) SaveData().WoolAmount = 0;
}

void ShearingProcessState::OnTimePassed(float seconds) {
    Animal().OnShearingProcess.Invoke(seconds);
}

void ShearingProcessState::Finish() {
    Animal().OnShearingProcessEnd.Invoke(Animal());
    GoHomeHungry(Animal());
}

void DeathProcessState::SetUnderWay(bool underWay) {
    Animal().Agent().SetEnabled(!underWay);
}

void DeathProcessState::OnTimePassed(float seconds) {
    Animal().OnDeathProcess.Invoke(seconds);
}

void DeathProcessState::Finish() {
    // The record goes before listeners hear of the end, as they may destroy the animal.
    Animal().RemoveMyData();
    Animal().OnDeathProcessEnd.Invoke(Animal());
}

// Waiting states

void WaitingState::Enter() {
    Animal().FillBarInteractable().CanUse = true;
    if (_setup.progressOutliner) _setup.progressOutliner->EnableOutlineIfCondition(_setup.onTakeProgress);
}

void WaitingState::Exit() {
    Animal().DisableInteraction();
    // Only an animal in this state can be taken for the step, so quests stop pointing at her.
    if (_setup.onTakeProgress) _setup.onTakeProgress->WithdrawTargetTransform();
    if (_setup.progressOutliner) _setup.progressOutliner->EnableOutline(false);
}

void WaitingState::OnInteractionComplete(level::IInteractor& interactor) {
    // A unit whose rope already holds an animal gets nothing, and neither step nor progress is
    // reported. Otherwise the animal keeps its state while on the rope, because the houses check
    // for it: LactationHouse accepts only an animal in LactationState.
    if (interactor.Rope().GetAnimal()) return;
    interactor.Rope().StickTo(Animal().RopeFollower());
    ReportTaken();
}

void WaitingState::OfferTutorialStep() const {
    if (!_setup.stepController || !_setup.manualActivator) return;
    _setup.stepController->SetListener();
    _setup.manualActivator->Activate();
}

void WaitingState::OfferTutorialStepIfCurrent() const {
    if (SaveFile::Instance().tutorialStepName() == _setup.stepName) OfferTutorialStep();
}

void WaitingState::BecomeQuestTarget(int level) const {
    if (_setup.onTakeProgress) _setup.onTakeProgress->SetTargetTransform(level);
}

void WaitingState::ReportTaken() const {
    ReportTutorialStep(_setup.stepName);
    level::Call(_setup.onTakeProgress);
}

void PregnantState::Enter() {
    WaitingState::Enter();
    Animal().Animator().SetAsPregnant(true);
    BecomeQuestTarget(1);
    OfferTutorialStep();
}

void PregnantState::Exit() {
    WaitingState::Exit();
    Animal().Animator().SetAsPregnant(false);
}

void ReadyState::Enter() {
    WaitingState::Enter();
    Shared<TutorialStepChangedEvent>().Subscribe(this, &ReadyState::OfferTutorialStepIfCurrent);
    // The step may already be current when the animal becomes ready, and then no change event
    // would come to announce it.
    OfferTutorialStepIfCurrent();
    BecomeQuestTarget(1);
}

void ReadyState::Exit() {
    WaitingState::Exit();
    Shared<TutorialStepChangedEvent>().UnsubscribeAll(this);
}

void BornState::Enter() {
    WaitingState::Enter();
    Animal().Agent().SetEnabled(false);
    Animal().Animator().SetAsBornChild(true);
    ShowIfSet(_setup.smokeEffect, false);
    ShowIfSet(_setup.birthFoamEffect, true);
    for (const Handle<GameObject>& object : _setup.disableOnState) object->SetActive(false);

    OfferTutorialStep();
    AskToBePickedUp();
}

void BornState::AskToBePickedUp() const {
    if (!_setup.setTargetTransformOnTake) return;
    // With 2 already counted, the newborn offers itself for level 3.
    BecomeQuestTarget(SaveFile::Instance().GetProgress(_setup.bornAmountProgress) + 1);
}

void BornState::Exit() {
    WaitingState::Exit();
    // From here on the newborn is a Child, so its next finished meal makes it grow up.
    SaveData().Oldness = AnimalOldness::Child;
    Animal().Animator().SetAsBornChild(false);
    Animal().EnableAgent();
    Shared<AnimalBusyEvent>().Invoke(Animal(), false);
}

void BornState::OnInteractionComplete(level::IInteractor& interactor) {
    // A newborn is carried in the arms, so this replaces the rope handling of the base class and
    // has to report the take itself.
    interactor.ItemsHolder().GiveToHolder(_setup.resource, Object());
    ShowIfSet(_setup.birthFoamEffect, false);
    Animal().DisableInteraction();
    Animal().OnTakenFromBirthHouse.Invoke(Animal());
    // Exit takes this back once the newborn leaves the state.
    Shared<AnimalBusyEvent>().Invoke(Animal(), true);
    ReportTaken();
    // Quests would otherwise go on pointing at this one while its twin lies waiting.
    for (const BaseAnimal* twin : Animal().Manager().AnimalsIn<BornState>()) {
        static_cast<const BornState*>(twin->CurrentState())->AskToBePickedUp();
    }
}

// For sale

void WantsSellState::Enter() {
    Shared<PlayerMountEvent>().Subscribe(this, &WantsSellState::OnMountChanged);
}

void WantsSellState::Exit() {
    Shared<PlayerMountEvent>().UnsubscribeAll(this);
}

void WantsSellState::OnMountChanged(bool mounted) {
    // An animal that is hidden or led by a bandit skips this mount and waits for another.
    if (mounted && Object().IsActive() && !Animal().IsFollowingByBandit()) Animal().SetState<FollowState>();
}

void FollowState::Enter() {
    NavAgent& agent = Animal().Agent();
    _distance = _setup.followDistanceRange.GetRandom();
    // The agent's own values are read before they are overwritten below, because Exit restores
    // them.
    _normalSpeed = agent.Speed();
    _normalStoppingDistance = agent.StoppingDistance();
    agent.SetEnabled(true);
    agent.SetSpeed(_setup.followSpeed);
    agent.SetStoppingDistance(_setup.stoppingDistance);
    Animal().StopMovingRoutine();
    Shared<PlayerMountEvent>().Subscribe(this, &FollowState::OnMountChanged);
}

void FollowState::Exit() {
    NavAgent& agent = Animal().Agent();
    agent.SetSpeed(_normalSpeed);
    agent.SetStoppingDistance(_normalStoppingDistance);
    agent.SetEnabled(false);
    Shared<PlayerMountEvent>().UnsubscribeAll(this);
}

void FollowState::OnLateUpdate() {
    const Handle<level::Player> player = Shared<level::PlayerRefSO>().Instance();
    if (!player || !player->IsMounted()) return;

    const Vec3 heading = MoveTowards(Object().Forward(), player->Object().Forward(), _setup.rotSpeed * Time::Delta());
    // Only an animal without a path is turned here, towards the way the player faces.
    if (!Animal().Agent().HasPath()) Object().SetRotation(LookRotation(Flat(heading)));
    if (IsInRangeXZ(Position(), player->Position(), _distance)) return;
    // The goal lies between the two, on the animal's side: with the animal 10 away and a distance
    // of 3, it is 3 from the player.
    Animal().SetDestination(MoveByDistanceTo(Flat(player->Position()), Flat(Position()), _distance));
}

void FollowState::OnMountChanged(bool mounted) {
    if (mounted) return;
    // Exit switches the agent off, so it is turned on again between the state change and the walk
    // home.
    Animal().SetState<WantsSellState>();
    Animal().EnableAgent();
    Animal().MoveToIdlePoint();
}

}  // namespace animals
