/*
 * Cycles an advert suggestion between a hidden wait and a visible spell, timed by the advert
 * clock. The saved record is the whole state: the index picks the step, two flags tell whether the
 * suggestion is visible and its reward active, and ChangeStateTime is the clock reading at which
 * the current phase ends. OnCreated brings the loaded record into order, OnFirstFrame finds the
 * views, and OnFrame moves the phases along and requests showing and hiding. A successful advert
 * returns through ActivateRv, which sets a new deadline for the reward.
 */
#include "ads/offers/DefaultRv.h"

#include <fmt/format.h>
#include <cmath>

#include "ads/offers/RewardedPanel.h"
#include "core/pops/Pops.h"
#include "core/save/SaveFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace ads {
namespace {

constexpr float kHideDuration = 0.3f;

}  // namespace

const DefaultRvAppearanceSettings& DefaultRvSettings::GetSettingsByIndex(int index) const {
    // Steps beyond the last reuse the last one, and negative indices the first.
    return appearances.at(std::clamp(index, 0, MaxIndex()));
}

bool DefaultRvSettings::LoadFromDto(const std::vector<AppearanceDto>& steps) {
    for (int i = 0; i < Count(appearances); ++i) {
        // Delays already copied stay when the steps run out: with three appearances and two steps,
        // the first two change, the third keeps its own and the result is false. Surplus steps are
        // ignored.
        if (i >= Count(steps)) return false;
        appearances[i].ShowDelay = steps[i].ShowDelay;
    }
    return true;
}

bool RewardedSuccessGatePasses() {
    if (!Shared<RewardedConfig>().UseRemoteSettings()) return true;
    return SaveFile::Instance().sessionPlayTime - AdsService::LastRewardedSuccessTime() >= 0;
}

void DefaultRvView::SetTimer(int seconds) {
    // 125 seconds read 02:05, and negative values 00:00.
    _setup.timerText->SetText(fmt::format("{:02}:{:02}", std::max(seconds, 0) / 60, std::max(seconds, 0) % 60));
    GameObject& parent = *_setup.timerParent;
    // The timer is set every frame, so the pops are tied to the change of visibility and do not
    // restart each time.
    if (seconds <= 0 && _timerVisible) {
        _timerVisible = false;
        DoPopDown(parent);
    } else if (seconds > 0 && !_timerVisible) {
        _timerVisible = true;
        DoPopUp(parent, {.target = kOne, .fromZero = false});
    }
}

void DefaultRvView::DisableInteractions() {
    _setup.rvButton->SetInteractable(false);
}

void DefaultRvView::OnCreated() {
    RewardedView::OnCreated();
    _timerVisible = false;
    PopDownAtOnce(*_setup.timerParent);
    _setup.rvButton->OnClick.Subscribe(this, [this] { RvButtonClicked.Invoke(); });
}

void DefaultRvView::BeforeShow() {
    _setup.rvButton->SetInteractable(true);
}

void DefaultRvView::BeforeHide() {
    DisableInteractions();
}

float DefaultRvController::ActiveTimeLeft() const {
    return _saveData ? _saveData->ChangeStateTime - AdvertClock() : 0;
}

void DefaultRvController::ShowSuggestedView() {
    _view->Show();
    AdsService::OnRewardedSuggested(_setup.rewardedType);
}

void DefaultRvController::HideSuggestedView() {
    _view->Hide(kHideDuration);
}

void DefaultRvController::ShowActiveView() {
    if (_activeView) _activeView->Show();
}

void DefaultRvController::HideActiveView() {
    if (_activeView) _activeView->Hide(kHideDuration);
}

void DefaultRvController::OnCreated() {
    // The record stays null on this path, which is why OnFrame and ActiveTimeLeft check for it.
    if (!Shared<RewardedConfig>().IsEnabled(_setup.rewardedType)) return Object().Destroy();
    _saveData = RecordAt(SaveFile::Instance().defaultRvSaveData(), _setup.rewardedType);
    // The first appearance is due when the ranch's own clock reaches its delay.
    if (_saveData->ChangeStateTime < 0) {
        _saveData->ChangeStateTime = _setup.settings->GetSettingsByIndex(_saveData->CurrentIndex).ShowDelay;
    }
    // A reward that ran when the game was left is not resumed: the offer ends at once, and its next step begins.
    if (_saveData->IsActive) {
        // IsVisible is left set, so OnFrame finds the deadline reached, hides the offer and calls
        // NextStep. With IsActive cleared, it does not deactivate a reward that was never
        // activated in this run.
        _saveData->IsActive = false;
        _saveData->ChangeStateTime = AdvertClock();
    }
}

