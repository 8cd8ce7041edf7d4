/*
 * Runs the sheriff through a saved cycle: waiting, on offer at his post, hired, and waiting again
 * on the next step. The save record holds two flags and one deadline on the advert clock,
 * ChangeStateTime, which marks in turn the end of the wait, of the offer or of the hire. OnFrame()
 * reads it and lets CanShow() or CanHide() move the cycle on, while a successful offer goes
 * through EnableCatcher(), which sets the catcher and the walker to work until Hide() calls them
 * off. Jailed bandits add to a count that must also be reached before he appears.
 */
#include "rewarded/sheriff/Sheriff.h"

#include <cmath>

#include "ads/offers/DefaultRv.h"
#include "ads/offers/RewardedPanel.h"
#include "ads/offers/WorldOffer.h"
#include "core/json/JsonBinding.h"
#include "core/pops/Pops.h"
#include "core/remote/Ruvel.h"
#include "core/save/SaveFile.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEffect.h"
#include "level/lasso/ICatchable.h"
#include "level/lasso/LassoTarget.h"
#include "units/bandits/Bandit.h"
#include "units/bandits/BanditsSpawner.h"

namespace rewarded {
namespace {

constexpr float kHideDuration = 0.3f;

struct SheriffSettingsDto {
    float SpawnMultiplier = 1.1f;
    float BanditsDelay = 1;
    float Duration = 60;
    std::vector<ads::AppearanceDto> Appearances;
    JSON_MEMBERS(SpawnMultiplier, BanditsDelay, Duration, Appearances);
};

}  // namespace

const SheriffAppearanceSettings& SheriffSettings::GetSettingsByIndex(int index) const {
    // An index past the end gives the last step: with three steps, 5 becomes 2. The list must not
    // be empty, as std::clamp is undefined when its upper bound, then -1, lies below 0.
    return appearances.at(std::clamp(index, 0, MaxIndex()));
}

void SheriffLoadable::Load(const std::string& json) {
    std::optional<SheriffSettingsDto> remote;
    try {
        remote = JsonSafeParser::Parse<SheriffSettingsDto>(TextOrRemote(json, core::Ruvel::SheriffJsonParam));
    } catch (const platform::JsonError&) {
        // Parsing comes before the first assignment, so broken JSON leaves the settings exactly as
        // they were.
        return;
    }
    if (!remote) return;
    _data.BanditsSpawnSpeedMultiplier = remote->SpawnMultiplier;
    _data.BanditsDelayAfterActivation = remote->BanditsDelay;
    _data.offer.Duration = remote->Duration;
    // A shorter list retunes the steps that it has.
    for (int i = 0; i < Count(_data.appearances) && i < Count(remote->Appearances); ++i) {
        // Only the wait is taken over; the prisoners needed and the length of the offer stay as
        // built. Remote steps beyond the local list are ignored, so MaxIndex() does not change.
        _data.appearances[i].MinimumTimeBeforeShow = remote->Appearances[i].ShowDelay;
    }
}

void SheriffCatcher::OnCreated() {
    BaseCatcher::OnCreated();
    OnCaughtEvent.Subscribe(this, [this] { _handOver = true; });
}

/// Whoever he has caught goes on to the prison in the next frame, once the catch is over, as though dragged to its
/// door.
void SheriffCatcher::OnFrame() {
    BaseCatcher::OnFrame();
    if (!std::exchange(_handOver, false)) return;
    // The callback holds its own handle to the prison and tests it when it runs, so it does not
    // rely on this catcher.
    const Handle<level::LassoUnstickTrigger> prison = _prison;
    TryRelease([prison](level::ICatchable& captive) {
        if (prison) prison->OnUnstick.Invoke(captive);
    });
}

bool SheriffCatcher::CanStartCatching(const level::ICatchable& catchable) const {
    // Anything that is not a Bandit gives null here and is refused, as is a bandit without loot.
    const auto* bandit = dynamic_cast<const units::Bandit*>(&catchable);
    return bandit && bandit->MovingToExitWithLoot();
}

void SheriffWalker::OnCreated() {
    // Hide() brings him back to this place, so it has to be noted before the first patrol moves
    // him.
    _startPosition = Object().LocalPosition();
    _startRotation = Object().LocalRotation();
}

void SheriffWalker::StartPatrolling() {
    _setup.agent->SetEnabled(true);
    // An earlier hire may have left off anywhere on the path; each patrol begins at its first
    // point.
    _next = 0;
    MoveToNextPoint();
}

void SheriffWalker::MoveToNextPoint() {
    GameObject& point = *_setup.path.at(_next);
    // Moved on before the walk starts, so the arrival callback already finds the following point.
    // Three points give 0, 1, 2, 0; a single one stays at 0.
    _next = (_next + 1) % Count(_setup.path);
    _movement.Move(point, true, [this] { MoveToNextPoint(); });
}

void SheriffWalker::Hide(Action onComplete) {
    const Handle<SheriffWalker> self = this;
    DoPopDown(*_setup.figure, {.duration = kHideDuration}).OnComplete([self, onComplete = std::move(onComplete)] {
        if (!self) return;
        // He walks on while he shrinks. Movement and agent are stopped before he is put back, so
        // that neither carries him off his post again.
        self->_movement.Stop();
        self->_setup.agent->SetEnabled(false);
        self->Object().SetLocalPosition(self->_startPosition);
        self->Object().SetLocalRotation(self->_startRotation);
        if (onComplete) onComplete();
    });
}

void SheriffWalker::Show() {
    _setup.figure->SetLocalScale(1);
}

float Sheriff::ActiveTimeLeft() const {
    // Falls below zero when a catch in hand keeps him past his time.
    return SaveFile::Instance().sheriffSaveData().ChangeStateTime - ads::AdvertClock();
}

void Sheriff::ShowActiveView() {
    if (_activeView) _activeView->Show();
}

void Sheriff::HideActiveView() {
    if (_activeView) _activeView->Hide(kHideDuration);
}

bool Sheriff::IsShowing() const {
    return SaveFile::Instance().sheriffSaveData().IsShowing;
}

bool Sheriff::IsEnabled() const {
    return SaveFile::Instance().sheriffSaveData().IsEnabled;
}

void Sheriff::OnCreated() {
    if (!Shared<ads::RewardedConfig>().IsEnabled(Type())) return Object().Destroy();
    core::SheriffSaveData& record = SaveFile::Instance().sheriffSaveData();
    // A negative time marks a record with no wait set yet. At clock 100 a wait of 60 gives 160,
    // and a restart keeps that deadline instead of beginning the wait anew.
    if (record.ChangeStateTime < 0) record.ChangeStateTime = ads::AdvertClock() + Step().MinimumTimeBeforeShow;
    _setup.catcher->SetSettings(*_setup.settings);
    _setup.catcher->SetCanCatch(false);

    ads::PlayerStayingTrigger& staying = *_setup.staying;
    staying.Stopped.Subscribe(this, [this] {
        if (!ads::Panel().IsOfferOpened()) OpenOffer();
    });
    staying.TargetInRadiusChanged.Subscribe(this, [this](bool inRadius) {
        if (!inRadius) ads::Panel().RewardedOfferView().TryClose(this);
    });
}

void Sheriff::OnFirstFrame() {
    _activeView = ads::Panel().GetActiveView(Type());
    const core::SheriffSaveData& record = SaveFile::Instance().sheriffSaveData();
    if (record.IsEnabled) {
        // A hire is not resumed after a restart.
        Hide(true, 0);
    } else if (record.IsShowing) {
        // Still on offer, for the rest of his time.
        SwitchSpot(true);
        DoPopUp(*_setup.figure, {.target = kOne});
    } else {
        // The record is left alone, so the wait and the count of prisoners go on from where they
        // stood.
        Hide(false, 0);
    }
    _started = true;
}

void Sheriff::OnFrame() {
    if (!_started) return;
    const core::SheriffSaveData& record = SaveFile::Instance().sheriffSaveData();
    // Bandits that got away or are gone count for nothing, and are forgotten.
    std::erase_if(_trackedCatchables, [](const Handle<level::ICatchable>& bandit) { return !bandit; });
    // Once enough are jailed no further bandits are followed, but those already tracked still add
    // to the count until UpdateSaveData() clears it.
    if (!record.IsEnabled && !CaughtEnoughPrisoners()) TrackCatchables();
    // Rounded up, so 0.2 seconds left shows as 1, and held at 0 while he finishes a late catch.
    if (record.IsEnabled && _activeView) _activeView->SetTimer(std::max(0, int(std::ceil(ActiveTimeLeft()))));
    if (CanShow()) {
        // A closed gate uses up this appearance: the record moves to the next step with a new wait
        // and a count of zero, rather than asking again every frame.
        if (!ads::RewardedSuccessGatePasses()) return UpdateSaveData();
        return Show();
    }
    if (CanHide()) Hide(true, kHideDuration);
}

const SheriffAppearanceSettings& Sheriff::Step() const {
    return _setup.settings->GetSettingsByIndex(SaveFile::Instance().sheriffSaveData().CurrentIndex);
}

void Sheriff::TrackCatchables() {
    for (const Handle<level::ICatchable>& catchable : Shared<level::CatchableListSO>().List()) {
        // The list is walked every frame; without this test a bandit would be subscribed to
        // repeatedly and his jailing counted more than once.
        if (std::ranges::find(_trackedCatchables, catchable) != _trackedCatchables.end()) continue;
        _trackedCatchables.push_back(catchable);
        catchable->OnPrisoned.Subscribe(this, &Sheriff::OnPrisoned);
        catchable->OnExit.Subscribe(this, &Sheriff::Untrack);
    }
}

void Sheriff::OnPrisoned(level::ICatchable& bandit) {
    Untrack(bandit);
    ++SaveFile::Instance().sheriffSaveData().CaughtPrisonersAmount;
}

void Sheriff::Untrack(level::ICatchable& bandit) {
    // Whichever event comes first ends both subscriptions, so a bandit who left is no longer
    // counted.
    bandit.OnPrisoned.UnsubscribeAll(this);
    bandit.OnExit.UnsubscribeAll(this);
    std::erase_if(_trackedCatchables, [&](const Handle<level::ICatchable>& tracked) { return tracked == &bandit; });
}

bool Sheriff::CaughtEnoughPrisoners() const {
    return SaveFile::Instance().sheriffSaveData().CaughtPrisonersAmount >= Step().MinimumCaughtPrisoners;
}

bool Sheriff::CanShow() const {
    const core::SheriffSaveData& record = SaveFile::Instance().sheriffSaveData();
    // IsShowing stays set throughout a hire, which keeps him from appearing twice. Time and count
    // must both be met: with a deadline of 160, enough prisoners at 130 still wait until 160,
    // while enough at 200 bring him at once.
    return !record.IsShowing && CaughtEnoughPrisoners() && ads::AdvertClock() >= record.ChangeStateTime;
}

bool Sheriff::CanHide() const {
    const core::SheriffSaveData& record = SaveFile::Instance().sheriffSaveData();
    if (ads::AdvertClock() < record.ChangeStateTime) return false;
    // A hire outlasts its deadline until nobody is caught or being caught; an offer nobody took
    // ends right at its deadline.
    if (record.IsEnabled) return _setup.catcher->CaughtAmount() == 0 && !_setup.catcher->IsCatching();
    return record.IsShowing;
}

void Sheriff::Show() {
    core::SheriffSaveData& record = SaveFile::Instance().sheriffSaveData();
    record.IsShowing = true;
    record.ChangeStateTime = ads::AdvertClock() + Step().ShowDuration;
    SwitchSpot(true);
    // He becomes an obstacle only once fully grown, and the handle is tested because the animation
    // may outlast the obstacle.
    const Handle<NavObstacle> obstacle = _setup.obstacle;
    DoPopUp(*_setup.figure, {.target = kOne}).OnComplete([obstacle] {
        if (obstacle) obstacle->SetEnabled(true);
    });
    ads::AdsService::OnRewardedSuggested(Type());
}

void Sheriff::Hide(bool updateSaveData, float duration) {
    _setup.obstacle->SetEnabled(false);
    SwitchSpot(false);
    ads::Panel().RewardedOfferView().TryClose(this);
    core::SheriffSaveData& record = SaveFile::Instance().sheriffSaveData();
    // Clears the hire and at the same time tells which way he leaves. `duration` counts only for
    // an offer; a hired sheriff shrinks at the walker's own pace.
    if (std::exchange(record.IsEnabled, false)) {
        _setup.catcher->SetCanCatch(false);
        _setup.banditsSpawner->SetSpawnSpeedMultiplier(1);
        const Handle<Sheriff> self = this;
        // The stand returns only after the walker has shrunk and is back at his post.
        _setup.walker->Hide([self] {
            if (!self) return;
            self->_setup.figure->SetLocalScale(0);
            self->_setup.stand->SetActive(true);
            self->_setup.walker->Show();
        });
        InvokeHideRequest();
        if (_setup.activeEffect) _setup.activeEffect->Stop();
    } else {
        DoPopDown(*_setup.figure, {.duration = duration});
    }
    if (updateSaveData) UpdateSaveData();
}

void Sheriff::UpdateSaveData() {
    core::SheriffSaveData& record = SaveFile::Instance().sheriffSaveData();
    record.IsShowing = false;
    record.CurrentIndex = std::min(record.CurrentIndex + 1, _setup.settings->MaxIndex());
    // Step() follows CurrentIndex, so the index has to move first for the wait to be that of the
    // new step. Going from step 0 to step 1 at clock 300, with a wait of 90 there, gives 390.
    record.ChangeStateTime = ads::AdvertClock() + Step().MinimumTimeBeforeShow;
    record.CaughtPrisonersAmount = 0;
}

/// A volume switched off tells nobody that they have left it; switched on again, it tells whoever is in it.
void Sheriff::SwitchSpot(bool on) {
    _setup.collider->SetEnabled(on);
    _setup.staying->ResetProgress();
    _setup.effect->SetPlaying(on);
    if (_setup.banner) on ? _setup.banner->Show(kHideDuration) : _setup.banner->Hide(kHideDuration);
}

void Sheriff::OpenOffer() {
    ads::RewardedOfferView& view = ads::Panel().RewardedOfferView();
    const Handle<Sheriff> self = this;
    view.Show(this, _setup.settings->offer,
              {.type = Type(),
               .onSuccess =
                   [self] {
                       if (self) self->EnableCatcher();
                   }},
              true);
    // The same length that EnableCatcher() adds to the clock on success.
    view.SetDuration(_setup.settings->offer.Duration);
}

void Sheriff::EnableCatcher() {
    core::SheriffSaveData& record = SaveFile::Instance().sheriffSaveData();
    // If the offer has lapsed by the time of success, Show() revives it. It sets the deadline to
    // the end of an offer, so the deadline of the hire has to be written after it: at clock 500 a
    // Duration of 60 ends at 560.
    if (!record.IsShowing) Show();
    record.ChangeStateTime = ads::AdvertClock() + _setup.settings->offer.Duration;
    record.IsEnabled = true;
    _setup.obstacle->SetEnabled(false);
    _setup.stand->SetActive(false);
    SwitchSpot(false);
    _setup.catcher->SetCanCatch(true);
    _setup.walker->StartPatrolling();
    InvokeActivated();
    SaveFile::Instance().banditsDelay() = _setup.settings->BanditsDelayAfterActivation;
    _setup.banditsSpawner->SetSpawnSpeedMultiplier(_setup.settings->BanditsSpawnSpeedMultiplier);
    if (_setup.activeEffect) _setup.activeEffect->Play();
}

}  // namespace rewarded
