/*
 * Keeps the day's missions: unlocks them, draws or restores them, pays rewards, swaps single
 * missions and replaces the whole set at local midnight. The save holds the unlock flag, the reset
 * date and the records, while _missions holds the live objects that count into those records.
 * Draw, Restore and Change all end in Build, which creates a mission and takes it out of
 * _possibleMissions. Missions are released before they are dropped, so that their subscriptions
 * and buttons are let go.
 */
#include "progression/daily/DailyMissionsManager.h"

#include <algorithm>

#include "ads/service/AdsService.h"
#include "core/currencies/Currencies.h"
#include "core/save/SaveFile.h"
#include "core/tickets/TicketsService.h"
#include "level/progress/SimpleProgressCaller.h"
#include "platform/WallClock.h"
#include "progression/daily/DailyMissionsView.h"

namespace progression {
namespace {

using platform::DateTime;
using platform::WallClock;

DateTime LocalNow() {
    return Shared<WallClock>().LocalNow();
}

bool HasDifficulty(const BaseDailyMissionSettings* settings, const std::vector<DailyMissionDifficulty>& difficulties) {
    return std::ranges::find(difficulties, settings->Difficulty) != difficulties.end();
}

}  // namespace

DailyMissionsManager::DailyMissionsManager(Setup setup)
    : _setup(std::move(setup)),
      _settings(*_setup.settings),
      _generalSaveData(&SaveFile::Instance().generalDailyMissionsData) {
    // Build looks up the factory by the exact settings type, so a new kind of settings must be
    // registered here or GetFactory throws.
    _factoriesRegistry.Register<ResourceDailyMissionSettings>(std::make_unique<ResourceDailyMissionFactory>());
    _factoriesRegistry.Register<SimpleDailyMissionSettings>(std::make_unique<IntDailyMissionFactory>());
    _factoriesRegistry.Register<AnimalDailyMissionSettings>(std::make_unique<AnimalDailyMissionFactory>());
    _factoriesRegistry.Register<ResourcePairMissionSettings>(std::make_unique<ResourcePairDailyMissionFactory>());
}

DailyMissionsManager::~DailyMissionsManager() = default;

bool DailyMissionsManager::IsUnlocked() const {
    return _generalSaveData->Unlocked;
}

// A mission whose claim is still waiting for its effect counts as claimable, because it is marked
// only after the delay.
bool DailyMissionsManager::CanClaimAnyMissions() const {
    return std::ranges::any_of(_missions,
                               [](const auto& mission) { return mission->Completed() && !mission->Claimed(); });
}

DailyMissionsView& DailyMissionsManager::View() const {
    const Handle<DailyMissionsView> view = Shared<DailyMissionsViewRefSO>().Instance();
    if (!view) throw std::logic_error("The daily missions have no page to show them on");
    return *view;
}

const std::vector<const BaseDailyMissionSettings*>& DailyMissionsManager::Pool() const {
    // A level without a pool gets this shared empty list, since the method returns a reference.
    static const std::vector<const BaseDailyMissionSettings*> none;
    const auto found = _settings.AllDailyMissions.find(SaveFile::Instance().GetLevelIndex());
    return found == _settings.AllDailyMissions.end() ? none : found->second;
}

// Brings the saved state up to date before anything is shown: outdated records go first, then the
// missions are unlocked, drawn or restored. Progress events are followed only while the missions
// are still locked.
void DailyMissionsManager::OnFirstFrame() {
    SaveFile& save = SaveFile::Instance();
    View().Init();
    _effectDelay = View().MinimumEffectDuration();
    if (_setup.debugIgnoreSave) {
        save.ClearDailyMissions();
        if (IsUnlocked()) Draw(false);
    } else {
        // Text that is no date counts as long past.
        const DateTime reset = DateTime::Parse(_generalSaveData->UpdateMissionsDateTime).value_or(DateTime());
        if (IsUnlocked() && reset < LocalNow()) save.ClearDailyMissions();
        // The key reached on this ranch in an earlier session, with enough ranches started, unlocks them at once.
        if (!IsUnlocked() && Count(save.startedLevels) >= _settings.UnlockLevel && !_settings.UnlockProgress.empty() &&
            save.GetProgress(_settings.UnlockProgress) > 0) {
            _generalSaveData->Unlocked = true;
            Draw(true);
            Unlocked.Invoke();
        } else if (IsUnlocked()) {
            // Empty also after the clearing above, so a new day leads to a fresh draw.
            if (save.dailyMissionsData().empty()) {
                Draw(false);
            } else {
                // Restored missions keep their saved reset time; a draw sets a new one.
                _questsUpdateDateTime = reset;
                Restore();
            }
        }
    }
    if (!IsUnlocked()) {
        _listening = true;
        Shared<ProgressEvent>().Subscribe(this, &DailyMissionsManager::OnProgress);
    }
    View().SetUnlocked(IsUnlocked());
}

void DailyMissionsManager::Restore() {
    _possibleMissions = Pool();
    // A copy, since a record that names no mission leaves the list.
    const auto records = SaveFile::Instance().dailyMissionsData();
    for (const std::shared_ptr<DailyMissionSaveData>& record : records) {
        const auto named = [&](const BaseDailyMissionSettings* settings) { return settings->Id() == record->Id; };
        const BaseDailyMissionSettings* settings = nullptr;
        if (const auto found = std::ranges::find_if(_possibleMissions, named); found != _possibleMissions.end()) {
            // The first draw may have used missions outside this level's pool, so FirstInclude is
            // searched as well.
            settings = *found;
        } else if (const auto first = std::ranges::find_if(_settings.FirstInclude, named);
                   first != _settings.FirstInclude.end()) {
            settings = *first;
        }
        if (!settings) {
            // A mission that the game no longer has is dropped, so that the others still show.
            std::erase(SaveFile::Instance().dailyMissionsData(), record);
            continue;
        }
        Build(*settings, record);
    }
}

// Fills the slots one difficulty at a time. With two Easy slots and one Easy mission in
// _firstIncludedMissions, the first slot takes that mission and the second draws from the pool.
void DailyMissionsManager::Draw(bool firstCreation) {
    _possibleMissions = Pool();
    if (firstCreation) {
        _firstIncludedMissions = _settings.FirstInclude;
        std::erase_if(_possibleMissions, [&](const BaseDailyMissionSettings* settings) {
            return std::ranges::find(_settings.FirstExclude, settings) != _settings.FirstExclude.end();
        });
    }
    for (const auto& [difficulty, count] : _settings.MissionsAmountByDifficulty) {
        for (int i = 0; i < count; ++i) {
            const auto first = std::ranges::find_if(
                _firstIncludedMissions, [&](const BaseDailyMissionSettings* s) { return s->Difficulty == difficulty; });
            const BaseDailyMissionSettings* chosen = nullptr;
            if (first != _firstIncludedMissions.end()) {
                chosen = *first;
                _firstIncludedMissions.erase(first);
            } else {
                chosen = Pick({difficulty});
            }
            // Pick gives null only when the pool has run out; the slot is then left unfilled.
            if (chosen) AddNew(*chosen);
        }
    }
    SetNextReset();
}

void DailyMissionsManager::SetNextReset() {
    // The start of today plus 24 hours: at 15:30 the reset is 8 hours 30 minutes away. It falls on
    // midnight, so saving the date alone is enough.
    _questsUpdateDateTime = LocalNow().Date() + std::chrono::hours(24);
    _generalSaveData->UpdateMissionsDateTime = _questsUpdateDateTime.DateText();
}

// Leaves the chosen mission in the pool; Build removes it.
const BaseDailyMissionSettings* DailyMissionsManager::Pick(const std::vector<DailyMissionDifficulty>& difficulties) {
    std::vector<const BaseDailyMissionSettings*> candidates;
    std::ranges::copy_if(
        _possibleMissions, std::back_inserter(candidates),
        [&](const BaseDailyMissionSettings* settings) { return HasDifficulty(settings, difficulties); });
    // A pool short of that difficulty gives what it has rather than a gap in the day.
    if (candidates.empty()) candidates = _possibleMissions;
    if (candidates.empty()) return nullptr;
    return candidates[std::size_t(Rng().Range(0, Count(candidates)))];
}

void DailyMissionsManager::AddNew(const BaseDailyMissionSettings& settings) {
    // The save and the mission share this record, so counting changes the saved data directly.
    // With AutoComplete and a target of 5 the counter starts at 5.
    auto record = std::make_shared<DailyMissionSaveData>(DailyMissionSaveData{
        .Id = settings.Id(), .Counter = settings.AutoComplete ? settings.TargetCounter : 0, .Claimed = false});
    SaveFile::Instance().dailyMissionsData().push_back(record);
    Build(settings, std::move(record));
}

void DailyMissionsManager::Build(const BaseDailyMissionSettings& settings,
                                 std::shared_ptr<DailyMissionSaveData> record) {
    // On a reference to a polymorphic type typeid gives the dynamic type, which is the key the
    // factories are registered under.
    const IDailyMissionFactory& factory = _factoriesRegistry.GetFactory(typeid(settings));
    std::unique_ptr<IDailyMission> mission = factory.CreateMission(settings, View().GetView(), std::move(record));
    mission->Init();
    mission->RewardClaimed.Subscribe(this, &DailyMissionsManager::OnRewardClaimed);
    mission->ChangeRequested.Subscribe(this, &DailyMissionsManager::OnChangeRequested);
    _missions.push_back(std::move(mission));
    // Prevents a second draw of the same mission; nothing happens if it was not in the pool.
    std::erase(_possibleMissions, &settings);
}

// Cuts the ties in both directions but destroys nothing; the caller drops the mission afterwards.
void DailyMissionsManager::Release(IDailyMission& mission) {
    mission.RewardClaimed.UnsubscribeAll(this);
    mission.ChangeRequested.UnsubscribeAll(this);
    mission.CleanUp();
}

void DailyMissionsManager::OnProgress(const std::string& key) {
    // A key raised while too few ranches were started is passed over here; OnFirstFrame finds it
    // later through the saved progress.
    if (Count(SaveFile::Instance().startedLevels) < _settings.UnlockLevel || key != _settings.UnlockProgress) return;
    // Unsubscribing before the draw makes the unlocking happen once.
    Shared<ProgressEvent>().Unsubscribe(this, &DailyMissionsManager::OnProgress);
    _listening = false;
    _generalSaveData->Unlocked = true;
    Draw(true);
    View().SetUnlocked(true);
    Unlocked.Invoke();
}

// The reward is paid only after the effect has played. Until then the mission is held by a handle
// that turns empty if it is destroyed.
void DailyMissionsManager::OnRewardClaimed(IDailyMission& mission) {
    ++_pendingClaims;
    const Handle<IDailyMission> claimed(&mission);
    const int reward = mission.Settings().Reward;
    // Everything is passed as a parameter, because parameters are copied into the coroutine's
    // frame, whereas captures would die with this temporary lambda at the first wait.
    StartRoutine([](DailyMissionsManager* self, Handle<IDailyMission> claimed, int reward) -> Routine {
        co_await Seconds(self->_effectDelay);
        // Lowered before the check, so that a claim that pays nothing does not stay pending.
        --self->_pendingClaims;
        // A mission gone meanwhile, by the day's end, pays nothing.
        if (!claimed) co_return;
        Shared<SheriffBadgesSO>().Add(reward);
        claimed->MarkAsClaimed();
    }(this, claimed, reward));
    level::Call(_setup.simpleProgressCaller);
    View().HideTutorialFingerIfNeeded();
}

void DailyMissionsManager::OnChangeRequested(IDailyMission& mission, bool byTicket) {
    const Handle<IDailyMission> requested(&mission);
    // Runs once the ticket or the video has gone through; by then the mission may have been
    // replaced, hence the handle.
    const auto change = [this, requested] {
        if (requested) Change(*requested);
    };
    const Handle<TicketsService> tickets = Shared<TicketsServiceRefSO>().Instance();
    // A ticket spent elsewhere since the page was drawn leaves the video, so that tickets never run below none.
    if (byTicket && tickets && tickets->HasTickets(1)) {
        tickets->UseTickets(1, change, RewardedType::ChangeDailyMission);
        return;
    }
    ads::AdsService::ShowRewarded(
        {.type = RewardedType::ChangeDailyMission, .parameters = mission.AnalyticsParameters(), .onSuccess = change});
}

void DailyMissionsManager::Change(IDailyMission& mission) {
    const auto owned = std::ranges::find_if(_missions, [&](const auto& m) { return m.get() == &mission; });
    if (owned == _missions.end()) return;
    Release(mission);
    // Keeps the mission alive to the end of the method, although it leaves the list on the next
    // line.
    std::unique_ptr<IDailyMission> old = std::move(*owned);
    _missions.erase(owned);
    const BaseDailyMissionSettings& settings = old->Settings();
    auto& records = SaveFile::Instance().dailyMissionsData();
    if (const auto record = std::ranges::find_if(records, [&](const auto& r) { return r->Id == settings.Id(); });
        record != records.end()) {
        records.erase(record);
    }
    View().ResetVisuals(settings);
    // Even a Hard mission is replaced by an Easy or Medium one, unless the pool has neither.
    if (const BaseDailyMissionSettings* next = Pick({DailyMissionDifficulty::Easy, DailyMissionDifficulty::Medium})) {
        AddNew(*next);
    }
    // Returned only after the pick, so that a mission cannot replace itself, yet can be drawn in a
    // later change.
    _possibleMissions.push_back(&settings);
    View().UpdateMissionsState();
}

void DailyMissionsManager::Reset() {
    for (const auto& mission : _missions) Release(*mission);
    _missions.clear();
    SaveFile::Instance().ClearDailyMissions();
    View().ResetVisuals();
    // Also moves the reset time on to the next midnight.
    Draw(false);
    View().UpdateMissionsState();
}

void DailyMissionsManager::OnFrame() {
    if (!IsUnlocked()) return;
    const auto left = std::chrono::duration_cast<std::chrono::seconds>(_questsUpdateDateTime - LocalNow());
    if (left.count() <= 0) return Reset();
    // 3725 seconds left are shown as 1 hour, 2 minutes and 5 seconds.
    const std::chrono::hh_mm_ss parts(left);
    View().UpdateTimeLeft(int(parts.hours().count() % 24), int(parts.minutes().count()), int(parts.seconds().count()));
}

void DailyMissionsManager::OnDestroyed() {
    // Asks for the page directly, since it may already be gone and View would then throw.
    if (const Handle<DailyMissionsView> view = Shared<DailyMissionsViewRefSO>().Instance()) view->CleanUp();
    for (const auto& mission : _missions) Release(*mission);
    // The subscription exists only if the missions were locked at the first frame and have not
    // been unlocked since.
    if (_listening) Shared<ProgressEvent>().Unsubscribe(this, &DailyMissionsManager::OnProgress);
}

}  // namespace progression
