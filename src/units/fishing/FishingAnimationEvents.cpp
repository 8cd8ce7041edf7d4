/*
 * Passes the animator's "OnThrowComplete" event on to the fisher, subscribing at creation and
 * ignoring the event while no fisher is set.
 */
#include "units/fishing/FishingAnimationEvents.h"

#include "engine/animation/Animator.h"
#include "units/fishing/Fisher.h"

namespace units {

void FishingAnimationEvents::OnCreated() {
    _setup.animator->On("OnThrowComplete").Subscribe(this, &FishingAnimationEvents::OnThrowComplete);
}

void FishingAnimationEvents::OnThrowComplete() {
    if (_setup.fisher) _setup.fisher->OnAnimationRodThrowComplete();
}

}  // namespace units
