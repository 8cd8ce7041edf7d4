#pragma once

#include <limits>

#include "ads/service/AdsService.h"
#include "platform/Adverts.h"

namespace ads {

/// What stands behind `AdsService`: it drives the publisher's adverts, one at a time, and counts those that are seen.
/// It listens for as long as it lives, and heeds an event only while the advert that the event is about is under way.
class ZelvoAdsService final : public Tracked {
public:
    ZelvoAdsService();

    void Initialize();
    bool Initialized() const { return _initialized; }

    void ShowBanner();
    void HideBanner();
    void ShowBannerByTimer();
    bool BannerCanBeShownByTimer() const { return _bannerCanBeShownByTimer; }

    void ShowInterstitial(const std::string& placementName);
    static bool HasHighValueInterstitial();
    float LastInterstitialCloseTime() const { return _lastInterstitialCloseTime; }

    void ShowRewarded(RewardedRequest request, bool highValue);
    float LastRewardedSuccessTime() const { return _lastRewardedSuccessTime; }

private:
    void OnBannerLoaded(const platform::AdInfo& advert);
    void RevealBannerIfDue();

    void BeginInterstitial(Action show);
    void ShowAppOpenSubstitute();
    void AbandonInterstitial();
    void OnInterstitialShown();
    void OnInterstitialClosed();

    void OnRewarded(const platform::AdInfo& advert);
    void OnRewardedFailed();
    void OnRewardedClosed();

    std::optional<RewardedRequest> _rewarded;       ///< The video under way.
    std::optional<std::string> _bannerPlacementId;  ///< Set once the banner is loaded.
    float _lastRewardedSuccessTime = -std::numeric_limits<float>::infinity();
    float _lastInterstitialCloseTime = 0;
    bool _initialized = false;
    bool _bannerShouldBeVisible = false;
    bool _bannerCanBeShownByTimer = false;
    bool _interOpened = false;
};

}  // namespace ads
