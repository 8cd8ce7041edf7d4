#pragma once

#include <optional>

#include "platform/Adverts.h"

namespace platform {

/// Adverts without an advertiser: each is a few seconds during which the game's clocks stand still. It only keeps the
/// time and raises the events; an overlay draws `Playing()` and offers `Cancel()`. A show's result comes with the next
/// frame, a reward comes before the close, and a close always comes.
class DesktopAdverts final : public Adverts, public engine::Tracked {
public:
    using Service = Adverts;
    static constexpr float kDuration = 3;  ///< Seconds.

    /// Rewarded videos are always served; the other formats only with `allFormats`.
    explicit DesktopAdverts(bool allFormats);

    /// The advert that covers the screen.
    const std::optional<AdInfo>& Playing() const { return _playing; }
    /// 0 to 1.
    float Progress() const { return _played / kDuration; }
    /// Ends it early, without a reward.
    void Cancel() { End(false); }
    bool IsBannerShown() const { return _bannerShown; }

    void LoadBanner() override;
    void ShowBanner(const std::string&) override { _bannerShown = hasBanners; }
    void HideBanner(const std::string&) override { _bannerShown = false; }

    void LoadHighValueInterstitial() override { _highValueInterstitialLoaded = true; }
    bool IsInterstitialAvailable() const override { return hasInterstitials; }
    bool IsHighValueInterstitialAvailable() const override { return hasInterstitials && _highValueInterstitialLoaded; }
    void ShowInterstitial(const std::string& placementName) override;
    void ShowHighValueInterstitial(const std::string& placementName) override;

    void LoadHighValueRewardedVideoAd() override { _highValueVideoLoaded = true; }
    bool IsRewardedVideoAdAvailable() const override { return hasVideos; }
    bool IsHighValueRewardedVideoAdAvailable() const override { return hasVideos && _highValueVideoLoaded; }
    void ShowRewardedVideoAd(const std::string& placementName) override;
    void ShowHighValueRewardedVideoAd(const std::string& placementName) override;

    bool IsMediationInitialized() const override { return _mediationInitialized; }
    void InitializeMediation(const std::string& sdkKey) override;
    void LoadAppOpenAd(const std::string&) override { _appOpenLoaded = true; }
    bool IsAppOpenAdReady(const std::string&) const override { return hasAppOpenAds && _appOpenLoaded; }
    void ShowAppOpenAd(const std::string& unitId) override;

    // What is in stock, and what goes wrong; a test may change these at any time.
    bool hasVideos = true;
    bool hasBanners;
    bool hasInterstitials;
    bool hasAppOpenAds;
    int failingShows = 0;  ///< So many of the next shows fail.

private:
    void OnFrame();
    void Begin(const AdInfo& advert);
    void Fail(const AdInfo& advert);
    void End(bool wasWatched);

    std::vector<AdInfo> _requested;  ///< Each waits until the screen is free.
    std::optional<AdInfo> _playing;
    float _played = 0;
    bool _bannerShown = false;
    bool _highValueInterstitialLoaded = false;
    bool _highValueVideoLoaded = false;
    bool _mediationInitialized = false;
    bool _appOpenLoaded = false;
};

}  // namespace platform
