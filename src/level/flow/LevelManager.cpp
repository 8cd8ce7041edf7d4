/*
 * Prepares the save record of the ranch being opened, then keeps its clocks during play. OnCreated
 * selects the record, fills in what a first visit needs and only then loads the assets. OnFrame
 * advances three clocks in unscaled time, so they run on through a pause. It also samples the
 * frame rate, and EndPlayMinute turns the samples into a report and saves.
 */
#include "level/flow/LevelManager.h"

#include <fmt/format.h>

#include <numeric>

#include "core/analytics/Analytics.h"
#include "core/currencies/Currencies.h"
#include "core/save/SaveFile.h"
#include "core/tuning/LevelListSO.h"

namespace level {
namespace {

constexpr int kFrameRate = 60;
constexpr float kMinute = 60;
constexpr int kSessionShotMinutes = 5;
/// Later levels keep the money of their record.
constexpr int kLastLevelWithStartingMoney = 5;
constexpr int kFirstCowYard = 1;

}  // namespace

void LevelManager::OnCreated() {
    OnAfterLoad();
    LoadAssets();
    Engine::Current().displayWishes = {.targetFrameRate = kFrameRate, .keepScreenAwake = true};
}

void LevelManager::OnFrame() {
    SaveFile& save = SaveFile::Instance();
    for (float* clock : {&save.collectingMoneyTimer, &save.playTimer, &save.sessionPlayTime}) {
        *clock += Time::UnscaledDelta();
    }
    // The threshold is in minutes. At 5 it is reached after 300 seconds and then moves to 10, so
    // each mark is sent once.
    if (save.sessionPlayTime >= float(save.nextSessionShotTime) * kMinute) {
        Shared<platform::ZelvoMorsk>().TrackAttributionEvent(fmt::format("Session_time_{}", save.nextSessionShotTime));
        save.nextSessionShotTime += kSessionShotMinutes;
    }
    // The check on the delta prevents a division by zero.
    if (Time::Now() > _nextFpsShotTime && Time::SmoothDelta() > 0) {
        _nextFpsShotTime = Time::Now() + 1;
        _fpsShots.push_back(1 / Time::SmoothDelta());
    }
    if (save.playTimer >= kMinute) EndPlayMinute();
}

void LevelManager::OnAfterLoad() {
    SaveFile& save = SaveFile::Instance();
    save.CreateCachedLevelData();
    if (save.playMinutes > 0 || save.playTimer > 1) save.showDaily = true;

    if (save.isNewLevelLoadingFirstTime()) {
        // Level 0 is left out here because Load1LevelFirstTime gives it its money.
        if (save.isGrindLevel || (save.level > 0 && save.level <= kLastLevelWithStartingMoney)) GiveStartingMoney();
        save.SaveToDefaultPath();
    } else if (save.loadingFromMap) {
        save.showDaily = false;
        save.loadingFromMap = false;
        save.defaultRvSaveData().clear();
    }
    // An empty manager list marks a first ranch that was never set up. The setup adds a manager,
    // so it does not run twice on the same record.
    if (!save.isGrindLevel && save.level == 0 && save.animalsManagers().empty()) Load1LevelFirstTime();
}

void LevelManager::GiveStartingMoney() {
    SaveFile& save = SaveFile::Instance();
    if (save.isGrindLevel) {
        // Grind levels share one amount and never look into the table by level.
        save.money() = _setup.settings->GrindLevelMoney;
    } else if (save.level < Count(_setup.settings->LevelMoney)) {  // A remote table may be short.
        save.money() = _setup.settings->LevelMoney[save.level];
    }
}

void LevelManager::Load1LevelFirstTime() {
    SaveFile& save = SaveFile::Instance();
    save.isNewLevelLoadingFirstTime() = false;
    save._progress()["Cow Manager Upgrade"] = 1;
    AddRecord(save.animalsManagers(), {.Index = kFirstCowYard, .Level = 1});
    // The cow takes the current animal id, and the counter moves on so that the next animal gets
    // another.
    AddRecord(
        save.animals(),
        {.State = "PregnantState", .Type = AnimalType::Cow, .Oldness = AnimalOldness::Middle, .Id = save.animalId()++});
    GiveStartingMoney();
}

void LevelManager::LoadAssets() {
    for (ILoadable* loadable : _setup.loadables) loadable->Load();
}

void LevelManager::EndPlayMinute() {
    SaveFile& save = SaveFile::Instance();
    save.playTimer = 0;
    ++save.playMinutes;
    save.SaveToDefaultPath();

    EventParameters report{{"Time", std::to_string(save.playMinutes)}};
    if (!_fpsShots.empty()) {
        // Summed as double, then cut to a whole number: shots of 58 and 59.8 average 58.9 and are
        // reported as 58.
        const int average = int(std::accumulate(_fpsShots.begin(), _fpsShots.end(), 0.0) / Count(_fpsShots));
        report["CurrentFPS"] = std::to_string(int(_fpsShots.back()));
        report["MinFPS"] = std::to_string(int(*std::min_element(_fpsShots.begin(), _fpsShots.end())));
        report["AverageFPS"] = std::to_string(average);
        report["MaxFPS"] = std::to_string(int(*std::max_element(_fpsShots.begin(), _fpsShots.end())));
        // Averages are gathered only until the graphics level has been set automatically.
        if (!save.SettingsSaveData.HasAutoSetGraphics) save.SettingsSaveData.AverageFPS.push_back(float(average));
        _fpsShots.clear();
    }
    Analytics::Design("PlaytimeReached", std::move(report), false, false);
}

}  // namespace level
