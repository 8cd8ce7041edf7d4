/*
 * Passes each call on to the present output, if there is one. The constructor subscribes to the
 * end of the frame, which drives the output's update, and to pause changes, which mute it. Start
 * gives out an id and raises OnStarted even with no output.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/DeviceOutput.h"
#include "engine/scene/Engine.h"

namespace engine {

Audio::Audio() {
    Engine::Current().At(Phase::EndOfFrame).Subscribe(this, &Audio::Update);
    Engine::Current().OnPauseChanged.Subscribe(this, &Audio::SetMuted);
}

bool Audio::OpenDevice() {
    SetOutput(OpenDeviceOutput());
    return _output != nullptr;
}

void Audio::SetOutput(std::unique_ptr<AudioOutput> output) {
    _output = std::move(output);
}

VoiceId Audio::Start(const Playback& playback) {
    // Counted up before use, so the first voice is 1 and 0 stays free to mean none.
    const VoiceId voice = ++_lastVoice;
    if (_output) _output->Start(voice, playback);
    OnStarted.Invoke(playback);
    return voice;
}

void Audio::Adjust(VoiceId voice, float volume, float pitch) {
    if (_output) _output->Adjust(voice, volume, pitch);
}

void Audio::SetPaused(VoiceId voice, bool paused) {
    if (_output) _output->SetPaused(voice, paused);
}

void Audio::Stop(VoiceId voice) {
    if (_output) _output->Stop(voice);
}

void Audio::Update() {
    if (_output) _output->Update();
}

void Audio::SetMuted(bool muted) {
    if (_output) _output->SetMuted(muted);
}

}  // namespace engine
