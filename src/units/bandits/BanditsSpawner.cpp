/*
 * Runs the waves of bandits in a single routine, started through Spawn either by the resume after
 * loading or by the quest talk. RunWaves chooses the index, and RunWave counts down, brings the
 * bandits in and waits until each is jailed or gone. The handlers subscribed in AddBandit raise
 * the two counters that end a wave and decide whether it was won. Wave index and countdown live in
 * the save file, so a restart picks up from there.
 */
#include "units/bandits/BanditsSpawner.h"

#include "core/analytics/Analytics.h"
#include "core/common/Extensions.h"
#include "core/events/Channels.h"
#include "core/pops/Pops.h"
#include "core/popups/UpgradeWatcher.h"
#include "core/save/SaveFile.h"
#include "core/sound/Sounds.h"
#include "engine/camera/VirtualCamera.h"
#include "level/progress/SimpleProgressCaller.h"
#include "meta/map/MapController.h"
#include "units/bandits/Bandit.h"

namespace units {
namespace {

// Seconds.
constexpr float kResumeDelay = 0.3f;
constexpr float kDelayAfterQuest = 1.5f;
constexpr float kFirstCountdown = 0.01f;
constexpr float kShowTime = 1;

/// Saved in place of 0, which means that no wave ever ran.
constexpr float kCountdownOver = -1;

void ReportComing(int index) {
    Analytics::Design("BanditsComing", "Wave", std::to_string(index + 1));
}

void ReportDone(int index, int jailed) {
    Analytics::Design("BanditsDone", {{"Wave", std::to_string(index + 1)}, {"Caught", std::to_string(jailed)}});
}

}  // namespace

void BanditsSpawner::Spawn(float delay) {
    // The resume and the quest talk can both ask for the waves; the second request does nothing
    // while the routine runs.
    if (!_routine.IsRunning()) _routine = StartRoutine(RunWaves(delay));
}

void BanditsSpawner::OnCreated() {
    Shared<OnQuestManTalkedEvent>().Subscribe(this, &BanditsSpawner::OnQuestManTalked);
    Shared<QuestUpdatedEventSO>().Subscribe(this, &BanditsSpawner::CatchUpOnTalk);
}

void BanditsSpawner::OnFirstFrame() {
    StartRoutine(Resume());
}

void BanditsSpawner::OnQuestManTalked(const std::string& questName) {
    if (questName == _setup.questNameToRunFirstThieves) Spawn(kDelayAfterQuest);
}

// Reads the talk from saved progress instead of waiting for its event, then goes through the same
// quest name check as the event does.
void BanditsSpawner::CatchUpOnTalk() {
    SaveFile& save = SaveFile::Instance();
    if (save.GetProgress(_setup.talkedProgress) > 0) OnQuestManTalked(save.quest());
}

bool BanditsSpawner::IsBeforeFirstCatch() const {
    return _setup.onCatchCaller && _setup.onCatchCaller->GetProgress() == 0;
}

Routine BanditsSpawner::Resume() {
    co_await Seconds(kResumeDelay);
    SaveFile& save = SaveFile::Instance();
    // A saved index of 0 may also mean that the first wave was under way. The delay tells them
    // apart: it is above 0 during the countdown and -1 after it. This comes before CatchUpOnTalk
    // so that resumed waves start without the pause after the quest.
    if (save.banditsWave() != 0 || save.banditsDelay() != 0 || _setup.banditsSettings->StartWavesFromLoad) Spawn(0);
    CatchUpOnTalk();
}

Routine BanditsSpawner::RunWaves(float delay) {
    if (delay > 0) co_await Seconds(delay);
    co_await Until([] { return !UpgradeWatcher::IsBlocked(); });

    const IntRange& repeats = _setup.banditsSettings->RepeatWavesRange;
    const int last = Count(_setup.banditsSettings->Waves) - 1;
    // The index is saved before each wave but not after the last win, so a restart during the
    // random waves begins with the last index saved here.
    for (int index = std::max(SaveFile::Instance().banditsWave(), 0); index <= last;) {
        SaveFile::Instance().banditsWave() = index;
        co_await RunWave(index);
        if (_jailed > 0) {
            ++index;
        } else if (IsBeforeFirstCatch()) {
            // A restart during this wait begins again at the first wave; otherwise the second one
            // follows.
            SaveFile::Instance().banditsWave() = 0;
            co_await Seconds(_setup.firstLoseDelay);
            index = 1;
        } else {
            // A lost wave is repeated if it lies from Min + 1 to Max + 1; others are pulled to the
            // nearer end. With Min 2 and Max 4, losing 3 gives 3, losing 6 gives 5 and losing 1
            // gives 3. If Min reaches the last index, the result is past the end and the random
            // waves begin.
            index = std::clamp(std::max(repeats.Min, std::min(index - 1, repeats.Max)), 0, last) + 1;
        }
    }
    while (true) {
        co_await RunWave(std::clamp(repeats.GetRandom(), 0, last));
        co_await NextFrame();
    }
}

Routine BanditsSpawner::RunWave(int index) {
    const BanditsWave& wave = _setup.banditsSettings->Waves.at(index);
    co_await CountDown(IsBeforeFirstCatch() ? kFirstCountdown : wave.DelayToWave);
    co_await Until([] { return !UpgradeWatcher::IsBlocked() && !meta::MapController::IsOnMap(); });

    ReportComing(index);
    // Cleared before anyone comes in, because a bandit can be jailed or escape while the rest are
    // still arriving. A wave without bandits ends with nobody jailed and so counts as lost.
    _jailed = _escaped = 0;
    co_await BringIn(wave);
    co_await Until([&] { return _jailed + _escaped >= Count(wave.Bandits); });
    ReportDone(index, _jailed);
}

Routine BanditsSpawner::CountDown(float seconds) {
    const auto left = []() -> float& { return SaveFile::Instance().banditsDelay(); };
    // A countdown left in the save goes on from there: with 12.5 seconds saved, a wave of 60 waits
    // 12.5. The reference writes straight into the save data each frame, and a multiplier of 2
    // halves the wait.
    if (left() <= 0) left() = seconds;
    while (left() > 0) {
        left() -= Time::Delta() * _spawnSpeedMultiplier;
        co_await NextFrame();
    }
    left() = kCountdownOver;
}

Routine BanditsSpawner::BringIn(const BanditsWave& wave) {
    const auto raid = std::make_shared<Raid>(_setup.exitArea, _setup.resourceContainers, _setup.animalManagers);
    Hold entrance;  // The popup queue, for the first one's entrance only.
    for (const BanditInfo& info : wave.Bandits) {
        const bool shown = &info == &wave.Bandits.front();
        if (shown) entrance = UpgradeWatcher::HoldForMoment();
        AddBandit(info, raid, shown);
        // The camera on the first bandit goes off after this wait, and AddBandit turns it on when
        // his pop-up completes, so the pop-up has to be the shorter of the two. A drawn rate of
        // 0.5 gives 1.5 seconds.
        co_await Seconds(_setup.banditsSettings->SpawnRate.GetRandom() + kShowTime);
        if (!shown) continue;
        _setup.camera->Object().SetActive(false);
        entrance.Release();
    }
}

void BanditsSpawner::AddBandit(const BanditInfo& info, std::shared_ptr<Raid> raid, bool shown) {
    const auto prefab = [&](GameObject& self) { _setup.banditTemplate(self, info); };
    Bandit& bandit = Instantiate(prefab, &Object(), GetRandomFromBounds(_setup.spawnArea, 0)).Get<Bandit>();
    bandit.OnExit.Subscribe(this, [this] { ++_escaped; });
    bandit.OnPrisoned.Subscribe(this, [this] { ++_jailed; });
    bandit.Caught.Subscribe(this, [this, &bandit] {
        if (_setup.onCatchCaller) _setup.onCatchCaller->Withdraw(bandit.Object());
        level::Call(_setup.onCatchCaller);
    });
    // The quest to catch him shows him where he is, not the hideout he has left.
    if (_setup.onCatchCaller) _setup.onCatchCaller->PointAt(bandit.Object());

    // He gets his orders only once he has popped up. The callback runs after this method has
    // returned, hence its own copies of the info and the raid pointer.
    DoPopUp(bandit.Object()).OnComplete([this, &bandit, info, raid, shown] {
        bandit.Init(info, raid);
        if (!shown) return;
        Sounds::Play(SoundType::Raid);
        _setup.camera->SetTarget(bandit.Object());
        _setup.camera->Object().SetActive(true);
    });
}

}  // namespace units
