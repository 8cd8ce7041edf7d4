#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Event.h"

namespace engine {

/// One playing of a clip.
struct Playback {
    AudioClipRef clip;
    float volume = 1;
    float pitch = 1;  ///< 2 is an octave higher and twice as fast.
    bool loop = false;
};

/// Names a playback while it sounds. Never 0 and never reused, so it is safe to use after the sound has ended.
using VoiceId = std::uint64_t;

/// Where sound comes out.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual void Start(VoiceId voice, const Playback& playback) = 0;
    virtual void Adjust(VoiceId voice, float volume, float pitch) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetMuted(bool muted) = 0;
    /// Once a frame.
    virtual void Update() = 0;
};

/// Everything that sounds; reached as `Shared<Audio>()`. It is silent until it is given an output, and while the
/// application is paused. The game plays the same either way.
class Audio {
public:
    Audio();

    /// Sends sound to the machine's default device. Without one it stays silent and returns false.
    bool OpenDevice();
    void SetOutput(std::unique_ptr<AudioOutput> output);

    VoiceId Start(const Playback& playback);
    void Adjust(VoiceId voice, float volume, float pitch);
    void SetPaused(VoiceId voice, bool paused);
    void Stop(VoiceId voice);

    /// Raised for every playback, heard or not.
    Event<const Playback&> OnStarted;

private:
    void Update();
    void SetMuted(bool muted);

    std::unique_ptr<AudioOutput> _output;
    VoiceId _lastVoice = 0;
};

}  // namespace engine
