/*
 * Slides the clouds across in one coroutine and raises an event at the start, halfway and once
 * they are hidden.
 */
#include "meta/map/CloudsTransitionEffect.h"

namespace meta {

void CloudsTransitionEffect::PlayEffect() {
    _setup.clouds->SetActive(true);
    // Otherwise the old sweep would hide the clouds in the middle of the new one.
    _routine.Stop();
    _routine = StartRoutine(Sweep());
}

Routine CloudsTransitionEffect::Sweep() {
    OnStart.Invoke();
    _setup.clouds->KillTweens();
    _setup.clouds->SetLocalPosition(_setup.cloudsStart->LocalPosition());
    _setup.clouds->LocalMoveTo(_setup.cloudsEnd->LocalPosition(), _setup.cloudsDuration).SetEase(_setup.cloudsEase);
    co_await Seconds(_setup.cloudsDuration / 2);
    OnMiddle.Invoke();
    co_await Seconds(_setup.cloudsDuration / 2);
    _setup.clouds->SetActive(false);
    OnEnd.Invoke();
}

}  // namespace meta
