/*
 * Drives one voice of the shared Audio and works out from the unscaled clock, not from the output,
 * how far its clip has played. `_playhead` holds the seconds booked at `_playheadTime`. Whatever
 * changes the pace books first through CatchUp.
 */
#include "engine/audio/AudioSource.h"

namespace engine {

void AudioSource::Play() {
    if (!_setup.clip || !IsActiveAndEnabled()) return;
    if (_paused) {
        // Must come before `_paused` is cleared: the playhead then stays put and only its time
        // moves to now, so the pause is not counted.
        CatchUp();
        _paused = false;
        Shared<Audio>().SetPaused(_voice, false);
        return;
    }
    Stop();
    _playhead = 0;
    _playheadTime = Time::UnscaledNow();
    _voice = Shared<Audio>().Start({_setup.clip, _setup.volume, _setup.pitch, _setup.loop});
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    CatchUp();
    _paused = true;
    Shared<Audio>().SetPaused(_voice, true);
}

void AudioSource::Stop() {
    if (_voice != 0) Shared<Audio>().Stop(_voice);
    _voice = 0;
    _paused = false;
}

bool AudioSource::IsPlaying() const {
    return _voice != 0 && !_paused && (_setup.loop || Playhead() < _setup.clip->seconds);
}

void AudioSource::PlayOneShot(const AudioClipRef& clip) {
    if (clip && IsActiveAndEnabled()) Shared<Audio>().Start({clip, _setup.volume, _setup.pitch});
}

void AudioSource::SetVolume(float volume) {
    _setup.volume = volume;
    if (_voice != 0) Shared<Audio>().Adjust(_voice, _setup.volume, _setup.pitch);
}

void AudioSource::SetPitch(float pitch) {
    // Booked at the old pitch first: 3 s at pitch 1, then 2 s at pitch 2, make 3 + 2 * 2 = 7, not
    // 5 * 2 = 10.
    CatchUp();
    _setup.pitch = pitch;
    if (_voice != 0) Shared<Audio>().Adjust(_voice, _setup.volume, _setup.pitch);
}

void AudioSource::OnEnabled() {
    if (_setup.playOnEnable) Play();
}

void AudioSource::CatchUp() {
    _playhead = Playhead();
    _playheadTime = Time::UnscaledNow();
}

double AudioSource::Playhead() const {
    return _paused ? _playhead : _playhead + (Time::UnscaledNow() - _playheadTime) * _setup.pitch;
}

}  // namespace engine
