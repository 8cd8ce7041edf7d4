/*
 * Times an interaction and mirrors it on a bar, which is hidden when the time is full or the
 * interaction is stopped.
 */
#include "level/zones/FillBarInteractable.h"

#include "core/fillbars/FillBar.h"

namespace level {

void FillBarInteractable::StartInteract() {
    _currentDuration = 0;
    _interactionInProgress = true;
    FillBar().Init(_setup.interactionDuration, true);
}

void FillBarInteractable::StopInteract() {
    if (std::exchange(_interactionInProgress, false)) FillBar().Hide();
}

void FillBarInteractable::OnFrame() {
    if (!_interactionInProgress) return;
    _currentDuration = MoveTowards(_currentDuration, _setup.interactionDuration, Time::Delta());
    FillBar().SetCurrent(_currentDuration);
    if (_currentDuration < _setup.interactionDuration) return;
    // Stopping comes before the event, so a listener may start the next interaction without its
    // being cancelled here.
    StopInteract();
    OnInteractionComplete.Invoke();
}

}  // namespace level
