#pragma once

#include "core/Game.h"
#include "engine/render/ParticleEffect.h"

namespace scenes {

/// A ring of dust and a shower of confetti, for something that has just been built or upgraded.
ParticleEffect::Setup BuildCelebration();
/// Where an item lands on the player's stack.
ParticleEffect::Setup TakeSparkle();

}  // namespace scenes
