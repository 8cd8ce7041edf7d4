#pragma once

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays a clip of its own, which can be paused and stopped, and any number of overlapping one-shots. It is heard
/// equally everywhere, runs on real time, and stops its own clip when disabled.
class AudioSource final : public Component {
public:
    struct Setup {
        AudioClipRef clip;
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        bool playOnEnable = false;
    };

    explicit AudioSource(Setup setup) : _setup(std::move(setup)) {}

    /// Resumes after a pause; otherwise starts from the beginning.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const;

    /// Plays a clip to its end at the present volume and pitch, over whatever is already sounding.
    void PlayOneShot(const AudioClipRef& clip);

    const AudioClipRef& Clip() const { return _setup.clip; }
    float Volume() const { return _setup.volume; }
    void SetVolume(float volume);
    float Pitch() const { return _setup.pitch; }
    void SetPitch(float pitch);

private:
    int Rank() const override { return rank::kEngine; }
    void OnEnabled() override;
    void OnDisabled() override { Stop(); }

    /// Books the time played so far, ahead of a change of pace.
    void CatchUp();
    /// Seconds into the clip.
    double Playhead() const;

    Setup _setup;
    VoiceId _voice = 0;
    bool _paused = false;
    double _playhead = 0;
    double _playheadTime = 0;
};

}  // namespace engine
