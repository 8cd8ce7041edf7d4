#include "rewarded/safes/MoneySafe.h"

#include "ads/offers/RewardedPanel.h"
#include "ads/offers/WorldOffer.h"
#include "core/analytics/Analytics.h"
#include "core/currencies/MiniMoneyReward.h"
#include "core/events/Channels.h"
#include "core/remote/Ruvel.h"
#include "core/save/SaveFile.h"
#include "core/sound/Sounds.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "level/player/PlayerRefSO.h"

namespace rewarded {
namespace {

constexpr RewardedType kType = RewardedType::MoneySafe;
constexpr float kBannerDuration = 0.25f;

ads::RewardedPanel& Panel() {
    return *Shared<ads::RewardedPanelRefSO>().Instance();
}

ads::IRewardedOfferView& OfferView(bool highValue) {
    if (highValue) return Panel().HvaRewardedOfferView();
    return Panel().RewardedOfferView();
}

float AdvertClock() {
    return SaveFile::Instance().adsTimeOnLevel();
}

MoneySafeSaveData& Saved() {
    return SaveFile::Instance().moneySafeSaveData();
}

}  // namespace

void MoneySafe::Init() {
    Object().SetLocalScale(0);
    _setup.view->Hide(0);
    DisableReach();
    // A chest waiting for its turn is not seen, and its coins need not rattle every frame meanwhile.
    _setup.animator->SetEnabled(false);
    _parameters["Chest_number"] = std::to_string(_setup.number);
}

void MoneySafe::Show() {
    DisableReach();
    _setup.collider->SetEnabled(true);
    Object().SetLocalScale(1);
    _setup.light->SetActive(true);
    _setup.animator->SetEnabled(true);
    ads::DefaultRvAnimator(_setup.animator).Reveal();
    _setup.view->Show(kBannerDuration);
    _setup.view->SetReward(OfferedReward());
    const bool highValue = IsHighValue();
    ads::AdsService::OnRewardedSuggested(kType, _parameters, highValue, highValue);
}

void MoneySafe::Hide() {
    _isDisableRequested = true;
    ads::DefaultRvAnimator(_setup.animator).Hide();
    _setup.light->SetActive(false);
    DisableReach();
    _setup.view->Hide(kBannerDuration);
    Tween::DelayedCall(*this, _setup.settings.hideDuration, [this] { Disable(); });
}

void MoneySafe::CheckUnlockCondition() {
    const MoneySafeSettings& settings = _setup.settings;
    if (settings.progress.empty() || SaveFile::Instance().GetProgress(settings.progress) < settings.progressLevel)
        return;
    Shared<ProgressEvent>().Unsubscribe(this, &MoneySafe::OnProgress);
    LinkedProgressUnlocked.Invoke();
}

void MoneySafe::OnCreated() {
    _highValueReward = int(Ruvel::HvaRewardMultiplier() * _setup.settings.reward);
    Shared<ProgressEvent>().Subscribe(this, &MoneySafe::OnProgress);
}

void MoneySafe::OnFrame() {
    if (_setup.view->CanShow()) _setup.view->SetReward(OfferedReward());
    if (_heroOn && !_offered && ads::CanOpenWorldOffer()) OpenOffer();
}

void MoneySafe::OnTriggerEnter(Collider& other) {
    if (Shared<level::PlayerRefSO>().IsOn(other.Object())) _heroOn = true;
}

void MoneySafe::OnTriggerExit(Collider& other) {
    if (!Shared<level::PlayerRefSO>().IsOn(other.Object())) return;
    _heroOn = false;
    _offered = false;
    CloseOffer();
}

bool MoneySafe::IsHighValue() const {
    return Panel().IsHighValueOffer(kType);
}

int MoneySafe::OfferedReward() const {
    return IsHighValue() ? _highValueReward : _setup.settings.reward;
}

void MoneySafe::OpenOffer() {
    _offered = true;
    _showingAd = true;
    _cachedReward = OfferedReward();
    ads::IRewardedOfferView& offer = OfferView(IsHighValue());
    _activeOfferView = offer;
    const Handle<MoneySafe> self = this;
    offer.Show(this, _setup.settings.offer,
               {.type = kType,
                .parameters = _parameters,
                .onSuccess =
                    [self] {
                        if (self) self->Open();
                    },
                .onClose =
                    [self] {
                        if (self) self->_showingAd = false;
                    }},
               true);
    offer.SetReward(_cachedReward);
}

void MoneySafe::CloseOffer() {
    if (!std::exchange(_showingAd, false)) return;
    if (_activeOfferView) _activeOfferView->TryClose(this);
}

void MoneySafe::Open() {
    DisableReach();
    ads::DefaultRvAnimator(_setup.animator).Open();
    Sounds::Play(SoundType::Money);
    _setup.reward->Give(_cachedReward);
    Analytics::ResourceFlow(ResourceFlowType::Source, "MoneySafeReward", _cachedReward, "Reward", "Money",
                            platform::ItemFlowReason::RewardedVideoAd);
    _isDisableRequested = true;
    _setup.view->Hide(kBannerDuration);
    Tween::DelayedCall(*this, _setup.settings.hideDuration, [this] { Hide(); });
}

/// A volume switched off tells nobody that they have left it; switched on again, it tells whoever is in it.
void MoneySafe::DisableReach() {
    _setup.collider->SetEnabled(false);
    _heroOn = false;
    _offered = false;
}

void MoneySafe::Disable() {
    Object().SetActive(false);
    Shared<ProgressEvent>().Unsubscribe(this, &MoneySafe::OnProgress);
    Disabled.Invoke();
}

void MoneySafe::OnProgress(const std::string& key) {
    if (key == _setup.settings.progress) CheckUnlockCondition();
}

MoneySafe& MoneySafeManager::CurrentSafe() const {
    return *_setup.safes.at(Saved().CurrentIndex);
}

void MoneySafeManager::OnCreated() {
    // The publisher chooses between this line and chests by what the quests ask to buy; the line's record stays.
    if (Ruvel::RvMoneySafeAutotriggered()) {
        Object().SetActive(false);
        return Object().Destroy();
    }
    if (!Shared<ads::RewardedConfig>().IsEnabled(kType)) return Object().SetActive(false);
    MoneySafeSaveData& saved = Saved();
    // A line that the ranch has since shortened is over.
    if (saved.CurrentIndex < 0 || saved.CurrentIndex >= int(_setup.safes.size())) saved.Completed = true;
    if (!saved.Completed && saved.ChangeStateTime < 0) {
        saved.ChangeStateTime = AdvertClock() + CurrentSafe().Settings().timeBeforeShow;
    }
}

void MoneySafeManager::OnFirstFrame() {
    const MoneySafeSaveData& saved = Saved();
    for (int i = 0; i < int(_setup.safes.size()); ++i) {
        if (saved.Completed || i < saved.CurrentIndex) _setup.safes[i]->Object().SetActive(false);
        _setup.safes[i]->Init();
    }
    if (saved.Completed) return;
    if (saved.IsActive) return ShowCurrentSafe();
    CurrentSafe().LinkedProgressUnlocked.Subscribe(this, &MoneySafeManager::OnLinkedProgress);
}

void MoneySafeManager::OnFrame() {
    MoneySafeSaveData& saved = Saved();
    if (saved.Completed || AdvertClock() < saved.ChangeStateTime) return;
    MoneySafe& safe = CurrentSafe();
    if (!saved.IsActive) {
        saved.IsActive = true;
        saved.ChangeStateTime = AdvertClock() + safe.Settings().timeBeforeHide;
        return ShowCurrentSafe();
    }
    // A chest whose popup is open or whose video plays stays until that is over, however late.
    if (!safe.IsDisableRequested() && !safe.ShowingAd()) safe.Hide();
}

void MoneySafeManager::ShowCurrentSafe() {
    CurrentSafe().Disabled.Subscribe(this, &MoneySafeManager::OnSafeDisabled);
    CurrentSafe().Show();
}

void MoneySafeManager::OnLinkedProgress() {
    MoneySafeSaveData& saved = Saved();
    saved.ChangeStateTime = AdvertClock() + CurrentSafe().Settings().timeBeforeHide;
    if (std::exchange(saved.IsActive, true)) return;
    ShowCurrentSafe();
}

void MoneySafeManager::OnSafeDisabled() {
    MoneySafeSaveData& saved = Saved();
    CurrentSafe().Disabled.UnsubscribeAll(this);
    CurrentSafe().LinkedProgressUnlocked.UnsubscribeAll(this);
    saved.IsActive = false;
    if (saved.CurrentIndex + 1 >= int(_setup.safes.size())) {
        saved.Completed = true;
        return;
    }
    ++saved.CurrentIndex;
    MoneySafe& next = CurrentSafe();
    saved.ChangeStateTime = AdvertClock() + next.Settings().timeBeforeShow;
    next.LinkedProgressUnlocked.Subscribe(this, &MoneySafeManager::OnLinkedProgress);
    next.CheckUnlockCondition();
}

}  // namespace rewarded
