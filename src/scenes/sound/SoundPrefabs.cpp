/*
 * Puts two audio sources on one object, one for effects and one for the ranch tune, so that each
 * keeps its own volume. The Sounds component holds the table from sound type to clip and plays
 * through the first source; meta::Music is given the second. Button taps reach the table through a
 * subscription that calls Sounds::Play. The check at the start and KeepAcrossScenes at the end
 * work as a pair: the kept object is what later calls find.
 */
#include "scenes/sound/SoundPrefabs.h"

#include "art/sounds/SoundClips.h"
#include "core/sound/Sounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "meta/music/Music.h"

namespace scenes {
namespace {

// Separate volumes let the tune lie under the effects: 0.3 against 0.8 is three eighths of their
// level.
constexpr float kEffectsVolume = 0.8f;
constexpr float kMusicVolume = 0.3f;

}  // namespace

void SoundPlayers(GameObject& object) {
    // Must run before anything is added. A second pass would start another looping tune and
    // subscribe to the button taps again, so that one tap asked for two clicks.
    if (Shared<Scenes>().Find<Sounds>()) return;

    auto& effects = object.Add<AudioSource>({.volume = kEffectsVolume});
    // The handler captures nothing and looks for the sounds only when a button is tapped, so it
    // can be subscribed before the Sounds component is added below.
    Shared<ButtonTaps>().OnClick.Subscribe(&effects, [] { Sounds::Play(SoundType::Click); });
    // One clip serves two rows, GoldenBaby and Gold, which stay separate sound types with the same
    // numbers.
    const AudioClipRef gold = art::sounds::Gold();
    // Fanfares wait until most of the last one has rung out; what comes by the dozen only waits a moment. The births
    // and sales of the whole ranch are heard wherever the player is, and so seldom; so are the chicks that hatch.
    object.Add<Sounds>({.data = {{SoundType::Drop, art::sounds::Drop()},
                                 {SoundType::Take, art::sounds::Take()},
                                 {SoundType::Buy, art::sounds::Buy(), 0.5f, 1},
                                 {SoundType::GoldenBaby, gold, 1, 1},
                                 {SoundType::Money, art::sounds::Money(), 0.4f, 1},
                                 {SoundType::Click, art::sounds::Click()},
                                 {SoundType::Popup, art::sounds::Popup(), 0.2f},
                                 {SoundType::LevelUp, art::sounds::LevelUp(), 1.5f, 3},
                                 {SoundType::Quest, art::sounds::Quest(), 0.8f, 2},
                                 {SoundType::Sale, art::sounds::Sale(), 3},
                                 {SoundType::Swish, art::sounds::Swish(), 0.2f},
                                 {SoundType::Catch, art::sounds::Catch(), 0.2f},
                                 {SoundType::Jail, art::sounds::Jail(), 0.5f, 1},
                                 {SoundType::Dig, art::sounds::Dig(), 0.15f},
                                 {SoundType::Brush, art::sounds::Brush(), 0.24f},
                                 {SoundType::PickaxeHit, art::sounds::PickaxeHit(), 0.2f},
                                 {SoundType::Hooves, art::sounds::Hooves(), 0.5f},
                                 {SoundType::TrolleyBell, art::sounds::TrolleyBell(), 1, 1},
                                 {SoundType::Trader, art::sounds::Trader(), 1, 1},
                                 {SoundType::Gold, gold, 1, 1},
                                 {SoundType::Raid, art::sounds::Raid(), 3, 1},
                                 {SoundType::Escape, art::sounds::Escape(), 1},
                                 {SoundType::Hatch, art::sounds::Hatch(), 6},
                                 {SoundType::Birth, art::sounds::Birth(), 8},
                                 {SoundType::Moo, art::sounds::Moo(), 0.6f},
                                 {SoundType::Baa, art::sounds::Baa(), 0.6f},
                                 {SoundType::Oink, art::sounds::Oink(), 0.6f},
                                 {SoundType::Neigh, art::sounds::Neigh(), 0.6f},
                                 {SoundType::Bray, art::sounds::Bray(), 0.6f},
                                 {SoundType::Growl, art::sounds::Growl(), 0.6f},
                                 {SoundType::Gobble, art::sounds::Gobble(), 0.6f},
                                 {SoundType::Hiss, art::sounds::Hiss(), 0.6f},
                                 {SoundType::HatchSnake, art::sounds::HatchSnake(), 6},
                                 {SoundType::Cast, art::sounds::Cast(), 0.3f},
                                 {SoundType::Splash, art::sounds::Splash(), 0.2f},
                                 {SoundType::Bite, art::sounds::Bite(), 0.3f},
                                 {SoundType::Reel, art::sounds::Reel(), 0.5f}},
                        .audioSource = effects});

    // Nothing here calls for playback: playOnEnable starts the tune and loop keeps it going.
    auto& music = object.Add<AudioSource>(
        {.clip = art::sounds::RanchMusic(), .volume = kMusicVolume, .loop = true, .playOnEnable = true});
    object.Add<meta::Music>({.audioSource = music});
    // Without this the object would go with its scene, the check at the top would find no Sounds,
    // and the next call would start the tune from its beginning.
    Shared<Scenes>().KeepAcrossScenes(object);
}

}  // namespace scenes
