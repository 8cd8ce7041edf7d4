/*
 * Turns requests for banners, interstitials and rewarded videos into calls on the platform's
 * adverts, and settles each by the events that come back. One flag marks an interstitial under way
 * and one optional request a rewarded video; either keeps a new interstitial from beginning.
 * Closing clears that state, so a second close event finds nothing left to do. The banner stands
 * apart, with three conditions that must all hold.
 */
#include "ads/service/ZelvoAdsService.h"

#include "ads/RewardedNames.h"
#include "ads/service/AdsPopup.h"
#include "ads/service/AppOpenManager.h"
#include "core/analytics/Analytics.h"
#include "core/remote/Ruvel.h"
#include "core/save/SaveFile.h"

namespace ads {
namespace {

using platform::AdInfo;
using platform::Adverts;

AppOpenManager* FindAppOpenManager() {
    return Shared<AppOpenManagerRefSO>().Instance().Get();
}

void CountWatched(const std::string& attributionPrefix, int& counter) {
    // The counter is raised in place before it is used: a stored 0 becomes 1 and is sent with the
    // suffix 1.
    Shared<platform::ZelvoMorsk>().TrackAttributionEvent(attributionPrefix + std::to_string(++counter));
}

/// A callback that fails must not keep the next one from running.
void Call(const Action& callback) {
    if (callback) Guarded(callback);
}

}  // namespace

ZelvoAdsService::ZelvoAdsService() {
    Adverts& adverts = Shared<Adverts>();
    adverts.onBannerAdLoadedEvent.Subscribe(this, &ZelvoAdsService::OnBannerLoaded);
    adverts.onInterstitialAdShowFailedEvent.Subscribe(this, &ZelvoAdsService::AbandonInterstitial);
    adverts.onInterstitialAdShowSucceededEvent.Subscribe(this, &ZelvoAdsService::OnInterstitialShown);
    adverts.onInterstitialAdClosedEvent.Subscribe(this, &ZelvoAdsService::OnInterstitialClosed);
    adverts.onRewardedVideoAdRewardedEvent.Subscribe(this, &ZelvoAdsService::OnRewarded);
    adverts.onRewardedVideoAdShowFailedEvent.Subscribe(this, &ZelvoAdsService::OnRewardedFailed);
    adverts.onRewardedVideoAdClosedEvent.Subscribe(this, &ZelvoAdsService::OnRewardedClosed);
}

void ZelvoAdsService::Initialize() {
    _initialized = true;
    _bannerShouldBeVisible = true;
    Adverts& adverts = Shared<Adverts>();
    if (Ruvel::EnableBanner()) adverts.LoadBanner();
    if (Ruvel::EnableInterstitial() && Ruvel::EnableHvaIs()) adverts.LoadHighValueInterstitial();
    if (Ruvel::EnableRv() && Ruvel::EnableHvaRv()) adverts.LoadHighValueRewardedVideoAd();
}

void ZelvoAdsService::ShowBanner() {
    _bannerShouldBeVisible = true;
    RevealBannerIfDue();
}

void ZelvoAdsService::HideBanner() {
    _bannerShouldBeVisible = false;
    // Before the first load there is no id to hide; the cleared wish then keeps the banner away
    // when it arrives.
    if (_bannerPlacementId) Shared<Adverts>().HideBanner(*_bannerPlacementId);
}

void ZelvoAdsService::ShowBannerByTimer() {
    _bannerCanBeShownByTimer = true;
    RevealBannerIfDue();
}

void ZelvoAdsService::OnBannerLoaded(const AdInfo& advert) {
    // An empty id gets a name, and the optional having a value is what tells that a banner has
    // loaded.
    _bannerPlacementId = advert.placementId.empty() ? "defaultBanner" : advert.placementId;
    RevealBannerIfDue();
}

void ZelvoAdsService::RevealBannerIfDue() {
    // The load, the wish and the timer may come in any order. Each of their methods ends here, and
    // the last one to come shows the banner.
    if (!_bannerPlacementId || !_bannerShouldBeVisible || !_bannerCanBeShownByTimer) return;
    Shared<Adverts>().ShowBanner(*_bannerPlacementId);
}

bool ZelvoAdsService::HasHighValueInterstitial() {
    return Ruvel::EnableHvaIs() && Shared<Adverts>().IsHighValueInterstitialAvailable();
}

void ZelvoAdsService::ShowInterstitial(const std::string& placementName) {
    if (_interOpened || _rewarded) return;
    // The order is the preference: high value, then ordinary, then the app-open advert. With none
    // of them ready nothing is marked as begun, so the next request is free to try.
    if (HasHighValueInterstitial()) {
        // The name is captured by value, because the popup may run the action after this call has
        // returned.
        BeginInterstitial([placementName] { Shared<Adverts>().ShowHighValueInterstitial(placementName); });
    } else if (Shared<Adverts>().IsInterstitialAvailable()) {
        BeginInterstitial([placementName] { Shared<Adverts>().ShowInterstitial(placementName); });
    } else if (FindAppOpenManager() && FindAppOpenManager()->IsAvailable()) {
        BeginInterstitial([this] { ShowAppOpenSubstitute(); });
    }
}

void ZelvoAdsService::BeginInterstitial(Action show) {
    // Marked before anything shows, so that coming back from the interstitial does not bring an
    // app-open advert on top.
    AppOpenManager::SetDefaultInterShown(true);
    _interOpened = true;
    Shared<AdsPopupRefSO>().Instance()->Show(std::move(show));
}

void ZelvoAdsService::ShowAppOpenSubstitute() {
    AppOpenManager& appOpen = *FindAppOpenManager();
    // The manager raises the same events for the adverts it shows on its own, so these
    // subscriptions last for one showing and AbandonInterstitial removes them.
    appOpen.OnClosed.Subscribe(this, &ZelvoAdsService::AbandonInterstitial);
    appOpen.OnFailed.Subscribe(this, &ZelvoAdsService::AbandonInterstitial);
    appOpen.OnSucceed.Subscribe(this, [this] {
        // The order matters: the count needs the flag still set, the close stamps the time and
        // clears it, and the last call drops the subscriptions.
        OnInterstitialShown();
        OnInterstitialClosed();
        AbandonInterstitial();
    });
    // It may have gone during the countdown, and then no event will come.
    if (!appOpen.ShowAdIfReady()) AbandonInterstitial();
}

void ZelvoAdsService::AbandonInterstitial() {
    _interOpened = false;
    // An interstitial that did not come must not cost the next return its advert.
    AppOpenManager::SetDefaultInterShown(false);
    AppOpenManager* appOpen = FindAppOpenManager();
    if (!appOpen) return;
    for (Event<>* event : {&appOpen->OnClosed, &appOpen->OnFailed, &appOpen->OnSucceed}) event->UnsubscribeAll(this);
}

void ZelvoAdsService::OnInterstitialShown() {
    if (!_interOpened) return;
    int& shown = SaveFile::Instance().watchedInterIndex;
    // The index is the count before this showing: with 4 stored, 4 goes out here and
    // "IS_watched_5" below.
    Analytics::Design("Inter_show_succeeded", "index", std::to_string(shown));
    CountWatched("IS_watched_", shown);
}

void ZelvoAdsService::OnInterstitialClosed() {
    // The time is stamped only if one was open, so a close that follows a failure leaves it alone.
    if (std::exchange(_interOpened, false)) _lastInterstitialCloseTime = SaveFile::Instance().sessionPlayTime;
}

void ZelvoAdsService::ShowRewarded(RewardedRequest request, bool highValue) {
    const std::string placementName = ConvertRvTypeToAnalyticsString(request.type, highValue);
    Adverts& adverts = Shared<Adverts>();
    // Only the ordinary kind is checked for availability here. A refusal calls both callbacks, so
    // the caller sees the same end as after a video that failed to show.
    if (_rewarded || (!highValue && !adverts.IsRewardedVideoAdAvailable())) {
        Call(request.onFail);
        Call(request.onClose);
        return;
    }

    request.parameters["RV_type"] = placementName;
    // Stored before the show call, so that an event raised during it finds the request.
    _rewarded = std::move(request);
    if (highValue) {
        adverts.ShowHighValueRewardedVideoAd(placementName);
    } else {
        adverts.ShowRewardedVideoAd(placementName);
    }
}

void ZelvoAdsService::OnRewarded(const AdInfo& advert) {
    if (!_rewarded) return;
    SaveFile& save = SaveFile::Instance();
    // The kind is taken from the advert that played, not from the request, and it picks both the
    // event name and the counter.
    const bool highValue = advert.placementType == platform::AdPlacementType::HighValue;
    const std::string event = highValue ? "hva_RV_watched" : "RV_watched";
    Analytics::Design(event, _rewarded->parameters);
    CountWatched(event + "_", highValue ? save.watchedHvaRvIndex : save.watchedRvIndex);
    _lastRewardedSuccessTime = save.sessionPlayTime;
    // The callback is taken out before it runs, so a repeated event cannot grant the reward twice.
    // The request itself stays for its close.
    Call(std::exchange(_rewarded->onSuccess, nullptr));
}

void ZelvoAdsService::OnRewardedFailed() {
    if (!_rewarded) return;
    Call(_rewarded->onFail);
    // Not every advertiser follows a failure with a close.
    OnRewardedClosed();
}

void ZelvoAdsService::OnRewardedClosed() {
    // The request is cleared before its callback runs, so the callback may ask for another video
    // at once.
    if (_rewarded) Call(std::exchange(_rewarded, std::nullopt)->onClose);
}

}  // namespace ads
