#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>

#include "engine/audio/Audio.h"
#include "engine/audio/Limiter.h"

namespace engine {

/// Mixes every voice as a device would, but in the engine's unscaled time rather than the wall's, so that a game
/// stepped faster or slower than real time still gives the sound a player would have heard. Clips are synthesised
/// on the spot. The mix goes through a `Limiter`, as a device's does, and on to `sink` a frame at a time.
class MixdownOutput final : public AudioOutput {
public:
    using Sink = std::function<void(std::span<const float>)>;
    explicit MixdownOutput(Sink sink);

    void Start(VoiceId voice, const Playback& playback) override;
    void Adjust(VoiceId voice, float volume, float pitch) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void Stop(VoiceId voice) override;
    void SetMuted(bool muted) override { _muted = muted; }
    void Update() override;

private:
    struct Voice {
        AudioClipRef clip;
        std::shared_ptr<const Samples> samples;  ///< Of the part that sounds.
        int part = 0;
        double position = 0;  ///< In the part.
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        bool paused = false;
    };

    /// A clip in one part is made once; a longer one part by part for each voice, as it is due.
    std::shared_ptr<const Samples> SamplesOf(const AudioClipRef& clip, int part);
    /// False when the voice has ended.
    bool MoveOn(Voice& voice);

    Sink _sink;
    std::map<VoiceId, Voice> _voices;
    std::unordered_map<AudioClipRef, std::shared_ptr<const Samples>> _rendered;
    double _mixedUntil = -1;  ///< Unscaled time; below 0 until the first frame.
    bool _muted = false;
    Samples _frame;
    Limiter _limiter;
};

/// A mono 16-bit WAV file at `kSampleRate`, written as samples arrive and completed when it closes.
class WaveWriter {
public:
    explicit WaveWriter(const std::string& path);
    ~WaveWriter();
    WaveWriter(const WaveWriter&) = delete;
    WaveWriter& operator=(const WaveWriter&) = delete;

    void Write(std::span<const float> samples);

private:
    struct File;
    std::unique_ptr<File> _file;
};

}  // namespace engine
