/*
 * Plays adverts as timed pauses. The `Show` methods only queue a request; `OnFrame` takes one at a
 * time and either fails it or begins it, then counts real time until it ends. `Begin` and `End`
 * switch the engine's suspension on and off as a pair, and each step is told to listeners through
 * the events of the advert's format.
 */
#include "platform/desktop/DesktopAdverts.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Suspension.h"

namespace platform {

using engine::Shared;
using engine::Suspension;

DesktopAdverts::DesktopAdverts(bool allFormats)
    : hasBanners(allFormats), hasInterstitials(allFormats), hasAppOpenAds(allFormats) {
    engine::Engine::Current().At(engine::Phase::Tasks).Subscribe(this, [this] {
        engine::Guarded([this] { OnFrame(); });
    });
}

void DesktopAdverts::LoadBanner() {
    if (hasBanners) onBannerAdLoadedEvent.Invoke({});
}

void DesktopAdverts::ShowInterstitial(const std::string& placementName) {
    _requested.push_back({placementName, AdType::Interstitial});
}

void DesktopAdverts::ShowHighValueInterstitial(const std::string& placementName) {
    _requested.push_back({placementName, AdType::Interstitial, AdPlacementType::HighValue});
}

void DesktopAdverts::ShowRewardedVideoAd(const std::string& placementName) {
    _requested.push_back({placementName, AdType::RewardedVideo});
}

void DesktopAdverts::ShowHighValueRewardedVideoAd(const std::string& placementName) {
    _requested.push_back({placementName, AdType::RewardedVideo, AdPlacementType::HighValue});
}

void DesktopAdverts::InitializeMediation(const std::string& /*sdkKey*/) {
    _mediationInitialized = true;
    onMediationInitializedEvent.Invoke();
}

void DesktopAdverts::ShowAppOpenAd(const std::string& unitId) {
    // A load is good for one show; `LoadAppOpenAd` must be called again before the next.
    _appOpenLoaded = false;
    _requested.push_back({unitId, AdType::AppOpen});
}

void DesktopAdverts::OnFrame() {
    if (_playing) {
        // Real time is counted because the game's clocks stand still meanwhile. With frames of
        // half a second, the advert ends on the sixth frame after it began.
        _played += Shared<Suspension>().realDelta;
        if (_played >= kDuration) End(true);
        // Even when an advert has just ended, the next request waits for another frame.
        return;
    }
    if (_requested.empty()) return;

    // Copied and removed before any event is raised, because a listener may ask for another advert
    // and so change the list.
    const AdInfo advert = _requested.front();
    _requested.erase(_requested.begin());
    if (failingShows > 0) {
        --failingShows;
        Fail(advert);
    } else {
        Begin(advert);
    }
}

void DesktopAdverts::Begin(const AdInfo& advert) {
    // The state is complete before the events, so a listener already sees the advert in
    // `Playing()` and may cancel it.
    _playing = advert;
    _played = 0;
    Shared<Suspension>().isActive = true;
    if (advert.type == AdType::RewardedVideo) {
        onRewardedVideoAdStartedEvent.Invoke(advert);
    } else if (advert.type == AdType::AppOpen) {
        onAppOpenAdDisplayedEvent.Invoke(advert);
    } else {
        onInterstitialAdOpenedEvent.Invoke(advert);
        onInterstitialAdShowSucceededEvent.Invoke(advert);
    }
}

void DesktopAdverts::Fail(const AdInfo& advert) {
    if (advert.type == AdType::RewardedVideo) {
        // Guarded so that a listener's failure here does not keep the close from following.
        engine::Guarded([&] { onRewardedVideoAdShowFailedEvent.Invoke(advert); });
        onRewardedVideoAdClosedEvent.Invoke(advert);
    } else if (advert.type == AdType::AppOpen) {
        onAppOpenAdDisplayFailedEvent.Invoke(advert);
    } else {
        onInterstitialAdShowFailedEvent.Invoke(advert);
    }
}

void DesktopAdverts::End(bool wasWatched) {
    if (!_playing) return;
    // Cleared before the events: a listener that calls `Cancel` then finds nothing playing, and
    // the advert cannot end twice.
    const AdInfo advert = *std::exchange(_playing, std::nullopt);
    Shared<Suspension>().isActive = false;
    if (advert.type == AdType::RewardedVideo) {
        // `Cancel` passes false and skips the reward, yet the close below is still raised.
        if (wasWatched) engine::Guarded([&] { onRewardedVideoAdRewardedEvent.Invoke(advert); });
        onRewardedVideoAdClosedEvent.Invoke(advert);
    } else if (advert.type == AdType::AppOpen) {
        onAppOpenAdHiddenEvent.Invoke(advert);
    } else {
        onInterstitialAdClosedEvent.Invoke(advert);
    }
}

}  // namespace platform
