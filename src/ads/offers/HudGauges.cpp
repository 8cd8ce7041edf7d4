/*
 * Drives HUD gauges that turn a fill level into a warning, a pulse and a tappable button, and lead
 * a tap to the hand's offer. `FoodView` reads its feeder every frame, while `ResourceStorageView`
 * refreshes when its storage changes; both feed `SetWarning` and `SetPulsing`, and `RefreshButton`
 * decides whether a tap is possible. `OnTap` queues `OfferShow`, which plays the camera shows and
 * then checks again that the offer can still be taken. Being unlocked and being hidden by events
 * are tracked apart, and the gauge is shown only when unlocked and not hidden.
 */
#include "ads/offers/HudGauges.h"

#include "ads/offers/RewardedPanel.h"
#include "animals/feeders/IFeeder.h"
#include "core/analytics/Analytics.h"
#include "core/events/Channels.h"
#include "core/pops/Pops.h"
#include "core/popups/UpgradeWatcher.h"
#include "core/remote/Ruvel.h"
#include "core/save/SaveFile.h"
#include "economy/storage/ResourceStorage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "rewarded/feeders/FoodManager.h"

namespace ads {
namespace {

constexpr float kPulseScale = 1.1f;
constexpr float kPulseDuration = 0.5f;
constexpr float kStorageFillDuration = 0.1f;

bool Reached(const std::string& progress, int level) {
    return progress.empty() || SaveFile::Instance().GetProgress(progress) >= level;
}

}  // namespace

// What the image shows now, which can trail the storage's real level while the fill is moving.
float HudGauge::Fill() const {
    return _setup.parts.fill->FillAmount();
}

void HudGauge::OnCreated() {
    _setup.parts.button->SetInteractable(false);
    _setup.parts.exclamation->SetLocalScale(0);
    _setup.parts.fill->SetTint(_setup.parts.normal);
    _setup.parts.button->OnClick.Subscribe(this, &HudGauge::OnTap);
    // Subscribed before the first frame, so a hide event that comes early is remembered in
    // `_hidden` for `OnFirstFrame` to apply.
    for (BaseEventSO<bool>* event : _setup.hideEvents) event->Subscribe(this, &HudGauge::ChangeVisibility);
}

void HudGauge::OnFirstFrame() {
    IRewardedOfferView& offer = Panel().RewardedOfferView();
    offer.Opened.Subscribe(this, [this] { _setup.parts.button->SetInteractable(false); });
    offer.Closed.Subscribe(this, &HudGauge::RefreshButton);
    if (IsUnlocked()) {
        _unlocked = true;
        _visible = !_hidden;
        if (_hidden) Object().SetLocalScale(0);
        return;
    }
    // Still locked: the gauge switches itself off and leaves it to `OnProgress` to switch it on.
    Shared<ProgressEvent>().Subscribe(this, &HudGauge::OnProgress);
    Object().SetActive(false);
}

bool HudGauge::IsUnlocked() const {
    return Reached(_setup.unlock.progress, _setup.unlock.progressLevel);
}

bool HudGauge::CanOffer() const {
    const IRvWorkerOffer* spot = Spot();
    return spot && Shared<RewardedConfig>().IsEnabled(spot->OfferType()) && !spot->IsActive() &&
           !Panel().IsOfferOpened();
}

void HudGauge::SetWarning(bool warning) {
    // `FoodView` may call this from its frame update, so an unchanged state must not restart the
    // pops.
    if (_warning == warning) return;
    _warning = warning;
    _setup.parts.fill->SetTint(warning ? _setup.parts.warning : _setup.parts.normal);
    if (warning) {
        DoPopUp(*_setup.parts.exclamation, {.target = kOne});
    } else {
        DoPopDown(*_setup.parts.exclamation);
    }
    RefreshButton();
}

void HudGauge::SetPulsing(bool pulsing) {
    // A hidden gauge may stop pulsing but not start. A refused start leaves `_pulsing` false, so a
    // later call can start it once the gauge is shown.
    if (_pulsing == pulsing || (pulsing && !_visible)) return;
    _pulsing = pulsing;
    // The face throbs, so that the gauge's own pops in and out go on undisturbed.
    GameObject& face = _setup.parts.button->Object();
    // The throb loops for ever and would fight the return to full size, so it is ended first.
    Tween::KillAll(face);
    if (pulsing) {
        face.ScaleTo(kPulseScale, kPulseDuration).SetEase(Ease::InOutQuad).SetLoops(kForever, Loop::BackAndForth);
    } else {
        face.ScaleTo(1, kPulseDuration);
    }
}

void HudGauge::RefreshButton() {
    // `_offerPending` keeps the button off during a tap's camera shows; without it the late-frame
    // refresh would switch it on again while the gauge warns.
    _setup.parts.button->SetInteractable(_warning && !_offerPending && WantsWorker() && CanOffer());
}

void HudGauge::OnProgress(const std::string& key) {
    if (!UnlocksWith(key) || !IsUnlocked()) return;
    // Unlocking happens once, so later progress is of no interest.
    Shared<ProgressEvent>().Unsubscribe(this, &HudGauge::OnProgress);
    _unlocked = true;
    Object().SetActive(true);
    OnUnlocked();
    // Unlocked under a hide event: active but at scale 0, until `ChangeVisibility(false)` pops it
    // in.
    if (_hidden) return Object().SetLocalScale(0);
    _visible = true;
    DoPopUp(Object(), {.target = kOne});
}

void HudGauge::ChangeVisibility(bool hidden) {
    _hidden = hidden;
    // While locked only the wish is stored. A repeated event changes nothing: with `hidden` true
    // and `_visible` already false, both sides are true and it returns.
    if (!_unlocked || hidden == !_visible) return;
    _visible = !hidden;
    if (hidden) {
        SetPulsing(false);
        DoPopDown(Object());
        return;
    }
    DoPopUp(Object(), {.target = kOne, .fromZero = false});
    OnShownAgain();
}

void HudGauge::OnTap() {
    _offerPending = true;
    _setup.parts.button->SetInteractable(false);
    UpgradeWatcher::Enqueue(*this, [this](Hold moment) { StartRoutine(OfferShow(std::move(moment))); });
    Analytics::SendGlobalTapClickEvent(TapName());
}

// The queue's turn, `moment`, is held through the shows and until the offer has been asked for, so
// it isn't given up between the tap and the popup.
Routine HudGauge::OfferShow(Hold moment) {
    // The hero stands still while the cameras show the hand and what he would look after.
    const Hold steering = Joystick::HoldSteering();
    // A hand who is not at his spot is not shown, and his wait is skipped too: with the default
    // times the offer comes after 4 seconds instead of 6.
    if (IRvWorkerOffer* spot = Spot(); spot && spot->IsVisible()) {
        spot->ShowWorkerUsingCameraFor(_setup.shows.worker);
        co_await Seconds(_setup.shows.worker);
    }
    ShowResource(_setup.shows.resource);
    co_await Seconds(_setup.shows.resource);
    co_await Seconds(_setup.shows.player);
    // Cleared before the branches below, as `RefreshButton` would otherwise keep the button off.
    _offerPending = false;
    // He may have been hired meanwhile, or another offer opened.
    if (CanOffer()) {
        const Handle<HudGauge> self = this;
        // `CanOffer` has just found a spot and nothing waits in between, so the pointer needs no
        // second check. The gauge itself may go while the popup is open, hence the handle.
        Spot()->ShowOffer({}, [self] {
            if (self) self->RefreshButton();
        });
    } else {
        RefreshButton();
    }
    moment.Release();
}

void FoodView::OnFirstFrame() {
    HudGauge::OnFirstFrame();
    _foodManager = Shared<rewarded::FoodManagerRefSO>().Instance();
    if (!_foodManager) return;
    for (animals::IFeeder* feeder : _foodManager->AllFeeders()) {
        // Only food given to the emptiest feeder can pass that place to another; food given
        // elsewhere just lifts that feeder further above it.
        feeder->OnFoodReceived.Subscribe(this, [this](animals::IFeeder& fed, bool) {
            if (&fed == LowestFillFeeder()) FindLowest();
        });
        feeder->Enabled.Subscribe(this, [this] {
            // Several feeders may be enabled in one frame, and a single search is made for the
            // first of them. `OnFrame` clears the flag.
            if (!std::exchange(_refoundThisFrame, true)) FindLowest();
        });
    }
    FindLowest();
}

void FoodView::OnFrame() {
    _refoundThisFrame = false;
    const animals::IFeeder* feeder = LowestFillFeeder();
    if (!feeder || !IsShown()) return;
    const float fill = feeder->NormalizedFill();
    Settings().parts.fill->SetFillAmount(fill);
    // The threshold itself counts as low: at 0.33 a fill of 0.33 warns and 0.34 ends the warning.
    // `WantsWorker` compares the same way, so the button agrees with the warning.
    if (IsWarning() && fill > _threshold) SetWarning(false);
    if (!IsWarning() && fill <= _threshold) SetWarning(true);
    SetPulsing(fill <= 0);
}

IRvWorkerOffer* FoodView::Spot() const {
    return _foodManager ? _foodManager->FeederSpot() : nullptr;
}

bool FoodView::IsUnlocked() const {
    const GaugeUnlock& unlock = Settings().unlock;
    // With the flag on, the early key replaces the usual one, so reaching only the usual one does
    // not unlock the gauge.
    if (Ruvel::UiFeederIconEarly() && !unlock.earlyProgress.empty()) {
        return Reached(unlock.earlyProgress, unlock.earlyProgressLevel);
    }
    return HudGauge::IsUnlocked();
}

bool FoodView::UnlocksWith(const std::string& key) const {
    const GaugeUnlock& unlock = Settings().unlock;
    // Lets either key through whatever the flag says; `IsUnlocked` then decides which of them
    // counts.
    return HudGauge::UnlocksWith(key) || (!unlock.earlyProgress.empty() && key == unlock.earlyProgress);
}

bool FoodView::WantsWorker() const {
    const animals::IFeeder* feeder = LowestFillFeeder();
    return feeder && feeder->NormalizedFill() <= _threshold;
}

void FoodView::ShowResource(float seconds) {
    if (animals::IFeeder* feeder = LowestFillFeeder()) feeder->ShowUsingCameraFor(seconds);
}

void FoodView::FindLowest() {
    _lowestFeeder = _foodManager ? _foodManager->GetFeederWithLowestFill() : nullptr;
    // The interface pointer can't tell when its feeder is gone, so the object's handle is kept
    // beside it and `LowestFillFeeder` gives null once that is empty.
    _lowest = _lowestFeeder ? &_lowestFeeder->FeederObject() : nullptr;
}

void ResourceStorageView::OnFirstFrame() {
    HudGauge::OnFirstFrame();
    if (!_storage) return;
    _storage->OnAdded.Subscribe(this, [this](const auto&) { Refresh(); });
    _storage->OnRemoved.Subscribe(this, [this](const auto&) { Refresh(); });
    Refresh();
}

bool ResourceStorageView::WantsWorker() const {
    // Judged by the target and not by the moving image, so the button needn't wait for the fill to
    // arrive.
    return _target >= _threshold;
}

void ResourceStorageView::ShowResource(float seconds) {
    if (_storage) _storage->ShowUsingCameraFor(seconds);
}

void ResourceStorageView::Refresh() {
    if (!_storage) return;
    _target = _storage->NormalizedFill();
    Settings().parts.fill->FillTo(_target, kStorageFillDuration);
    SetWarning(_target >= _threshold);
    // Compared with a tiny tolerance for rounding. With a lower threshold, such as 0.8, a store at
    // 0.9 warns without pulsing.
    SetPulsing(std::abs(_target - 1) <= std::numeric_limits<float>::epsilon());
}

}  // namespace ads
