#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "core/Game.h"
#include "core/kinds/AnimalType.h"
#include "core/kinds/ResourceType.h"
#include "engine/audio/AudioClip.h"

namespace engine {
class AudioSource;
}

namespace core {

enum class SoundType : std::uint64_t {
    None = 0,
    Drop = 1,
    Take = 2,
    Buy = 4,
    GoldenBaby = 8,
    Money = 16,
    Click = 1 << 5,
    Popup = 1 << 6,
    LevelUp = 1 << 7,
    Quest = 1 << 8,
    Sale = 1 << 9,
    Swish = 1 << 10,
    Catch = 1 << 11,
    Jail = 1 << 12,
    Dig = 1 << 13,
    Hooves = 1 << 14,
    TrolleyBell = 1 << 15,
    Trader = 1 << 16,
    Gold = 1 << 17,
    Birth = 1 << 18,
    Moo = 1 << 19,
    Baa = 1 << 20,
    Oink = 1 << 21,
    Neigh = 1 << 22,
    Growl = 1 << 23,
    Gobble = 1 << 24,
    Raid = 1 << 25,
    Escape = 1 << 26,
    Hatch = 1 << 27,
    Bray = 1 << 28,
    Brush = 1 << 29,
    PickaxeHit = 1 << 30,
    Cast = 1ULL << 31,
    Splash = 1ULL << 32,
    Bite = 1ULL << 33,
    Reel = 1ULL << 34,
    Hiss = 1ULL << 35,
    HatchSnake = 1ULL << 36,
};

/// What an animal of that kind says.
SoundType VoiceOf(AnimalType type);
/// What a bird of that kind says as it is caught.
SoundType VoiceOfBird(ResourceType type);
/// What is heard as an egg of that kind of bird hatches.
SoundType HatchingOf(ResourceType bird);

/// The short effect sounds of the game, and their switch in the settings. They play through the latest `Sounds`
/// created; without one, or while the switch is off, a request is dropped.
///
/// A clip that was started less than its row's `gap` ago is not started again, so that a burst of items heard in one
/// frame does not add up to a clipping roar, and a fanfare is not heard twice on top of itself. Of the fanfares asked
/// for in one frame (a purchase that finishes a quest that raises the level) only the one of highest `rank` plays.
class Sounds final : public Component {
public:
    static constexpr float kShortestGap = 0.06f;

    struct SoundsData {
        SoundType Type = SoundType::None;
        AudioClipRef Clip;
        float gap = kShortestGap;  ///< Seconds of real time.
        int rank = 0;              ///< Above 0 for a fanfare.
    };
    struct Setup {
        std::vector<SoundsData> data;
        Handle<AudioSource> audioSource;
    };

    explicit Sounds(Setup setup) : _setup(std::move(setup)) {}

    static void Play(SoundType type, float pitch = 1);
    static void Play(const AudioClipRef& clip, float pitch = 1);
    /// Plays `amount` times, `delay` seconds apart, rising as `RunPitch` does.
    static void Play(SoundType type, int amount, float delay, float pitchMod);
    /// For things that have a source of their own. One whose clip has a row keeps to the row's gap.
    static void Play(AudioSource& audioSource);
    static void Stop(AudioSource& audioSource);

    /// A run rises by an octave at most and then holds its pitch, so that a stack of fifty does not end in a squeal.
    static constexpr float kHighestRunPitch = 2;

    /// The pitch for the n-th item moved in a run.
    static float RunPitch(int n, float pitchMod = 20) { return std::min(1 + float(n) / pitchMod, kHighestRunPitch); }

    /// The saved switch. Turning it off lets what is already playing finish.
    static bool Enabled();
    static void SetEnabled(bool enabled);
    /// The settings window's toggle: flips the switch and reports it. The window then draws `Enabled()`.
    static void OnSoundSettingButtonClicked();

private:
    struct Request {
        const SoundsData* row;
        float pitch;
    };

    void OnCreated() override;
    void OnLateFrame() override;

    static Routine PlayRun(SoundType type, int amount, float delay, float pitchMod);
    void Start(const AudioClipRef& clip, float pitch, float gap);
    /// Whether the clip started less than `gap` ago.
    bool IsResting(const AudioClipRef& clip, float gap) const;
    /// Whether the clip may start now, and if so books it as started.
    bool TakeTurn(const AudioClipRef& clip, float gap);

    Setup _setup;
    std::optional<Request> _fanfare;
    std::unordered_map<const AudioClip*, double> _startedAt;
};

}  // namespace core
