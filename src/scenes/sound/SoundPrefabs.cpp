#include "scenes/sound/SoundPrefabs.h"

#include "art/sounds/SoundClips.h"
#include "core/sound/Sounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "meta/music/Music.h"

namespace scenes {
namespace {

constexpr float kEffectsVolume = 0.8f;
constexpr float kMusicVolume = 0.3f;

}  // namespace

void SoundPlayers(GameObject& object) {
    if (Shared<Scenes>().Find<Sounds>()) return;

    auto& effects = object.Add<AudioSource>({.volume = kEffectsVolume});
    object.Add<Sounds>({.data = {{SoundType::Drop, art::sounds::Drop()},
                                 {SoundType::Take, art::sounds::Take()},
                                 {SoundType::Buy, art::sounds::Buy()},
                                 {SoundType::GoldenBaby, art::sounds::GoldenBaby()},
                                 {SoundType::Money, art::sounds::Money()}},
                        .audioSource = effects});

    auto& music = object.Add<AudioSource>(
        {.clip = art::sounds::RanchMusic(), .volume = kMusicVolume, .loop = true, .playOnEnable = true});
    object.Add<meta::Music>({.audioSource = music});
    Shared<Scenes>().KeepAcrossScenes(object);
}

}  // namespace scenes
