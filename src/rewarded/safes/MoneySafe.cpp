#include "rewarded/safes/MoneySafe.h"

#include "core/events/Channels.h"
#include "core/remote/Ruvel.h"
#include "core/save/SaveFile.h"

namespace rewarded {
namespace {

float AdvertClock() {
    return SaveFile::Instance().adsTimeOnLevel();
}

MoneySafeSaveData& Saved() {
    return SaveFile::Instance().moneySafeSaveData();
}

}  // namespace

void MoneySafe::Init() {
    // A chest waiting for its turn is not seen.
    _offer.PutAway(Object());
    _parameters["Chest_number"] = std::to_string(_setup.number);
}

void MoneySafe::Show() {
    _offer.ComeOut(Object(), _parameters, _setup.settings.reward);
}

void MoneySafe::Hide() {
    _isDisableRequested = true;
    _offer.SinkAway();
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
    Shared<ProgressEvent>().Subscribe(this, &MoneySafe::OnProgress);
    _offer.Listen(*this, [this] { OpenOffer(); });
}

void MoneySafe::OnFrame() {
    _offer.UpdateBanner(_setup.settings.reward);
}

void MoneySafe::OpenOffer() {
    _offer.Open(*this, _setup.settings.offer, _parameters, _setup.settings.reward, [this] { Open(); });
}

void MoneySafe::Open() {
    _offer.Pay();
    _isDisableRequested = true;
    Tween::DelayedCall(*this, _setup.settings.hideDuration, [this] { Hide(); });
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
    if (!Shared<ads::RewardedConfig>().IsEnabled(RewardedType::MoneySafe)) return Object().SetActive(false);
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
