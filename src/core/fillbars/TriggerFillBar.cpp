/*
 * Moves a timer up while the player is inside and the screen is untouched, and otherwise back down
 * to 0. The trigger callbacks set the flag that OnFrame reads. Completion clears that flag, so
 * another fill needs a new entry.
 */
#include "core/fillbars/TriggerFillBar.h"

#include "core/fillbars/FillBar.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "level/player/PlayerRefSO.h"

namespace core {

void TriggerFillBar::OnEnabled() {
    _currentDuration = 0;
    _isPlayerIn = false;
    _setup.fillBar->Init(_setup.interactionDuration, false);
    _setup.fillBar->PopUp();
}

void TriggerFillBar::OnFrame() {
    const bool filling = _isPlayerIn && !Input::IsTouched();
    _currentDuration = MoveTowards(_currentDuration, filling ? _setup.interactionDuration : 0, Time::Delta());
    // MoveTowards stops exactly on its target, so equality can be tested.
    if (filling && _currentDuration == _setup.interactionDuration) {
        _isPlayerIn = false;
        OnInteractionComplete.Invoke();
    }
    _setup.fillBar->SetCurrent(_currentDuration);
}

void TriggerFillBar::OnTriggerEnter(Collider& other) {
    if (!Shared<level::PlayerRefSO>().IsOn(other.Object())) return;

    // Leaves the timer alone, so coming back before it has drained resumes from what is left.
    _setup.fillBar->Init(_setup.interactionDuration, true);
    _isPlayerIn = true;
    OnEnter.Invoke();
}

void TriggerFillBar::OnTriggerExit(Collider& other) {
    if (!Shared<level::PlayerRefSO>().IsOn(other.Object())) return;

    _isPlayerIn = false;
    OnExit.Invoke();
}

}  // namespace core
