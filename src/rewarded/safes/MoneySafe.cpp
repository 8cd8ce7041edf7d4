/*
 * Runs a line of money chests one at a time on the advert clock, and beside it an extra chest that
 * is out while a high-value video is ready and the player has no ticket. The line's place is kept
 * in the save, in a record chosen by the kind of reward. Its single time means when the current
 * chest comes out while the line is inactive, and when it goes while it is active. Payment moves
 * the record on at once, but the next chest is followed only after the paid one has reported that
 * it is gone.
 */
#include "rewarded/safes/MoneySafe.h"

#include "ads/offers/RewardedPanel.h"
#include "core/events/Channels.h"
#include "core/remote/Ruvel.h"
#include "core/save/SaveFile.h"
#include "core/tickets/TicketsService.h"

namespace rewarded {

void MoneySafe::Init() {
    // A chest waiting for its turn is not seen.
    _offer.PutAway(Object());
    _parameters["Chest_number"] = std::to_string(_setup.number);
}

void MoneySafe::Show() {
    _offer.ComeOut(Object(), _parameters, _setup.settings.reward);
}

void MoneySafe::Hide() {
    // Keeps the manager's `OnFrame`, which finds the time still past on every frame while the
    // chest sinks, from hiding it again.
    _isDisableRequested = true;
    _offer.SinkAway();
    Tween::DelayedCall(*this, _setup.settings.hideDuration, [this] { Disable(); });
}

void MoneySafe::CheckUnlockCondition() {
    const MoneySafeSettings& settings = _setup.settings;
    // A chest without a key is never unlocked by progress. With a level of 2, progress 1 returns
    // here and progress 2 goes on to unlock it.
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
    // The manager moves the saved record on here, at the payment, and not when the chest has gone.
    Paid.Invoke();
    // `Hide` takes the same time again to sink, so with 3 seconds the chest is gone 6 seconds
    // after it paid.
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

MoneySafe& MoneySafeManager::PreviousSafe() const {
    // For the first chest this is the first chest itself.
    return *_setup.safes.at(std::max(Saved().CurrentIndex - 1, 0));
}

MoneySafeSaveData& MoneySafeManager::Saved() const {
    SaveFile& save = SaveFile::Instance();
    return _setup.rewardedType == RewardedType::GoldenNuggetsChest ? save.goldenNuggetsChestSaveData()
                                                                   : save.moneySafeSaveData();
}

void MoneySafeManager::OnCreated() {
    if (_setup.rewardedType != RewardedType::MoneySafe && _setup.rewardedType != RewardedType::GoldenNuggetsChest) {
        throw std::out_of_range("a line of chests pays money or gold nuggets");
    }
    // The publisher chooses between this line and chests by what the quests ask to buy; the line's record stays.
    if (Ruvel::RvMoneySafeAutotriggered()) {
        Object().SetActive(false);
        return Object().Destroy();
    }
    if (!Shared<ads::RewardedConfig>().IsEnabled(_setup.rewardedType)) return Object().SetActive(false);
    MoneySafeSaveData& saved = Saved();
    // A line that the ranch has since shortened is over.
    if (saved.CurrentIndex < 0 || saved.CurrentIndex >= int(_setup.safes.size())) saved.Completed = true;
    // A negative time marks a line that has not started, so its first wait is counted from now.
    // The range check above must come first, as `CurrentSafe` throws on an index outside the line.
    if (!saved.Completed && saved.ChangeStateTime < 0) {
        saved.ChangeStateTime = ads::AdvertClock() + CurrentSafe().Settings().timeBeforeShow;
    }
    for (const Handle<MoneySafe>& safe : _setup.safes) safe->Construct(_setup.rewardedType);
}

void MoneySafeManager::OnFirstFrame() {
    const MoneySafeSaveData& saved = Saved();
    for (int i = 0; i < int(_setup.safes.size()); ++i) {
        if (saved.Completed || i < saved.CurrentIndex) _setup.safes[i]->Object().SetActive(false);
        _setup.safes[i]->Init();
    }
    if (_setup.highValue && !_setup.safes.empty()) {
        _setup.highValue->Init();
        _setup.highValue->UpdateReward(CurrentSafe().Settings().reward);
    }
    if (saved.Completed) return;
    // The saved time is not renewed, so a chest left out in an earlier session stays only for what
    // remained.
    if (saved.IsActive) return ShowCurrentSafe();
    CurrentSafe().LinkedProgressUnlocked.Subscribe(this, &MoneySafeManager::OnLinkedProgress);
}

void MoneySafeManager::OnFrame() {
    MoneySafeSaveData& saved = Saved();
    // A chest that has paid is over for the record, but the next waits until it has gone.
    if (saved.Completed || _advanced || ads::AdvertClock() < saved.ChangeStateTime) return;
    MoneySafe& safe = CurrentSafe();
    if (!saved.IsActive) {
        saved.IsActive = true;
        // The time now means departure: a chest that comes out at 160 and stays for 60 is due to
        // go at 220.
        saved.ChangeStateTime = ads::AdvertClock() + safe.Settings().timeBeforeHide;
        return ShowCurrentSafe();
    }
    // A chest whose popup is open or whose video plays stays until that is over, however late.
    if (!safe.IsDisableRequested() && !safe.ShowingAd()) safe.Hide();
}

void MoneySafeManager::ShowCurrentSafe() {
    MoneySafe& safe = CurrentSafe();
    // Remembered because after a payment `CurrentSafe` is already the next chest, while
    // `OnSafeDisabled` still has to unsubscribe from this one.
    _shown = safe;
    safe.Disabled.Subscribe(this, &MoneySafeManager::OnSafeDisabled);
    safe.Paid.Subscribe(this, &MoneySafeManager::OnSafePaid);
    safe.Show();
}

void MoneySafeManager::OnLinkedProgress() {
    MoneySafeSaveData& saved = Saved();
    saved.ChangeStateTime = ads::AdvertClock() + CurrentSafe().Settings().timeBeforeHide;
    // A chest already out by the clock merely has its stay renewed; one still waiting comes out
    // ahead of its time.
    if (std::exchange(saved.IsActive, true)) return;
    ShowCurrentSafe();
}

void MoneySafeManager::OnSafePaid() {
    Advance();
    _advanced = true;
}

void MoneySafeManager::OnSafeDisabled() {
    if (_shown) {
        _shown->Disabled.UnsubscribeAll(this);
        _shown->Paid.UnsubscribeAll(this);
        _shown->LinkedProgressUnlocked.UnsubscribeAll(this);
    }
    _shown = nullptr;
    // A paid chest has already moved the line on. Advancing again would skip one: from 2 to 3 at
    // the payment, then to 4 here.
    if (!std::exchange(_advanced, false)) Advance();
    FollowCurrent();
}

void MoneySafeManager::Advance() {
    MoneySafeSaveData& saved = Saved();
    saved.IsActive = false;
    // In a line of 5, leaving index 4 completes it, and the index stays on the last chest.
    if (saved.CurrentIndex + 1 >= int(_setup.safes.size())) {
        saved.Completed = true;
        return;
    }
    ++saved.CurrentIndex;
    saved.ChangeStateTime = ads::AdvertClock() + CurrentSafe().Settings().timeBeforeShow;
    if (_setup.highValue) _setup.highValue->UpdateReward(CurrentSafe().Settings().reward);
}

void MoneySafeManager::FollowCurrent() {
    if (Saved().Completed) return;
    MoneySafe& next = CurrentSafe();
    next.LinkedProgressUnlocked.Subscribe(this, &MoneySafeManager::OnLinkedProgress);
    // The key may have been reached while this chest waited its turn, when it announced the unlock
    // with the manager not yet listening and then stopped following progress. Checking after
    // subscribing catches that and brings it out at once.
    next.CheckUnlockCondition();
}

void HvaMoneySafe::Init() {
    _initialized = true;
}

void HvaMoneySafe::UpdateReward(int simpleSafeReward) {
    // Follows the line at twice its current chest: 250 there makes 500 here.
    _rewardAmount = 2 * simpleSafeReward;
    _offer.UpdateBanner(_rewardAmount);
    ads::HvaRewardedOfferView& offer = Shared<ads::RewardedPanelRefSO>().Instance()->HvaRewardedOfferView();
    if (offer.IsOpened() && offer.IsOwner(this)) offer.SetReward(_rewardAmount);
}

void HvaMoneySafe::OnCreated() {
    _offer.Listen(*this, [this] { OpenOffer(); });
    _offer.PutAway(Object());
}

void HvaMoneySafe::OnFrame() {
    if (!_initialized) return;
    const bool available = IsAvailable();
    if (_visible && !available) return Hide();
    // Waits for the sinking to end, or the `PutAway` at the end of `Hide` would remove a chest
    // that had just come out.
    if (!_visible && available && !_going) return Show();
    if (_visible) _offer.UpdateBanner(_rewardAmount);
}

bool HvaMoneySafe::IsAvailable() const {
    // The debug flag stands in for a ready video only; a player with a ticket still does not see
    // this chest.
    return !Shared<TicketsServiceRefSO>().Instance()->HasTickets(1) &&
           (ads::AdsService::IsHighValueRewardedAvailable() || _debugHighValueAvailable);
}

void HvaMoneySafe::Show() {
    _visible = true;
    _offer.ComeOut(Object(), _parameters, _rewardAmount);
}

void HvaMoneySafe::Hide() {
    _visible = false;
    _going = true;
    _offer.Close(*this);
    _offer.SinkAway();
    Tween::DelayedCall(*this, _setup.settings.hideDuration, [this] {
        _going = false;
        _offer.PutAway(Object());
    });
}

void HvaMoneySafe::OpenOffer() {
    // The high-value popup is shared with other chests, so one that is already open is left alone.
    if (!_visible || Shared<ads::RewardedPanelRefSO>().Instance()->HvaRewardedOfferView().IsOpened()) return;
    _offer.Open(*this, _setup.settings.offer, _parameters, _rewardAmount, [this] { Open(); });
}

void HvaMoneySafe::Open() {
    _offer.Pay();
    Tween::DelayedCall(*this, _setup.settings.hideDuration, [this] {
        // If the video is no longer available after the payment, `OnFrame` may have hidden the
        // chest already.
        if (_visible) Hide();
    });
}

}  // namespace rewarded
