#pragma once

#include "core/Game.h"
#include "engine/render/ParticleEffect.h"

namespace scenes {

/// A ring of dust and a shower of confetti, for something that has just been built or upgraded.
ParticleEffect::Setup BuildCelebration();
/// A cloud of dust in which somebody vanishes.
ParticleEffect::Setup DustPuff();
/// Where an item lands on the player's stack.
ParticleEffect::Setup TakeSparkle();
/// A loop, for the mouth of a chimney.
ParticleEffect::Setup ChimneySmoke();
/// The same, thicker, for a funnel.
ParticleEffect::Setup LocomotiveSteam();
/// A loop, over something that a boost makes faster.
ParticleEffect::Setup BoostSparkles();
/// Adds those sparkles, playing whenever a production boost lasts.
void AddBoostEffect(GameObject& parent);

}  // namespace scenes
