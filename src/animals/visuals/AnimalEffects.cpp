/*
 * Plays and stops particle effects: two controllers do it when called, while the horse's polls its
 * agent in a routine started on the first frame.
 */
#include "animals/visuals/AnimalEffects.h"

#include "animals/herd/BaseAnimal.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/ParticleEffect.h"

namespace animals {
namespace {

constexpr float kDustCheckSeconds = 0.2f;

}  // namespace

void BirthEffectController::StartBirthEffect() {
    _effect->Play();
}

void BirthEffectController::StopBirthEffect() {
    _effect->Stop();
}

void PigDeathAnimation::OnAnimationTriggered() {
    if (_deathEffect) _deathEffect->Play();
}

Routine HorseMovementSmokeController::Watch() {
    while (true) {
        const NavAgent& agent = _setup.horse->Agent();
        // Speed alone is not enough: at the default limit of 4, a horse at 5 without a path raises
        // no dust.
        _setup.smokeEffect->SetPlaying(agent.Speed() >= _setup.minSpeedToEnable && agent.HasPath());
        co_await Seconds(kDustCheckSeconds);
    }
}

}  // namespace animals
