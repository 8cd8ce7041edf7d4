#include "engine/audio/DeviceOutput.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <future>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

using Sink = std::function<void(std::span<const float>)>;

constexpr std::size_t kChannelCount = 32;
/// Of a clip in parts, a channel holds the part that sounds and the next; a third is being made meanwhile.
constexpr ALint kQueuedParts = 2;

using Pcm = std::vector<std::int16_t>;

Pcm Render(AudioClipRef clip, int part) {
    const Samples samples = clip->synthesise(part);
    Pcm pcm(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) pcm[i] = std::int16_t(std::clamp(samples[i], -1.f, 1.f) * 32767);
    return pcm;
}

template <class T>
bool IsReady(const std::future<T>& future) {
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

/// A machine without sound is no error, yet its drivers fill the standard error stream with complaints about it.
ALCdevice* OpenDeviceQuietly() {
    const int errors = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    if (errors >= 0) dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(errors, STDERR_FILENO);
    close(nowhere);
    close(errors);
    return device;
}

/// Where the library mixes into memory rather than for a device: as much at a time as the game clock has moved on.
class Capture {
public:
    Capture(ALCdevice* device, LPALCRENDERSAMPLESSOFT render, Sink sink)
        : _device(device), _render(render), _sink(std::move(sink)) {}

    void CatchUp() {
        const double now = Time::UnscaledNow();
        if (_mixedUntil < 0) _mixedUntil = now;
        const auto count = std::size_t(std::max(0.0, std::floor((now - _mixedUntil) * kSampleRate)));
        if (count == 0) return;
        _mixedUntil += double(count) / kSampleRate;
        _frame.resize(count);
        _render(_device, _frame.data(), ALCsizei(count));
        _sink(_frame);
    }

private:
    ALCdevice* _device;
    LPALCRENDERSAMPLESSOFT _render;
    Sink _sink;
    double _mixedUntil = -1;  ///< Unscaled time; below 0 until the first frame.
    Samples _frame;
};

/// Plays through OpenAL. A clip is synthesised on another thread when it is first asked for, and whoever asked
/// starts once it is ready, so that not even the music holds up a frame. A clip in parts is made part by part for the
/// channel that plays it, each queued behind the one that sounds.
class DeviceOutput final : public AudioOutput {
public:
    DeviceOutput(ALCdevice* device, ALCcontext* context, std::optional<Capture> capture = std::nullopt)
        : _device(device), _context(context), _capture(std::move(capture)) {
        alcMakeContextCurrent(_context);
        for (Channel& channel : _channels) alGenSources(1, &channel.source);
    }

    ~DeviceOutput() override {
        for (Channel& channel : _channels) {
            Release(channel);
            alDeleteSources(1, &channel.source);
        }
        for (auto& [clip, recording] : _recordings) alDeleteBuffers(1, &recording.buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
        alcCloseDevice(_device);
    }

    void Start(VoiceId voice, const Playback& playback) override {
        Channel& channel = LeastNeededChannel();
        Release(channel);
        channel.voice = voice;
        channel.loop = playback.loop;
        Adjust(voice, playback.volume, playback.pitch);
        if (playback.clip->parts > 1) {
            channel.stream = std::make_unique<Stream>(Stream{.clip = playback.clip});
            channel.stream->making = std::async(std::launch::async, Render, playback.clip, 0);
            alSourcei(channel.source, AL_LOOPING, AL_FALSE);
            return;
        }
        channel.awaited = playback.clip;
        alSourcei(channel.source, AL_LOOPING, playback.loop);
        StartIfReady(channel);
    }

    void Adjust(VoiceId voice, float volume, float pitch) override {
        const Channel* channel = Find(voice);
        if (!channel) return;
        alSourcef(channel->source, AL_GAIN, volume);
        alSourcef(channel->source, AL_PITCH, pitch);
    }

    void SetPaused(VoiceId voice, bool paused) override {
        Channel* channel = Find(voice);
        if (!channel || channel->paused == paused) return;
        channel->paused = paused;
        if (paused) {
            alSourcePause(channel->source);
        } else if (StateOf(*channel) == AL_PAUSED) {
            alSourcePlay(channel->source);
        }
    }

    void Stop(VoiceId voice) override {
        if (Channel* channel = Find(voice)) Release(*channel);
    }

    void SetMuted(bool muted) override { alListenerf(AL_GAIN, muted ? 0.f : 1.f); }

    void Update() override {
        std::erase_if(_abandoned, [](const std::future<Pcm>& making) { return IsReady(making); });
        for (Channel& channel : _channels) {
            if (channel.stream) {
                Feed(channel);
            } else if (channel.awaited) {
                StartIfReady(channel);
            } else if (channel.voice != 0 && StateOf(channel) == AL_STOPPED) {
                Release(channel);
            }
        }
        if (_capture) _capture->CatchUp();
    }

private:
    /// What a channel that plays a clip in parts is making of it.
    struct Stream {
        AudioClipRef clip;
        int part = 0;             ///< The one being made.
        std::future<Pcm> making;  ///< None once a clip that does not loop has been made to its end.
    };
    struct Channel {
        ALuint source = 0;
        VoiceId voice = 0;     ///< 0 while free.
        AudioClipRef awaited;  ///< Set until the clip has begun to sound.
        std::unique_ptr<Stream> stream;
        bool loop = false;
        bool paused = false;
    };
    struct Recording {
        std::future<Pcm> rendering;
        ALuint buffer = 0;
    };

    static ALint StateOf(const Channel& channel) {
        ALint state = AL_STOPPED;
        alGetSourcei(channel.source, AL_SOURCE_STATE, &state);
        return state;
    }

    void Release(Channel& channel) {
        alSourceStop(channel.source);
        if (channel.stream) {
            DropHeardParts(channel);
            // Waiting for it here would hold up the frame.
            if (channel.stream->making.valid()) _abandoned.push_back(std::move(channel.stream->making));
        }
        alSourcei(channel.source, AL_BUFFER, 0);
        channel = {.source = channel.source};
    }

    static void DropHeardParts(const Channel& channel) {
        ALint heard = 0;
        alGetSourcei(channel.source, AL_BUFFERS_PROCESSED, &heard);
        for (; heard > 0; --heard) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(channel.source, 1, &buffer);
            alDeleteBuffers(1, &buffer);
        }
    }

    /// Queues the next part once it is made, starts the one after, and plays on; also after the parts ran out.
    void Feed(Channel& channel) {
        Stream& stream = *channel.stream;
        DropHeardParts(channel);
        ALint queued = 0;
        alGetSourcei(channel.source, AL_BUFFERS_QUEUED, &queued);
        if (queued < kQueuedParts && stream.making.valid() && IsReady(stream.making)) {
            const Pcm pcm = stream.making.get();
            ALuint buffer = 0;
            alGenBuffers(1, &buffer);
            alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), ALsizei(pcm.size() * sizeof pcm[0]), kSampleRate);
            alSourceQueueBuffers(channel.source, 1, &buffer);
            ++queued;
            const bool isLast = stream.part + 1 == stream.clip->parts;
            if (!isLast || channel.loop) {
                stream.part = isLast ? 0 : stream.part + 1;
                stream.making = std::async(std::launch::async, Render, stream.clip, stream.part);
            }
        }
        if (queued == 0 && !stream.making.valid()) {
            Release(channel);
            return;
        }
        if (queued > 0 && !channel.paused && StateOf(channel) != AL_PLAYING) alSourcePlay(channel.source);
    }

    Channel* Find(VoiceId voice) {
        const auto found = std::ranges::find(_channels, voice, &Channel::voice);
        return found == _channels.end() ? nullptr : &*found;
    }

    /// A free channel, else the oldest sound that would have ended by itself.
    Channel& LeastNeededChannel() {
        return *std::ranges::min_element(_channels, {}, [](const Channel& c) { return std::pair(c.loop, c.voice); });
    }

    void StartIfReady(Channel& channel) {
        const ALuint buffer = BufferOf(channel.awaited);
        if (buffer == 0 || channel.paused) return;
        channel.awaited = nullptr;
        alSourcei(channel.source, AL_BUFFER, ALint(buffer));
        alSourcePlay(channel.source);
    }

    /// 0 until the clip has been synthesised.
    ALuint BufferOf(const AudioClipRef& clip) {
        const auto [entry, isNew] = _recordings.try_emplace(clip);
        Recording& recording = entry->second;
        if (isNew) recording.rendering = std::async(std::launch::async, Render, clip, 0);
        if (!recording.rendering.valid()) return recording.buffer;
        if (!IsReady(recording.rendering)) return 0;

        const Pcm pcm = recording.rendering.get();
        alGenBuffers(1, &recording.buffer);
        alBufferData(recording.buffer, AL_FORMAT_MONO16, pcm.data(), ALsizei(pcm.size() * sizeof pcm[0]), kSampleRate);
        return recording.buffer;
    }

    ALCdevice* _device;
    ALCcontext* _context;
    std::optional<Capture> _capture;
    std::array<Channel, kChannelCount> _channels;
    std::unordered_map<AudioClipRef, Recording> _recordings;
    std::vector<std::future<Pcm>> _abandoned;  ///< Parts still being made for channels that have stopped.
};

/// Sounds stacked on one another must not clip. The library turns its mix down before they would, but unasked only
/// for a device that takes whole numbers, while a sound server takes floats and clips them itself. Closes the device
/// when it fails.
ALCcontext* CreateContext(ALCdevice* device, std::vector<ALCint> attributes) {
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context) alcCloseDevice(device);
    return context;
}

}  // namespace

std::unique_ptr<AudioOutput> OpenDeviceOutput() {
    ALCdevice* device = OpenDeviceQuietly();
    if (!device) return nullptr;
    ALCcontext* context = CreateContext(device, {});
    return context ? std::make_unique<DeviceOutput>(device, context) : nullptr;
}

std::unique_ptr<AudioOutput> OpenDeviceCapture(Sink sink) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return nullptr;
    const auto open =
        reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    const auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    ALCdevice* device = open(nullptr);
    if (!device) return nullptr;
    // Floats, as most devices take them, so that nothing but the library's own stage keeps the mix from clipping.
    ALCcontext* context = CreateContext(device, {ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                                 ALC_FLOAT_SOFT, ALC_FREQUENCY, kSampleRate});
    if (!context) return nullptr;
    return std::make_unique<DeviceOutput>(device, context, Capture(device, render, std::move(sink)));
}

}  // namespace engine