void DefaultRvController::OnFirstFrame() {
    // Starting from the current clock keeps a first frozen frame from adding the whole clock to
    // the deadline.
    _lastClock = AdvertClock();
    RewardedPanel& panel = *Shared<RewardedPanelRefSO>().Instance();
    if (Lasts()) _activeView = panel.GetActiveView(_setup.rewardedType);
    _offerView = panel.RewardedOfferView();
    _view = panel.GetViewByType<DefaultRvView>(_setup.rewardedType);
    _view->RvButtonClicked.Subscribe(this, &DefaultRvController::OnRvButtonClicked);
    if (_saveData->IsVisible) InvokeShowRequest();
}

void DefaultRvController::OnFrame() {
    if (!_saveData) return;
    // A suggestion that waits for its place on the HUD keeps its time. It follows the advert clock rather than the
    // frame's time, so one that waits while the clock stands, behind the upgrades or the map, gains nothing either.
    const float clock = AdvertClock();
    // If the clock moves from 100 to 100.5, a deadline of 130 becomes 130.5 and 30 seconds remain.
    // A clock that steps back adds nothing.
    if (_frozen) _saveData->ChangeStateTime += std::max(clock - _lastClock, 0.f);
    _lastClock = clock;
    if (_saveData->IsVisible) {
        // Rounded up, so 0.2 seconds left still show as 1 and zero appears only at the deadline.
        const int left = int(std::ceil(_saveData->ChangeStateTime - clock));
        if (_saveData->IsActive && _activeView) {
            _activeView->SetTimer(std::max(left, 0));
        } else {
            _view->SetTimer(left);
        }
        if (clock < _saveData->ChangeStateTime) return;
        _saveData->IsVisible = false;
        InvokeHideRequest();
        NextStep();
        // Cleared after the hide request, so whatever that request reaches can still tell that a
        // reward was running.
        if (std::exchange(_saveData->IsActive, false)) _setup.reward->Deactivate();
        if (_offerView) _offerView->TryClose(this);
        return;
    }
    if (clock < _saveData->ChangeStateTime) return;
    // A closed gate uses up the step: the index advances and a new delay begins, rather than a
    // retry next frame.
    if (!RewardedSuccessGatePasses()) return NextStep();
    _saveData->IsVisible = true;
    _saveData->ChangeStateTime = clock + _setup.settings->GetSettingsByIndex(_saveData->CurrentIndex).ShowDuration;
    InvokeShowRequest();
}

void DefaultRvController::NextStep() {
    _saveData->CurrentIndex = std::min(_saveData->CurrentIndex + 1, _setup.settings->MaxIndex());
    _saveData->ChangeStateTime = AdvertClock() + _setup.settings->GetSettingsByIndex(_saveData->CurrentIndex).ShowDelay;
}

void DefaultRvController::OnRvButtonClicked() {
    if (Shared<RewardedPanelRefSO>().Instance()->IsOfferOpened()) return;
    // The success callback may come after the controller has gone, so it holds a handle and checks
    // it.
    const Handle<DefaultRvController> self = this;
    _offerView->Show(this, _setup.settings->offer,
                     {.type = _setup.rewardedType,
                      .onSuccess =
                          [self] {
                              if (self) self->ActivateRv();
                          }},
                     false);
    _offerView->SetDuration(_setup.settings->offer.Duration);
}

void DefaultRvController::ActivateRv() {
    _view->DisableInteractions();
    _setup.reward->Activate();
    _saveData->IsVisible = true;
    _saveData->IsActive = true;
    // The reward's time replaces what the suggestion had left: at clock 100 with a duration of 60
    // it ends at 160.
    _saveData->ChangeStateTime = AdvertClock() + _setup.settings->offer.Duration;
    InvokeActivated();
}

}  // namespace ads
