#pragma once

#include "core/Game.h"
#include "engine/audio/AudioClip.h"

namespace engine {
class AudioSource;
}

namespace core {

enum class SoundType { None = 0, Drop = 1, Take = 2, Buy = 4, GoldenBaby = 8, Money = 16 };

/// The short effect sounds of goods, purchases and money, and their switch in the settings. They play through the
/// latest `Sounds` created; without one, or while the switch is off, a request is dropped.
class Sounds final : public Component {
public:
    struct SoundsData {
        SoundType Type = SoundType::None;
        AudioClipRef Clip;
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
    /// For things that have a source of their own.
    static void Play(AudioSource& audioSource);
    static void Stop(AudioSource& audioSource);

    /// The pitch for the n-th item moved in a run.
    static float RunPitch(int n, float pitchMod = 20) { return 1 + float(n) / pitchMod; }

    /// The saved switch. Turning it off lets what is already playing finish.
    static bool Enabled();
    static void SetEnabled(bool enabled);
    /// The settings window's toggle: flips the switch and reports it. The window then draws `Enabled()`.
    static void OnSoundSettingButtonClicked();

private:
    void OnCreated() override;

    static Routine PlayRun(SoundType type, int amount, float delay, float pitchMod);

    Setup _setup;
};

}  // namespace core
