/*
 * Drives the dig animation and the shovel, and tells when the player may dig. StartDig and StopDig
 * both kill the shovel's running tweens first, so either can cut the other short.
 */
#include "economy/pits/Digger.h"

#include "core/pops/Pops.h"
#include "engine/animation/Animator.h"
#include "level/player/Player.h"
#include "level/ropes/SimpleRope.h"

namespace economy {

Event<>& Digger::DiggingCompleted() {
    return _setup.animator->On("OnDrippingEnded");
}

void Digger::StartDig() {
    _setup.animator->SetBool("Dig", true);
    _setup.animator->SetLayerWeight(AnimationLayerName, 1);
    GameObject& shovel = *_setup.shovel;
    shovel.KillTweens();  // It may still be on its way out.
    shovel.SetActive(true);
    DoPulse(shovel);
}

void Digger::StopDig() {
    _setup.animator->SetBool("Dig", false);
    _setup.animator->SetLayerWeight(AnimationLayerName, 0);
    GameObject& shovel = *_setup.shovel;
    shovel.KillTweens();
    // The shovel is switched off only once it has shrunk away, not at the call.
    shovel.ScaleTo(0, kPopDuration).OnComplete([&shovel] { shovel.SetActive(false); });
}

void Digger::OnCreated() {
    PopDownAtOnce(*_setup.shovel);
}

bool PlayerDigger::CanDig() const {
    return CanDigGolden() && !Shared<level::PlayerRefSO>().Instance()->IsMoving();
}

// CanDig builds on this and adds standing still, so a new condition here binds both.
bool PlayerDigger::CanDigGolden() const {
    const level::Player& player = *Shared<level::PlayerRefSO>().Instance();
    return !player.IsHolding() && !player.IsMounted() && !player.Rope().GetAnimal();
}

}  // namespace economy
