/*
 * Runs a hireable hand's spot as a cycle of hidden, on offer and hired, kept in a save record that
 * is changed in place. One deadline, `ChangeStateTime`, serves all three: when the offer appears,
 * when it lapses, or when the hire ends, depending on `IsVisible` and `IsActive`. `OnFirstFrame`
 * restores the saved state, then `OnFrame` compares the deadline with the advert clock and calls
 * `Show` or `Hide`. A taken offer goes from `OpenOffer` to `EnableWorker`, and `Hide` leads to
 * `NextStep`, which sets the following delay.
 */
#include "ads/offers/DefaultRvWorkerSpot.h"

#include <cmath>

#include "ads/offers/RewardedPanel.h"
#include "ads/offers/WorldOffer.h"
#include "core/remote/Ruvel.h"
#include "core/save/SaveFile.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEffect.h"

namespace ads {
namespace {

constexpr float kHideDuration = 0.3f;

}  // namespace

void Beckon(engine::Animator& figure, bool beckons) {
    figure.SetLayerWeight("FullBodyWork", beckons ? 1 : 0);
    figure.SetBool("RvIdle", beckons);
}

// Means the hire's time only while `IsActive` is set, as the same field otherwise times the offer.
// It goes below zero when a hire overruns.
float DefaultRvWorkerSpot::ActiveTimeLeft() const {
    return Record().ChangeStateTime - AdvertClock();
}

void DefaultRvWorkerSpot::ShowActiveView() {
    if (_activeView) _activeView->Show();
}

void DefaultRvWorkerSpot::HideActiveView() {
    if (_activeView) _activeView->Hide(kHideDuration);
}

void DefaultRvWorkerSpot::ShowOffer(Action onSuccess, Action onClose) {
    OpenOffer(false, std::move(onSuccess), std::move(onClose));
}

void DefaultRvWorkerSpot::ShowUsingCameraFor(float seconds, Hold hold) {
    StartRoutine(CameraShow(seconds, std::move(hold)));
}

// The hold is a parameter by value, so it lives in the routine's own frame through the wait and is
// given back only after the camera is off.
Routine DefaultRvWorkerSpot::CameraShow(float seconds, Hold hold) {
    if (_setup.camera) _setup.camera->SetActive(true);
    co_await Seconds(seconds);
    if (_setup.camera) _setup.camera->SetActive(false);
    hold.Release();
}

void DefaultRvWorkerSpot::OnCreated() {
    // A disabled placement leaves before its record is touched, so no first delay is written for
    // it.
    if (!Shared<RewardedConfig>().IsEnabled(Type())) return Object().Destroy();
    if (_setup.workerObject) _worker = _setup.workerObject->Find<IRvWorker>();
    core::DefaultRvSaveData& record = GetSaveData();
    // The first appearance is counted from the spot's first start on the ranch.
    if (record.ChangeStateTime < 0) record.ChangeStateTime = AdvertClock() + Step().ShowDelay;
    ConstructWorker(_worker);

    PlayerStayingTrigger& staying = *_setup.staying;
    staying.Stopped.Subscribe(this, [this] {
        // Stopping here while some offer is already open neither replaces that popup nor sets
        // `_openedOffer`.
        if (!Panel().IsOfferOpened()) OpenOffer(true, {}, {});
    });
    staying.TargetInRadiusChanged.Subscribe(this, [this](bool inRadius) {
        if (!inRadius && std::exchange(_openedOffer, false)) Panel().RewardedOfferView().TryClose(this);
        if (!inRadius) Panel().HvaRewardedOfferView().TryClose(this);
    });
}

void DefaultRvWorkerSpot::OnFirstFrame() {
    if (_worker) _worker->Init();
    _activeView = Panel().GetActiveView(Type());
    if (Record().IsActive) {
        // The hire is not resumed after a restart.
        Hide(true, 0);
    } else if (Record().IsVisible) {
        // `Show(false)` keeps the saved deadline, so an offer left with 20 seconds to go comes
        // back with 20, and it is not reported as suggested again.
        Show(false);
    } else {
        // The saved delay goes on from where it was; moving to the next step here would skip an
        // appearance at each start.
        Hide(false, 0);
    }
    _started = true;
    AfterStart();
}

void DefaultRvWorkerSpot::OnFrame() {
    if (!_started) return;
    const float clock = AdvertClock();
    const core::DefaultRvSaveData& record = Record();
    // Rounded up, so 0.2 seconds left still reads 1. The floor at 0 matters when the hand is kept
    // past his time by his own condition.
    if (record.IsActive && _activeView) _activeView->SetTimer(std::max(0, int(std::ceil(ActiveTimeLeft()))));
    if (!record.IsVisible && clock >= record.ChangeStateTime && GetShowExtraConditions()) {
        // A due appearance that the gate holds back is skipped, and the next one is scheduled.
        return RewardedSuccessGatePasses() ? Show(true) : Hide(true, kHideDuration);
    }
    if (CanHide()) Hide(true, kHideDuration);
}

const DefaultRvAppearanceSettings& DefaultRvWorkerSpot::Step() const {
    return Settings().GetSettingsByIndex(Record().CurrentIndex);
}

// An untaken offer lapses on time alone, while a hire also needs the extra condition. `OnFrame`
// asks again each frame, so a busy hand leaves on the first frame that it holds.
bool DefaultRvWorkerSpot::CanHide() const {
    const core::DefaultRvSaveData& record = Record();
    if (!record.IsVisible || AdvertClock() < record.ChangeStateTime) return false;
    return !record.IsActive || GetHideFromActiveExtraCondition();
}

void DefaultRvWorkerSpot::Show(bool fromTimer) {
    core::DefaultRvSaveData& record = GetSaveData();
    // Must read `IsVisible` before the next line sets it. A hidden spot gets a fresh deadline, and
    // one restored from the save keeps its own.
    if (fromTimer || !record.IsVisible) record.ChangeStateTime = AdvertClock() + Step().ShowDuration;
    record.IsVisible = true;
    SwitchSpot(true);
    if (_worker) _worker->Show();
    if (fromTimer) AdsService::OnRewardedSuggested(Type(), {}, false, Panel().IsHighValueOffer(Type()));
}

void DefaultRvWorkerSpot::Hide(bool updateSaveData, float duration) {
    SwitchSpot(false);
    if (std::exchange(_openedOffer, false)) {
        Panel().RewardedOfferView().TryClose(this);
        Panel().HvaRewardedOfferView().TryClose(this);
    }
    core::DefaultRvSaveData& record = GetSaveData();
    if (_worker) _worker->Disable(Object(), duration);
    // The flag is cleared before the request goes out, so whoever handles it already finds the
    // hire over. A lapsed offer sends none.
    if (std::exchange(record.IsActive, false)) InvokeHideRequest();
    if (updateSaveData) NextStep();
}

void DefaultRvWorkerSpot::NextStep() {
    core::DefaultRvSaveData& record = GetSaveData();
    record.IsVisible = false;
    // Stops at the last appearance: with three of them the index runs 0, 1, 2, 2. The delay below
    // is read through `Step()`, so the index has to move first.
    record.CurrentIndex = std::min(record.CurrentIndex + 1, Settings().MaxIndex());
    record.ChangeStateTime = AdvertClock() + Step().ShowDelay;
}

/// A volume switched off tells nobody that they have left it; switched on again, it tells whoever is in it.
void DefaultRvWorkerSpot::SwitchSpot(bool on) {
    _setup.collider->SetEnabled(on);
    _setup.staying->ResetProgress();
    if (_setup.effect) _setup.effect->SetPlaying(on);
    if (_setup.light) _setup.light->SetActive(on);
    if (_setup.banner) on ? _setup.banner->Show(kHideDuration) : _setup.banner->Hide(kHideDuration);
}

void DefaultRvWorkerSpot::OpenOffer(bool fromInside, Action onSuccess, Action onClose) {
    RewardedPanel& panel = Panel();
    const bool highValue = panel.IsHighValueOffer(Type());
    // Fixed when the popup opens and used both for its text and for the hire, so the two agree:
    // 120 seconds with a multiplier of 2 gives 240.
    const float duration = Settings().offer.Duration * (highValue ? float(core::Ruvel::HvaRewardMultiplier()) : 1.f);
    IRewardedOfferView& view = highValue ? static_cast<IRewardedOfferView&>(panel.HvaRewardedOfferView())
                                         : static_cast<IRewardedOfferView&>(panel.RewardedOfferView());
    // The spot may be gone by the time the video succeeds. The handle then skips the hire, while
    // the caller's `onSuccess` still runs.
    const Handle<DefaultRvWorkerSpot> self = this;
    view.Show(fromInside ? this : nullptr, Settings().offer,
              {.type = Type(),
               .onSuccess =
                   [self, duration, onSuccess = std::move(onSuccess)] {
                       if (self) self->EnableWorker(duration);
                       if (onSuccess) onSuccess();
                   },
               .onClose = std::move(onClose)},
              fromInside);
    view.SetDuration(duration);
    if (fromInside) _openedOffer = true;
}

void DefaultRvWorkerSpot::EnableWorker(float duration) {
    // An offer opened from elsewhere can be taken while the spot is hidden. It has to become
    // visible first, since `CanHide` never ends a hire whose `IsVisible` is false.
    if (!Record().IsVisible) Show(false);
    core::DefaultRvSaveData& record = GetSaveData();
    // Replaces the offer's deadline, including one that `Show` has just written.
    record.ChangeStateTime = AdvertClock() + duration;
    record.IsActive = true;
    // The spot can't be used during the hire, though the record stays visible until `Hide`.
    SwitchSpot(false);
    InvokeActivated();
    OnWorkerEnabled();
    if (_worker) _worker->Enable();
}

}  // namespace ads
