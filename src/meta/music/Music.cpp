#include "meta/music/Music.h"

#include "core/analytics/Analytics.h"
#include "core/save/SaveFile.h"
#include "engine/audio/AudioSource.h"

namespace meta {
namespace {

struct MusicPlayer {
    Handle<AudioSource> source;
};

}  // namespace

bool Music::Enabled() {
    return SaveFile::Instance().SettingsSaveData.MusicEnabled;
}

void Music::SetEnabled(bool enabled) {
    SaveFile::Instance().SettingsSaveData.MusicEnabled = enabled;
    AudioSource* source = Shared<MusicPlayer>().source.Get();
    if (!source || source->IsPlaying() == enabled) return;
    if (enabled) {
        source->Play();
    } else {
        source->Pause();
    }
}

void Music::OnMusicSettingButtonClicked() {
    SetEnabled(!Enabled());
    const std::string index = std::to_string(SaveFile::Instance().settingsPanelOpenIndex);
    Analytics::Design("Menu_settings", {{"Index", index}, {"Music", Enabled() ? "On" : "Off"}});
}

void Music::OnCreated() {
    Shared<MusicPlayer>().source = _setup.audioSource;
}

void Music::OnFirstFrame() {
    if (!Enabled()) _setup.audioSource->Stop();
}

}  // namespace meta
