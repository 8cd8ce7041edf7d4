/*
 * Takes the player from start-up into a ranch and out of it again. InitializationRoutine migrates
 * the save, waits for the services, tunes the game and hands over to Load, which opens the ranch
 * scene and fades the screen away. The waits share one clock, _waitingSdkTime, and StartUpFlags
 * outlives the loader, so that a fresh one skips the steps already done. LoadNextScene starts
 * Leave, which covers the screen, unloads the ranch and loads the loading scene.
 */
#include "level/flow/LevelLoader.h"

#include <charconv>
#include <climits>

#include "ads/offers/RewardedSettings.h"
#include "ads/service/AdsService.h"
#include "ads/service/AppOpenManager.h"
#include "core/analytics/Analytics.h"
#include "core/balance/BalanceTableLoader.h"
#include "core/remote/Ruvel.h"
#include "core/save/SaveFile.h"
#include "core/tuning/LevelListSO.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "meta/settings/GraphicsController.h"
#include "platform/Application.h"
#include "platform/Notifications.h"
#include "platform/RemoteConfig.h"

namespace level {
namespace {

constexpr double kLastVersionToMigrate = 0.56;
constexpr int kMigrationGift = 1000;
constexpr int kHighestReportedLevel = 16;
constexpr float kGoPulseScale = 1.1f;
constexpr float kGoPulseTime = 0.4f;

/// None unless the whole text is one number, which a version in three parts is not.
std::optional<double> VersionNumber(const std::string& version) {
    double number = 0;
    const char* end = version.data() + version.size();
    const auto [stop, error] = std::from_chars(version.data(), end, number, std::chars_format::fixed);
    // "0.56" is read to its end and counts, while "0.5.6" stops at the second dot and gives none.
    // The finite check is needed because from_chars also accepts "inf" and "nan".
    return error == std::errc() && stop == end && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

bool IsPublisherReady() {
    return Shared<platform::ZelvoMorsk>().IsInitialized();
}

bool IsRemoteConfigReady() {
    return Shared<platform::RemoteConfig>().IsInitialized();
}

bool IsCustomAnalyticsReady() {
    return Shared<platform::CustomAnalytics>().IsInitialized();
}

}  // namespace

void LevelLoader::LoadNextScene() {
    // _leaving is never reset, so a second call during the fade does nothing.
    if (!std::exchange(_leaving, true)) StartRoutine(Leave());
}

void LevelLoader::OnCreated() {
    Shared<meta::GraphicsController>().AutoSetGraphicsLevel();
    Shared<meta::GraphicsController>().SetGraphics();
    _setup.goButton->OnClick.Subscribe(this, [this] { _goClicked = true; });
    StartRoutine(InitializationRoutine());
}

void LevelLoader::OnFrame() {
    if (Shared<StartUpFlags>().analyticsInitialized) Analytics::SendNextEvent();
    if (Analytics::CanSendResourceFlowEvents()) StartRoutine(Analytics::SendResourceFlowEventsRoutine());
}

Routine LevelLoader::InitializationRoutine() {
    // Comes before the waits and before ChooseScene, because migration may change the level that
    // the save names.
    const bool isMigration = HandleMigration();
    Shared<platform::CustomAnalytics>().Start();

    co_await WaitZelvoMorskOrGracePeriod();
    if (IsPublisherReady()) {
        OnZelvoMorskInitialized();
    } else {
        // The wait may have run out first. A service that gets ready later still switches on
        // analytics and push through this subscription.
        Shared<platform::ZelvoMorsk>().OnInitialized.Subscribe(this, &LevelLoader::OnZelvoMorskInitialized);
    }

    SetBar(0.15f, 0.2f);
    co_await WaitForConditionOrGracePeriod(IsRemoteConfigReady);
    StartUpFlags& flags = Shared<StartUpFlags>();
    if (!std::exchange(flags.loadablesLoaded, true)) ApplyRemoteTuning();

    SetBar(0.25f, 0.3f);
    co_await WaitForConditionOrGracePeriod(IsCustomAnalyticsReady);

    SetBar(0.35f, 0.4f);
    if (!ads::AdsService::Initialized()) ads::AdsService::Initialize();
    ads::AdsService::ShowBanner();
    if (!std::exchange(flags.retentionTracked, true)) Analytics::TrackRetention();
    co_await Load(isMigration);
}

Routine LevelLoader::WaitZelvoMorskOrGracePeriod() {
    // The clock runs on through all three waits. With a limit of 5 seconds, a publisher that takes
    // 4 leaves 1 second for remote config and custom analytics together.
    while (_waitingSdkTime < _setup.sdkWaitingTime && !IsPublisherReady()) {
        _waitingSdkTime += Time::Delta();
        if (_waitingSdkTime >= _setup.waitingTimeBeforeFakeLoad) SetBar(0.05f, 0.1f);
        co_await NextFrame();
    }
}

Routine LevelLoader::WaitForConditionOrGracePeriod(bool (*condition)()) {
    while (_waitingSdkTime < _setup.sdkWaitingTime && !condition()) {
        _waitingSdkTime += Time::Delta();
        co_await NextFrame();
    }
}

void LevelLoader::OnZelvoMorskInitialized() {
    StartUpFlags& flags = Shared<StartUpFlags>();
    flags.analyticsInitialized = true;
    if (!std::exchange(flags.notificationsInitialized, true)) Shared<platform::Notifications>().RegisterForPush();
}

bool LevelLoader::HandleMigration() {
    SaveFile& save = SaveFile::Instance();
    const std::string& running = Shared<platform::Application>().version;
    if (save.initialVersion != running) {
        Analytics::Design("DifferentVersions", {{"Initial", save.initialVersion}, {"Current", running}}, true, false);
    }
    const std::optional<double> version = VersionNumber(save.initialVersion);
    // A version that is no single number counts as new enough and is left alone.
    if (!version || *version > kLastVersionToMigrate) return false;

    save.initialVersion = running;
    for (int index = 0; index < Count(save.levelData); ++index) {
        LevelData& record = *save.levelData[index];
        record.Quest = index == 0 ? "Completed" : "ForceStartQuestLine";
        // The money is capped before the gift is added, so the sum cannot overflow: a record at
        // INT_MAX - 500 is first lowered to INT_MAX - 1000 and ends at INT_MAX.
        if (index > 0) record.Money = std::min(record.Money, INT_MAX - kMigrationGift) + kMigrationGift;
    }
    // A save with only the first ranch is moved on to level 1, and the first one is blocked.
    if (Count(save.levelData) == 1) {
        save.firstLevelBlocked = true;
        save.level = 1;
        _setup.versionMigrationBanner->SetActive(true);
    }
    // Saves the new initial version together with the gifts. Once that version is above 0.56, a
    // later start does not hand them out again.
    save.SaveToDefaultPath();
    return true;
}

void LevelLoader::ApplyRemoteTuning() {
    SaveFile& save = SaveFile::Instance();
    // True only when the index stood at -1, so the switch is read in that one session and kept in
    // the save afterwards.
    if (++save.currentSessionIndex == 0) save.abHorsesSwitched = Ruvel::FirstLevelSwitch();
    for (ads::LoadableConfig* config : _setup.loadableConfigs) config->Load("");
    BalanceTableLoader::ReadCSV(Ruvel::EconomyTestsPrices());
}

std::string LevelLoader::ChooseScene() const {
    std::string scene = _setup.levelList->GetLevel();
    if (Shared<Scenes>().IsRegistered(scene)) return scene;
    // The save stands on a ranch that this edition does not have. Its record is kept for one that does.
    SaveFile::Instance().level = 0;
    SaveFile::Instance().isGrindLevel = false;
    return _setup.levelList->GetLevel();
}

Routine LevelLoader::Load(bool isMigration) {
    _currentScene = ChooseScene();
    Scenes& scenes = Shared<Scenes>();
    scenes.LoadAdditive(_currentScene);
    co_await Until([&] { return scenes.IsLoaded(_currentScene); });
    // The ranch is already loaded here, but it is not made active until the notice is closed.
    if (isMigration) co_await ShowMigration();

    scenes.SetActive(_currentScene);
    _setup.image->SetFillAmount(1);
    // startedLevels is part of the save, so a level is reported at its first start and not on
    // later visits.
    if (!Contains(SaveFile::Instance().startedLevels, SaveFile::Instance().GetLevelIndex())) SendAnalytics();
    // The ranch's first picture takes a while to prepare, which would use up the whole fade.
    co_await Frames(2);
    _setup.canvas->SetBlocksInput(false);
    co_await _setup.canvas->FadeTo(0, _setup.fadeTime).SetUnscaled();
    // LoadNextScene may have been called during the fade. Leave has then cleared _playing already,
    // and it must not come back on.
    _playing = !_leaving;
}

Routine LevelLoader::ShowMigration() {
    SetMigrationShown(true);
    GameObject& go = _setup.goButton->Object();
    go.ScaleTo(kGoPulseScale, kGoPulseTime)
        .SetEase(Ease::InOutQuad)
        .SetLoops(kForever, Loop::BackAndForth)
        .SetUnscaled();
    // Measured in unscaled time, since the pause held by SetMigrationShown would keep a scaled
    // clock from reaching the deadline.
    const double deadline = Time::UnscaledNow() + _setup.autoTapGo;
    co_await Until([&] { return _goClicked || Time::UnscaledNow() >= deadline; });
    // The pulse loops forever and has to be stopped by hand.
    go.KillTweens();
    SetMigrationShown(false);
}

void LevelLoader::SetMigrationShown(bool shown) {
    _setup.barGm->SetActive(!shown);
    _setup.goButton->Object().SetActive(shown);
    // Assigning an empty Hold drops the pause that was held before.
    _migrationPause = shown ? Time::HoldPause() : Hold();
}

void LevelLoader::SendAnalytics() {
    SaveFile& save = SaveFile::Instance();
    // Index 0 is reported as 1 and index 15 as 16; every later level is reported as 16 too.
    const int number = std::min(save.GetLevelIndex() + 1, kHighestReportedLevel);
    // The number is captured by value because the event runs later, when OnFrame takes it from the
    // queue.
    Analytics::Enqueue([number] { Shared<platform::ZelvoMorsk>().LevelStarted(number); });
    Analytics::Design("Level_started", "Level", save.GetLevelIndexAnalytics(), false, true);
    Shared<platform::ZelvoMorsk>().TrackAttributionEvent("Level_achieved_" + save.GetLevelIndexAnalytics());
    save.startedLevels.push_back(save.GetLevelIndex());
}

Routine LevelLoader::Leave() {
    _playing = false;
    ads::AdsService::HideBanner();
    _setup.versionMigrationBanner->SetActive(false);
    // Set directly, because SetBar can only raise the fill.
    _setup.image->SetFillAmount(0);
    _setup.canvas->SetBlocksInput(true);
    co_await _setup.canvas->FadeTo(1, _setup.fadeTime).SetUnscaled();

    Scenes& scenes = Shared<Scenes>();
    scenes.Unload(_currentScene);
    // The ranch must be fully gone before the loading scene replaces this one.
    co_await Until([&] { return !scenes.IsLoaded(_currentScene); });
    scenes.Load(kLoadingScene);
    Shared<ads::AppOpenManagerRefSO>().Instance()->ShowAdIfReady();
}

void LevelLoader::SetBar(float min, float max) {
    // The bar never moves back: at 0.18, a roll of 0.16 leaves it at 0.18. Repeated calls in a
    // wait therefore creep towards max.
    _setup.image->SetFillAmount(std::max(_setup.image->FillAmount(), Rng().Range(min, max)));
}

}  // namespace level
