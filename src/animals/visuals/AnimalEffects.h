#pragma once

#include "core/Game.h"

namespace engine {
class ParticleEffect;
}

namespace animals {

/// The hearts over a mother who is giving birth.
class BirthEffectController final : public Component {
public:
    explicit BirthEffectController(Handle<ParticleEffect> effect) : _effect(std::move(effect)) {}

    void StartBirthEffect();
    void StopBirthEffect();

private:
    Handle<ParticleEffect> _effect;
};

/// What flies up at each blow in the pig butchery. Its owner binds it to a figure's animation event.
class PigDeathAnimation final : public Component {
public:
    explicit PigDeathAnimation(Handle<ParticleEffect> deathEffect) : _deathEffect(std::move(deathEffect)) {}

    void OnAnimationTriggered();

private:
    Handle<ParticleEffect> _deathEffect;
};

class BaseAnimal;

/// The dust behind a horse that is running fast.
class HorseMovementSmokeController final : public Component {
public:
    struct Setup {
        Handle<BaseAnimal> horse;
        Handle<ParticleEffect> smokeEffect;
        float minSpeedToEnable = 4;
    };
    explicit HorseMovementSmokeController(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnFirstFrame() override { StartRoutine(Watch()); }

    Routine Watch();

    Setup _setup;
};

}  // namespace animals
