#pragma once

#include "core/Game.h"
#include "core/kinds/RewardedType.h"
#include "platform/AnalyticsServices.h"

namespace ads {

using platform::EventParameters;

/// A video that the player asks for, and what is to come of it. Any of the callbacks may be empty.
struct RewardedRequest {
    RewardedType type = RewardedType::None;
    EventParameters parameters;  ///< Added to the report of the watched video.
    Action onSuccess;            ///< The only place to give the reward.
    Action onFail;
    Action onClose;  ///< Always runs, last.
};

/// The one road from the game to advertising. Owning "no ads" silences everything but the rewarded videos.
class AdsService {
public:
    /// Loads the banner and the high-value formats; once in a process.
    static void Initialize();
    static bool Initialized();

    /// The banner shows while it is loaded, wanted, and its first delay has passed.
    static void ShowBanner();
    static void HideBanner();
    /// The first delay has passed.
    static void ShowBannerByTimer();
    static bool BannerCanBeShownByTimer();

    /// Counts down and shows the best format in stock. Does nothing without one, or while an advert is under way.
    static void ShowInterstitial(const std::string& placementName);
    static bool IsInterstitialAvailable();
    /// In seconds of this session's play, like the next but one.
    static float LastInterstitialCloseTime();

    /// When no video can be shown, the request fails and closes before this returns.
    static void ShowRewarded(RewardedRequest request, bool highValue = false);
    static float LastRewardedSuccessTime();
    static bool IsHighValueRewardedAvailable();
    /// Reports that a video is on offer.
    static void OnRewardedSuggested(RewardedType type, EventParameters parameters = {}, bool highValue = false,
                                    bool zelvoHighValue = false);

    static bool NoAdsBought();
};

}  // namespace ads
