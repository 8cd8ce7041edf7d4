/*
 * Passes the game's advertising calls on to the shared `ZelvoAdsService`, and keeps the no-ads
 * purchase in one place. Banner and interstitial shows check that purchase first, while rewarded
 * videos and hiding the banner skip the check.
 */
#include "ads/service/AdsService.h"

#include "ads/RewardedNames.h"
#include "ads/service/ZelvoAdsService.h"
#include "core/analytics/Analytics.h"
#include "core/remote/Ruvel.h"
#include "core/save/SaveFile.h"

namespace ads {

using platform::Adverts;

void AdsService::Initialize() {
    Shared<ZelvoAdsService>().Initialize();
}

bool AdsService::Initialized() {
    return Shared<ZelvoAdsService>().Initialized();
}

void AdsService::ShowBanner() {
    if (!NoAdsBought()) Shared<ZelvoAdsService>().ShowBanner();
}

void AdsService::HideBanner() {
    // Not gated, because `RewardController` calls this just after setting the no-ads flag.
    Shared<ZelvoAdsService>().HideBanner();
}

void AdsService::ShowBannerByTimer() {
    if (!NoAdsBought()) Shared<ZelvoAdsService>().ShowBannerByTimer();
}

bool AdsService::BannerCanBeShownByTimer() {
    return Shared<ZelvoAdsService>().BannerCanBeShownByTimer();
}

void AdsService::ShowInterstitial(const std::string& placementName) {
    if (!NoAdsBought()) Shared<ZelvoAdsService>().ShowInterstitial(placementName);
}

bool AdsService::IsInterstitialAvailable() {
    // Either source is enough. The no-ads purchase is not considered here, so a caller that needs
    // it must ask `NoAdsBought` too.
    return ZelvoAdsService::HasHighValueInterstitial() || Shared<Adverts>().IsInterstitialAvailable();
}

float AdsService::LastInterstitialCloseTime() {
    return Shared<ZelvoAdsService>().LastInterstitialCloseTime();
}

void AdsService::ShowRewarded(RewardedRequest request, bool highValue) {
    Shared<ZelvoAdsService>().ShowRewarded(std::move(request), highValue);
}

float AdsService::LastRewardedSuccessTime() {
    return Shared<ZelvoAdsService>().LastRewardedSuccessTime();
}

bool AdsService::IsHighValueRewardedAvailable() {
    // Needs both the remote switch and an advert in stock.
    return Ruvel::EnableHvaRv() && Shared<Adverts>().IsHighValueRewardedVideoAdAvailable();
}

void AdsService::OnRewardedSuggested(RewardedType type, EventParameters parameters, bool highValue,
                                     bool zelvoHighValue) {
    // Overwrites an `RV_type` the caller passed, but only in this by-value copy. The two reports
    // below can name the type differently, as each has its own high-value flag.
    parameters["RV_type"] = ConvertRvTypeToAnalyticsString(type, highValue);
    Analytics::Design("RV_suggested", std::move(parameters), true, true, /*ignoreZelvo=*/true);
    Shared<platform::ZelvoMorsk>().RewardedAdSuggested(
        ConvertRvTypeToAnalyticsString(type, zelvoHighValue),
        zelvoHighValue ? platform::AdPlacementType::HighValue : platform::AdPlacementType::Default);
}

bool AdsService::NoAdsBought() {
    return SaveFile::Instance().InAppsSaveData.NoAdsBought;
}

}  // namespace ads
