/*
 * Keeps the audio source in step with the saved music switch, fading between silence and the
 * volume the source was set up with. The static methods reach the one live component through a
 * shared handle, which OnCreated fills.
 */
#include "meta/music/Music.h"

#include "core/analytics/Analytics.h"
#include "core/save/SaveFile.h"
#include "engine/audio/AudioSource.h"

namespace meta {
namespace {

/// Long enough that switching the tune off or on does not click, short enough to feel immediate.
constexpr float kFadeSeconds = 0.25f;

struct MusicPlayer {
    Handle<Music> music;
};

}  // namespace

bool Music::Enabled() {
    return SaveFile::Instance().SettingsSaveData.MusicEnabled;
}

void Music::SetEnabled(bool enabled) {
    SaveFile::Instance().SettingsSaveData.MusicEnabled = enabled;
    // Without a live component the choice is still saved, and OnFirstFrame applies it later.
    if (Music* music = Shared<MusicPlayer>().music.Get()) music->Fade(enabled);
}

void Music::Fade(bool in) {
    AudioSource& source = *_setup.audioSource;
    // A source that is fading out still counts as playing, so a running fade must get past this
    // check or switching back on would be ignored.
    if (!_fade.IsActive() && source.IsPlaying() == in) return;
    _fade.Kill();
    if (in && !source.IsPlaying()) {
        source.SetVolume(0);
        source.Play();
    }
    // Starting from the present volume lets a fade turn round midway without a jump: stopped at
    // 0.3 on its way down, it climbs from 0.3.
    const float from = source.Volume();
    const float to = in ? _volume : 0;
    _fade = Tween::Progress(*this, kFadeSeconds, [&source, from, to](float t) { source.SetVolume(Lerp(from, to, t)); })
                .SetEase(Ease::Linear)
                .SetUnscaled();
    if (!in) _fade.OnComplete([&source] { source.Pause(); });
}

void Music::OnMusicSettingButtonClicked() {
    SetEnabled(!Enabled());
    const std::string index = std::to_string(SaveFile::Instance().settingsPanelOpenIndex);
    Analytics::Design("Menu_settings", {{"Index", index}, {"Music", Enabled() ? "On" : "Off"}});
}

void Music::OnCreated() {
    Shared<MusicPlayer>().music = this;
    _volume = _setup.audioSource->Volume();
}

void Music::OnFirstFrame() {
    if (!Enabled()) _setup.audioSource->Stop();
}

}  // namespace meta
