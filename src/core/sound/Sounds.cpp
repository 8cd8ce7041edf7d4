#include "core/sound/Sounds.h"

#include "core/analytics/Analytics.h"
#include "core/save/SaveFile.h"
#include "engine/audio/AudioSource.h"

namespace core {
namespace {

struct LatestSounds {
    Handle<Sounds> instance;
};

}  // namespace

void Sounds::Play(SoundType type, float pitch) {
    const Sounds* sounds = Shared<LatestSounds>().instance.Get();
    if (!sounds) return;
    for (const SoundsData& row : sounds->_setup.data) {
        if (row.Type == type) return Play(row.Clip, pitch);
    }
}

void Sounds::Play(const AudioClipRef& clip, float pitch) {
    const Sounds* sounds = Shared<LatestSounds>().instance.Get();
    if (!sounds || !Enabled()) return;
    sounds->_setup.audioSource->SetPitch(pitch);
    sounds->_setup.audioSource->PlayOneShot(clip);
}

void Sounds::Play(SoundType type, int amount, float delay, float pitchMod) {
    Sounds* sounds = Shared<LatestSounds>().instance.Get();
    if (sounds && Enabled()) sounds->StartRoutine(PlayRun(type, amount, delay, pitchMod));
}

void Sounds::Play(AudioSource& audioSource) {
    if (Enabled()) audioSource.Play();
}

void Sounds::Stop(AudioSource& audioSource) {
    audioSource.Stop();
}

bool Sounds::Enabled() {
    return SaveFile::Instance().SettingsSaveData.SoundsEnabled;
}

void Sounds::SetEnabled(bool enabled) {
    SaveFile::Instance().SettingsSaveData.SoundsEnabled = enabled;
}

void Sounds::OnSoundSettingButtonClicked() {
    SetEnabled(!Enabled());
    const std::string index = std::to_string(SaveFile::Instance().settingsPanelOpenIndex);
    Analytics::Design("Menu_settings", {{"Index", index}, {"Sounds", Enabled() ? "On" : "Off"}});
}

void Sounds::OnCreated() {
    Shared<LatestSounds>().instance = this;
}

Routine Sounds::PlayRun(SoundType type, int amount, float delay, float pitchMod) {
    for (int i = 0; i < amount; ++i) {
        Play(type, RunPitch(i, pitchMod));
        co_await Seconds(delay);
    }
}

}  // namespace core
