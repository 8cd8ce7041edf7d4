/*
 * Moves a hired hand through his stay at a spot: Init notes his place, Show and Enable bring him
 * in and set him walking, and Disable shrinks him away and puts him back. Init must run first,
 * since Disable restores the place that it noted.
 */
#include "rewarded/hands/SpotHand.h"

#include "ads/offers/DefaultRvWorkerSpot.h"
#include "core/pops/Pops.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/ParticleEffect.h"
#include "units/workers/WorkerLegs.h"

namespace rewarded {

GameObject& SpotHand::Hand() const {
    return _setup.legs->Object();
}

void SpotHand::Init(float speed) {
    // Local to his parent, so they hold again only under the same one, which Disable must be
    // given.
    _startPosition = Hand().LocalPosition();
    _startRotation = Hand().LocalRotation();
    _setup.legs->Agent().SetSpeed(speed);
}

void SpotHand::Show() const {
    Hand().SetActive(true);
    ads::Beckon(_setup.legs->Animator(), true);
    DoPopUp(*_setup.figure, {.target = kOne});
}

void SpotHand::Enable(float snapRadius) const {
    if (_setup.activeEffect) _setup.activeEffect->Play();
    ads::Beckon(_setup.legs->Animator(), false);
    NavAgent& agent = _setup.legs->Agent();
    if (const std::optional<Vec3> ground = Navigation::SamplePosition(Hand().Position(), snapRadius)) {
        // Moved onto the ground before the agent is switched on. With no ground in reach he starts
        // from where he stands.
        agent.Warp(*ground);
    }
    agent.SetEnabled(true);
}

void SpotHand::Disable(GameObject& parent, float duration) const {
    if (_setup.activeEffect) _setup.activeEffect->Stop();
    Hand().SetParent(&parent);
    DoPopDown(*_setup.figure, {.duration = duration})
        .OnComplete([legs = _setup.legs, position = _startPosition, rotation = _startRotation] {
            if (!legs) return;
            legs->Agent().SetEnabled(false);
            GameObject& hand = legs->Object();
            hand.SetLocalPosition(position);
            hand.SetLocalRotation(rotation);
            hand.SetActive(false);
        });
}

}  // namespace rewarded
