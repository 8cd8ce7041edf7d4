/*
 * Declares the boundary through which a game asks for banners, interstitials, rewarded videos and
 * app-open adverts. The load and show requests return nothing: outcomes come back through the
 * public events, which carry an `AdInfo` except for the mediation one. Readiness is a separate
 * question, so a caller queries, shows and then waits for the events.
 */
#pragma once

#include <string>

#include "engine/base/NamedEnum.h"
#include "engine/scene/Event.h"

namespace platform {

NAMED_ENUM(AdPlacementType, HighValue, Default, User);

enum class AdType { Banner, Interstitial, RewardedVideo, AppOpen };

// A default-constructed value reads as a banner of the default placement, so whoever raises an
// event for another kind has to set `type`.
struct AdInfo {
    std::string placementId;
    AdType type = AdType::Banner;
    AdPlacementType placementType = AdPlacementType::Default;
};

/// The advert side of the publisher's SDK. Events arrive on the main thread: a show's result first, then its close.
class Adverts {
public:
    virtual ~Adverts() = default;

    /// The banner at the bottom of the screen.
    virtual void LoadBanner() = 0;
    virtual void ShowBanner(const std::string& placementId) = 0;
    virtual void HideBanner(const std::string& placementId) = 0;
    engine::Event<const AdInfo&> onBannerAdLoadedEvent;

    // Only the high-value variant has an explicit load here; the ordinary interstitial can just be
    // queried and shown.
    virtual void LoadHighValueInterstitial() = 0;
    virtual bool IsInterstitialAvailable() const = 0;
    virtual bool IsHighValueInterstitialAvailable() const = 0;
    virtual void ShowInterstitial(const std::string& placementName) = 0;
    virtual void ShowHighValueInterstitial(const std::string& placementName) = 0;
    engine::Event<const AdInfo&> onInterstitialAdOpenedEvent;
    engine::Event<const AdInfo&> onInterstitialAdShowSucceededEvent;
    engine::Event<const AdInfo&> onInterstitialAdShowFailedEvent;
    engine::Event<const AdInfo&> onInterstitialAdClosedEvent;

    virtual void LoadHighValueRewardedVideoAd() = 0;
    virtual bool IsRewardedVideoAdAvailable() const = 0;
    virtual bool IsHighValueRewardedVideoAdAvailable() const = 0;
    virtual void ShowRewardedVideoAd(const std::string& placementName) = 0;
    virtual void ShowHighValueRewardedVideoAd(const std::string& placementName) = 0;
    engine::Event<const AdInfo&> onRewardedVideoAdStartedEvent;
    // The reward has an event of its own, so a close by itself does not mean that the player
    // earned anything.
    engine::Event<const AdInfo&> onRewardedVideoAdRewardedEvent;
    engine::Event<const AdInfo&> onRewardedVideoAdShowFailedEvent;
    engine::Event<const AdInfo&> onRewardedVideoAdClosedEvent;

    /// App-open adverts come from a mediator that has to be started first.
    virtual bool IsMediationInitialized() const = 0;
    virtual void InitializeMediation(const std::string& sdkKey) = 0;
    // Carries no `AdInfo`, as it concerns no single advert.
    engine::Event<> onMediationInitializedEvent;
    virtual void LoadAppOpenAd(const std::string& unitId) = 0;
    virtual bool IsAppOpenAdReady(const std::string& unitId) const = 0;
    virtual void ShowAppOpenAd(const std::string& unitId) = 0;
    engine::Event<const AdInfo&> onAppOpenAdDisplayedEvent;
    engine::Event<const AdInfo&> onAppOpenAdDisplayFailedEvent;
    engine::Event<const AdInfo&> onAppOpenAdHiddenEvent;
};

}  // namespace platform
