/*
 * Picks, throttles and plays effect sounds through the latest `Sounds` created. Ordinary requests
 * start at once, while a ranked one waits in `_fanfare` until `OnLateFrame`, so that a stronger
 * one asked for in the same frame can replace it. Both ways end in `Start`, where `_startedAt`
 * decides whether the clip may sound again yet. The saved switch is read at each request.
 */
#include "core/sound/Sounds.h"

#include <algorithm>

#include "core/analytics/Analytics.h"
#include "core/save/SaveFile.h"
#include "engine/audio/AudioSource.h"

namespace core {
namespace {

struct LatestSounds {
    Handle<Sounds> instance;
};

}  // namespace

SoundType VoiceOf(AnimalType type) {
    switch (type) {
        case AnimalType::Cow:
        case AnimalType::Buffalo: return SoundType::Moo;
        case AnimalType::Sheep: return SoundType::Baa;
        case AnimalType::Pig: return SoundType::Oink;
        case AnimalType::Horse: return SoundType::Neigh;
        case AnimalType::Donkey: return SoundType::Bray;
        case AnimalType::Bear: return SoundType::Growl;
    }
    // An animal with no case above is silent.
    return SoundType::None;
}

SoundType VoiceOfBird(ResourceType type) {
    return type == ResourceType::Snake ? SoundType::Hiss : SoundType::Gobble;
}

SoundType HatchingOf(ResourceType bird) {
    return bird == ResourceType::Snake ? SoundType::HatchSnake : SoundType::Hatch;
}

void Sounds::Play(SoundType type, float pitch) {
    Sounds* sounds = Shared<LatestSounds>().instance.Get();
    if (!sounds || !Enabled()) return;
    for (const SoundsData& row : sounds->_setup.data) {
        if (row.Type != type) continue;
        if (row.rank == 0) return sounds->Start(row.Clip, pitch, row.gap);
        // On equal ranks the earlier request stays. A resting fanfare must not take the slot, or
        // it would push out a lower one and then be refused itself.
        const bool outranks = !sounds->_fanfare || row.rank > sounds->_fanfare->row->rank;
        if (outranks && !sounds->IsResting(row.Clip, row.gap)) sounds->_fanfare = Request{&row, pitch};
        return;
    }
}

void Sounds::Play(const AudioClipRef& clip, float pitch) {
    Sounds* sounds = Shared<LatestSounds>().instance.Get();
    if (sounds && Enabled()) sounds->Start(clip, pitch, kShortestGap);
}

void Sounds::Start(const AudioClipRef& clip, float pitch, float gap) {
    // The null check comes first, so an empty clip is never booked.
    if (!clip || !TakeTurn(clip, gap)) return;
    _setup.audioSource->SetPitch(pitch);
    _setup.audioSource->PlayOneShot(clip);
}

bool Sounds::IsResting(const AudioClipRef& clip, float gap) const {
    const auto last = _startedAt.find(clip.get());
    // Unscaled time keeps the gap the same when the game's time is slowed. With a gap of 0.06, a
    // clip started at 10.00 still rests at 10.05 and is free at 10.07.
    return last != _startedAt.end() && Time::UnscaledNow() - last->second < gap;
}

bool Sounds::TakeTurn(const AudioClipRef& clip, float gap) {
    if (IsResting(clip, gap)) return false;
    // Only a granted start is booked; if refusals were too, a steady stream of requests would keep
    // the clip silent.
    _startedAt[clip.get()] = Time::UnscaledNow();
    return true;
}

void Sounds::Play(SoundType type, int amount, float delay, float pitchMod) {
    Sounds* sounds = Shared<LatestSounds>().instance.Get();
    if (sounds && Enabled()) sounds->StartRoutine(PlayRun(type, amount, delay, pitchMod));
}

void Sounds::Play(AudioSource& audioSource) {
    if (!Enabled()) return;
    if (Sounds* sounds = Shared<LatestSounds>().instance.Get()) {
        // A clip without a row has no gap to keep and plays directly.
        const auto row = std::ranges::find(sounds->_setup.data, audioSource.Clip(), &SoundsData::Clip);
        if (row != sounds->_setup.data.end() && !sounds->TakeTurn(row->Clip, row->gap)) return;
    }
    audioSource.Play();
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

void Sounds::OnLateFrame() {
    if (!_fanfare) return;
    // The slot is emptied before the switch is checked, so a fanfare dropped here does not sound
    // in a later frame.
    const Request fanfare = *std::exchange(_fanfare, std::nullopt);
    if (Enabled()) Start(fanfare.row->Clip, fanfare.pitch, fanfare.row->gap);
}

Routine Sounds::PlayRun(SoundType type, int amount, float delay, float pitchMod) {
    for (int i = 0; i < amount; ++i) {
        // Each item asks anew, so switching sounds off silences the rest of a run. With `pitchMod`
        // 20, item 10 plays at 1.5 and items from 20 on at 2.
        Play(type, RunPitch(i, pitchMod));
        co_await Seconds(delay);
    }
}

}  // namespace core
