#pragma once

#include "engine/audio/AudioClip.h"

/// Every sound of the game. The effects are soft and woody, because they are heard by the hundred, and those with a
/// tune are in G major like the music.
namespace art::sounds {

engine::AudioClipRef Drop();
engine::AudioClipRef Take();
engine::AudioClipRef Buy();
engine::AudioClipRef Money();
engine::AudioClipRef GoldenBaby();
engine::AudioClipRef Birth();
engine::AudioClipRef TrainWhistle();
/// Loops.
engine::AudioClipRef TrainChuff();

/// A whistled tune over guitar, bass and hoofbeats that loops without a seam.
engine::AudioClipRef RanchMusic();

}  // namespace art::sounds
