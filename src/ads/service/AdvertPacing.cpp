/*
 * Polls play time each frame to decide when interstitials and the first banner are due, and
 * advances the level's advert clock while the player is free. Limits come from `Ruvel` and clocks
 * from the save.
 */
#include "ads/service/AdvertPacing.h"

#include "ads/service/AdsService.h"
#include "ads/service/PlayerAFKManager.h"
#include "core/events/Channels.h"
#include "core/remote/Ruvel.h"
#include "core/save/SaveFile.h"

namespace ads {
namespace {

bool HasPlayedInAll(int seconds) {
    const SaveFile& save = SaveFile::Instance();
    // 2 minutes and 15 seconds make 135, which passes a limit of 120 but not one of 150.
    return save.playTimer + 60 * float(save.playMinutes) >= float(seconds);
}

/// `moment` is in seconds of this session's play.
bool HasPlayedSince(float moment, int seconds) {
    return SaveFile::Instance().sessionPlayTime - moment >= float(seconds);
}

}  // namespace

bool InterstitialController::IsLocked() const {
    // The handle of a destroyed component tests false, so a locker that was never removed stops
    // counting.
    return std::any_of(_lockers.begin(), _lockers.end(), [](const Handle<Component>& locker) { return bool(locker); });
}

void InterstitialController::OnCreated() {
    if (Ruvel::AfkIsEnable()) InitializeIdleInterstitial();
}

void InterstitialController::InitializeIdleInterstitial() {
    PlayerAFKManager* idle = Shared<PlayerAFKManagerRefSO>().Instance().Get();
    if (!idle) return;
    // Whatever holds the timed interstitials back holds this one back too, such as an open offer to buy.
    const Handle<InterstitialController> self = this;
    // The rules hold a handle rather than `this`, so once this controller is gone the first one
    // answers false.
    idle->Initialize(
        [self] {
            return self && !self->IsLocked() && !AdsService::NoAdsBought() && AdsService::IsInterstitialAvailable();
        },
        [] { return !AdsService::NoAdsBought(); },
        [](const std::string& placementName) { AdsService::ShowInterstitial(placementName); });
}

void InterstitialController::OnFrame() {
    if (CanShowInter()) AdsService::ShowInterstitial("timer");
}

bool InterstitialController::CanShowInter() const {
    if (!Ruvel::EnableInterstitial() || IsLocked()) return false;
    // Moment 0 is the start of the session's play.
    if (!HasPlayedSince(0, Ruvel::MinIsDelayOnSessionStart())) return false;
    if (!HasPlayedSince(AdsService::LastRewardedSuccessTime(), Ruvel::InterstitialSecondsAfterRv())) return false;
    // The first interstitial waits on play time over all sessions; later ones wait from the last
    // close. Closed at 100 with a limit of 60, the next is due at 160.
    if (SaveFile::Instance().watchedInterIndex <= 0) return HasPlayedInAll(Ruvel::FirstInterstitialSeconds());
    return HasPlayedSince(AdsService::LastInterstitialCloseTime(), Ruvel::TimerInterstitialSeconds());
}

void BannerFirstShow::OnFrame() {
    if (AdsService::NoAdsBought() || AdsService::BannerCanBeShownByTimer()) {
        // Also reached on a later frame, after the call below has let the banner show.
        Object().Destroy();
    } else if (HasPlayedInAll(Ruvel::TimerBeforeFirstBanner()) &&
               HasPlayedSince(0, Ruvel::MinBnDelayOnSessionStart())) {
        AdsService::ShowBannerByTimer();
    }
}

template <class BusyEvent, class FreeEvent>
void AdsTimer::PauseBetween() {
    // All the pairs share one flag rather than a count, so the latest event decides whether the
    // clock runs.
    Shared<BusyEvent>().Subscribe(this, [this] { _playerIsFree = false; });
    Shared<FreeEvent>().Subscribe(this, [this] { _playerIsFree = true; });
}

void AdsTimer::OnCreated() {
    PauseBetween<PlayerStartedUpgradeEvent, PlayerStoppedUpgradeEvent>();
    PauseBetween<PlayerEnteredMapEvent, PlayerExitedMapEvent>();
    PauseBetween<PlayerEnteredSkinHouseEvent, PlayerExitedSkinHouseEvent>();
    PauseBetween<PaintableSelectEvent, PlayerExitedPaintModeEvent>();
}

void AdsTimer::OnFrame() {
    if (_playerIsFree) SaveFile::Instance().adsTimeOnLevel() += Time::Delta();
}

}  // namespace ads
