/*
 * Ties a place in the world to a tutorial step by the step's name. SetListener enters the place in
 * the shared list, through which the tutorial switches its pointer, and lighting a pointer may
 * queue a camera shot. The shot holds `_moment` from its opening delay until EndCam. The animal
 * variants only add conditions to becoming the place.
 */
#include "progression/tutorial/TutorialStepController.h"

#include "core/events/Channels.h"
#include "core/popups/UpgradeWatcher.h"
#include "progression/tutorial/TutorialListSO.h"

namespace progression {

void TutorialStepController::DoProgress() const {
    Shared<TutorialProgressEvent>().Invoke(_setup.stepName);
}

void TutorialStepController::SetListener() {
    // The index creates an empty entry for a new step, and the reference lets the last line
    // replace it.
    Handle<TutorialStepController>& listener = Shared<TutorialListSO>().Listeners[_setup.stepName];
    // The place may turn up, or change, while its step is running.
    if (listener != this && Shared<TutorialListSO>().PointedStep == _setup.stepName) {
        if (listener) listener->SetPointerActive(false);
        // Switched directly, because SetPointerActive would bring another camera shot each time
        // the place changes.
        if (_setup.pointer) _setup.pointer->SetActive(true);
    }
    listener = this;
}

void TutorialStepController::SetPointerActive(bool active) {
    // An unchanged pointer ends here, so lighting it twice does not queue a second shot.
    if (!_setup.pointer || _setup.pointer->IsActiveSelf() == active) return;

    _setup.pointer->SetActive(active);
    const TutorialInfo* step = StepInfo();
    if (active && step && !TutorialListSO::IsAwaitingActivation(*step)) ShowCam();
}

void TutorialStepController::ShowCam() {
    const TutorialInfo* step = StepInfo();
    if (_moment.IsHolding() || !step || !step->ShowCam || !_setup.cam || step->CamDuration <= 0) return;

    UpgradeWatcher::Enqueue(*this, [this, delay = step->DelayBeforeCam, duration = step->CamDuration](Hold moment) {
        // The place may have been hidden while the shot was queued.
        if (!IsActiveAndEnabled()) return;
        _moment = std::move(moment);
        _camRoutine = StartRoutine(PlayCam(delay, duration));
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
    if (!_moment.IsHolding() || Object().SceneRoot().IsBeingDestroyed()) return;
    // Stopped first, so that the routine cannot reach its own EndCam later, when `_moment` may
    // belong to another shot.
    _camRoutine.Stop();
    EndCam();
}

const TutorialInfo* TutorialStepController::StepInfo() const {
    return Shared<TutorialListSO>().GetInfo(_setup.stepName);
}

Routine TutorialStepController::PlayCam(float delay, float duration) {
    if (delay > 0) co_await Seconds(delay);
    _setup.cam->SetActive(true);
    co_await Seconds(duration);
    EndCam();
}

void TutorialStepController::EndCam() {
    _setup.cam->SetActive(false);
    _moment.Release();
}

void AnimalTutorialStepController::SetListener() {
    if (_isInState()) TutorialStepController::SetListener();
}

void ChildTutorialStepController::SetListener() {
    // A place that is gone yields null here, so the next newborn may take over the step.
    if (!Shared<TutorialListSO>().GetListener(StepName())) AnimalTutorialStepController::SetListener();
}

}  // namespace progression
