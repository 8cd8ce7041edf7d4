#pragma once

#include "core/common/Ranges.h"
#include "core/save/RanchRecords.h"
#include "engine/base/Curve.h"

namespace core {

struct MerchantPrice;

/// One visit of the travelling trader. Times are in seconds.
struct ArrivalData {
    float ArrivalDelay = 0;                ///< Since the last trader came.
    float MinimumDelayBetweenTraders = 0;  ///< Since the last trader left.
    float RewardDropDuration = 2;
    int MoneyReward = 0;
    int CoinsToDrop = 10;  ///< Only for show, as are the nuggets to drop.
    int GoldenNuggetsReward = 0;
    int NuggetsToDrop = 10;
    float ExperienceReward = 0;
    TradeResourceDataByType Needs;
};

struct TraderSettingsSO {
    static constexpr std::string_view kSection = "trader";

    Curve DropCooldownByStayingTime;  ///< Seconds between two items taken.
    float ShowArrivingDelay = 1.5f;
    float ShowArrivingDuration = 1.5f;
    float DistanceToTriggerPhrase = 10;
    float HideDialogueDelay = 2;
    std::vector<std::string> OpeningPhrases;
    std::vector<ArrivalData> ArrivalsData;

    /// Each price goes to the first visit that wants those goods.
    bool LoadPricesFromBalanceTable(const OrderedMap<std::string, MerchantPrice>& items, bool isTest);
};

void Read(const ContentNode& node, TraderSettingsSO& trader);

}  // namespace core
