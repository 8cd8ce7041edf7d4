#include "progression/tutorial/TutorialStepController.h"

#include "core/events/Channels.h"
#include "core/popups/UpgradeWatcher.h"
#include "progression/tutorial/TutorialListSO.h"

namespace progression {

void TutorialStepController::DoProgress() const {
    Shared<TutorialProgressEvent>().Invoke(_setup.stepName);
}

void TutorialStepController::SetListener() {
    Handle<TutorialStepController>& listener = Shared<TutorialListSO>().Listeners[_setup.stepName];
    // The place may turn up, or change, while its step is running.
    if (listener != this && Shared<TutorialListSO>().PointedStep == _setup.stepName) {
        if (listener) listener->SetPointerActive(false);
        if (_setup.pointer) _setup.pointer->SetActive(true);
    }
    listener = this;
}

void TutorialStepController::SetPointerActive(bool active) {
    if (!_setup.pointer || _setup.pointer->IsActiveSelf() == active) return;

    _setup.pointer->SetActive(active);
    const TutorialInfo* step = StepInfo();
    if (active && step && !TutorialListSO::IsAwaitingActivation(*step)) ShowCam();
}

void TutorialStepController::ShowCam() {
    const TutorialInfo* step = StepInfo();
    if (_holdsQueue || !step || !step->ShowCam || !_setup.cam || step->CamDuration <= 0) return;

    UpgradeWatcher::Enqueue([self = Handle(this), delay = step->DelayBeforeCam, duration = step->CamDuration] {
        if (!self || !self->IsActiveAndEnabled()) return UpgradeWatcher::UnblockQueue();
        self->_camRoutine = self->StartRoutine(self->PlayCam(delay, duration));
    });
}

bool TutorialStepController::ShowDirectionalArrow() const {
    const TutorialInfo* step = StepInfo();
    return step && step->ShowHeroArrow;
}

void TutorialStepController::OnCreated() {
    if (_setup.pointer) _setup.pointer->SetActive(false);
    if (_setup.setAsListenerOnStart) SetListener();
}

void TutorialStepController::OnDisabled() {
    // A plate is hidden once it is paid, which may be in the middle of its own shot.
    if (!_holdsQueue || Object().SceneRoot().IsBeingDestroyed()) return;
    _camRoutine.Stop();
    EndCam();
}

const TutorialInfo* TutorialStepController::StepInfo() const {
    return Shared<TutorialListSO>().GetInfo(_setup.stepName);
}

Routine TutorialStepController::PlayCam(float delay, float duration) {
    _holdsQueue = true;
    if (delay > 0) co_await Seconds(delay);
    _setup.cam->SetActive(true);
    co_await Seconds(duration);
    EndCam();
}

void TutorialStepController::EndCam() {
    _holdsQueue = false;
    _setup.cam->SetActive(false);
    UpgradeWatcher::UnblockQueue();
}

void AnimalTutorialStepController::SetListener() {
    if (_isInState()) TutorialStepController::SetListener();
}

void ChildTutorialStepController::SetListener() {
    if (!Shared<TutorialListSO>().GetListener(StepName())) AnimalTutorialStepController::SetListener();
}

}  // namespace progression
